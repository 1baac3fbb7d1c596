// The registration and sign-in forms of the account window against the local game server: the
// local checks of each form, the server's name check, and the display name of the profile page.
#include "GameFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "server/AccountTestHelpers.h"

using engine::GameObject;
using engine::ui::InputField;
using gameserver::Fault;

namespace {

// Start is emptied so that the menu's own start code never runs here; the fields that SetUp
// assigns by hand are then the whole set-up of the menu.
class FormsOnlyMenu : public MainmenuManager {
public:
    void Start() override {}
};

// Builds the menu from loose parts without loading a scene. A form handler that starts to use
// another field of the menu needs that field created in SetUp as well.
class AccountFormsTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        menu = GameObject::Create("MainmenuManager")->AddComponent<FormsOnlyMenu>();
        menu->AnalyticsManager = GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
        // These lists hold the addresses of the menu's fields, so each field gets an object of its
        // own. Together the two lists give the window before a name is accepted: check button and
        // benefit texts shown, password step open, the remaining registration part and the e-mail
        // step hidden.
        for (auto* obj : {&menu->loginUI, &menu->lodingprocess, &menu->continue_loading, &menu->checkButton,
                          &menu->regBenfitMsgs, &menu->passwordEntryTab})
            *obj = Object(true);
        for (auto* obj : {&menu->loginErrorMsg, &menu->nameAvailableMsg, &menu->checkLoding, &menu->checkOk,
                          &menu->regRemainUI, &menu->emailEntryTab, &menu->profilePanel})
            *obj = Object(false);
        for (auto* field : {&menu->userNameText, &menu->userPwdText, &menu->confirmPwdText, &menu->emailId,
                            &menu->sigInNameText, &menu->signInPwdText})
            *field = GameObject::Create("field")->AddComponent<InputField>();
        menu->err_msg_reg = GameObject::Create("err_msg_reg")->AddComponent<engine::ui::Text>();
        menu->err_msg_login = GameObject::Create("err_msg_login")->AddComponent<engine::ui::Text>();
        menu->profileName = GameObject::Create("profileName")->AddComponent<engine::ui::Text>();
        menu->deleteUserButton = Object(false);
    }

    // Every object made here is called "part", so a test can tell them apart only through the
    // menu's fields, not by a lookup by name.
    static GameObject* Object(bool shown) {
        auto* go = GameObject::Create("part");
        go->SetActive(shown);
        return go;
    }
    // An empty handle counts as hidden. Only the object's own flag is read, which is enough
    // because these parts are created without a parent.
    static bool Shown(const engine::Handle<GameObject>& go) { return go && go->activeSelf(); }
    // A null key gives an empty string, so a case table can write nullptr where it expects the
    // message to be empty.
    static std::string L(const char* key) { return key ? LocalisationSystem::GetLocalisedString(key) : ""; }
    // Steps the engine until no coroutine is left, so the server's reply has been handled when
    // this returns. ASSERT_TRUE in a helper ends only the helper: after a failure here the calling
    // test still carries on.
    void RunRoutines() { ASSERT_TRUE(StepUntil([&] { return eng().routineCount() == 0; })); }

    // Types a name into the registration form and lets the server check it.
    void CheckName(const std::string& name) {
        menu->userNameText->SetText(name);
        menu->CheckUserButton();
        RunRoutines();
    }

    enum class Handler { Check, Password, Email, OnePage, SignIn };
    // Calls the handler without stepping the engine, so a request it starts is still pending and
    // can be counted straight afterwards.
    void Press(Handler h) {
        switch (h) {
            case Handler::Check: menu->CheckUserButton(); break;
            case Handler::Password: menu->PasswordCheck(); break;
            case Handler::Email: menu->EmailCheck(); break;
            case Handler::OnePage: menu->SubmitLogin(); break;
            case Handler::SignIn: menu->SignIn(); break;
        }
    }

    FormsOnlyMenu* menu = nullptr;
};

