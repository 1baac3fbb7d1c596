#pragma once
// The main-menu controller. Its class-level fields are the player state that outlives every
// scene: account, wallet, owned bikes, gear, progress, the ride about to start, the return
// flags and the current tournament race. Server replies overwrite them.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/Animator.h"
#include "audio/AudioSource.h"
#include "core/Core.h"
#include "menu/BackNavigation.h"
#include "menu/Records.h"
#include "net/Request.h"
#include "render/Texture.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

class push_link_script;
class analytics_manager;
class Reply;
class MenuUIEffect;
class LoderClass;
class RandomCoinGenerator;
class RandomCoupenGenerator;

// Owns the tournament page's own routines, so that leaving the page (back code 4) stops those and
// nothing else of the menu: the start-up's wait for the clock, a sign-in or daily-bonus request
// in flight, the bundle countdown and a pending hand-over to the garage go on.
class TournamentPageRoutines : public engine::Component {};

// The player state at process start; MainmenuManager::ResetClassState() puts it back.
struct MainmenuClassState {
    std::optional<std::string> userName;
    std::optional<std::string> nickName;
    std::optional<std::string> user_id;
    std::optional<std::string> storeId;
    bool isFirst = false;
    bool isLoginEnded = false;
    int adRemoved = 0;
    int isSubscription = 0;
    int cash = 1000;
    int coupen = 0;
    int energy = 6;
    int gyroValue = 0;
    std::vector<std::shared_ptr<BikeObject>> bikePurchaseList;
    int storyModeBike = 0;
    int bikeSelected = 0;
    int shopBikeSelected = 0;
    int rentedBike = 0;
    int rentedBikeCoupon = 0;
    int outfitNum = 0;
    int helmetNum = 0;
    int ffAttachNum = 0;
    int motoAttachNum = 0;
    int chalengerNumber = 0;
    int chalengeComplete = 0;
    int challengeLongestStoppie = 0;
    int challengeSeriesCompleted = 0;
    int chopperSeriesCompleted = 0;
    int badge = 0;
    int badgeLevel = 1;
    int currentBadgeLevel = 0;
    int storyStart = 0;
    std::optional<std::string> scnName;
    int gameMode = 0;
    int challengerScore = 0;
    int beatCombo = 0;
    int challengingtStoppieScore = 0;
    int crashCount = 0;
    bool continueStory = false;
    bool willBackToStory = false;
    bool willBackToStoppiePage = false;
    bool willBackToChallengeSeries = false;
    bool willBackToChopperSeries = false;
    int willBackToOnline = 0;
    bool isGoToInventory = false;
    bool is_call_to_service = false;
    bool beginerReward = false;
    bool musicOn = true;
    bool shadowOff = false;
    bool particlOff = false;
    bool leaderBoardOff = false;
    std::optional<std::string> video_link;
    bool is_daily_bonus_checked = false;
    int no_of_days = 0;
    int bundleTimeValue = 0;
    bool isZbrChallengeSuspented = false;
    int whosTurn = 0;
    nlohmann::json opponentDetails;  // null: absent
    nlohmann::json loadRecord = "";
    std::optional<std::string> lastMultiBikeString;
    int oppOutfitNum = 0;
    int oppHelmetNum = 0;
    int oppFfAttachNum = 0;
    int oppMotoAttachNum = 0;
    int myOnlineScore = 0;
    int myOnlineReward = 0;
    int winOrLossOnlinePlay = 0;
    int medelCount = 0;
    int medalEarnOrLoss = 0;
    int currentplayerScore = 0;
    std::string onlineRecordData;
    std::string onlineRunInfo;
};

class MainmenuManager : public engine::Component {
public:
    static inline MainmenuClassState state_;

    // Account and login.
    static inline engine::Handle<MainmenuManager> Instance;
    static inline std::optional<std::string>& userName = state_.userName;
    static inline std::optional<std::string>& nickName = state_.nickName;
    static inline std::optional<std::string>& user_id = state_.user_id;
    static inline std::optional<std::string>& storeId = state_.storeId;
    static inline bool& isFirst = state_.isFirst;
    static inline bool& isLoginEnded = state_.isLoginEnded;
    static inline int& adRemoved = state_.adRemoved;
    static inline int& isSubscription = state_.isSubscription;

