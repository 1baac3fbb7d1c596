#pragma once
// The component that rides the bike. One per ride scene, on child 0 of "MCParent", inactive
// until the active bike model's binder (ConnectToMotorCycle) fills its references and switches
// it on. It
//   - takes the controls (on-screen buttons, keys, tilt) into the control state (Controls.cpp),
//   - once per frame applies the brakes, measures the pitch, evaluates landings, reads the
//     controls, ends the run at the track's end and answers a crash request (Frame.cpp, Crash.cpp),
//   - once per physics step balances the bike, limits and drives the rear wheel through the
//     throttle band, probes the ground, scores tricks and, after the finish, runs the finish
//     evaluation (PhysicsStep.cpp, Tricks.cpp, Finish.cpp).
// The balance itself is RideBalance's rules over RideState, which this class carries; the trick
// points are TrickScoring's, which it carries too, so their fields read as the controller's own.
//
// Class-level fields hold what outlives a scene reload (score, combo, stoppie, wear at the
// start, the recording); the ride manager resets them when a ride is left or started afresh.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "anim/Animator.h"
#include "bike/RideBalance.h"
#include "bike/RideState.h"
#include "bike/TrickRules.h"
#include "bike/TrickScoring.h"
#include "core/Core.h"
#include "physics/ConfigurableJoint.h"
#include "physics/Rigidbody.h"
#include "menu/Records.h"
#include "net/Request.h"
#include <functional>
#include "render/Texture.h"

namespace engine::audio {
class AudioSource;
}
namespace engine::render {
class ParticleEmitter;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class analytics_manager;
class BlinkAnimation;
class RigidbodyRideBodies;

class Motorcycle_Controller : public engine::Component, public RideState, public TrickScoring {
    ENGINE_METHODS(Motorcycle_Controller, ENGINE_METHOD(ThrottleButtonPressed), ENGINE_METHOD(ThrottleButtonReleased),
                   ENGINE_METHOD(FrontBreakButtonPressed), ENGINE_METHOD(FrontBreakButtonReleased),
                   ENGINE_METHOD(BreakFunction), ENGINE_METHOD(BreakAssistToggle), ENGINE_METHOD(Clutch),
                   ENGINE_METHOD(ClutchRelease), ENGINE_METHOD(ActionOnePressed), ENGINE_METHOD(ActionTwoPressed),
                   ENGINE_METHOD(ActionThreePressed), ENGINE_METHOD(ActionFourPressed),
                   ENGINE_METHOD(ActionOneReleased), ENGINE_METHOD(ActionTwoReleased),
                   ENGINE_METHOD(ActionFourReleased), ENGINE_METHOD(ResumeAndReleaseButtons),
                   ENGINE_METHOD(ActionReleaseCorout), ENGINE_METHOD(ActionFourReleaseCorout),
                   ENGINE_METHOD(CallBakToNormal), ENGINE_METHOD(DisableFastIndiaction), ENGINE_METHOD(CheckChristCrash),
                   ENGINE_METHOD(CrashBike), ENGINE_METHOD(ContinueAfterFinish),
                   ENGINE_METHOD(HandleDoubleCoinResult), ENGINE_METHOD(DoubleCoinNow),
                   ENGINE_METHOD(DisableChallengeCompleteUI), ENGINE_METHOD(skip_button_pressed),
                   ENGINE_METHOD(retrybuttonpressed), ENGINE_METHOD(tutorial_start))
public:
    Motorcycle_Controller();