// One row per outcome of a form handler. Texts, messages and the accepted name are set anew for
// each row, but the tabs are not, which the two checks after the loop depend on.
TEST_F(AccountFormsTest, EachFormChecksItsFieldsBeforeAnyRequest) {
    struct Case {
        const char* what;
        Handler handler;
        // "accepted" goes into myName, the name the server has agreed to, while "name" is only
        // typed into the field. The row "step: no accepted name" has "Rider" typed and nothing
        // accepted, and must end with check_name_first.
        std::string accepted, name, pwd, confirm, email;
        const char* regKey;    // err_msg_reg afterwards (null: empty)
        const char* loginKey;  // err_msg_login afterwards
        int code;              // error slot afterwards (40: none)
        bool request;          // a request was started
    } cases[] = {
        {"check: empty name", Handler::Check, "", "", "", "", "", "username_empty", nullptr, 40, false},
        {"check: a name", Handler::Check, "", "Rider", "", "", "", nullptr, nullptr, 40, true},
        {"step: empty password", Handler::Password, "Rider", "", "", "", "", "empty_password", nullptr, 21, false},
        {"step: case differs", Handler::Password, "Rider", "", "Chrome", "chrome", "", "not_password", nullptr, 21, false},
        {"step: passwords match", Handler::Password, "Rider", "", "chrome", "chrome", "", nullptr, nullptr, 40, false},
        {"step: empty e-mail", Handler::Email, "Rider", "", "chrome", "chrome", "", "enter_mailid", nullptr, 22, false},
        {"step: no accepted name", Handler::Email, "", "Rider", "chrome", "chrome", "r@example.org", "check_name_first", nullptr, 40, false},
        {"step: submit", Handler::Email, "Rider", "", "chrome", "chrome", "r@example.org", nullptr, nullptr, 40, true},
        {"page: empty password", Handler::OnePage, "Rider", "", "", "x", "r@example.org", "empty_password", nullptr, 21, false},
        {"page: passwords differ", Handler::OnePage, "Rider", "", "a", "b", "r@example.org", "not_password", nullptr, 21, false},
        {"page: empty e-mail", Handler::OnePage, "Rider", "", "a", "a", "", "email_empty", nullptr, 22, false},
        {"page: no accepted name", Handler::OnePage, "", "", "a", "a", "r@example.org", "check_name_first", nullptr, 40, false},
        {"page: submit", Handler::OnePage, "Rider", "", "a", "a", "r@example.org", nullptr, nullptr, 40, true},
        {"sign-in: no password", Handler::SignIn, "", "Rider", "", "", "", nullptr, "empty_password_name", 40, false},
        {"sign-in: no name", Handler::SignIn, "", "", "", "", "", nullptr, "empty_password_name", 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the code of one row would show up in the next: "step: case differs"
        // leaves 21, while "step: passwords match" expects 40.
        analytics_manager::ResetClassState();
        // SetUp creates the overlay shown and a submitting row shows it too, so it has to be
        // hidden before each handler runs.
        menu->lodingprocess->SetActive(false);
        // The old text tells a cleared message from an untouched one. In the row "check: a name"
        // the registration message must become empty, while the sign-in message must still read
        // "stale" because that form was not used.
        menu->err_msg_reg->text = "stale";
        menu->err_msg_login->text = "stale";
        menu->myName = c.accepted;
        // Name and password go to the fields of the form under test only; the other form keeps
        // what an earlier row typed.
        const bool signIn = c.handler == Handler::SignIn;
        (signIn ? menu->sigInNameText : menu->userNameText)->SetText(c.name);
        (signIn ? menu->signInPwdText : menu->userPwdText)->SetText(c.pwd);
        menu->confirmPwdText->SetText(c.confirm);
        menu->emailId->SetText(c.email);
        Press(c.handler);
        EXPECT_EQ(menu->err_msg_reg->text, signIn ? "stale" : L(c.regKey));
        EXPECT_EQ(menu->err_msg_login->text, signIn ? L(c.loginKey) : "stale");
        EXPECT_EQ(analytics_manager::errorCode, c.code);
        // No engine step has run since the handler was called, so a routine counted here is one
        // that this row started.
        EXPECT_EQ(eng().routineCount() > 0, c.request);
        // The waiting overlay only stands over a registration or sign-in request.
        EXPECT_EQ(Shown(menu->lodingprocess), c.request && c.handler != Handler::Check);
        // Drops the pending request before it can be answered. If it stayed, the routine from
        // "check: a name" would make the next row, "step: empty password", look as if it had sent
        // something.
        menu->StopAllCoroutines();
    }
    // The row "step: passwords match" switched the tabs, and no later row may switch them back.
    EXPECT_TRUE(Shown(menu->emailEntryTab)) << "matching passwords open the e-mail step";
    EXPECT_FALSE(Shown(menu->passwordEntryTab));
}

// Both submit paths get complete, valid input, since a refused form would return before it reaches
// the stored purchase.
TEST_F(AccountFormsTest, OnlyTheStepwiseRegistrationForgetsTheComboPurchase) {
    menu->myName = "Rider";
    menu->userPwdText->SetText("a");
    menu->confirmPwdText->SetText("a");
    menu->emailId->SetText("r@example.org");
    prefs().SetInt("ComboPackPurchased", 1);
    // The one-page form has to go first: the stepwise form removes the key, and after that nothing
    // would be left to show that this one keeps it.
    menu->SubmitLogin();
    menu->StopAllCoroutines();
    EXPECT_TRUE(prefs().HasKey("ComboPackPurchased"));
    menu->EmailCheck();
    // The routines are stopped before any engine step, so the key must already be removed when the
    // button is pressed, not when the server replies.
    menu->StopAllCoroutines();
    EXPECT_FALSE(prefs().HasKey("ComboPackPurchased"));
}

TEST_F(AccountFormsTest, TheNameCheckFollowsTheServersReply) {
    // Registered as "Taken" but checked below as "taken": the server must compare names without
    // regard to case.
    testserver::Register(*server, "other-device", "Taken", "pw");
    struct Case {
        const char* what;
        std::string name;
        std::optional<Fault> fault;
        // Both false means that the server gave no usable answer, so the name accepted earlier has
        // to survive.
        bool accepted, taken;
        std::string notice;
        int code;
    } cases[] = {
        {"a free name", "FreeRider", std::nullopt, true, false, "", 40},
        {"a taken name", "taken", std::nullopt, false, true, "", 40},
        {"a server error", "FreeRider", Fault::Http500, false, false, L("cant_connect"), 20},
        {"a garbled reply", "FreeRider", Fault::NotJson, false, false, L("cant_connect"), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        analytics_manager::ResetClassState();
        CheckNotification::notiMsg.clear();
        menu->myName = "Earlier";
        // These two calls undo what the previous row left, such as the tick and the remaining
        // fields shown after "FreeRider". They run after myName is set, and the last two rows
        // still expect "Earlier", so neither may clear the accepted name.
        menu->ClearLoginPage();
        menu->HideAndResetRegLogin();
        // Set only for rows that name a fault and cleared right after the reply, so that the next
        // row meets a server that answers normally.
        if (c.fault) server->faults().Set("checkusername/", *c.fault);
        CheckName(c.name);
        server->faults().ClearAll();
        // Three outcomes: an accepted name replaces "Earlier", a taken one empties myName, and a
        // failed request leaves "Earlier" in place.
        EXPECT_EQ(menu->myName, c.accepted ? c.name : c.taken ? "" : "Earlier");
        EXPECT_EQ(Shown(menu->checkOk), c.accepted);
        EXPECT_EQ(Shown(menu->regRemainUI), c.accepted);
        EXPECT_EQ(Shown(menu->regBenfitMsgs), !c.accepted);
        EXPECT_EQ(Shown(menu->checkButton), !c.accepted) << "the player can check again";
        EXPECT_FALSE(Shown(menu->checkLoding));
        EXPECT_EQ(Shown(menu->nameAvailableMsg), c.taken);
        EXPECT_EQ(CheckNotification::notiMsg, c.notice);
        // Both failed requests show the same notice, but only the server error records a code, 20;
        // the garbled reply leaves it at 40.
        EXPECT_EQ(analytics_manager::errorCode, c.code);
    }
}

TEST_F(AccountFormsTest, ATakenNameBlocksTheRegistrationUntilAnotherIsAccepted) {
    testserver::Register(*server, "other-device", "Taken", "pw");
    CheckName("FreeRider");
    ASSERT_EQ(menu->myName, "FreeRider");
    CheckName("Taken");  // the player changed their mind, to a name that is not free
    menu->userPwdText->SetText("chrome");
    menu->confirmPwdText->SetText("chrome");
    menu->emailId->SetText("rider@example.org");
    // The passwords match, so this step passes; it is the e-mail step that must refuse, because
    // the check of "Taken" emptied myName.
    menu->PasswordCheck();
    menu->EmailCheck();
    EXPECT_EQ(eng().routineCount(), 0) << "no registration with the taken or an empty name";
    EXPECT_EQ(menu->err_msg_reg->text, L("check_name_first"));
    // Asks the server directly. The name is still free, so the earlier accepted "FreeRider" was
    // not registered behind the player's back either.
    EXPECT_EQ(testserver::ResultOf(testserver::CheckUserName(*server, "FreeRider")), "success");

    CheckName("Wheelsmith");
    // Passwords and e-mail address are still in their fields from the refused attempt, so only the
    // newly accepted name makes the difference.
    menu->EmailCheck();
    menu->userNameText->SetText("Typed meanwhile");  // the field changes while the request runs
    RunRoutines();
    EXPECT_TRUE(WebServices::login_status);
    EXPECT_EQ(MainmenuManager::StoredAccountName(), "Wheelsmith") << "the name that was sent";
    EXPECT_EQ(MainmenuManager::userName, "Wheelsmith");
    EXPECT_EQ(testserver::ResultOf(testserver::CheckUserName(*server, "Wheelsmith")), "alreadyexist");
}

TEST_F(AccountFormsTest, TheWindowOpensEmptyAndTheBackControlKeepsTheName) {
    // Leftovers of an earlier visit are planted first, so the checks after ShowRegPanle can tell
    // real clearing from fields that were empty all along.
    menu->profilePanel->SetActive(true);
    menu->loginUI->SetActive(false);
    menu->err_msg_reg->text = "old";
    menu->signInPwdText->SetText("secret");
    menu->checkLoding->SetActive(true);
    menu->ShowRegPanle();
    EXPECT_TRUE(Shown(menu->loginUI));
    EXPECT_TRUE(menu->tryToOpenProfile);
    EXPECT_EQ(menu->signInPwdText->text(), "");
    EXPECT_EQ(menu->err_msg_reg->text, "");
    EXPECT_FALSE(Shown(menu->checkLoding));

    CheckName("FreeRider");
    menu->userPwdText->SetText("chrome");
    menu->confirmPwdText->SetText("chrome");
    menu->PasswordCheck();
    // PasswordCheck has moved the form on to the e-mail step, so this call must both return to the
    // password step and clear the password, while the typed name stays.
    menu->HideAndResetRegLogin();
    EXPECT_EQ(menu->userNameText->text(), "FreeRider");
    EXPECT_EQ(menu->userPwdText->text(), "");
    EXPECT_TRUE(Shown(menu->checkButton));
    EXPECT_FALSE(Shown(menu->regRemainUI));
    EXPECT_TRUE(Shown(menu->passwordEntryTab)) << "the next accepted name starts at the password step";
}

TEST_F(AccountFormsTest, TheDisplayNameIsCheckedByTheServer) {
    // Both players need a session: the check is signed in.
    auto other = testserver::CookieOf(testserver::SignIn(*server, "device-other"));
    // The other player's cookie travels as a form field, which ties "Rival" to that session and
    // makes the tag taken for the player under test.
    server->PostForm("check_gamer_tag/", {{"gamerTag", "Rival"}, {"Cookie", other}});
    menu->myName = "device-me";
    menu->StartCoroutine("Login");
    RunRoutines();
    ASSERT_TRUE(WebServices::login_status);

    // The rows build on one another: "stored" is empty until a tag is accepted, so the accepted
    // "Night Owl" has to come last. Three spaces count as no name at all: no notice, no stored tag
    // and no error code.
    struct Case {
        std::string tag, notice, stored;
        int code;
    } cases[] = {
        {"   ", "", "", 40},
        {"Rival", "Game Tag Already Exist", "", 11},
        {"Night Owl", "New Game Tag Added", "Night Owl", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        analytics_manager::ResetClassState();
        CheckNotification::notiMsg.clear();
        menu->EnterName(c.tag);
        RunRoutines();
        EXPECT_EQ(CheckNotification::notiMsg, c.notice);
        EXPECT_EQ(prefs().GetString("nickName", ""), c.stored);
        EXPECT_EQ(analytics_manager::errorCode, c.code);
    }
    EXPECT_EQ(MainmenuManager::nickName, "Night Owl");
}

TEST_F(AccountFormsTest, OnlyAGuestHasNoDeleteControl) {
    // A guest keeps no account name on the device; an account called "guest" is still one.
    for (auto [name, shown] : {std::pair{"", false}, {"guest", true}, {"Wheelsmith", true}}) {
        MainmenuManager::StoreAccountName(name);
        // The label reads "GUEST" in every row, so only the stored account name can decide whether
        // the control is shown.
        menu->profileName->text = "GUEST";
        menu->EnableDisableDeleteUserButton();
        EXPECT_EQ(Shown(menu->deleteUserButton), shown) << name;
    }
}

}  // namespace