    // Wallet and meters.
    static inline int& cash = state_.cash;
    static inline int& coupen = state_.coupen;
    static inline int& energy = state_.energy;
    static inline int& gyroValue = state_.gyroValue;

    // Bikes and rider gear. The list object is never replaced, and the current bike record
    // (LoderClass::bikeObj) may be one of its entries, shared.
    static inline std::vector<std::shared_ptr<BikeObject>>& bikePurchaseList = state_.bikePurchaseList;
    static inline int& storyModeBike = state_.storyModeBike;
    static inline int& bikeSelected = state_.bikeSelected;
    static inline int& shopBikeSelected = state_.shopBikeSelected;
    static inline int& rentedBike = state_.rentedBike;
    static inline int& rentedBikeCoupon = state_.rentedBikeCoupon;
    static inline int& outfitNum = state_.outfitNum;
    static inline int& helmetNum = state_.helmetNum;
    static inline int& ffAttachNum = state_.ffAttachNum;
    static inline int& motoAttachNum = state_.motoAttachNum;

    // Progress.
    static inline int& chalengerNumber = state_.chalengerNumber;
    static inline int& chalengeComplete = state_.chalengeComplete;
    static inline int& challengeLongestStoppie = state_.challengeLongestStoppie;
    static inline int& challengeSeriesCompleted = state_.challengeSeriesCompleted;
    static inline int& chopperSeriesCompleted = state_.chopperSeriesCompleted;
    static inline int& badge = state_.badge;
    static inline int& badgeLevel = state_.badgeLevel;
    static inline int& currentBadgeLevel = state_.currentBadgeLevel;
    static inline int& storyStart = state_.storyStart;

    // The ride about to start.
    static inline std::optional<std::string>& scnName = state_.scnName;
    static inline int& gameMode = state_.gameMode;
    static inline int& challengerScore = state_.challengerScore;
    static inline int& beatCombo = state_.beatCombo;
    static inline int& challengingtStoppieScore = state_.challengingtStoppieScore;
    static inline int& crashCount = state_.crashCount;
    static inline bool& continueStory = state_.continueStory;

    // Return flags, read and cleared by the menu start-up.
    static inline bool& willBackToStory = state_.willBackToStory;
    static inline bool& willBackToStoppiePage = state_.willBackToStoppiePage;
    static inline bool& willBackToChallengeSeries = state_.willBackToChallengeSeries;
    static inline bool& willBackToChopperSeries = state_.willBackToChopperSeries;
    static inline int& willBackToOnline = state_.willBackToOnline;
    static inline bool& isGoToInventory = state_.isGoToInventory;
    static inline bool& is_call_to_service = state_.is_call_to_service;
    static inline bool& beginerReward = state_.beginerReward;

    // Settings and per-run flags.
    static inline bool& musicOn = state_.musicOn;
    static inline bool& shadowOff = state_.shadowOff;
    static inline bool& particlOff = state_.particlOff;
    static inline bool& leaderBoardOff = state_.leaderBoardOff;
    static inline std::optional<std::string>& video_link = state_.video_link;
    static inline bool& is_daily_bonus_checked = state_.is_daily_bonus_checked;
    static inline int& no_of_days = state_.no_of_days;
    static inline int& bundleTimeValue = state_.bundleTimeValue;
    static inline bool& isZbrChallengeSuspented = state_.isZbrChallengeSuspented;