    // --- bound references (ConnectToMotorCycle, then the start step) ----------------------------
    engine::physics::Rigidbody* body = nullptr;       // "Body", the frame
    engine::physics::Rigidbody* frontFork = nullptr;  // "FrontFork"
    engine::physics::Rigidbody* rearFork = nullptr;   // "RearFork"
    engine::physics::ConfigurableJoint* frontJoint = nullptr;  // on "FrontFork": the front suspension
    engine::physics::Rigidbody* frontWheel = nullptr;  // "FrontWheel"
    engine::physics::Rigidbody* rearWheel = nullptr;   // "RearWheel"
    engine::physics::Rigidbody* frontRB = nullptr;
    engine::physics::Rigidbody* rearRB = nullptr;
    engine::GameObject* Player = nullptr;               // "Body/Player"
    engine::anim::Animator* playerAnimator = nullptr;  // the rider's; "TrickNo" is the current trick
    std::vector<engine::physics::Rigidbody*> playerRigid;  // the rider's bones
    engine::GameObject* engine_smoke = nullptr;   // "Body/Body_mesh/engine_damage_smoke"
    engine::GameObject* damaged_smoke = nullptr;  // "Body/Body_mesh/damaged_damage_smoke"
    engine::GameObject* burnout_smoke = nullptr;  // "RearWheel/tyre_burnout_smoke"
    engine::GameObject* brake_smoke = nullptr;    // "RearFork/Tyre_skid_smoke"
    engine::render::ParticleEmitter* burnout_smoke_emision = nullptr;
    engine::render::ParticleEmitter* brake_smoke_emision = nullptr;
    engine::audio::AudioSource* burnout_smoke_audio = nullptr;

    // --- ride state beyond RideState ---------------------------------------------------------------
    float bikeHealth = 0, healthDecRate = 0, bikeAsthetic = 0;
    bool breakAssist = true;  // scene; nothing in the ride reads it
    bool inBreak = false;     // the tutorial's brake step was reached
    bool forMobile = true;    // scene: touch and tilt; false: keyboard
    bool usingAccelerometer = true;  // scene: tilt leans
    bool is_allow_wheele = true;     // scene: keyboard lean keys are accepted
    bool finishYet = false;          // the finish evaluation has run
    bool _crash = false;             // this controller performed the crash response
    float startTime = 0;             // seconds between the last two recording marks
    int mapLength = 2332;            // scene: track length for the progress
    float mapPrgressValue = 0;       // whole percent
    bool freeRoamEnabled = false;    // scene: no track end
    int stoppieStartVal = 0, stoppieEndVal = 0, stoppieTempVal = 0;
    std::string hashString;          // signature input of the pending result upload
    analytics_manager* AnalyticsManager = nullptr;

    // --- tricks (TrickScoring carries the points) ----------------------------------------------------
    std::vector<int> trickTree;  // distinct tricks of the chain: the combo count
    int trickChange = 0;         // "TrickNo" read at the start of this physics step
    int trickNo = 0;
    int lastComboNo = 0;
    bool onPos = false;          // riding position: neutral means 0, else -1
    bool buttonPressed = false;  // an action button is held
    bool highChairToFamingo = false, do_burnout = false, do_stoppie_variation = false, captianAmerica = false;

    // --- the lesson (Tutorial.cpp; the objects are the lesson HUD's) ---------------------------
    bool tutorialOn = false;
    std::array<std::string, 16> turorialMsgs;  // message keys by index
    float timer = 0;                            // wheelie-hold accumulator
    bool is_accelaration_toutorial_achieved = false;
    bool is_accelaration_toutorial_achived_called = false;
    float timer_for_powerband = 0;  // seconds held in the power band
    engine::ui::Text* tutorialText = nullptr;
    std::array<engine::GameObject*, 8> tutSubImages{};  // hint images
    std::array<engine::render::Sprite, 4> tutSmilies{};
    engine::ui::Image* tutSmilyPanel = nullptr;
    engine::GameObject* tapAnim = nullptr;
    engine::GameObject* breakHoldAnim = nullptr;
    engine::GameObject* tooFastSpeedMeter = nullptr;
    engine::GameObject* powerband_indicator = nullptr;
    engine::GameObject* too_much_throttle = nullptr;
    engine::GameObject* tut_updation = nullptr;        // the lesson's strip of seven lights
    engine::GameObject* powerband = nullptr;           // the power-band frame the lights sit in
    engine::GameObject* power_band_temp = nullptr;     // the lights' holder after the lesson
    engine::GameObject* powerband_red_leds = nullptr;  // three red lights
    std::vector<engine::GameObject*> lessonLeds;       // the seven lights, in strip order
    std::vector<engine::Vector3> lessonLedPositions;   // their local places on the strip
    engine::GameObject* skip_button = nullptr;
    engine::GameObject* skip_loading = nullptr;
    engine::GameObject* gc_object = nullptr;  // holds the ride manager
    engine::GameObject* cc_object = nullptr;  // holds the crash-test script
    engine::render::Sprite tick_symbol;

