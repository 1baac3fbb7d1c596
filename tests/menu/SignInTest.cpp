// The sign-ins against the local game server over HTTP: guest and named accounts, the stored
// account name, message codes, refusals and cut-short replies, and the bundle offer they start.
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "device/Device.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/SignInRules.h"
#include "menu/analytics_manager.h"
#include "ride/StoryModeScript.h"
#include "server/AccountTestHelpers.h"
#include "services/fakes/FakeServices.h"
#include "ui/Image.h"

using engine::GameObject;
using engine::device::Device;
using gameserver::Fault;

namespace {

// The controller without the menu start-up, so each test starts exactly the sign-in it checks.
class SignInOnlyMenu : public MainmenuManager {
public:
    void Start() override {}
};

// The engine owns the menu and the scene objects, and the hub owns the analytics fake, so the
// pointers kept here do not keep them alive. An engine reset ends their use, and BuildMenu has to
// fill them in again before a test goes on.
class SignInTest : public OnlineGameTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because BuildMenu registers a service in the hub and
        // creates scene objects.
        OnlineGameTest::SetUp();
        BuildMenu();
    }

    // The menu controller with every scene object the sign-in touches.
    void BuildMenu() {
        auto analytics = std::make_unique<engine::services::fakes::FakeAnalytics>();
        // The plain pointer is taken before the move; afterwards the unique_ptr is empty and the
        // fake belongs to the hub.
        events = analytics.get();
        hub().Set(std::move(analytics));
        menu = GameObject::Create("MainmenuManager")->AddComponent<SignInOnlyMenu>();
        menu->AnalyticsManager = GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
        // Starting visibility is mostly the opposite of what a sign-in should cause, so a check
        // cannot pass just because nothing happened: the login panel and both waiting overlays
        // start shown, the wallet, the update prompt and the offer start hidden.
        menu->loginUI = Object("loginUI");
        menu->loginErrorMsg = Object("loginErrorMsg", false);
        menu->continue_loading = Object("continue_loading");
        menu->lodingprocess = Object("lodingprocess");
        wallet = Object("wallet", false);
        menu->shopCash = Label("shopCash", wallet);
        menu->shopCoupon = Label("shopCoupon", wallet);
        menu->profileName = Label("profileName");
        menu->updationlink = Object("updationlink", false);
        menu->bundlePackOffer = Object("bundlePackOffer", false);
        menu->daysLeftInBundle = Label("daysLeftInBundle");
        menu->inappPopUpParent = Object("inappPopUpParent", false);
        menu->bundlePopUp = Object("bundlePopUp");
        menu->InappTimeText = Label("InappTimeText");
        menu->OfferText = Label("OfferText");
        seriesEntry = Object("seriesEntry");
        seriesImage = seriesEntry->AddComponent<engine::ui::Image>();
        // Index 0 is the open look and index 1 the completed look. Both hang under the entry that
        // carries the image, whose colour is checked along with them.
        menu->zbrChallengeEvent = {Object("seriesOpen", true, seriesEntry), Object("seriesCompleted", false, seriesEntry)};
        menu->deleteUserButton = Object("deleteUserButton", false);
        menu->userNameText = GameObject::Create("userNameText")->AddComponent<engine::ui::InputField>();
        menu->sigInNameText = GameObject::Create("sigInNameText")->AddComponent<engine::ui::InputField>();
    }

    GameObject* Object(const std::string& name, bool shown = true, GameObject* parent = nullptr) {
        // A null parent makes a root object; the test on the pointer avoids asking nothing for its
        // transform.
        auto* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->SetActive(shown);
        return go;
    }
    engine::ui::Text* Label(const std::string& name, GameObject* parent = nullptr) {
        return Object(name, true, parent)->AddComponent<engine::ui::Text>();
    }
    // An unset or destroyed object counts as hidden. The object's own switch is read, so a hidden
    // parent makes no difference.
    static bool Shown(const engine::Handle<GameObject>& go) { return go && go->activeSelf(); }

    // Starts a sign-in by name and steps frames until every routine it started has ended.
    void Run(std::string_view routine) {
        menu->StartCoroutine(routine);
        // The wait covers routines that the named one starts in turn, such as the Login behind
        // RegisterSignin. On a timeout the assertion leaves this helper only, and the calling test
        // goes on to its next line.
        ASSERT_TRUE(StepUntil([&] { return eng().routineCount() == 0; })) << routine << " never ended";
    }
    // The guest choice and the menu start that follows it: sign in under the device id.
    void SignInAsGuest() {
        // The choice is stored before the name is asked for: without one, AutoLoginName has no
        // value and the assertion below fails.
        prefs().SetInt("RegStatus", 1);
        auto name = MainmenuManager::AutoLoginName();
        ASSERT_TRUE(name.has_value());
        menu->myName = *name;
        menu->autoLoginFlag = true;
        Run("Login");
    }
    // A new process on the same device: only the data folder is left.
    void Restart() {
        // Both stores are closed first, so that what they hold is in their files before everything
        // in memory goes.
        engine::store::Preferences::CloseMain();
        engine::store::EncryptedPreferences::CloseMain();
        engine::Engine::Reset();
        // Static members outlive the engine, so the device and the game's classes need resets of
        // their own. Without them the next sign-in would still see the old account id and cash.
        Device::ResetForTests();
        ResetAllClassState();
        // The old menu, labels and analytics fake went with the reset; this points every member at
        // new ones.
        BuildMenu();
    }
    std::string FileText(const std::string& name) {
        // A file that is missing gives an empty text, not an error. A check that some word is
        // absent therefore needs another check that the file was really read.
        std::ifstream in(dir.path() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every later reply of the endpoint gets these members.
    void ServerSets(const std::string& endpoint, const std::string& members) {
        // The empty argument is the place for a member name, which DropMember uses. A second call
        // for the same endpoint takes the place of the first: members set earlier are no longer
        // sent.
        server->faults().Set(endpoint, Fault::SetMembers, {}, members);
    }

    MainmenuManager* menu = nullptr;
    engine::services::fakes::FakeAnalytics* events = nullptr;
    GameObject* wallet = nullptr;
    GameObject* seriesEntry = nullptr;
    engine::ui::Image* seriesImage = nullptr;
};

// Two starts on one device. The first checks what the reply left in the static state, the labels
// and the preferences; the second has nothing but the data folder and must reach the same account.
TEST_F(SignInTest, AFreshDeviceSignsInAsAGuestAndAgainAtTheNextStart) {
    EXPECT_FALSE(MainmenuManager::AutoLoginName().has_value()) << "a first start signs in nobody";

    SignInAsGuest();
    ASSERT_TRUE(WebServices::login_status);
    const std::string device = Device::InstallId();
    ASSERT_TRUE(WebServices::cookie.has_value());
    // A backward search that starts at position 0 can match nowhere else, so this asks whether the
    // cookie begins with the session name.
    EXPECT_EQ(WebServices::cookie->rfind("kestrine_session=", 0), 0u);
    EXPECT_EQ(WebServices::cookie->find(';'), std::string::npos) << "only the part before the first ';'";
    EXPECT_EQ(MainmenuManager::userName, device);
    ASSERT_TRUE(MainmenuManager::user_id.has_value());
    // Copied, because Restart clears the static member it is compared with later.
    const std::string id = *MainmenuManager::user_id;

    // The starting profile of a new account.
    EXPECT_EQ(MainmenuManager::cash, 1000);
    EXPECT_EQ(MainmenuManager::coupen, 10);
    EXPECT_EQ(MainmenuManager::energy, 6);
    EXPECT_EQ(MainmenuManager::gyroValue, 100);
    EXPECT_EQ(StoryModeScript::runNo, 0);
    EXPECT_FALSE(MainmenuManager::isZbrChallengeSuspented);
    // The count is asserted, not just expected, since the next lines index into the list.
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 1u);
    EXPECT_EQ(MainmenuManager::bikePurchaseList[0]->bikeSpeed, 160);
    EXPECT_EQ(MainmenuManager::bikePurchaseList[0]->frameClr, "FF6400FF");
    EXPECT_EQ(MainmenuManager::SelectedOwnedBike(), MainmenuManager::bikePurchaseList[0]);
    EXPECT_TRUE(MainmenuManager::isLoginEnded);

    // What the menu shows.
    EXPECT_TRUE(wallet->activeSelf());
    EXPECT_EQ(menu->shopCash->text, "1000");
    EXPECT_EQ(menu->shopCoupon->text, "10");
    EXPECT_FALSE(Shown(menu->loginUI));
    EXPECT_FALSE(Shown(menu->continue_loading));
    EXPECT_FALSE(Shown(menu->lodingprocess));
    EXPECT_FALSE(Shown(menu->updationlink)) << "the server runs this very version";
    // SignInAsGuest set this to true, so false here means that the sign-in itself cleared it.
    EXPECT_FALSE(menu->autoLoginFlag) << "a menu start's sign-in opens no panel";
    EXPECT_EQ(prefs().GetInt("checker"), 1);
    EXPECT_TRUE(prefs().HasKey("UserFirstDate"));

    // A guest's name is the device id; it is not stored, the guest choice is.
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "");
    Restart();
    // The steps of SignInAsGuest are spelled out here because that helper writes RegStatus again.
    // This way the guest choice has to come from the preferences saved before the restart.
    auto name = MainmenuManager::AutoLoginName();
    // An empty optional is unequal to any string, so this also guards the dereference on the next
    // line.
    ASSERT_EQ(name, device);
    menu->myName = *name;
    menu->autoLoginFlag = true;
    Run("Login");
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_EQ(MainmenuManager::user_id, id) << "the same guest account";
    EXPECT_EQ(MainmenuManager::cash, 1000);
    EXPECT_EQ(prefs().GetInt("checker"), 2) << "counted on the device across starts";
}