    // The current tournament race.
    static inline int& whosTurn = state_.whosTurn;
    static inline nlohmann::json& opponentDetails = state_.opponentDetails;
    static inline nlohmann::json& loadRecord = state_.loadRecord;
    static inline std::optional<std::string>& lastMultiBikeString = state_.lastMultiBikeString;
    static inline int& oppOutfitNum = state_.oppOutfitNum;
    static inline int& oppHelmetNum = state_.oppHelmetNum;
    static inline int& oppFfAttachNum = state_.oppFfAttachNum;
    static inline int& oppMotoAttachNum = state_.oppMotoAttachNum;
    static inline int& myOnlineScore = state_.myOnlineScore;
    static inline int& myOnlineReward = state_.myOnlineReward;
    static inline int& winOrLossOnlinePlay = state_.winOrLossOnlinePlay;
    static inline int& medelCount = state_.medelCount;
    static inline int& medalEarnOrLoss = state_.medalEarnOrLoss;
    static inline int& currentplayerScore = state_.currentplayerScore;
    static inline std::string& onlineRecordData = state_.onlineRecordData;
    static inline std::string& onlineRunInfo = state_.onlineRunInfo;

    // Puts every class-level field back to its value at process start (tests).
    static void ResetClassState();

    // The selected owned bike, or null when storyModeBike does not index the list (no bikes yet,
    // or an index a caller set beyond them). Readers of the selected bike go through this
    // instead of indexing bikePurchaseList themselves.
    static std::shared_ptr<BikeObject> SelectedOwnedBike();

    // Per-scene defaults of the controller object.
    std::vector<std::string> badgeNames = {
        "NOVICE",           "ROOKIE",           "RIDER",             "BIKER",
        "STUNTER",          "STUNT RIDER",      "KESTRINER",         "MODERATE KESTRINER",
        "WORTHY KESTRINER", "ADVANCED KESTRINER", "SOVEREIGN KESTRINER", "ESTEEMED KESTRINER",
        "CHAMPION CLASS 3", "CHAMPION CLASS 2", "CHAMPION CLASS 1",  "URBANE CHAMPION"};
    std::vector<int> challengerScores = {5000,  5000,  9000,  9000,  9000,  10000, 10000,
                                         30000, 30000, 30000, 30000, 40000, 40000, 40000,
                                         50000, 50000, 70000, 100000, 100000};
    int currentPlayerRank = -1;
    int player_limit = 10;
    std::vector<std::string> rewardString = std::vector<std::string>(2);
    std::vector<std::string> rewardArray = std::vector<std::string>(100);

    // --- Sign-in, registration and the profile reply (MainmenuManager_SignIn.cpp) ----------
    // The account name to sign in with (the device id for a guest), and what the forms typed.
    std::string myName;
    std::string pwd;
    std::string email;
    bool autoLoginFlag = false;     // the running Login was started by the menu, not the player
    bool tryToOpenProfile = false;  // the player asked for the profile before being signed in

    // Scene objects the sign-in touches; the menu scene sets them, and any left unset is skipped.
    engine::Handle<engine::GameObject> loginUI;
    engine::Handle<engine::GameObject> loginErrorMsg;
    engine::Handle<engine::GameObject> continue_loading;
    engine::Handle<engine::GameObject> lodingprocess;
    engine::Handle<engine::ui::Text> shopCash;    // its parent object is the wallet display
    engine::Handle<engine::ui::Text> shopCoupon;
    engine::Handle<engine::ui::Text> profileName;
    engine::Handle<engine::GameObject> updationlink;
    engine::Handle<engine::GameObject> bundlePackOffer;
    engine::Handle<engine::ui::Text> daysLeftInBundle;
    engine::Handle<engine::GameObject> inappPopUpParent;
    engine::Handle<engine::GameObject> bundlePopUp;
    engine::Handle<engine::ui::Text> InappTimeText;
    engine::Handle<engine::ui::Text> OfferText;
    // The event challenge-series entry and its completed look.
    std::vector<engine::Handle<engine::GameObject>> zbrChallengeEvent;
    engine::Handle<engine::GameObject> deleteUserButton;
    engine::Handle<engine::ui::InputField> userNameText;  // registration form: name
    engine::Handle<engine::ui::InputField> sigInNameText;  // sign-in form: name
    engine::Handle<push_link_script> pushLinkScript;
    engine::Handle<analytics_manager> AnalyticsManager;

    // Automatic sign-in by myName; registration and sign-in from the forms (myName, pwd, email).
    engine::Routine Login();
    engine::Routine RegisterLogin();
    engine::Routine RegisterSignin();
    void SHOWSERVERMESSAGE(std::string msg);
    void set_cash_coupon_to_lobby();
    // One tick of the bundle-offer countdown, run once per second by name.
    void InappTimeFn();

