// Tricks: the three action buttons choose the next trick from the current one (TrickRules),
// releasing returns the rider to neutral half a second later, the bike's attitude forces some
// changes, the combo badge counts the chain, and every physics step turns the held trick into
// points (TrickScoring). The current trick lives only in the rider's "TrickNo".
#include <algorithm>

#include "audio/AudioSource.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/PlayerAnimatorEventSystem.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

bool In(int v, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

}  // namespace

// --- chain ------------------------------------------------------------------------------------

void Motorcycle_Controller::AddToChain(int trick) {
    // A trick already in the chain is not added again, so trickTree's size counts distinct tricks:
    // 1, 2, 1 leaves two entries and the badge reads x2.
    if (std::find(trickTree.begin(), trickTree.end(), trick) == trickTree.end()) trickTree.push_back(trick);
}

// Drops the chain and the flag that ChooseTrick hands to TrickRules, then goes to neutral: 0 in
// the riding position, -1 outside it. It does not call Mark, so callers do that afterwards.
void Motorcycle_Controller::ResetChain() {
    trickTree.clear();
    highChairToFamingo = false;
    SetTrickNo(onPos ? 0 : -1);
}

// --- choosers ---------------------------------------------------------------------------------

void Motorcycle_Controller::ChooseTrick(TrickRules::Button button) {
    buttonPressed = true;
    // A press within the half second after a release cancels the pending return to neutral, so the
    // chain goes on instead of being cleared.
    StopCoroutine("ActionReleaseCorout");
    TrickRules::Gates gates;
    gates.runNo = StoryModeScript::runNo;
    gates.chalengeComplete = MainmenuManager::chalengeComplete;
    // With no gauge the fill counts as 0, which the pose check below treats as slow.
    gates.speedFill = speedFill ? speedFill->fillAmount() : 0;
    gates.highChairToFamingo = highChairToFamingo;
    const TrickRules::Choice c = TrickRules::Choose(button, TrickNo(), gates);
    switch (c.kind) {
        case TrickRules::Choice::Kind::Reset: ResetChain(); break;
        case TrickRules::Choice::Kind::Keep: break;
        case TrickRules::Choice::Kind::Set:
            SetTrickNo(c.trick);
            // A choice may set a trick without counting it, so the optional is tested before it is
            // read.
            if (c.addToChain) AddToChain(*c.addToChain);
            if (c.raiseHighChairToFamingo) highChairToFamingo = true;
            if (c.clearHighChairToFamingo) highChairToFamingo = false;
            if (c.raiseStoppieVariation) do_stoppie_variation = true;
            if (c.raiseCaptianAmerica) {
                // This bonus goes straight into the score, without passing through TrickScoring
                // and the points of the running chain.
                score += 50;
                captianAmerica = true;
            }
            if (c.christPose) {
                // The pose is already set here; speed decides what follows. At a fill of 0.80 the
                // throttle is cut. At 0.90 the warning shows, CallBakToNormal forces trick 21
                // after 1 s, CheckChristCrash looks 0.3 s later, and the warning goes 2.5 s after
                // the press.
                if (gates.speedFill < 0.81f) {
                    throttleON = false;
                } else {
                    Invoke("CallBakToNormal", 1);
                    if (FastIndication) {
                        FastIndication->SetActive(true);
                        engine::GameObject* holder = FastIndication;
                        // In "scene1" the message is looked up under the first child, elsewhere
                        // under the whole object.
                        if (engine::SceneManager::GetActiveScene().name() == "scene1" && FastIndication->transform()->childCount() > 0)
                            holder = FastIndication->transform()->GetChild(0)->gameObject();
                        if (auto* t = holder->GetComponentInChildren<engine::ui::Text>(true)) t->text = "Too Fast For Christ Pose \n Slow Down";
                    }
                }
            }
            break;
    }
    Mark();
    if (tutorialOn) LessonActionPressed(button == TrickRules::Button::One ? "Action1" : button == TrickRules::Button::Two ? "Action2" : "Action4");
}