TEST_F(SignInTest, ADamagedInstallIdKeepsTheGuestsAccount) {
    SignInAsGuest();
    ASSERT_TRUE(MainmenuManager::user_id.has_value());
    const std::string id = *MainmenuManager::user_id;
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before Restart drops what is in memory.
    std::ofstream(dir.path() / "install_id", std::ios::trunc) << "not an id at all";
    Restart();
    SignInAsGuest();
    EXPECT_EQ(MainmenuManager::user_id, id) << "the same guest account, not a new empty one";
}

TEST_F(SignInTest, ARegisteredPlayerIsSignedInByTheStoredNameAtTheNextStart) {
    menu->myName = "Wheelsmith";  // the checked name
    menu->userNameText->SetText("Wheelsmith");
    menu->pwd = "tarmac-and-chrome";
    menu->email = "wheelsmith@example.org";
    Run("RegisterLogin");
    ASSERT_TRUE(WebServices::login_status);
    ASSERT_TRUE(MainmenuManager::user_id.has_value());
    const std::string id = *MainmenuManager::user_id;
    EXPECT_EQ(MainmenuManager::userName, "Wheelsmith");
    EXPECT_EQ(menu->profileName->text, "Wheelsmith");
    // RegStatus 3 stands for a named account, where the guest choice stores 1. It makes
    // AutoLoginName return the stored name after the restart instead of the device id.
    EXPECT_EQ(prefs().GetInt("RegStatus"), 3);
    EXPECT_FALSE(Shown(menu->loginUI));
    EXPECT_TRUE(Shown(menu->deleteUserButton)) << "a named account may be deleted";
    EXPECT_FALSE(wallet->activeSelf()) << "only the automatic sign-in shows the wallet";

    Restart();
    auto name = MainmenuManager::AutoLoginName();
    ASSERT_EQ(name, "Wheelsmith");
    menu->myName = *name;
    menu->autoLoginFlag = true;
    Run("Login");
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_EQ(MainmenuManager::user_id, id);
    EXPECT_EQ(MainmenuManager::userName, "Wheelsmith");
}