    // The account name kept on this device: only in the encrypted store, since the automatic
    // sign-in reaches the account with the name alone. A plain copy left by an older version is
    // moved into the encrypted store and removed. Empty when none is stored.
    static std::string StoredAccountName();
    static void StoreAccountName(const std::string& name);
    // The name a menu start signs in with: the stored account name, else the device id once the
    // player chose to play as a guest ("RegStatus" set); none on a first start.
    static std::optional<std::string> AutoLoginName();

    // --- Menu panels and back navigation (MainmenuManager_Panels.cpp) ------------------------
    using Obj = engine::Handle<engine::GameObject>;
    Obj mainCanvas;      // hidden while a full-screen canvas (challenge menu, tricks, profile) is up
    Obj mainPanel;       // the main menu's buttons
    Obj extraBack;       // the back control over every sub-panel
    Obj extraMenu;       // the top bar: wallet and menu buttons
    Obj settingsbutton;  // the control that opened the options (remembered when they open)
    Obj quickPanel, mapSelectPanel, bikeselectButtons, modeSelect;
    Obj storyPanel, storyProgressPanel;
    Obj challengePanel, chalengerPanel, stoppiePanel;
    Obj challengeMenu, challengeSeriesPanel, chopperSeries;
    Obj tutorialPanel, optionPanel, profilePanel, careerPanel;
    Obj trickCanvas, bikeFroTrickDemo;
    Obj shop_bike_panel, inAppPanel, inAppPage;
    Obj online_panel, energry_bg, renderCam, bikePanel, mainCam, live_events;
    Obj quitConfirm, refill_wait;
    engine::Handle<engine::ui::Image> trick_tips_slot;  // its parent is the tips box
    std::vector<engine::render::Sprite> tricks_tips;
    int tipsCounter = 0;
    Obj upButton, downButton;
    Obj tournamentPrize, tournament_rewards;
    Obj bike_chopper_buy, bike_chopper_buy_off;
    Obj congratsMsg;  // the congratulation after a bike bought in the store
    engine::Handle<engine::ui::Slider> gyroLevel;
    engine::Handle<MenuUIEffect> menuEffect;
    engine::Handle<engine::audio::AudioSource> button_audio, start_button_audio;
    bool shopFromStory = false;  // the bike shop was opened from the story panel

    // Routines of the tournament page (leaderboard, rewards, opponent search) start here.
    engine::Coroutine StartTournamentRoutine(engine::Routine routine);
    engine::Handle<TournamentPageRoutines> tournamentPage;

    // Countdown displays of the tournament page.
    std::string tempTime = "00:00:00";            // next energy claim; "00:00:00" none
    std::string tempTournamentTime = "00:00:00";  // next tournament's start; "00:00:00" none
    engine::Handle<engine::ui::Text> time_remain, daysLeft, hrs_left, min_left, sec_left;
    engine::Handle<engine::ui::Text> days_in_end, hrs_in_end, min_in_end, sec_in_end;

    void Awake() override;
    void Start() override;
    void Update() override;

    void BackButton(int backTo);
    void CommonBackButton();
    // What the panels on screen are now, for the back rules.
    MenuShown ShownPanels() const;

    void TutorialPanelSelect();
    void QuickPanelSelect();
    void BikeSelectButtonPress();
    void ModeSelectButtonPress();
    void SpotSelectButtonPress();
    void DisableAllQuickplaySubMenu();
    void StoryPanelSelect();
    void StoryBikeSelectOpen();
    void StoppiChallengePanelSelect();
    void ChallengePanelSelect();
    void ChallengeMenuSelect();
    void ChallengeSeriesPanelSelect();
    void ChopperSeriesPanelSelect();
    void UnlockChallengeSeriesCheck();
    void UnlockChopperSeriesCheck();
    void ResetChallenges();
    void OptionPanelSelect();
    void TricksCanvasSelect();
    void TricksAndTips();
    void OpenInappPanel();
    void ToGarage();
    void ToGarageFromOnline(int toSubGarage);
    void GoToInventory();
    void FixNowButtonPressed();
    void QuitGame();
    void QuitConfirm();
    void QuitCancel();
    void UnlockTricksCheck() {}
    void GameProgressShow() {}
    static engine::GameObject* getChildObject(engine::GameObject* fromObject, std::string_view withName);
    static std::vector<engine::GameObject*> getAllChildObject(engine::GameObject* fromObject, std::string_view withName);