void Motorcycle_Controller::ActionOneReleased() {
    buttonPressed = false;
    StartCoroutine("ActionReleaseCorout");
}

void Motorcycle_Controller::ActionTwoReleased() {
    buttonPressed = false;
    StartCoroutine("ActionReleaseCorout");
}

void Motorcycle_Controller::ActionFourReleased() {
    // In a steep wheelie with highChairSet raised, the release takes a gentler path that can end
    // only trick 7 and leaves the chain alone.
    if (RideBalance::Between(bodyZRot, 60, 103) && PlayerAnimatorEventSystem::highChairSet) {
        StartCoroutine("ActionFourReleaseCorout");
        return;
    }
    ActionOneReleased();
}

engine::Routine Motorcycle_Controller::ActionReleaseCorout() {
    co_await engine::WaitForSeconds{0.5f};
    // A button pressed during the wait keeps the trick and the chain.
    if (buttonPressed) co_return;
    // The emptied chain is also what makes ComboCounter record the best combo and hide the badge.
    trickTree.clear();
    SetTrickNo(onPos ? 0 : -1);
    Mark();
}

engine::Routine Motorcycle_Controller::ActionFourReleaseCorout() {
    co_await engine::WaitForSeconds{0.5f};
    // Another trick chosen during the wait stays; only trick 7 is ended.
    if (TrickNo() == 7) SetTrickNo(onPos ? 0 : -1);
    Mark();
}

void Motorcycle_Controller::CallBakToNormal() {
    SetTrickNo(21);
    Invoke("DisableFastIndiaction", 1.5f);
    Invoke("CheckChristCrash", 0.3f);
}

void Motorcycle_Controller::DisableFastIndiaction() {
    if (FastIndication) FastIndication->SetActive(false);
}

void Motorcycle_Controller::CheckChristCrash() {
    // Runs after a delay from two places, so the trick is tested again now: a rider who has left
    // 21 in the meantime does not crash.
    if (trickChange == 21) CrashBike();
}

// --- combo badge ------------------------------------------------------------------------------

void Motorcycle_Controller::ComboCounter() {
    const int n = static_cast<int>(trickTree.size());
    const int sprites = static_cast<int>(comboImgs.size());
    // Picture k stands for k + 1 tricks. The sprite on display serves as the memory of the last
    // count shown, so sound and goal checks run on a change and not on each call. The index is
    // checked here but not in show, whose callers must pass a valid one.
    auto showing = [&](int k) { return comboShowUi && k >= 0 && k < sprites && comboShowUi->sprite == comboImgs[static_cast<size_t>(k)]; };
    auto show = [&](int k) {
        if (!comboShowUi) return;
        comboShowUi->sprite = comboImgs[static_cast<size_t>(k)];
        // The badge's own label carries the count where its picture does not.
        if (auto* label = comboShowUi->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) label->text = "x" + std::to_string(k + 1);
    };
    if (n == 0) {
        // The chain has just ended. Its last count is stored only if it beats temphighCombo,
        // capped at 11: a chain of 13 is kept as 11. A lower count is left in lastComboNo until
        // the next chain overwrites it.
        if (lastComboNo > temphighCombo) {
            temphighCombo = std::min(lastComboNo, 11);
            lastComboNo = 0;
            if (temphighCombo > highCombo) highCombo = temphighCombo;
        }
        if (comboShowUi) {
            // Clearing the sprite makes the first trick of the next chain count as a change again.
            comboShowUi->sprite = nullptr;
            comboShowUi->gameObject()->SetActive(false);
        }
        return;
    }
    // Without pictures the last index would be -1. The count is still kept, so the end of the
    // chain can update the best values.
    if (sprites == 0) {
        lastComboNo = n;
        return;
    }
    if (n < sprites) {
        if (!showing(n - 1)) {
            show(n - 1);
            lastComboNo = n;
            if (comboChangeAudio) comboChangeAudio->Play();
            const int mode = MainmenuManager::gameMode;
            // Reaching the goal ends the ride while the chain is still running, so highCombo is
            // written here and not when the chain ends.
            if ((mode == 20 && lastComboNo >= 9) || (mode == 30 && lastComboNo >= 11)) {
                BodyTrigger::runEnd = true;
                highCombo = lastComboNo;
            }
        }
    } else if (!showing(sprites - 1)) {
        // From here on the badge stays on the last picture. With 12 pictures, a chain of 14 shows
        // picture 11 and x12, and lastComboNo stays at 12.
        if (comboChangeAudio) comboChangeAudio->Play();
        show(sprites - 1);
        lastComboNo = sprites;
    }
    if (comboShowUi) comboShowUi->gameObject()->SetActive(true);
}