TEST_F(SignInTest, TheStoredAccountNameIsNotReadableInThePreferenceFiles) {
    MainmenuManager::StoreAccountName("Wheelsmith");
    prefs().SetInt("RegStatus", 3);
    // Closing writes both stores out, so the files can be read directly. The later calls that use
    // them open them again from disk.
    engine::store::Preferences::CloseMain();
    engine::store::EncryptedPreferences::CloseMain();
    // RegStatus was stored beside the name, so finding it proves that the file exists and was
    // written. Otherwise the search for the name would also succeed on an empty text.
    ASSERT_NE(FileText("preferences.json").find("RegStatus"), std::string::npos) << "the right file";
    EXPECT_EQ(FileText("preferences.json").find("Wheelsmith"), std::string::npos);
    ASSERT_FALSE(FileText("secure_preferences.json").empty());
    EXPECT_EQ(FileText("secure_preferences.json").find("Wheelsmith"), std::string::npos);
    // The stores were closed above, so the name is decrypted from the file here and not taken from
    // memory.
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "Wheelsmith");

    // A name left in the plain store moves to the encrypted one.
    engine::store::EncryptedPreferences::Main().DeleteAll();
    // The encrypted store has just been emptied, so this plain entry is the one place the name can
    // come from.
    prefs().SetString("myName", "OldRider");
    // Reading the name is what moves it. The checks after closing both stores then find it gone
    // from the plain file and still readable.
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "OldRider");
    engine::store::Preferences::CloseMain();
    engine::store::EncryptedPreferences::CloseMain();
    EXPECT_EQ(FileText("preferences.json").find("OldRider"), std::string::npos);
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "OldRider");
}

