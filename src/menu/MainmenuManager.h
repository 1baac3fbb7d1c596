#pragma once
// The main-menu controller. Its class-level fields are the player state that outlives every
// scene: account, wallet, owned bikes, gear, progress, the ride about to start, the return
// flags and the current tournament race. Server replies overwrite them.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "menu/Records.h"
#include "net/Request.h"
#include "ui/InputField.h"
#include "ui/Text.h"

class push_link_script;
class analytics_manager;
class Reply;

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

    // The selected owned bike, or null when storyModeBike does not index the list (a sign-in
    // reply cut short leaves the list emptied with the old index standing). Readers of the
    // selected bike go through this instead of indexing bikePurchaseList themselves.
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

    // --- Filled in by the panels that own them -----------------------------------------------
    engine::Routine CalculateEnergy();       // energy refill count (energy panel)
    void DailyBonusCheck();                  // daily-bonus fetch (energy panel)
    void ProfilePanelSelect();               // opens the profile page (profile panel)
    void StoryPanelSelect();                 // opens the story panel (menu panels)
    void EnableDisableDeleteUserButton();    // account deletion shown except for a guest

    ENGINE_METHODS(MainmenuManager, ENGINE_METHOD(Login), ENGINE_METHOD(RegisterLogin),
                   ENGINE_METHOD(RegisterSignin), ENGINE_METHOD(SHOWSERVERMESSAGE),
                   ENGINE_METHOD(set_cash_coupon_to_lobby), ENGINE_METHOD(InappTimeFn),
                   ENGINE_METHOD(CalculateEnergy), ENGINE_METHOD(DailyBonusCheck),
                   ENGINE_METHOD(ProfilePanelSelect), ENGINE_METHOD(StoryPanelSelect),
                   ENGINE_METHOD(EnableDisableDeleteUserButton))

private:
    enum class SignInKind { Automatic, Registration, SignInForm };
    // The reply handling the three sign-ins share; a missing or malformed profile member ends
    // the calling routine there (engine::RoutineStop).
    void HandleSignInReply(SignInKind kind, const engine::net::Request& request);
    void ApplySignInReply(SignInKind kind, const engine::net::Request& request);
    void ApplyProfile(SignInKind kind, const Reply& reply);
    void SelectStoryModeBike();
    void OpenPanelAfterSignIn(SignInKind kind);
    void LoginClosingSteps(const Reply& reply);
    void ShowEventSeriesCompleted();
    void ShowWallet();
    void EndSignIn();
};