    // --- event and finish fields (read by the finish evaluation and event scoring) -------------------
    std::string trick_name;
    int eventTempScore = 0, eventTottalScore = 0, temp_event_score = 0, currentTrick = 0;
    int current_total_score = 0, current_high_score = 0;
    std::string EventMode = "LongestXtrick";
    int cashForSend = 0, subscriBonus = 0, scoreBeforeBonus = 0;
    std::string winAndGetCoinMsg = "YOUR WINNINGS";
    std::vector<std::string> badgeNames;
    std::vector<engine::render::Sprite> badges;

    // --- HUD found at start -------------------------------------------------------------------
    engine::ui::Text* scoreText = nullptr;        // "ScoreText"
    engine::ui::Text* temScoreText = nullptr;     // "TempScore"
    engine::ui::Text* longStoppieText = nullptr;  // "longStoppieText"
    engine::ui::Text* stoppieText = nullptr;      // "stoppieText"
    engine::GameObject* gyro = nullptr;           // "gyro"
    engine::ui::Image* gyroFill = nullptr;        // "gyroFill"
    engine::ui::Image* speedFill = nullptr;       // "speedFill"
    engine::ui::Image* healthFill = nullptr;      // "healthFill"
    engine::ui::Image* engineIcon = nullptr;      // "engin_icon" (the engine light; `engine` names the namespace)
    engine::anim::Animator* speedLight = nullptr;  // "speed_icon": the top-speed light
    std::vector<engine::ui::Image*> tlights;       // under "tlights": the throttle lights
    engine::GameObject* FastIndication = nullptr;  // "FastIndication"
    engine::audio::AudioSource* comboChangeAudio = nullptr, *crashAudio = nullptr, *bgMusic = nullptr, *winningAudio = nullptr;
    engine::GameObject* eventUI = nullptr;  // "score_board/EventTrickUI"
    engine::ui::Text* trickNameUIText = nullptr;
    engine::ui::Text* trickScoreText = nullptr;

    // --- set in the scene -----------------------------------------------------------------------
    engine::ui::Image* comboShowUi = nullptr;
    std::vector<engine::render::Sprite> comboImgs;  // sprite k-1 shows a combo of k
    std::array<engine::render::Sprite, 2> leds{};   // 0 off, 1 on
    std::vector<engine::render::Sprite> enginLight;  // entry 1: the worn-engine icon
    engine::ui::Text* mapPrgressCompleted = nullptr;
    engine::GameObject* victory = nullptr;
    engine::GameObject* challengeSeriesFinishUI = nullptr;
    engine::GameObject* challengeCompleteUI = nullptr;
    engine::GameObject* tutorialPanel = nullptr;
    engine::GameObject* filling_bar = nullptr;
    engine::GameObject* msg_parent = nullptr;
    engine::GameObject* ThrottleButton = nullptr;
    BlinkAnimation* ThrottleAnimator = nullptr;  // the throttle button's blinking
    std::vector<engine::GameObject*> objects_to_be_hided_for_events;