TEST_F(SignInTest, TheFormSignInChecksThePasswordThenSignsInByName) {
    // The account is made straight on the server under another device id, so nothing on this
    // device knows it before the form is used.
    auto registered = testserver::Body(testserver::Register(*server, "other-device", "Wheelsmith", "chrome"));
    menu->myName = "Wheelsmith";
    menu->sigInNameText->SetText("Wheelsmith");
    // It differs from the registered password in the capital letter alone, so upper and lower case
    // must count.
    menu->pwd = "Chrome";
    Run("RegisterSignin");
    EXPECT_TRUE(Shown(menu->loginErrorMsg)) << "a wrong password is a field error";
    EXPECT_FALSE(WebServices::login_status);
    EXPECT_EQ(prefs().GetInt("RegStatus"), 0);

    menu->pwd = "chrome";
    Run("RegisterSignin");
    EXPECT_FALSE(Shown(menu->loginErrorMsg));
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_EQ(MainmenuManager::user_id, registered["UserId"].get<std::string>()) << "from the Login it starts";
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "Wheelsmith");
    EXPECT_EQ(prefs().GetInt("RegStatus"), 3);
    // The try with the wrong password added nothing to this count; both replies belong to the
    // second run.
    EXPECT_EQ(prefs().GetInt("checker"), 2) << "its own reply and its Login's";
}

// Only an accepted code signs in; the server's text shows where the code says so.
TEST_F(SignInTest, TheMessageCodeDecidesTheLogin) {
    // The message holds a code, a display value and a text. With 1002, display 1 shows the text
    // and 2 does not; 1010 stays quiet even with 1. The refusal 1011 shows its text although its
    // display value is 0, and the unknown 1005 shows nothing.
    struct Case {
        const char* serverMessage;
        bool signedIn;
        const char* notice;
    } cases[] = {
        {R"([0,0,""])", true, ""},
        {R"([1002,2,"Welcome back"])", true, ""},
        {R"([1002,1,"Welcome back"])", true, "Welcome back"},
        {R"(["1008","0","codes as text"])", true, ""},
        {R"([1010,1,"quiet"])", true, ""},
        {R"([])", true, ""},  // a missing code reads 0
        {R"([1011,0,"Account suspended"])", false, "Account suspended"},
        {R"([1005,0,"unknown"])", false, ""},
    };
    for (const auto& c : cases) {
        ResetAllClassState();
        // 5 is neither the default nor the 1000 of a new profile, so it tells apart a wallet that
        // was left alone and one that was written.
        MainmenuManager::cash = 5;
        // The array goes in as raw JSON, for example {"ServerMessage":[1010,1,"quiet"]}, which
        // also allows codes as text and an empty array.
        ServerSets("signin/", std::string(R"({"ServerMessage":)") + c.serverMessage + "}");
        menu->myName = "device-1";
        Run("Login");
        EXPECT_EQ(WebServices::login_status, c.signedIn) << c.serverMessage;
        EXPECT_EQ(WebServices::cookie.has_value(), c.signedIn) << c.serverMessage << ": absent unless accepted";
        EXPECT_EQ(MainmenuManager::cash, c.signedIn ? 1000 : 5) << c.serverMessage;
        EXPECT_EQ(MainmenuManager::user_id.has_value(), c.signedIn) << c.serverMessage;
        EXPECT_TRUE(MainmenuManager::bikePurchaseList.size() == (c.signedIn ? 1u : 0u)) << c.serverMessage;
        EXPECT_EQ(CheckNotification::notiMsg, c.notice) << c.serverMessage;
        EXPECT_FALSE(Shown(menu->loginUI)) << c.serverMessage;
        EXPECT_EQ(wallet->activeSelf(), c.signedIn) << c.serverMessage;
        EXPECT_TRUE(MainmenuManager::isLoginEnded) << c.serverMessage << ": the closing steps run";
        // The class reset at the top of the loop does not reach scene objects. Without these two
        // lines the next case would start with the wallet shown and the panel hidden, and its
        // checks could pass on leftovers.
        wallet->SetActive(false);
        menu->loginUI->SetActive(true);
    }
}

TEST_F(SignInTest, AWrongSigningKeyIsRefusedAndNothingChanges) {
    WebServices::secretkey = "not-the-servers-key";
    MainmenuManager::cash = 5;
    menu->myName = Device::InstallId();
    Run("Login");
    EXPECT_FALSE(WebServices::login_status);
    // The cookie here is present but empty, unlike after a refused code, where it is absent. A
    // reply without success does not even get as far as clearing the old login.
    EXPECT_EQ(WebServices::cookie, std::string()) << "a reply without success leaves the login as it was";
    EXPECT_EQ(MainmenuManager::cash, 5);
    EXPECT_FALSE(MainmenuManager::user_id.has_value());
    EXPECT_FALSE(MainmenuManager::isLoginEnded);
    EXPECT_EQ(prefs().GetInt("checker"), 0);
    EXPECT_TRUE(Shown(menu->loginUI));
    EXPECT_FALSE(Shown(menu->continue_loading)) << "the overlays go";
    EXPECT_FALSE(Shown(menu->lodingprocess));
    // The server is asked directly, because the client's own state cannot show whether an account
    // was made.
    EXPECT_EQ(testserver::ResultOf(testserver::CheckDevice(*server, Device::InstallId())), "freshuser")
        << "the server made no account";
}