    // The bike assembler of the menu: it builds the bike on the stand.
    engine::Handle<LoderClass> loderClass;

    // --- Ride launch (MainmenuManager_Launch.cpp) ---------------------------------------------
    int scenLoadNo = 0;         // quick-ride map choice 0..2
    int bikeModelsCount = 12;   // bikes offered in quick ride (scene setting)
    Obj dialogBox;              // the bike is in service: rent one or cancel
    Obj bike_need_service_popup;
    Obj gyroMsg;                // the gyro meter is empty
    Obj notUnlockedPopup;
    Obj easyLevelOverWarning;
    engine::Handle<engine::ui::Text> challengerPanelText;

    void StoryMode();
    void ContinueButton();
    void StuntButton();
    void AcceptChallenge();
    // The next challenger: the crash-test challenge (13), or watching his recorded run (14).
    void StartChallenger(bool crashTest);
    void AcceptStoppiChallenge();
    void GotoStoppiChallenge();
    void Tutorial(int TutStep);
    void mapSelect(int scenNo);
    void ModeSelectQuickRun(int mode);
    void LoadScene();
    void GoToChallengeSeries(int challengeID);
    void LetsGoToChallenge();
    void FreeRoamButton();
    void CancelDialogBox();
    void UpBike();
    void DownBike();
    void test123();

    // --- Start-up (MainmenuManager_StartUp.cpp) -----------------------------------------------
    Obj ChangeLanguageWindow;
    Obj quadWin, ve1vWin;  // prizes of the first challenge series
    Obj Energyfilled, optionClaim;
    engine::Handle<engine::anim::Animator> mainCamAnimator;
    std::vector<engine::render::Sprite> badges;
    Obj rateUs, regRequest;
    std::vector<Obj> unlockBikeImages;  // two popups
    Obj unlock_notification_item;
    engine::Handle<engine::audio::AudioSource> bgmusic;
    engine::Handle<engine::ui::Toggle> SoundToggle, MusicToggle, muteInExtra, ParticleToggle, LeaderBoardToggle;
    Obj unlockNewUIPanel;
    engine::Handle<engine::ui::Text> unlockNewText;
    std::vector<int> time_value;                        // countdowns run by Showtime
    std::vector<engine::Handle<engine::ui::Text>> time_text;
    engine::Handle<engine::ui::Text> GyroRefillAdText, GyroRefillTimeIndicatorText;
    Obj playAdRefillPopup;
    engine::Handle<RandomCoinGenerator> adScript1;
    engine::Handle<RandomCoupenGenerator> adScript2;
    // Shown while the start-up waits for the server; its retry control appears once the
    // transport has given up on a request.
    Obj serverWait, serverWaitRetry;

    engine::Routine StartUpRoutine();
    // The retry control: fetches the server clock again and repeats a sign-in that failed.
    void RetryServer();
    // The games-service sign-in's completion.
    void OnGamesServiceSignIn(bool success);

    // --- Registration and sign-in forms of loginUI (MainmenuManager_Forms.cpp) ---------------
    engine::Handle<engine::ui::InputField> userPwdText, confirmPwdText, emailId, signInPwdText;
    engine::Handle<engine::ui::Text> err_msg_reg, err_msg_login;
    Obj nameAvailableMsg;                  // the registration name is taken
    Obj checkButton, checkLoding, checkOk;  // name check: control, waiting mark, tick
    Obj regBenfitMsgs, regRemainUI;        // before / after the name was accepted
    Obj passwordEntryTab, emailEntryTab;   // the two steps of the stepwise registration

