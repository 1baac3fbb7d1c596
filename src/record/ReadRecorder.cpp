// The replay's start, its two sources and the playback of samples and marks. The ends of a
// playback and the controls around them are ReadRecorderEnds.cpp.
#include "record/ReadRecorder.h"

#include <cmath>

#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "anim/Animator.h"
#include "bike/BikeEngineSound.h"
#include "bike/SceneLookup.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "physics/Collider.h"
#include "physics/Joint.h"
#include "physics/Rigidbody.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"

using engine::GameObject;
using MM = MainmenuManager;

ReadRecorder::ReadRecorder() {
    winAndGetCoinMsg = "YOUR WINNINGS";
    speedForrec = 0.035f;
    badgeNames = {"NOVICE",           "ROOKIE",           "RIDER",             "BIKER",
                  "STUNTER",          "STUNT RIDER",      "KESTRINER",         "MODERATE KESTRINER",
                  "WORTHY KESTRINER", "ADVANCED KESTRINER", "SOVEREIGN KESTRINER", "ESTEEMED KESTRINER",
                  "CHAMPION CLASS 3", "CHAMPION CLASS 2", "CHAMPION CLASS 1",  "URBANE CHAMPION"};
}

bool ReadRecorder::SoundOff() { return soundOff || engine::store::Preferences::Main().GetInt("SoundStatus", 0) == 1; }

bool ReadRecorder::ChallengerMode(int m) { return m == 14 || m == 24 || m == 34 || (m >= 47 && m <= 49); }

int ReadRecorder::GhostNumber(int m) {
    if (m == 14) return MM::chalengeComplete;
    if (m == 24 || m == 34) return 18;
    if (m >= 47 && m <= 49) return 7;
    return -1;
}

std::string ReadRecorder::GhostPath(int number) {
    return (engine::device::Folders::AssetsFolder() / ("Levels" + std::to_string(number) + ".json")).string();
}

// --- Start ---------------------------------------------------------------------------------------

void ReadRecorder::Start() {
    soundStatus = engine::store::Preferences::Main().GetInt("SoundStatus", 0);
    soundOff = true;
    // The player rode first and now watches the opponent: the player's ride goes up now.
    if (MM::whosTurn == 2 && MM::gameMode == 17 && !MM::onlineRecordData.empty())
        analytics_manager::SaveRideDataFn(MM::onlineRecordData);
    nextPlayClicked = false;
    if (engine::Transform* rider = transform()->Find("Player")) playerObj = rider->gameObject();
    else playerObj = GameObject::Find("Player");
    if (!playerAnimator && playerObj) playerAnimator = playerObj->GetComponentInChildren<engine::anim::Animator>(true);
    PlayRecord();
    AnalyticsManager = FindSceneComponent<analytics_manager>("analytics_manager");
}

void ReadRecorder::OnDestroy() {
    // Left half-way (the scene changed): the playback's sound-off goes with it.
    if (soundOff) SoundBack();
}

void ReadRecorder::SoundBack() {
    soundOff = false;
    BikeEngineSound::SetRivalSpeed(-1);  // nobody tells it any more
}

void ReadRecorder::PlayRecord() {
    readValue = eventcount = eventNumber = 0;
    iList.clear();
    rotation.clear();
    if (!nextPlayClicked) RecordNo = engine::store::Preferences::Main().GetInt("JsonFileNo", 1) - 1;
    CancelInvoke("playRecord");
    CancelInvoke("playAnimation");
    DisableAllData();
    if (ChallengerMode(MM::gameMode)) {
        ReadJsonFile();
    } else {
        animationRecord.clear();
        json_data = MM::loadRecord;
        StartPlayback();
    }
}

void ReadRecorder::DisableAllData() {
    engine::Transform* parts[] = {Frontfork, FrontWheel, BackWheel, transform(), Backfork};
    // Joints first (they hold bodies), then the bodies, then the colliders of the parts and of
    // what rides on them, so nothing the replay moves is left standing in the world. The rider
    // keeps his own: his bones follow the animation, as they do in a ride.
    for (engine::Transform* t : parts)
        if (t)
            for (auto* j : t->gameObject()->GetComponents<engine::physics::Joint>()) GameObject::Destroy(j);
    for (engine::Transform* t : parts)
        if (t)
            for (auto* rb : t->gameObject()->GetComponents<engine::physics::Rigidbody>()) GameObject::Destroy(rb);
    engine::Transform* rider = playerObj ? playerObj->transform() : nullptr;
    for (engine::Transform* t : parts) {
        if (!t) continue;
        for (auto* c : t->gameObject()->GetComponentsInChildren<engine::physics::Collider>(true)) {
            bool onRider = false;
            for (engine::Transform* p = c->transform(); p && !onRider; p = p->parent()) onRider = p == rider;
            if (!onRider) GameObject::Destroy(c);
        }
    }
    if (ScriptObject) {
        GameObject::Destroy(ScriptObject);
        ScriptObject = nullptr;
    }
}