// --- forced changes by the bike's attitude ------------------------------------------------------

void Motorcycle_Controller::ForcedTricksWheelie() {
    const float p = bodyZRot;
    // Inside this range the only forced change is from neutral 0 to 18. The return keeps the rules
    // below for pitches outside it.
    if (RideBalance::Between(p, 60, 103)) {
        if (PlayerAnimatorEventSystem::highChairSet && trickChange == 0 && MainmenuManager::chalengeComplete > 16) {
            // Lowered as it is used, so one raise of the flag forces trick 18 once.
            PlayerAnimatorEventSystem::highChairSet = false;
            AddToChain(18);
            SetTrickNo(18);
            Mark();
        }
        return;
    }
    if (trickChange == 8) {
        // Trick 8 has a wider band than the range above: at 57 degrees it is kept, at 50 it falls
        // back to trick 1.
        if (p < 55 || p > 103) {
            SetTrickNo(1);
            AddToChain(1);
        }
        Mark();
    } else if (trickChange == 13) {
        SetTrickNo(2);
        AddToChain(2);
        Mark();
    } else if (trickChange == 18) {
        ResetChain();
        Mark();
    }
}

void Motorcycle_Controller::ForcedTricksStoppie() {
    if (In(trickChange, {8, 13, 18})) {
        ResetChain();
        Mark();
    }
    // A stoppie allows only tricks 6, 10 and 11; other positive ones become 6. Neutral 0 and -1
    // are left alone.
    if (trickChange > 0 && !In(trickChange, {6, 10, 11})) {
        SetTrickNo(6);
        // Set at once so that the next test already sees 6 and does not force the change again.
        trickChange = 6;
        Mark();
    }
}

void Motorcycle_Controller::ForcedTricksFree() {
    const float p = bodyZRot;
    if (trickChange == 8) {
        // Here an angle inside the band resets the chain, while one outside it falls back to the
        // simpler trick: 8 at 50 degrees becomes 1, at 80 it goes to neutral.
        if (p < 55 || p > 103) {
            SetTrickNo(1);
            AddToChain(1);
        } else {
            ResetChain();
        }
        Mark();
    } else if (trickChange == 13) {
        if (p < 60 || p > 103) {
            SetTrickNo(2);
            AddToChain(2);
        } else {
            ResetChain();
        }
        Mark();
    } else if (trickChange == 18) {
        ResetChain();
        Mark();
    }
}

void Motorcycle_Controller::ChristPoseAtLowSpeed() {
    const float fill = speedFill ? speedFill->fillAmount() : 0;
    // Too slow for the pose: trick 21 follows, and the rider has 1.1 s to leave it before
    // CheckChristCrash.
    if (fill < 0.2f && trickChange == 20) {
        SetTrickNo(21);
        Invoke("CheckChristCrash", 1.1f);
        Mark();
    }
}