TEST_F(SignInTest, AFailedRequestTellsThePlayerItCannotConnect) {
    server->faults().Set("signin/", Fault::Http500);
    menu->myName = "device-1";
    Run("Login");
    // The expected text comes from the same lookup the game uses, so the check does not depend on
    // a language or a wording.
    EXPECT_EQ(CheckNotification::notiMsg, LocalisationSystem::GetLocalisedString("cant_connect"));
    EXPECT_FALSE(WebServices::login_status);
    EXPECT_FALSE(Shown(menu->continue_loading));
    EXPECT_FALSE(MainmenuManager::isLoginEnded);
}

// A reply that cannot replace the whole profile replaces none of it.
TEST_F(SignInTest, AReplyCutShortOrRefusedKeepsTheBikesWalletAndProgress) {
    // The member name serves DropMember and the JSON serves SetMembers; the unused one stays
    // empty. Leaving out the last member is the strictest case: code that applied members while
    // reading would by then have changed everything before it.
    struct Case {
        const char* what;
        Fault fault;
        const char* member;
        const char* members;
    } cases[] = {
        {"a member missing", Fault::DropMember, "Badge", ""},
        {"the last member missing", Fault::DropMember, "is_subscribed", ""},
        {"a member that is not a whole number", Fault::SetMembers, "", R"({"Cash":"12.5"})"},
        {"the body cut in half", Fault::Truncated, "", ""},  // no "success": the login stays too
        {"refused", Fault::SetMembers, "", R"({"ServerMessage":[1011,0,"Account suspended"]})"},
        {"an unknown code", Fault::SetMembers, "", R"({"ServerMessage":[1005,0,""]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's setting goes first, since the guest sign-in below needs an ordinary
        // accepted reply.
        server->faults().ClearAll();
        ResetAllClassState();
        SignInAsGuest();
        // Three bikes differ from the single one of a new account, so a list that was emptied or
        // replaced shows in its size.
        ServerSets("signin/", R"({"BikeDetails":[{"bikeTypeNo":"3"},{"bikeTypeNo":"5"},{"bikeTypeNo":"7"}]})");
        Run("Login");
        ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 3u);
        // Kept to compare identity later: the selected bike must be the same object, not a new one
        // with equal values.
        auto selected = MainmenuManager::bikePurchaseList[2];
        MainmenuManager::storyModeBike = 2;
        // Each value differs from the starting profile (cash 1000, coupons 10, energy 6, run 0),
        // so a single member written from the failed reply would show.
        MainmenuManager::cash = 5;
        MainmenuManager::coupen = 6;
        MainmenuManager::energy = 2;
        MainmenuManager::badge = 77;
        StoryModeScript::runNo = 9;
        // The two sign-ins above hid the overlays; they are shown again so that the failing
        // sign-in has something to hide.
        menu->continue_loading->SetActive(true);
        menu->lodingprocess->SetActive(true);

        server->faults().Set("signin/", c.fault, c.member, c.members);
        Run("Login");
        ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 3u) << "the owned bikes stay";
        EXPECT_EQ(MainmenuManager::SelectedOwnedBike(), selected);
        EXPECT_EQ(MainmenuManager::cash, 5);
        EXPECT_EQ(MainmenuManager::coupen, 6);
        EXPECT_EQ(MainmenuManager::energy, 2);
        EXPECT_EQ(MainmenuManager::badge, 77);
        EXPECT_EQ(StoryModeScript::runNo, 9);
        EXPECT_EQ(WebServices::login_status, c.fault == Fault::Truncated) << "only a successful reply signs out first";
        EXPECT_FALSE(Shown(menu->continue_loading)) << "the waiting overlays do not stay over the menu";
        EXPECT_FALSE(Shown(menu->lodingprocess));
    }
}