    // --- class-level ride state -----------------------------------------------------------------
    static inline bool crash = false;           // crash request: anyone raises it
    static inline bool crashed = false;         // the crash response ran in this attempt
    static inline bool isControllable = true;   // the controls and the balance act
    static inline bool particlOff = true;       // low effects: smoke off
    static inline int score = 0;
    static inline int reward = 0;
    static inline int highCombo = 0;
    static inline int longStoppie = 0;
    static inline int currentStoppieVal = 0;
    static inline float lastMapProgress = 0;    // progress at which this attempt started
    static inline float startBikeHealth = -1;   // wear at the first start of the ride; -1 not taken
    static inline int tutSteps = 0;
    static inline int tutorial_mode = 0;        // 0 wheelie lesson, 1 stoppie lesson, -1 none
    static inline bool is_toutorial_completed = false;
    static inline int tutorial_stages_completed = 0;
    static inline bool recordtStarted = false;
    static inline std::vector<engine::Vector3> iList, rotation;
    static inline std::vector<recordInput> recordInputList;
    static inline float staticTime = 0;
    static inline bool is_totalscore_in_event = false;
    static inline int temp_event_total_score = 0;
    static inline bool is_add_score_events = false;
    static inline int duplicate_score = 0, delta_neg_score = 0, eventHighScore = 0, zone_score = 0;
    static inline bool is_from_trigger = false, is_increase_score = false;
    static void ResetClassState();

    // --- engine callbacks -----------------------------------------------------------------------
    void Awake() override;  // the wake-up step
    void Start() override;  // the start step
    void Update() override;       // the per-frame evaluation
    void FixedUpdate() override;  // the physics step
    void OnDestroy() override;

    // --- controls (the on-screen buttons call these by name) ------------------------------------
    void ThrottleButtonPressed();
    void ThrottleButtonReleased() { throttleON = false; }
    void FrontBreakButtonPressed();
    void FrontBreakButtonReleased() { frontBreakON = false; }
    void BreakFunction(bool brakeStatus);
    void BreakAssistToggle(bool val) { breakAssist = val; }
    void Clutch();
    void ClutchRelease();
    void ResumeAndReleaseButtons();

    // --- tricks ----------------------------------------------------------------------------------
    void ActionOnePressed() { ChooseTrick(TrickRules::Button::One); }
    void ActionTwoPressed() { ChooseTrick(TrickRules::Button::Two); }
    void ActionThreePressed() {}
    void ActionFourPressed() { ChooseTrick(TrickRules::Button::Four); }
    void ActionOneReleased();
    void ActionTwoReleased();
    void ActionFourReleased();
    engine::Routine ActionReleaseCorout();
    engine::Routine ActionFourReleaseCorout();
    void CallBakToNormal();
    void DisableFastIndiaction();
    // The rider's current trick ("TrickNo"; -1 without a rider).
    int TrickNo() const;
    void SetTrickNo(int trick);

    // --- crash ------------------------------------------------------------------------------------
    void CrashBike() { crash = true; }
    void CheckChristCrash();
    void DisableRagdoll();
    void EnableRagdoll();

    // --- physics step pieces named by other parts -------------------------------------------------
    void FreezeFrontWheelOnWheelie();
    // The finish step: the controller's part of the finish, then the mode's evaluation.
    void FinishStep();
    // The long-trick measurement of the challenge and event modes (the event scoring's).
    void LongestXtrick(int Xtrick);
    // The game mode's evaluation of a finished ride: series, longest stoppie, score and quick
    // ride (the finish evaluation fills it in; Finish.cpp).
    void EvaluateFinish();
    void FinishCameraOn();

    // --- result uploads (Results.cpp) -------------------------------------------------------------
    // The finish panel's continue control: hashes the signature input and starts the game mode's
    // result upload and the wear upload; nothing when the ride has nothing to upload.
    void ContinueAfterFinish();
    engine::Routine ScoreUpdate(int score, std::string hashid);
    engine::Routine ScoreUpdateNew(int longScore, std::string hashid);
    engine::Routine ScoreUpdateOfChallengeSeries();
    engine::Routine ScoreUpdateChopperSeries();
    engine::Routine BikeHealthUpdate();
    // False when the wear is what it was at the ride's start; otherwise starts the wear upload,
    // which calls the ride manager's main-menu exit again when it ends.
    bool IsBIkeHealthUpdated();
    // The reward-bike request: sent once the ride's result has been accepted (the server owes
    // the bike from then on); when the result was not saved it waits to be sent again with it.
    engine::Routine RewardBike(int bikeNum);
    // What became of each of the finished ride's uploads. Failed covers a transport failure and
    // a refusal; a reply accepted but cut short counts as saved (the server took the ride).
    enum class Upload { None, Sending, Saved, Failed };
    Upload resultUpload = Upload::None, wearUpload = Upload::None, rewardBikeUpload = Upload::None;
    bool UploadsFailed() const;
    // Sends every failed upload again: the result with the digest it was first sent with.
    void SendAgain();
    // After the double-reward advertisement: twice the reward, and the upload signed for it.
    void HandleDoubleCoinResult(bool result);
    void DoubleCoinNow() {}
    void DisableChallengeCompleteUI();
    bool isCallFromBikeUpdate = false;