// --- The two sources -----------------------------------------------------------------------------

void ReadRecorder::ReadJsonFile() {
    RecordNo = GhostNumber(MM::gameMode);
    path = GhostPath(RecordNo);
    // The assets lie as plain files here, so the phone's fetch across frames is not needed.
    auto text = engine::store::AtomicFile::Read(path);
    auto parsed = text ? RideText::ParseJson(*text) : std::nullopt;
    if (!parsed) {
        // Nothing to play: the challenger's run ends at once with its panel, so the player can
        // still ride or go back.
        engine::log::Error("replay: the ghost file {} {}; the challenger's run ends at once", path,
                           text ? "is not a JSON text" : "cannot be read");
        json_data = nlohmann::json::array({nlohmann::json::array(), nlohmann::json::array()});
    } else {
        json_data = std::move(*parsed);
    }
    StartPlayback();
}

engine::Routine ReadRecorder::android_call() {
    // The packaged assets of a phone; here the file is read at once.
    ReadJsonFile();
    co_return;
}

engine::Routine ReadRecorder::ReadDataFromServer() {
    auto request = Web::Get(WebURL::getRide);
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
        co_return;
    }
    // An unreadable body plays as a ride without samples: the opponent's run ends at once.
    json_data = RideText::ParseJson(request.body()).value_or(nlohmann::json(""));
    StartPlayback();
}

// --- Playback ----------------------------------------------------------------------------------

void ReadRecorder::StartPlayback() {
    ride_ = RideText::Read(json_data);
    hasSamplesArray_ = !ride_.problems.notARide;
    if (ride_.problems.any() && hasSamplesArray_)
        engine::log::Warn("replay ({}): {}", path.empty() ? "opponent's ride" : path, ride_.problems.Describe());
    playbackStart_ = markDue_ = engine::Time::timeAsDouble();
    InvokeRepeating("playRecord", 0, speedForrec);
    eventCall();
}

void ReadRecorder::ApplySample(const RideText::Sample& s) {
    engine::Transform* parts[] = {transform(), FrontWheel, BackWheel, Backfork, Frontfork};
    engine::Transform* rear = BackWheel ? BackWheel : transform();
    const float xBefore = rear->position().x;
    for (size_t p = 0; p < RideText::kParts; ++p) {
        if (!parts[p]) continue;
        parts[p]->SetPosition(s.position[p]);
        parts[p]->SetEulerAngles(s.euler[p]);
    }
    // The rival's engine sound follows the rear wheel along the track, sample to sample.
    if (readValue > 0) BikeEngineSound::SetRivalSpeed(std::max(0.0f, (rear->position().x - xBefore) / speedForrec));
}

void ReadRecorder::playRecord() {
    if (!hasSamplesArray_) {
        engine::log::Warn("replay: the ride has no samples (an empty or failed download, or no ride text); the run ends at once");
        CancelInvoke("playRecord");
        // A challenger's run ends as one, whatever its file held.
        if (ChallengerMode(MM::gameMode)) EndChallengerRun();
        else EndOpponentRun();
        return;
    }
    const size_t k = static_cast<size_t>(readValue) / RideText::kVectorsPerSample;
    if (k < ride_.samples.size()) {
        ApplySample(ride_.samples[k]);
        readValue += RideText::kVectorsPerSample;
        return;
    }
    CancelInvoke("playRecord");
    const int m = MM::gameMode;
    if (ChallengerMode(m)) EndChallengerRun();
    else if (m == 17 || m == 18) EndOpponentRun();
    else SoundBack();
}

void ReadRecorder::eventCall() {
    if (static_cast<size_t>(eventcount) >= ride_.marks.size()) return;
    const recordInput& mark = ride_.marks[static_cast<size_t>(eventcount++)];
    startTime = mark.time;
    animNo = mark.recordFun;
    // Each gap counts from where the previous mark fell due, as it was recorded, so the marks
    // keep in step with the samples however the frames fall.
    markDue_ += mark.time;
    Invoke("playAnimation", static_cast<float>(std::max(0.0, markDue_ - engine::Time::timeAsDouble())));
}

void ReadRecorder::playAnimation() {
    if (animNo == -9) {
        if (playerObj) playerObj->SetActive(true);
    } else if (animNo == -10) {
        if (playerObj) playerObj->SetActive(false);
    } else if (playerAnimator) {
        playerAnimator->SetInteger("TrickNo", animNo);
    }
    eventCall();
}