// The form sign-in stores the account it signed in to only once the server accepted it.
TEST_F(SignInTest, TheAccountNameIsStoredOnlyAfterAnAcceptedCode) {
    testserver::Register(*server, "other-device", "Wheelsmith", "chrome");
    // An earlier account is already stored, so a refusal has something it could wrongly replace.
    // With empty preferences an early write and a later undo would look the same.
    MainmenuManager::StoreAccountName("OldRider");
    prefs().SetInt("RegStatus", 1);
    const std::pair<const char*, std::string> refusals[] = {
        {"refused", R"({"ServerMessage":[1011,0,"Account suspended"]})"},
        {"an unknown code", R"({"ServerMessage":[1005,0,""]})"},
    };
    for (const auto& [what, members] : refusals) {
        SCOPED_TRACE(what);
        ServerSets("registersignin/", members);
        menu->myName = "Wheelsmith";
        menu->sigInNameText->SetText("Wheelsmith");
        menu->pwd = "chrome";
        // The daily bonus it asks for waits for an account id that never comes: wait for the reply.
        int replies = prefs().GetInt("checker");
        menu->StartCoroutine("RegisterSignin");
        ASSERT_TRUE(StepUntil([&] { return prefs().GetInt("checker") > replies; }));
        // Ends the routine that is still waiting. Left alone, it would keep the routine count
        // above zero and the later calls of Run would time out.
        menu->StopAllCoroutines();
        EXPECT_EQ(MainmenuManager::StoredAccountName(), "OldRider");
        EXPECT_EQ(prefs().GetInt("RegStatus"), 1);
        EXPECT_FALSE(WebServices::login_status);
    }
    server->faults().ClearAll();
    server->faults().Set("registersignin/", Fault::DropMember, "Run");
    Run("RegisterSignin");
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "OldRider") << "nor for a reply cut short";
    server->faults().ClearAll();
    // The name and password are the same as in the refused tries, so those failed because of the
    // reply and not because of the input.
    Run("RegisterSignin");
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "Wheelsmith");
    EXPECT_EQ(prefs().GetInt("RegStatus"), 3);
}

TEST_F(SignInTest, TheSelectedBikeIsHeldToTheOwnedBikes) {
    // An index past the end falls to the last bike: 5 with three bikes gives 2, also written back.
    // With no bikes 5 stays as it is. A negative index selects 0 but the stored -3 is not
    // rewritten. One type number is sent without quotes, as both forms are read.
    struct Case {
        const char* bikes;
        int stored;
        int selected;
        int written;
    } cases[] = {
        {R"([{"bikeTypeNo":"3"},{"bikeTypeNo":"5"},{"bikeTypeNo":7}])", 5, 2, 2},
        {R"([])", 5, 5, 5},
        {R"([{"bikeTypeNo":"3"},{"bikeTypeNo":"5"}])", -3, 0, -3},
        {R"([{"bikeTypeNo":"3"},{"bikeTypeNo":"5"}])", 1, 1, 1},
    };
    for (const auto& c : cases) {
        ServerSets("signin/", std::string(R"({"BikeDetails":)") + c.bikes + "}");
        prefs().SetInt("storyModeBike", c.stored);
        menu->myName = "device-1";
        Run("Login");
        EXPECT_EQ(MainmenuManager::storyModeBike, c.selected) << c.bikes << " " << c.stored;
        EXPECT_EQ(prefs().GetInt("storyModeBike"), c.written) << c.bikes << " " << c.stored;
    }
    // The last case left its two bikes, of types 3 and 5, in the list.
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 2u);
    EXPECT_EQ(MainmenuManager::bikePurchaseList[1]->bikeTypeNo, 5) << "in the server's order";
}

TEST_F(SignInTest, ASubscribersGyroMeterIsFull) {
    ServerSets("signin/", R"({"GyroValue":"40"})");
    // The flag stands for an earlier reply. The first sign-in still sees 1 while it sets the
    // meter, so the server's 40 becomes 100, and then the reply sets the flag to 0. The second
    // sign-in sees 0 and keeps 40.
    MainmenuManager::isSubscription = 1;
    menu->myName = "device-1";
    Run("Login");
    EXPECT_EQ(MainmenuManager::gyroValue, 100);
    EXPECT_EQ(MainmenuManager::isSubscription, 0) << "the reply's own flag comes after the meter";
    Run("Login");
    EXPECT_EQ(MainmenuManager::gyroValue, 40);
}