    void ShowRegPanle();
    void ClearLoginPage();
    void CheckUserButton();
    engine::Routine CheckUserName(std::string username);
    void HideAndResetRegLogin();
    void PasswordCheck();
    void EmailCheck();
    void SubmitLogin();
    void SignIn();
    void NameCheck() {}
    // The display name typed on the profile page; the server checks and keeps it.
    void EnterName(std::string rideName);
    engine::Routine CheckGamerTag(std::string rideName);

    // --- Account services used by the start-up (MainmenuManager_Account.cpp) -----------------
    Obj RegIntro, loginExistingUser;
    engine::Routine AccessPrevAcnt();
    void RegisterLater();

    // --- Calls into the menu parts that come later (MainmenuManager_Later.cpp) ---------------
    engine::Routine CalculateEnergy();       // energy refill count (energy panel)
    engine::Routine DailyBonus();            // the daily-bonus request
    void DailyBonusCheck();
    void ProfilePanelSelect();               // opens the profile page (profile panel)
    void EnableDisableDeleteUserButton();    // account deletion shown except for a guest
    void ShopOpen();
    void ShopOpenFromStory();
    void ShopOpenEffect();
    void ShopClose();
    void ShowBike();
    void RentBike(int bikeNo);
    void ChangeLanguage(int languageID);
    void SetProfileName();
    void GameProgressCalculate();
    void Showtime();
    engine::Routine tournamentQuit();
    void TournamentPanelSelect();
    void TournamentLeaderBoardClicked();
    void ReturnToProfilePanel();
    void EventButtonPressed();

    // --- Options, profile, links and media (MainmenuManager_Settings.cpp) --------------------
    // The toggles pass their new state: true means the feature is on.
    void MusicOff(bool status);
    void SetSoundsOff(bool status);
    void ShodowOff(bool status);
    void ParticleOff(bool status);
    void LeaderBoardOff(bool status);
    void EnableOldSounds();
    void LanguageChanged();
    void CareerPanelSelect();
    void EditNickName();
    void WatchMoreTutorial();
    void OpenUrlPrivacy();
    void UpdationLinkClicked();
    void PlayWhatsNewVideo();
    void ShowCorvelAdvertisenment();
    void DownloadCorvel();
    void ShowLLeaderBoard();
    void ReportScoreToLeaderBoard(int score);
    void BasicPowerUpgradeDontShowAgain();
    // A push message named a panel: it opens once signed in (push_link_script.cpp).
    void NotificationFn();
    engine::Routine SetNotificationPath();
    // The rating prompt's store page and its "not now" (see new_rateus).
    void RateUs();
    void NotNow();
    engine::Handle<engine::ui::Toggle> ShadowToggle;
    engine::Handle<engine::ui::Dropdown> languageChange;
    Obj nickNamePanel, basicPowerUpgradePopup, showCorvelad;
    engine::Handle<engine::ui::InputField> nickNameText;
    engine::Handle<engine::ui::Text> profileNameInPanel;
    engine::Handle<engine::ui::Slider> careerProgressBar, challengerProgressBar, unlockPartsProgressBar;
    engine::Handle<engine::ui::Text> careerProgress, challengerProgress, unlockPartsProgress, bikeOwnCount;
    engine::Handle<engine::ui::Image> promoImage;
    // The progress figures the profile shows, as percentages; the unlock share is of the whole
    // unlock list.
    struct GameProgress {
        float career = 0, challengers = 0, unlockedParts = 0;
    };
    static GameProgress ComputeGameProgress(int runNo, int challengersBeaten, int unlockedCount, int unlockListSize);
    // A float as the profile writes it: up to seven significant digits, no exponent for the
    // figures it shows, no trailing zeros.
    static std::string ProgressText(float value);

