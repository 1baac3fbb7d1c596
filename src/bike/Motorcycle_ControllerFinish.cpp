// The controller's part of the finish, run once by the physics step after the finish trigger
// fired: the ride stops being judged, the rider goes neutral (marked in a recording), the menu
// is told to wait for the result, then the game mode's evaluation and the finish camera.
//
// The evaluation's arithmetic is FinishRules::Judge; this file closes the open trick chain,
// hands the ride's numbers over, and shows the outcome on the finish panel.
#include <fmt/format.h>

#include "ServerCommunication/WebServices.h"
#include "audio/AudioSource.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "events/LeaderBoard.h"
#include "menu/ItemUnloackShow.h"
#include "menu/MainmenuManager.h"
#include "ride/FinishRules.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ui/Text.h"

using engine::GameObject;

namespace {

// Closes a ride by moving its numbers through one judgement and onto the finish panel. FinishStep
// marks the ride finished, then EvaluateFinish banks the open chain, copies the ride and menu
// state into RideFacts, and writes the returned Judgement back to the controller, the menu statics
// and the scene. Panel parts are looked up by name, and the helpers here skip one that isn't
// found, so a renamed scene object simply stops updating. LongestXtrick stands apart from this
// path: it measures the distance of one trick and banks it when the trick ends.
void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void Show(std::string_view name, bool shown) { Show(FindSceneObject(name), shown); }

engine::ui::Text* TextOf(std::string_view name) { return FindSceneComponent<engine::ui::Text>(name); }

void SetText(std::string_view name, const std::string& text) {
    if (auto* t = TextOf(name)) t->text = text;
}

// Gives null both when the object is missing and when it has no children; Show accepts that null.
GameObject* Child0(std::string_view name) {
    GameObject* go = FindSceneObject(name);
    return go && go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject() : nullptr;
}

// The ranges have gaps: 22 and 30 are series modes, 23 to 29 are not.
bool SeriesMode(int m) { return (m >= 20 && m <= 22) || (m >= 30 && m <= 32) || (m >= 50 && m <= 59); }

}  // namespace

void Motorcycle_Controller::FinishStep() {
    finishYet = true;
    if (tutorialOn) DisableGrayPanel();
    lastMapProgress = 0;
    SetTrickNo(-1);
    Mark();
    // Cleared before the evaluation, which may set it to true again; in the other order that
    // answer would be lost.
    MainmenuManager::continueStory = false;
    EvaluateFinish();
    FinishCameraOn();
}

