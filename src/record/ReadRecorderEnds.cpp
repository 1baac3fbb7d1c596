// How a playback ends (the challenger panel; the opponent's score, then the player's own ride or
// the result screen), the ways back from there, and the replay's smaller operations.
#include "device/Device.h"
#include "json/Json.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "record/ReadRecorder.h"
#include "record/RideUploads.h"
#include "bike/SceneLookup.h"
#include "ride/GamePlayManager.h"
#include "ride/TimerScript.h"
#include "store/Preferences.h"
#include "ui/Text.h"

using engine::GameObject;
using MM = MainmenuManager;

namespace {

engine::ui::Text* TextIn(GameObject* root, std::string_view name) {
    GameObject* go = root ? getChildObject(root, name) : nullptr;
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

void Show(GameObject* root, std::string_view name) {
    if (GameObject* go = root ? getChildObject(root, name) : nullptr) go->SetActive(true);
}

}  // namespace

void ReadRecorder::EndChallengerRun() {
    SoundBack();
    if (challengerUI) {
        // The panel alone: the watching controls beside it have had their time.
        if (engine::Transform* canvas = challengerUI->transform()->parent())
            switchChildObjects(canvas->gameObject(), challengerUI->name());
        challengerUI->SetActive(true);
        if (auto* t = TextIn(challengerUI, "ChallengerScoreText")) t->text = std::to_string(MM::challengerScore);
    } else {
        engine::log::Error("replay: the scene has no challenger panel");
    }
    engine::Time::SetTimeScale(0);
}

void ReadRecorder::EndOpponentRun() {
    multiOppnentUI = FindSceneObject("MultiOppCanvas");
    if (multiOppnentUI) {
        multiOppnentUI->SetActive(true);
        GameObject* finish = getChildObject(multiOppnentUI, "oppfinish");
        if (finish) finish->SetActive(true);
        // The opponent's score as the server sent it, text or number.
        auto score = engine::json::MemberValue(MM::opponentDetails, "score");
        if (auto* t = TextIn(finish, "oppScore")) t->text = score.value_or("0");
        Show(finish, "CountDown");
    } else {
        engine::log::Error("replay: the scene has no opponent panel \"MultiOppCanvas\"");
    }
    SoundBack();
    if (MM::gameMode == 18) Invoke("BackToTournamentNow", 3);
    else if (MM::whosTurn == 1) Invoke("RunMultiplayer", 3);
    else Invoke("loadOnlineFinishUI", 3);
}

void ReadRecorder::RunMultiplayer() {
    TimerScript::timeLeftMax = 30;
    TimerScript::timeLeft = 30;
    MM::gameMode = 15;
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void ReadRecorder::loadOnlineFinishUI() {
    if (GameObject* run = FindSceneObject("OppRunCanvas")) run->SetActive(false);
    if (GameObject* opp = FindSceneObject("MultiOppCanvas")) opp->SetActive(false);
    GameObject* canvas = FindSceneObject("OnlineFinishCanvas");
    GameObject* panel = canvas ? getChildObject(canvas, "OnlinePlayFinishUI") : nullptr;
    engine::store::Preferences::Main().SetInt("isTournamentQuit", 0);
    if (!panel) {
        engine::log::Error("replay: the scene has no tournament result panel");
        return;
    }
    if (canvas) canvas->SetActive(true);
    panel->SetActive(true);
    if (auto* t = TextIn(panel, "PlayerNickName")) {
        const std::string nick = MM::nickName.value_or("");
        t->text = nick.find(engine::device::Device::InstallId()) != std::string::npos ? "GUEST" : nick;
    }
    winAndGetMedal = TextIn(panel, "winAndGetMedal");
    cashReward = TextIn(panel, "cashReward");
    // The outcome, the medal and cash counters, the badge and the run summary's upload belong
    // to the tournament's result; they fill this panel from here.
}

void ReadRecorder::BackFromWatch() {
    const int m = MM::gameMode;
    if (m == 14) MM::willBackToStory = true;
    else if (m == 24 || m == 34) MM::willBackToChallengeSeries = true;
    else if (m >= 47 && m <= 49) MM::willBackToChopperSeries = true;
    // A watched run has no ride of the player's to settle (no score, no wear), so the way back
    // goes straight through "Loading".
    engine::Time::SetTimeScale(1);
    MM::scnName = "Mainmenu";
    engine::SceneManager::LoadScene("Loading");
}

void ReadRecorder::BackToTournament() {
    if (auto* gpm = FindSceneComponent<GamePlayManager>("GameplayManager")) {
        gpm->ButtonsAtOnlineFinish(0);
    } else {
        MM::willBackToOnline = 3;
        engine::SceneManager::LoadScene("Mainmenu");
    }
}

// --- Smaller operations --------------------------------------------------------------------------

void ReadRecorder::nextrec() {
    if (RecordNo < engine::store::Preferences::Main().GetInt("JsonFileNo", 0) - 1) {
        ++RecordNo;
        nextPlayClicked = true;
    }
}

void ReadRecorder::prevrec() {
    if (RecordNo > 0) {
        --RecordNo;
        nextPlayClicked = true;
    }
}

void ReadRecorder::SaveRideData(std::string JsonArray) { analytics_manager::SaveRideDataFn(JsonArray); }

engine::Routine ReadRecorder::SendToServer(std::string JsonArray) {
    co_await RideUploads::SendToServer(std::move(JsonArray), [](bool succeeded) {
        if (succeeded && MM::winOrLossOnlinePlay == 1) {
            MM::cash += MM::myOnlineReward;
            MM::coupen += 2;
        }
        MM::onlineRunInfo.clear();
    });
}

engine::Routine ReadRecorder::TypeText() {
    if (!winAndGetCoin) co_return;
    for (char c : winAndGetCoinMsg) {
        winAndGetCoin->text += c;
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{0.1f};
    }
}