void Motorcycle_Controller::RidingPosition() {
    // The onPos test lets this happen once per lift; LandingTricks clears the flag for the next
    // one.
    if (!RideBalance::Between(bodyZRot, 10, 100) || onPos) return;
    onPos = true;
    const int t = TrickNo();
    // Trick 22 carries over as 7, while -1 and 20 become the raised neutral 0. Others stay as they
    // are.
    if (t == 22) SetTrickNo(7);
    else if (t == -1 || t == 20) SetTrickNo(0);
    Mark();
}

// --- points -----------------------------------------------------------------------------------

void Motorcycle_Controller::TrickPoints(float forwardVelocity) {
    const bool clutchWheelie = clutchActive && !frontWheelDown;
    const float x = body ? body->transform()->position().x : 0;
    const int banked = TrickScoring::Step(trickChange, forwardVelocity, x, clutchWheelie);
    const bool display = ScoreDisplayApplies();
    // A negative result banks nothing and leaves the score alone. Zero still refreshes the text
    // but does not reveal the lesson's labels.
    if (banked >= 0) {
        score += banked;
        // The lesson hides the score until there is one.
        if (MainmenuManager::gameMode == -1 && banked > 0)
            for (const char* name : {"ScoreLabel", "ScoreText", "longStoppieText", "StoppieLabel"})
                if (auto* t = FindSceneComponent<engine::ui::Text>(name)) t->SetEnabled(true);
        if (display && scoreText) scoreText->text = std::to_string(score);
        if (display) LessonScoreBanked();
    }
    if (display && temScoreText) {
        const int shown = static_cast<int>(tempScore);
        auto* rect = temScoreText->gameObject()->transform();
        if (clutchWheelie) {
            temScoreText->text = std::to_string(shown) + " X2";
            temScoreText->color = {1, 0.92156863f, 0.015686275f, 1};
            // The enlarged label must be set back by both other branches, or it would stay large
            // after the clutch wheelie.
            rect->SetLocalScale({1.5f, 1.5f, 1.5f});
        } else if (tutorialOn && shown == 0) {
            // No stray "0" on the lesson's screen between chains.
            temScoreText->text.clear();
            temScoreText->color = engine::Color::white();
            rect->SetLocalScale({1, 1, 1});
        } else {
            temScoreText->text = std::to_string(shown);
            temScoreText->color = engine::Color::white();
            rect->SetLocalScale({1, 1, 1});
        }
    }
}

// --- per-frame blocks ---------------------------------------------------------------------------

void Motorcycle_Controller::StoppieGroundContact() {
    onStoppie = false;
    // A mark only when the trick changes: the ride's recording needs no mark per frame.
    if (TrickNo() == 6) {
        SetTrickNo(-1);
        Mark();
    }
}

void Motorcycle_Controller::LandingTricks() {
    const int mode = MainmenuManager::gameMode;
    // In these modes landing a stoppie of measurable length ends the ride. The length is copied to
    // currentStoppieVal first, because a new record below sets stoppieTempVal to zero.
    if (In(mode, {1, 12, 22, 32}) && stoppieTempVal > 0) {
        ++BodyTrigger::stoppieModeCountr;
        currentStoppieVal = stoppieTempVal;
        BodyTrigger::runEnd = true;
    }
    stoppieStartVal = stoppieEndVal = 0;
    if (stoppieTempVal > longStoppie) {
        longStoppie = stoppieTempVal;
        if (longStoppieText) longStoppieText->text = std::to_string(longStoppie);
        stoppieTempVal = 0;
    }
    if (mode > 9 && mode != 13 && stoppieText) stoppieText->text.clear();
    trickTree.clear();
    buttonPressed = false;
    onPos = false;
    lastTrick = -1;
    const int t = TrickNo();
    // Tricks 20 to 22 survive the landing, as do those above 23; 23 and those below 20 return to
    // -1. A rider already at -1 gets no extra mark.
    if (t != -1 && (t < 20 || t == 23)) {
        SetTrickNo(-1);
        Mark();
    }
}