    // --- the lesson (Tutorial.cpp) ------------------------------------------------------------------
    void EnableTutorial();
    void TutorialMsgs(int msgCounter);
    void DisableMsg();
    void DisableGrayPanel();
    void set_initial_values_tutorial();
    void disable_buttons_for_tutorial();
    void enable_buttons_for_tutorial();
    void delay_fn__accelaration_toutourial_second_one();
    engine::Routine accelartion_tutorial_achieved();
    void toofastspeedmeter_throttle_large(bool value);
    engine::Routine TutorialWheelieTimer(int duration);
    // Started by each action-button press in the air: completes the trick stage once all three
    // prompts have been answered and 3 s have passed without a crash.
    engine::Routine check_is_toutorial_over();
    void skip_button_pressed();
    engine::Routine delay();
    void retrybuttonpressed();
    void tut_incomplete_des(engine::GameObject* tut_lost_des);
    void tutorial_start() {}
    // The lesson's hooks in the controller's steps.
    void LessonThrottlePressed();
    void PowerBandStep(int level, float dt);
    void LessonWheelieState();
    void LessonStoppieState();
    void LessonSpeedChecks();
    void LessonLanding();
    void LessonScoreBanked();
    void ShowSmiley(int k);
    void ShowHint(int k, bool shown);
    void LessonActionPressed(const char* button);
    void ReportLessonStage(int stage) const;

    // The bodies the balance acts on, over the bound references.
    RigidbodyRideBodies Bodies() const;
    // Appends a recording mark with the current "TrickNo" while a ride is recorded.
    void Mark();
    void MarkWith(int recordFun);

private:
    // PhysicsStep.cpp
    void ControllableStep(RideBodies& b, bool autoBrake, float dt);
    void SpeedBlock(RideBodies& b);
    void TrackProgress();
    void ThrottleBandStep(float dt);
    void Drive(RideBodies& b, float dt);
    void SmokeSwitches();
    void ApplyEffects(const RideBalance::Effects& fx);
    // Frame.cpp
    void FrameBrakes(RideBodies& b);
    void Pitch();
    void Landing();
    void StoppieMeasurement();
    void RunEnd();
    void ReadControls();
    void ReadKeyboardActions();
    // Crash.cpp
    void CrashResponse();
    void ShowWear();
    // Tricks.cpp
    void ChooseTrick(TrickRules::Button button);
    void AddToChain(int trick);
    void ResetChain();
    void ComboCounter();
    void ForcedTricksWheelie();
    void ForcedTricksStoppie();
    void ForcedTricksFree();
    void ChristPoseAtLowSpeed();
    void TrickPoints(float forwardVelocity);
    void RidingPosition();
    void StoppieGroundContact();
    void LandingTricks();
    bool ScoreDisplayApplies() const;
    // Results.cpp: the steps every result upload ends with; a refused reply records refusedCode
    // (none when negative).
    engine::Routine ResultUpload(engine::net::Request request, int refusedCode, std::function<void(const class Reply&)> apply);
    // Start.cpp
    void BindKeysToButtons();
    void TakeHud();

    std::function<engine::Routine()> resultAgain_;  // the result upload as first started
    int rewardBikeNum_ = 0;
    bool continued_ = false;  // the continue control has dispatched the uploads
    bool keysBound_ = false;
    bool topSpeedLight_ = false;  // the top-speed light is on
    bool wheelieHeld_ = false;    // the lesson's wheelie was held long enough
    std::optional<engine::Color> throttleColour_;  // the throttle button's own colour
};