void Motorcycle_Controller::EvaluateFinish() {
    const int mode = MainmenuManager::gameMode;
    const bool series = SeriesMode(mode);
    const bool scored = mode == 10 || mode == 11 || mode == 15;
    // Modes up to 9, including -1, pass this test and are judged below. Above 9 only 10, 11, 12,
    // 15 and the series modes do: mode 13, for example, leaves here with no chain closed and no
    // panel filled.
    if (!series && mode != 12 && !scored && mode > 9) {
        // These modes judge themselves (the crash test through its result panel). The events do
        // not yet: until their scoring is in, nothing would release the player from the finish screen.
        if (mode == 100 || mode == 101) MainmenuManager::continueStory = true;
        return;
    }

    if (series || scored) {
        // CloseChain works on a copy of the chain state, so its changes have to be copied back to
        // the fields. This must happen before the facts are gathered, because they take the score
        // with these points in it.
        FinishRules::Chain chain{static_cast<int>(trickTree.size()), lastComboNo, temphighCombo, tempScore, clutchActive};
        const int points = FinishRules::CloseChain(chain);
        lastComboNo = chain.lastComboNo;
        temphighCombo = chain.temphighCombo;
        tempScore = chain.tempScore;
        // Scored modes always get the points of the open chain. A series mode gets them only with
        // the front wheel down or during a stoppie; otherwise the points are dropped, though the
        // chain is closed all the same.
        if (scored || frontWheelDown || onStoppie) score += points;
    }
    if (series) {
        Show("Normal", false);
        Show(challengeSeriesFinishUI, true);
    }

    FinishRules::RideFacts facts;
    facts.mode = mode;
    facts.runNo = StoryModeScript::runNo;
    facts.score = score;
    facts.highCombo = highCombo;
    facts.longStoppie = longStoppie;
    facts.eventHighScore = eventHighScore;
    facts.crashCount = MainmenuManager::crashCount;
    facts.cash = MainmenuManager::cash;
    facts.challengerScore = MainmenuManager::challengerScore;
    facts.challengingtStoppieScore = MainmenuManager::challengingtStoppieScore;
    facts.beatCombo = MainmenuManager::beatCombo;
    facts.challengeLongestStoppie = MainmenuManager::challengeLongestStoppie;
    facts.rentedBikeCoupon = MainmenuManager::rentedBikeCoupon;
    facts.gyroValue = MainmenuManager::gyroValue;
    facts.subscribed = MainmenuManager::isSubscription == 1;
    facts.captianAmerica = captianAmerica;
    facts.do_burnout = do_burnout;
    facts.do_stoppie_variation = do_stoppie_variation;
    // True only when all three texts exist; the Score case uses it to decide whether to fill them.
    facts.scorePanel = TextOf("TottalScoreText") && TextOf("BestComboText") && TextOf("LongestStoppieText");
    const FinishRules::Judgement j = FinishRules::Judge(facts, WebServices::secretkey);

    scoreBeforeBonus = j.scoreBeforeBonus;
    // Only ever raises the flag. When the judgement doesn't ask to continue, the false set by
    // FinishStep stands.
    if (j.continueNow) MainmenuManager::continueStory = true;
    // Does nothing with music off. Otherwise the background track is disabled first so that the
    // two don't play over each other.
    auto winningSound = [this] {
        if (!MainmenuManager::musicOn) return;
        if (bgMusic) bgMusic->SetEnabled(false);
        if (winningAudio) {
            winningAudio->SetEnabled(true);
            winningAudio->Play();
        }
    };

    using Kind = FinishRules::Judgement::Kind;
    switch (j.kind) {
        case Kind::Series:
        case Kind::Chopper:
            // A lost challenge leaves before reward, cashForSend and hashString are assigned, so
            // they keep the values they had.
            if (!j.win) {
                SetText("challenge_result", "CHALLENGE FAILED");
                Show("challenge_reward", false);
                break;
            }
            if (j.rewardBike) {
                // Raised before the coroutine starts, so that code run from its very beginning
                // already sees the flag.
                GamePlayManager::rewardBikeSending = true;
                StartCoroutine(RewardBike(j.rewardBike));
            }
            if (j.rewardBike || j.kind == Kind::Chopper) Show("Restart", false);
            reward = j.reward;
            // Only a Series win records progress; a Chopper win shares the rest of this branch but
            // leaves the completed step alone.
            if (j.kind == Kind::Series) MainmenuManager::challengeSeriesCompleted = j.seriesStep;
            SetText("challenge_result", "CHALLENGE COMPLETE");
            SetText("challenge_reward", "$" + std::to_string(reward));
            cashForSend = j.cashForSend;
            hashString = j.hashString;
            winningSound();
            break;
        case Kind::Stoppie:
            // The stoppie result is shown in the total score and best combo rows instead, so the
            // row normally used for it is hidden.
            Show("LongestStoppieText", false);
            Show("LongestStoppieLabel", false);
            if (j.continueNow) {
                for (const char* n : {"TottalScoreLabel", "TottalScoreText", "BestComboLabel", "BestComboText", "Reward"}) Show(n, false);
                break;
            }
            if (j.stoppieRecord) {
                // The new record is stored before it is reported and the leaderboard opened.
                // Without a record, the branch below shows this ride's stoppie beside the standing
                // one.
                MainmenuManager::challengeLongestStoppie = j.challengeLongestStoppie;
                LeaderBoard::ReportScore(j.challengeLongestStoppie);
                SetText("TottalScoreLabel", "NEW LONGEST STOPPIE");
                SetText("TottalScoreText", std::to_string(j.challengeLongestStoppie));
                Show("BestComboLabel", false);
                Show("BestComboText", false);
                winningSound();
                LeaderBoard::ShowLeaderboard();
            } else {
                SetText("TottalScoreLabel", "LONGEST STOPPIE");
                SetText("TottalScoreText", std::to_string(longStoppie));
                SetText("BestComboLabel", "YOUR RECORD IS");
                SetText("BestComboText", std::to_string(MainmenuManager::challengeLongestStoppie));
            }
            // Reached with or without a new record, so the reward shown and the amount to send
            // both come from the judgement in either case.
            reward = j.reward;
            cashForSend = j.cashForSend;
            SetText("Reward", "$" + std::to_string(reward));
            hashString = j.hashString;
            break;
        case Kind::Tournament: {
            // The judged score replaces the ridden one before the panel text below is built from
            // it.
            score = j.score;
            reward = j.reward;
            MainmenuManager::myOnlineScore = j.myOnlineScore;
            MainmenuManager::myOnlineReward = j.myOnlineReward;
            // The rest of the tournament finish (rival replay, result panel) is the tournament's.
            if (GameObject* panel = FindSceneObject("OlinePlayerFinish"))
                if (engine::Transform* pf = panel->transform()->Find("playerfinish")) {
                    pf->gameObject()->SetActive(true);
                    SetText("playerScore", std::to_string(score));
                }
            break;
        }
        case Kind::Score:
            // Taken over even when the result is "Not Enough". In that case the break below leaves
            // the reward, bonus and hash fields untouched.
            score = j.score;
            if (j.continueNow) {
                SetText("TottalScoreText", "Not Enough");
                break;
            }
            if (mode == 11) {
                Show(victory, true);
                ++ItemUnloackShow::unlock_notification_trick;
            }
            if (mode == 10 && score > 0) Show(Child0("double_coin"), true);
            if (facts.scorePanel) {
                SetText("TottalScoreText", std::to_string(score));
                SetText("BestComboText", std::to_string(highCombo));
                SetText("LongestStoppieText", std::to_string(longStoppie));
            }
            reward = j.reward;
            subscriBonus = j.subscriBonus;
            cashForSend = j.cashForSend;
            if (GameObject* r = FindSceneObject("Reward")) {
                // The reward already contains the subscription bonus, so the two are shown apart:
                // a reward of 120 with a bonus of 20 reads "$100", with "+$20" in the child text.
                // With no bonus the child isn't touched.
                SetText("Reward", "$" + std::to_string(reward - subscriBonus));
                if (subscriBonus != 0 && r->transform()->childCount() > 0)
                    if (auto* t = r->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()) {
                        r->transform()->GetChild(0)->gameObject()->SetActive(true);
                        t->text = "+$" + std::to_string(subscriBonus);
                    }
            }
            winningSound();
            hashString = j.hashString;
            break;
        case Kind::QuickRide:
            Show(Child0("double_coin"), true);
            // Mode -1 shows no reward, and it loses the restart button only when tutorial_mode is
            // not 0. The score texts below are filled for it too, from the controller's own
            // fields, since this case takes no numbers from the judgement.
            if (mode == -1) {
                if (tutorial_mode != 0) Show("Restart", false);
                Show("Reward", false);
                Show("RewardLabel", false);
            }
            SetText("TottalScoreText", std::to_string(score));
            SetText("BestComboText", std::to_string(highCombo));
            SetText("LongestStoppieText", std::to_string(longStoppie));
            break;
        case Kind::None: break;
    }
}

