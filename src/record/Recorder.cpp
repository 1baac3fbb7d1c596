/*
 * Moves ride samples between the bike and a development server, in both directions through the
 * same member lists. recordButtonPressed starts the repeating RecordToList, which appends five
 * positions and five angles per tick and, once timeTorecord passes 60, ends its own repetition and
 * starts Upload. Playback strips the bike first, then waits for the download and refills the
 * lists, so samples still held there are lost once the request succeeds.
 */
#include "record/Recorder.h"

#include "device/Settings.h"
#include "menu/Notices.h"
#include "net/HttpClient.h"
#include "physics/Joint.h"
#include "physics/Rigidbody.h"
#include "record/RideText.h"

std::string Recorder::DevUrl(const std::string& path) {
    std::string base = engine::device::Settings::Current().devServerUrl;
    // An empty setting stays empty, so the result is then the bare path.
    if (!base.empty() && base.back() != '/') base += '/';
    return base + path;
}

void Recorder::Start() {
    // (A phone would be kept from sleeping here; a desktop window does not sleep.)
    recordtStarted = false;
    iList.clear();
    rotation.clear();
    recordInputList.clear();
}

void Recorder::recordButtonPressed() {
    recordtStarted = true;
    recordInputList.clear();
    staticTime = engine::Time::time();
    // Without this a second press would leave two repetitions running and double the samples per
    // period.
    CancelInvoke("RecordToList");
    InvokeRepeating("RecordToList", 0, speedForrec);
}

void Recorder::RecordToList() {
    timeTorecord += speedForrec;
    if (timeTorecord > 60) {
        CancelInvoke("RecordToList");
        // The text is built now, so this tick's sample is not in it.
        StartCoroutine(Upload());
    }
    engine::Transform* parts[] = {transform(), FrontWheel, BackWheel, Backfork, Frontfork};
    for (engine::Transform* t : parts) {
        // The body stands in for an unset part, because RideText::Write finds samples by counting
        // in fives.
        if (!t) t = transform();
        iList.push_back(t->position());
        rotation.push_back(t->eulerAngles());
    }
}

engine::Routine Recorder::Upload() {
    auto request = engine::net::HttpClient::Instance().PostRaw(DevUrl("test/"), RideText::Write(recordInputList, iList, rotation),
                                                               {{"Content-Type", "application/json"}});
    co_await request;
    if (request.failed()) WWWErrorHandler::InternetIssue(request.error());
}

engine::Routine Recorder::Playback() {
    recordtStarted = false;
    engine::Transform* parts[] = {Frontfork, FrontWheel, BackWheel, transform(), Backfork};
    for (engine::Transform* t : parts)
        if (t)
            for (auto* j : t->gameObject()->GetComponents<engine::physics::Joint>()) engine::GameObject::Destroy(j);
    for (engine::Transform* t : parts)
        if (t)
            for (auto* rb : t->gameObject()->GetComponents<engine::physics::Rigidbody>()) engine::GameObject::Destroy(rb);
    if (ScriptObject) {
        engine::GameObject::Destroy(ScriptObject);
        // Cleared so that another Playback does not destroy the object twice.
        ScriptObject = nullptr;
    }
    auto request = engine::net::HttpClient::Instance().Get(DevUrl(""));
    co_await request;
    if (request.failed()) co_return;  // the lists stay as they were
    iList.clear();
    rotation.clear();
    // A body that does not parse becomes a null value, which Read turns into a ride without
    // samples, leaving the lists empty.
    json_data = RideText::ParseJson(request.body()).value_or(nlohmann::json());
    // Whole samples only, read from where the last download ended.
    const RideText::Ride ride = RideText::Read(json_data);
    // With readValue at 30 the loop starts at k = 3, the fourth sample.
    for (size_t k = static_cast<size_t>(readValue) / RideText::kVectorsPerSample; k < ride.samples.size(); ++k) {
        for (const auto& p : ride.samples[k].position) iList.push_back(p);
        for (const auto& e : ride.samples[k].euler) rotation.push_back(e);
        readValue = static_cast<int>((k + 1) * RideText::kVectorsPerSample);
    }
}
