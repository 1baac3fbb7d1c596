#include "record/RecordJson.h"

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Folders.h"
#include "json/Json.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "record/RideText.h"
#include "record/RideUploads.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"

using MC = Motorcycle_Controller;

void RecordJson::Start() {
    if (MC::recordtStarted) {
        // The ride scene was opened again during a recording (a crash's reload): the same
        // recording goes on, with the lists as they are.
        InvokeRepeating("RecordToList", 0, speedForrec);
        return;
    }
    recordCancelOn = false;
    IntioizeRecord();
}

void RecordJson::IntioizeRecord() {
    MC::iList.clear();
    MC::rotation.clear();
    MC::recordInputList.clear();
    MC::recordInputList.emplace_back(0.0f, -1);
    MC::staticTime = engine::Time::time();
    MC::recordtStarted = true;
    CancelInvoke("RecordToList");
    InvokeRepeating("RecordToList", 0, speedForrec);
}

void RecordJson::RecordToList() {
    engine::Transform* parts[] = {transform(), FrontWheel, BackWheel, Backfork, Frontfork};
    for (engine::Transform* t : parts) {
        // A part the scene did not set stands in by the body, so every sample keeps five.
        if (!t) t = transform();
        MC::iList.push_back(t->position());
        MC::rotation.push_back(t->eulerAngles());
    }
}

void RecordJson::Update() {
    if (BodyTrigger::finish && MC::recordtStarted && !recordCancelOn && MainmenuManager::myOnlineScore >= 1) {
        RecordCancel();
        recordCancelOn = true;
    }
}

void RecordJson::RecordCancel() {
    CancelInvoke("RecordToList");
    timeCalc = engine::Time::time();
    // First, so that the controller appends no further marks.
    MC::recordtStarted = false;
    ListIntoJson();
}

std::string RecordJson::RideTextOfLists() { return RideText::Write(MC::recordInputList, MC::iList, MC::rotation); }

void RecordJson::ListIntoJson() {
    std::string text = RideTextOfLists();
    MC::recordInputList.clear();
    MC::iList.clear();
    MC::rotation.clear();
    EvaluateTournamentResult(RideText::Wrap(text));
}

void RecordJson::EvaluateTournamentResult(const std::string& wrapper) {
    // The wrapper's part of the match's result: it waits in onlineRecordData until its upload
    // has been taken. When the opponent's run comes second (whosTurn 2) the replay sends it as
    // that run starts, unless the opponent has no run to watch (score 0).
    const int turn = MainmenuManager::whosTurn;
    if (turn != 1 && turn != 2) return;
    MainmenuManager::onlineRecordData = wrapper;
    const auto opponentScore = engine::json::MemberInt(MainmenuManager::opponentDetails, "score");
    if (turn == 1 || (opponentScore && *opponentScore == 0)) analytics_manager::SaveRideDataFn(wrapper);
}

void RecordJson::WriteDataToFile(std::string jsonString) {
    auto& prefs = engine::store::Preferences::Main();
    const int n = prefs.GetInt("JsonFileNo", 0);
    const auto path = engine::device::Folders::DataFolder() / ("Levels" + std::to_string(n) + ".json");
    if (!engine::store::AtomicFile::Write(path, jsonString)) {
        engine::log::Error("ride file {} could not be written", path.string());
        return;
    }
    prefs.SetInt("JsonFileNo", n + 1);
    prefs.Save();
}

void RecordJson::SaveRideData(std::string JsonArray) { analytics_manager::SaveRideDataFn(JsonArray); }

engine::Routine RecordJson::SendToServer(std::string JsonArray) {
    sendReadData = true;
    co_await RideUploads::SendToServer(std::move(JsonArray), [](bool succeeded) {
        sendReadData = false;
        if (succeeded && MainmenuManager::winOrLossOnlinePlay == 1) {
            MainmenuManager::cash += MainmenuManager::myOnlineReward;
            MainmenuManager::coupen += 2;
        }
        MainmenuManager::onlineRunInfo.clear();
    });
}

void RecordJson::scenereload() { engine::SceneManager::LoadScene("Mainmenu"); }