void Motorcycle_Controller::FinishCameraOn() {
    engine::GameObject* parent = FindSceneObject("FinishCamParent");
    // Without a body there is nothing to follow, so this returns before the camera object is
    // switched on.
    if (!parent || !body) return;
    if (parent->transform()->childCount() > 0) parent->transform()->GetChild(0)->gameObject()->SetActive(true);
    // The camera parent becomes a child of the bike body, and the resets below remove any offset,
    // turn or scale, so it sits on the body's origin and moves with it.
    parent->transform()->SetParent(body->transform(), false);
    parent->transform()->SetLocalRotation(engine::Quaternion::identity());
    parent->transform()->SetLocalPosition({0, 0, 0});
    parent->transform()->SetLocalScale({1, 1, 1});
}

void Motorcycle_Controller::LongestXtrick(int Xtrick) {
    // Trick 0 is the zone events' scoring, which comes with the events.
    if (Xtrick == 0) return;
    const int mode = MainmenuManager::gameMode;
    const bool eventMode = mode == 100 || mode == 101;
    // Example: a trick started at 100 with the point now at 140 gives 40, recomputed on each call.
    // The first call after the trick ends adds 40 to both totals and raises the best to 40 if it
    // was lower.
    if (trickChange == Xtrick) {
        // The distance covered since the trick started; banked on the first frame after it.
        eventTempScore = trickToPoint - trickStratPoint;
        if (eventUI) eventUI->SetActive(true);
        if (trickScoreText) trickScoreText->text = std::to_string(eventTempScore);
    } else {
        eventTottalScore += eventTempScore;
        temp_event_total_score += eventTempScore;
        eventHighScore = std::max(eventHighScore, eventTempScore);
        // Zeroing is what banks a trick once: later calls outside the trick add 0.
        eventTempScore = 0;
        // In modes 100 and 101 the panel stays up between tricks.
        if (eventUI && !eventMode) eventUI->SetActive(false);
    }
    GameObject* board = FindSceneObject("event_score_panel");
    if (!board) return;
    auto texts = board->GetComponentsInChildren<engine::ui::Text>(true);
    // The value goes into the second text found, so the order of the texts under the board
    // matters.
    if (texts.size() < 2) return;
    // Shows either the running total or the best single trick. The best is written only once it
    // beats current_high_score: with 50 to beat, a trick of 40 leaves the text alone and one of 60
    // replaces it.
    if (is_totalscore_in_event) texts[1]->text = std::to_string(eventTottalScore);
    else if (eventHighScore > current_high_score) texts[1]->text = std::to_string(eventHighScore);
}