    ENGINE_METHODS(MainmenuManager, ENGINE_METHOD(Login), ENGINE_METHOD(RegisterLogin),
                   ENGINE_METHOD(RegisterSignin), ENGINE_METHOD(SHOWSERVERMESSAGE),
                   ENGINE_METHOD(set_cash_coupon_to_lobby), ENGINE_METHOD(InappTimeFn),
                   ENGINE_METHOD(CalculateEnergy), ENGINE_METHOD(DailyBonusCheck), ENGINE_METHOD(DailyBonus),
                   ENGINE_METHOD(ProfilePanelSelect), ENGINE_METHOD(StoryPanelSelect),
                   ENGINE_METHOD(EnableDisableDeleteUserButton), ENGINE_METHOD(BackButton),
                   ENGINE_METHOD(CommonBackButton), ENGINE_METHOD(TutorialPanelSelect),
                   ENGINE_METHOD(QuickPanelSelect), ENGINE_METHOD(BikeSelectButtonPress),
                   ENGINE_METHOD(ModeSelectButtonPress), ENGINE_METHOD(SpotSelectButtonPress),
                   ENGINE_METHOD(DisableAllQuickplaySubMenu), ENGINE_METHOD(StoryBikeSelectOpen),
                   ENGINE_METHOD(StoppiChallengePanelSelect), ENGINE_METHOD(ChallengePanelSelect),
                   ENGINE_METHOD(ChallengeMenuSelect), ENGINE_METHOD(ChallengeSeriesPanelSelect),
                   ENGINE_METHOD(ChopperSeriesPanelSelect), ENGINE_METHOD(UnlockChallengeSeriesCheck),
                   ENGINE_METHOD(UnlockChopperSeriesCheck), ENGINE_METHOD(ResetChallenges),
                   ENGINE_METHOD(OptionPanelSelect), ENGINE_METHOD(TricksCanvasSelect),
                   ENGINE_METHOD(TricksAndTips), ENGINE_METHOD(OpenInappPanel), ENGINE_METHOD(ToGarage),
                   ENGINE_METHOD(ToGarageFromOnline), ENGINE_METHOD(GoToInventory),
                   ENGINE_METHOD(FixNowButtonPressed), ENGINE_METHOD(QuitGame), ENGINE_METHOD(QuitConfirm),
                   ENGINE_METHOD(QuitCancel), ENGINE_METHOD(UnlockTricksCheck), ENGINE_METHOD(GameProgressShow),
                   ENGINE_METHOD(StoryMode), ENGINE_METHOD(ContinueButton), ENGINE_METHOD(StuntButton),
                   ENGINE_METHOD(AcceptChallenge), ENGINE_METHOD(AcceptStoppiChallenge),
                   ENGINE_METHOD(GotoStoppiChallenge), ENGINE_METHOD(Tutorial), ENGINE_METHOD(mapSelect),
                   ENGINE_METHOD(ModeSelectQuickRun), ENGINE_METHOD(LoadScene),
                   ENGINE_METHOD(GoToChallengeSeries), ENGINE_METHOD(LetsGoToChallenge),
                   ENGINE_METHOD(FreeRoamButton), ENGINE_METHOD(CancelDialogBox), ENGINE_METHOD(UpBike),
                   ENGINE_METHOD(DownBike), ENGINE_METHOD(test123), ENGINE_METHOD(StartUpRoutine),
                   ENGINE_METHOD(RetryServer), ENGINE_METHOD(AccessPrevAcnt), ENGINE_METHOD(RegisterLater),
                   ENGINE_METHOD(ShopOpen), ENGINE_METHOD(ShopOpenFromStory), ENGINE_METHOD(ShopClose),
                   ENGINE_METHOD(ShowBike), ENGINE_METHOD(RentBike), ENGINE_METHOD(ChangeLanguage),
                   ENGINE_METHOD(SetProfileName), ENGINE_METHOD(GameProgressCalculate), ENGINE_METHOD(Showtime),
                   ENGINE_METHOD(tournamentQuit), ENGINE_METHOD(TournamentPanelSelect),
                   ENGINE_METHOD(TournamentLeaderBoardClicked), ENGINE_METHOD(ReturnToProfilePanel),
                   ENGINE_METHOD(EventButtonPressed), ENGINE_METHOD(MusicOff), ENGINE_METHOD(SetSoundsOff),
                   ENGINE_METHOD(ParticleOff), ENGINE_METHOD(LeaderBoardOff), ENGINE_METHOD(ShodowOff),
                   ENGINE_METHOD(EnableOldSounds), ENGINE_METHOD(LanguageChanged), ENGINE_METHOD(CareerPanelSelect),
                   ENGINE_METHOD(EditNickName), ENGINE_METHOD(WatchMoreTutorial), ENGINE_METHOD(OpenUrlPrivacy),
                   ENGINE_METHOD(UpdationLinkClicked), ENGINE_METHOD(PlayWhatsNewVideo),
                   ENGINE_METHOD(ShowCorvelAdvertisenment), ENGINE_METHOD(DownloadCorvel),
                   ENGINE_METHOD(ShowLLeaderBoard), ENGINE_METHOD(ReportScoreToLeaderBoard),
                   ENGINE_METHOD(BasicPowerUpgradeDontShowAgain), ENGINE_METHOD(RateUs), ENGINE_METHOD(NotNow),
                   ENGINE_METHOD(NotificationFn), ENGINE_METHOD(SetNotificationPath),
                   ENGINE_METHOD(ShowRegPanle), ENGINE_METHOD(ClearLoginPage),
                   ENGINE_METHOD(CheckUserButton), ENGINE_METHOD(HideAndResetRegLogin),
                   ENGINE_METHOD(PasswordCheck), ENGINE_METHOD(EmailCheck), ENGINE_METHOD(SubmitLogin),
                   ENGINE_METHOD(SignIn), ENGINE_METHOD(NameCheck), ENGINE_METHOD(EnterName))

private:
    enum class SignInKind { Automatic, Registration, SignInForm };
    // The reply handling the three sign-ins share; a missing or malformed profile member ends
    // the calling routine there (engine::RoutineStop) before any of the profile is applied.
    void HandleSignInReply(SignInKind kind, const engine::net::Request& request);
    void ApplySignInReply(SignInKind kind, const engine::net::Request& request);
    void ApplyProfile(SignInKind kind, const Reply& reply);
    void SelectStoryModeBike();
    void OpenPanelAfterSignIn(SignInKind kind);
    void LoginClosingSteps(const Reply& reply);
    void ShowEventSeriesCompleted();
    void ShowWallet();
    void EndSignIn();