// A suspended series with its last step done: the automatic sign-in shows the completed look, a
// registration does not read the step at all.
TEST_F(SignInTest, TheEventSeriesEntryFollowsTheReply) {
    // Status 0 suspends the series and step 15 is its last one. The same members go to both
    // endpoints, so the different looks come from the routine and not from the data.
    const std::string members = R"({"zbr_challenge_status":"0","int_event_challenge_no":"15"})";
    ServerSets("registeruser/", members);
    menu->myName = "Wheelsmith";
    menu->userNameText->SetText("Wheelsmith");
    menu->pwd = "pw";
    Run("RegisterLogin");
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_TRUE(MainmenuManager::isZbrChallengeSuspented);
    EXPECT_TRUE(Shown(menu->zbrChallengeEvent[0]));
    EXPECT_FALSE(Shown(menu->zbrChallengeEvent[1]));

    ResetAllClassState();
    ServerSets("signin/", members);
    menu->myName = "Wheelsmith";
    Run("Login");
    EXPECT_TRUE(MainmenuManager::isZbrChallengeSuspented);
    EXPECT_FALSE(Shown(menu->zbrChallengeEvent[0]));
    EXPECT_TRUE(Shown(menu->zbrChallengeEvent[1]));
    EXPECT_EQ(seriesImage->color, (engine::Color{1.0f, 0.725f, 0.749f, 1.0f}));

    // A registration with the series open reads the step; without it the reply stops there.
    ResetAllClassState();
    // This takes the place of the members set above, so the series is open again and the missing
    // step makes the reply incomplete.
    server->faults().Set("registeruser/", Fault::DropMember, "int_event_challenge_no");
    // A new name, because Wheelsmith is already registered and a taken name could fail for another
    // reason.
    menu->myName = "Rider2";
    menu->userNameText->SetText("Rider2");
    menu->pwd = "pw";
    Run("RegisterLogin");
    EXPECT_FALSE(WebServices::login_status);
}

TEST_F(SignInTest, TheUpdatePromptShowsForANewerVersionMarkedAsUpdate) {
    struct Case {
        std::string members;
        bool prompt;
    } cases[] = {
        {R"({"bundle_version":"99.0.0","is_update":"1"})", true},
        {R"({"bundle_version":"99.0.0","is_update":"0"})", false},
        {R"({"is_update":"1"})", false},  // the server's version is this one
    };
    for (const auto& c : cases) {
        // Hidden again for each case, or the prompt from the first one would still be showing in
        // the next.
        menu->updationlink->SetActive(false);
        ServerSets("signin/", c.members);
        menu->myName = "device-1";
        Run("Login");
        EXPECT_EQ(Shown(menu->updationlink), c.prompt) << c.members;
        EXPECT_TRUE(MainmenuManager::isLoginEnded);
    }
}

TEST_F(SignInTest, TheBundleOfferRunsTwoWeeksFromTheFirstSignIn) {
    // Every third automatic sign-in shows the offer and reports it.
    prefs().SetString("UserFirstDate", engine::DateTime::Now().AddSeconds(-5400).ToString());
    // The first date lies an hour and a half back, which leaves 13 days and 22.5 hours of the two
    // weeks. The half hour keeps the expected texts steady however long the test takes. A
    // TotalPing of 3 is a multiple of three and brings up the offer; the 4 used later is not.
    ServerSets("signin/", R"({"TotalPing":"3"})");
    menu->myName = "device-1";
    Run("Login");
    // The default of -1 tells a stored 0 from a missing entry. The value is 0 while the offer
    // runs, 1 once it has expired and 2 once it is bought.
    EXPECT_EQ(prefs().GetInt("BundleActive", -1), 0);
    EXPECT_TRUE(Shown(menu->bundlePackOffer));
    ASSERT_EQ(events->events.size(), 1u);
    EXPECT_EQ(events->events[0].name, "BundleShown");
    EXPECT_EQ(menu->daysLeftInBundle->text, "DAYS LEFT:13");
    EXPECT_TRUE(Shown(menu->inappPopUpParent));
    EXPECT_EQ(menu->InappTimeText->text, "13Days 22Hrs");
    EXPECT_EQ(menu->OfferText->text, "13Days 22Hrs");

    // Another sign-in in the same menu keeps one countdown of one second per second.
    ServerSets("signin/", R"({"TotalPing":"4"})");
    menu->bundlePackOffer->SetActive(false);
    Run("Login");
    EXPECT_FALSE(Shown(menu->bundlePackOffer));
    EXPECT_EQ(events->events.size(), 1u);
    int before = MainmenuManager::bundleTimeValue;
    Step(180, 1.0 / 60.0);
    // 180 frames of a sixtieth are three seconds. One countdown takes about 3 off; a second one
    // started by the repeated sign-in would take about 6 and fall outside the tolerance.
    EXPECT_NEAR(before - MainmenuManager::bundleTimeValue, 3, 1);

    // Past the two weeks the offer expires for good.
    menu->CancelInvoke();
    // The countdown and the popup of the earlier sign-in are cleared away first, so the checks
    // below speak for this sign-in alone.
    menu->inappPopUpParent->SetActive(false);
    prefs().SetString("UserFirstDate", engine::DateTime::Now().AddDays(-15).ToString());
    Run("Login");
    EXPECT_EQ(prefs().GetInt("BundleActive"), 1);
    EXPECT_FALSE(Shown(menu->inappPopUpParent));
    EXPECT_FALSE(menu->IsInvoking("InappTimeFn"));

    // Bought, it never shows again.
    prefs().SetString("UserFirstDate", engine::DateTime::Now().ToString());
    // By its date the offer would have the full two weeks left, so it is this 2 that keeps it
    // hidden.
    prefs().SetInt("BundleActive", 2);
    Run("Login");
    EXPECT_EQ(prefs().GetInt("BundleActive"), 2);
    EXPECT_FALSE(Shown(menu->inappPopUpParent));

    // A first date stored as a number is no date: it is replaced, and the offer runs from now.
    prefs().SetInt("UserFirstDate", 20250701);
    // Set to expired, so the 0 expected below has to come from the fresh date.
    prefs().SetInt("BundleActive", 1);
    Run("Login");
    ASSERT_TRUE(prefs().HasString("UserFirstDate"));
    EXPECT_TRUE(engine::DateTime::Parse(prefs().GetString("UserFirstDate")).has_value());
    EXPECT_EQ(prefs().GetInt("BundleActive"), 0);
}