    // Panel switches shared by the openers and the back codes.
    static void SetShown(const Obj& go, bool shown);
    // Shown, and not on its way out (an exit effect that will hide it counts as gone).
    bool IsShown(const Obj& go) const;
    void ClickSound();
    void StartSound();
    void Entry(const Obj& panel);  // shows the panel, then its entry effect
    void Exit(const Obj& panel);   // its exit effect, which hides it at the end
    void SetMainCameraDrawsWorld(bool drawn);
    void OpenScene(const std::string& sceneName);  // through "Loading"
    void ReopenReturnPanel();
    void AdvanceMusic();
    // The bike record the next ride takes (the assembler's current record).
    static BikeObject* CurrentBike();
    // The bike stand (MainmenuManager_BikeStand.cpp): a catalogue bike, the selected owned bike,
    // the quick-ride bikes; the arrows step through the owned, quick-ride or tournament bikes.
    void ShopBikeOnStand();
    void OwnedBikeOnStand();
    void QuickBikesOnStand();
    void StepOwnedBike(int step);
    void StepQuickBike(int step);
    void StepTournamentBike(int step);
    void RebuildSelectedBike();
    // Refuses a ride on a bike in service (the rent offer) or worn out (the service popup).
    void RefuseRide(bool servicePopup);
    bool inSignInReply_ = false;   // a sign-in reply is being applied
    bool languageListening_ = false;  // the drop-down's change listener is attached
    // The account name the running registration or sign-in sent; stored once the server accepts it.
    std::string sentName_;
    // Whether a registration may start: only with a name the server has accepted.
    bool RegistrationNameAccepted();
    // A panel opened while not signed in starts a sign-in, except from within a sign-in reply:
    // a refused sign-in would otherwise start the next one at once, over and over.
    bool MaySignInFromPanel() const;
    bool startUpWaiting_ = false;  // the start-up waits for the server clock
    bool signInRunning_ = false;   // a sign-in started by the start-up or its retry is under way
    engine::Routine StartUpSignIn();
};