TEST_F(SignInTest, TheCountdownHidesTheOfferOnceItRunsOut) {
    menu->inappPopUpParent->SetActive(true);
    // The call writes the text first and then takes one off. At 0 it shows "0Sec" and leaves -1;
    // the second call finds a negative value, hides the offer and the popup, and leaves -2.
    MainmenuManager::bundleTimeValue = 0;
    menu->InappTimeFn();
    EXPECT_EQ(menu->InappTimeText->text, "0Sec");
    EXPECT_TRUE(Shown(menu->inappPopUpParent));
    menu->InappTimeFn();
    EXPECT_FALSE(Shown(menu->inappPopUpParent));
    EXPECT_FALSE(Shown(menu->bundlePopUp));
    EXPECT_EQ(MainmenuManager::bundleTimeValue, -2);

    // Unset scene objects are skipped.
    auto* bare = GameObject::Create("bare")->AddComponent<SignInOnlyMenu>();
    // The value still counts down with nothing to show it on: two calls take 100 to 98.
    MainmenuManager::bundleTimeValue = 100;
    bare->InappTimeFn();
    bare->InappTimeFn();
    EXPECT_EQ(MainmenuManager::bundleTimeValue, 98);
}

TEST_F(SignInTest, ASignInWithoutSceneObjectsStillApplies) {
    auto* bare = GameObject::Create("bare")->AddComponent<SignInOnlyMenu>();
    // Run starts its routine on this member, so the sign-in now goes through the controller that
    // has no label, panel or overlay set.
    menu = bare;
    menu->myName = "device-1";
    Run("Login");
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_TRUE(MainmenuManager::isLoginEnded);
}

// Each case sits on or beside a change of unit. The countdown shows the two largest units and
// drops the rest: 90061 is a day, an hour, a minute and a second, and gives "1Days 1Hrs". The
// other text keeps one unit, also rounded down. Spelling and the double space are compared
// exactly.
TEST(SignInRulesTest, CountdownTexts) {
    struct Case {
        int seconds;
        const char* countdown;
        const char* timeLeft;
    } cases[] = {
        {90061, "1Days 1Hrs", "DAYS LEFT:1"},
        {86400, "1Days 0Hrs", "DAYS LEFT:1"},
        {86399, "23Hrs 59Mints", "HOURS  LEFT:23"},
        {3600, "1Hrs 0Mints", "HOURS  LEFT:1"},
        {3599, "59Mints 59Sec", "MINUTES LEFT:59"},
        {60, "1Mints 0Sec", "MINUTES LEFT:1"},
        {59, "59Sec", "SECONDS LEFT:59"},
        {0, "0Sec", "SECONDS LEFT:0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BundleCountdownText(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(BundleTimeLeftText(c.seconds), c.timeLeft) << c.seconds;
    }
}

TEST(SignInRulesTest, MessageCodesAndCookie) {
    // The accepted codes are not one range. 1001, 1003 and 1012 sit right beside known codes and
    // must come out as Other, and 1011 is refused although it follows 1010.
    for (int code : {0, 1002, 1008, 1009, 1010}) EXPECT_EQ(ClassifySignInCode(code), SignInCode::Accepted) << code;
    EXPECT_EQ(ClassifySignInCode(1011), SignInCode::Refused);
    for (int code : {1, 1001, 1003, 1012, -1}) EXPECT_EQ(ClassifySignInCode(code), SignInCode::Other) << code;
    EXPECT_EQ(SessionCookieFrom("kestrine_session=ab; Path=/; HttpOnly"), "kestrine_session=ab");
    EXPECT_EQ(SessionCookieFrom("kestrine_session=ab"), "kestrine_session=ab");
}

}  // namespace
