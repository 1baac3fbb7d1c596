// The registration and sign-in forms of the account window (loginUI): their local checks, the
// server's check of a new account name, and the display name typed on the profile page.
//
// The forms only look at emptiness and at the two passwords matching; the server judges the rest.
// A registration sends the name the server last accepted, never an unchecked one.
#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "store/Preferences.h"

using engine::store::Preferences;

namespace {

// Reads the form fields, reports the first problem found and otherwise starts the coroutine that
// asks the server. CheckUserName puts an accepted name into myName and opens the rest of the
// registration form. From there PasswordCheck and EmailCheck go step by step, while SubmitLogin
// makes the same checks in one go; both ways pass RegistrationNameAccepted before RegisterLogin
// starts. Sign-in fills the same myName and pwd for RegisterSignin. The display name takes its own
// path through CheckGamerTag and does not touch myName.
constexpr int kNameCheckFailed = 20;
constexpr int kPasswordProblem = 21;
constexpr int kEmailProblem = 22;
constexpr int kGamerTagTaken = 11;
constexpr int kGamerTagInvalid = 12;

// Takes a localisation key, not finished text; a null key empties the label. A label that is not
// set is skipped.
void Say(const engine::Handle<engine::ui::Text>& slot, const char* key) {
    if (slot) slot->text = key ? LocalisationSystem::GetLocalisedString(key) : std::string();
}

// A field that is not set reads as empty, so the emptiness checks below refuse it like a field the
// player left blank.
std::string FieldText(const engine::Handle<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

void Clear(const engine::Handle<engine::ui::InputField>& field) {
    if (field) field->SetText("");
}

// True for the empty string as well, because find_first_not_of returns npos there too.
bool OnlyBlanks(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void MainmenuManager::ShowRegPanle() {
    // Remembers that the account window was opened from the profile panel; otherwise the flag
    // keeps the value it had.
    if (IsShown(profilePanel)) tryToOpenProfile = true;
    SetShown(loginUI, true);
    ClearLoginPage();
}

void MainmenuManager::ClearLoginPage() {
    // The list holds pointers to the handles, so the loop works on the members themselves and
    // makes no copies of them.
    for (const auto* field : {&userNameText, &userPwdText, &confirmPwdText, &emailId, &sigInNameText, &signInPwdText})
        Clear(*field);
    SetShown(loginErrorMsg, false);
    SetShown(nameAvailableMsg, false);
    SetShown(checkLoding, false);
    Say(err_msg_login, nullptr);
    Say(err_msg_reg, nullptr);
}

// Puts the registration form back to its first step: benefits shown, remaining fields hidden,
// check button in place of the accepted mark. The typed user name and the sign-in fields stay as
// they are.
void MainmenuManager::HideAndResetRegLogin() {
    Clear(userPwdText);
    Clear(emailId);
    Clear(confirmPwdText);
    SetShown(regBenfitMsgs, true);
    SetShown(regRemainUI, false);
    SetShown(checkButton, true);
    SetShown(checkOk, false);
    // The next accepted name starts again at the password step.
    SetShown(passwordEntryTab, true);
    SetShown(emailEntryTab, false);
}

// --- Name check --------------------------------------------------------------------------------

void MainmenuManager::CheckUserButton() {
    std::string name = FieldText(userNameText);
    if (name.empty()) {
        Say(err_msg_reg, "username_empty");
        return;
    }
    Say(err_msg_reg, nullptr);
    // With the button hidden, a second check cannot be started from it while this one runs.
    // CheckUserName brings it back in each outcome except an accepted name.
    SetShown(checkButton, false);
    SetShown(checkLoding, true);
    StartCoroutine(CheckUserName(std::move(name)));
}

// The name is taken by value so that it lives in the coroutine's own frame. The caller's local
// string is gone by the time the reply arrives, and a reference to it would dangle after co_await.
engine::Routine MainmenuManager::CheckUserName(std::string username) {
    auto request = Web::Form(WebURL::checkusername_url, {{"Content-Type", "application/json"}, {"username", username}});
    co_await request;
    auto checkAgain = [&] {
        SetShown(checkButton, true);
        SetShown(checkLoding, false);
        SetShown(checkOk, false);
    };
    // Handled before a Reply is built, since a request that failed has no answer to judge.
    if (request.failed()) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        checkAgain();
        analytics_manager::ErrorLoger(kNameCheckFailed);
        co_return;
    }
    Reply reply(request);
    if (reply.resultContains("alreadyexist")) {
        myName.clear();  // no registration until another name is accepted
        SetShown(nameAvailableMsg, true);
        checkAgain();
    } else if (reply.resultContains("success")) {
        SetShown(nameAvailableMsg, false);
        SetShown(checkButton, false);
        SetShown(checkLoding, false);
        SetShown(checkOk, true);
        // Takes the name that was sent, not the current field text, which may have changed while
        // the request was under way.
        myName = username;
        SetShown(regBenfitMsgs, false);
        SetShown(regRemainUI, true);
    } else {
        // A refusal or a garbled reply: the waiting mark must not stay for good.
        engine::log::Warn("name check: unexpected reply \"{}\"", reply.resultValue().value_or(""));
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        checkAgain();
    }
}

// Both ways into a registration end here. An empty myName means no accepted name, so the check
// button comes back and the player can run the check again.
bool MainmenuManager::RegistrationNameAccepted() {
    if (!myName.empty()) return true;
    Say(err_msg_reg, "check_name_first");
    SetShown(checkButton, true);
    SetShown(checkOk, false);
    return false;
}

// --- Registration ------------------------------------------------------------------------------

void MainmenuManager::PasswordCheck() {
    // RegisterLogin is started without arguments, so the password is kept in a member. It is
    // stored before the comparison, and a mismatch leaves the form on the password step.
    pwd = FieldText(userPwdText);
    if (pwd.empty()) {
        Say(err_msg_reg, "empty_password");
        analytics_manager::ErrorLoger(kPasswordProblem);
    } else if (pwd == FieldText(confirmPwdText)) {
        // Only the next step of the form opens here; no request runs, so no waiting overlay.
        Say(err_msg_reg, nullptr);
        SetShown(passwordEntryTab, false);
        SetShown(emailEntryTab, true);
    } else {
        Say(err_msg_reg, "not_password");
        analytics_manager::ErrorLoger(kPasswordProblem);
    }
}

// The last step of the step-by-step form. It looks only at the email, as this step opens once
// PasswordCheck has found two equal passwords.
void MainmenuManager::EmailCheck() {
    email = FieldText(emailId);
    if (email.empty()) {
        Say(err_msg_reg, "enter_mailid");
        analytics_manager::ErrorLoger(kEmailProblem);
        return;
    }
    // Must come before the overlay is shown: a refusal returns here without starting a request,
    // and nothing would then take the overlay away.
    if (!RegistrationNameAccepted()) return;
    Say(err_msg_reg, nullptr);
    SetShown(lodingprocess, true);
    StartCoroutine(RegisterLogin());
    Preferences::Main().DeleteKey("ComboPackPurchased");
}

// Reads both fields afresh and does not rely on PasswordCheck having run. The order of the checks
// decides which message appears: empty password, then mismatch, then empty email, then unchecked
// name.
void MainmenuManager::SubmitLogin() {
    pwd = FieldText(userPwdText);
    email = FieldText(emailId);
    if (pwd.empty()) {
        Say(err_msg_reg, "empty_password");
        analytics_manager::ErrorLoger(kPasswordProblem);
    } else if (pwd == FieldText(confirmPwdText)) {
        if (email.empty()) {
            Say(err_msg_reg, "email_empty");
            analytics_manager::ErrorLoger(kEmailProblem);
            return;
        }
        if (!RegistrationNameAccepted()) return;
        Say(err_msg_reg, nullptr);
        SetShown(lodingprocess, true);
        StartCoroutine(RegisterLogin());
    } else {
        Say(err_msg_reg, "not_password");
        analytics_manager::ErrorLoger(kPasswordProblem);
    }
}

// --- Sign-in -----------------------------------------------------------------------------------

void MainmenuManager::SignIn() {
    myName = FieldText(sigInNameText);
    pwd = FieldText(signInPwdText);
    // One message covers both gaps, so a missing name and a missing password look the same to the
    // player.
    if (!myName.empty() && !pwd.empty()) {
        Say(err_msg_login, nullptr);
        SetShown(lodingprocess, true);
        StartCoroutine(RegisterSignin());
    } else {
        Say(err_msg_login, "empty_password_name");
    }
}

// --- Display name ------------------------------------------------------------------------------

void MainmenuManager::EnterName(std::string rideName) {
    // A blank name is dropped without a notice. Other names go out untrimmed, so " Al " is sent
    // with its spaces.
    if (OnlyBlanks(rideName)) return;
    StartCoroutine(CheckGamerTag(std::move(rideName)));
}

engine::Routine MainmenuManager::CheckGamerTag(std::string rideName) {
    auto request = Web::FormWithLogin(WebURL::check_gamer_tag, {{"gamerTag", rideName}});
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
        co_return;
    }
    Reply reply(request);
    // The member and the stored name change together, and only after the server has agreed; a
    // refused tag leaves the old name in both.
    if (reply.resultContains("success")) {
        CheckNotification::notiMsg = "New Game Tag Added";
        nickName = rideName;
        Preferences::Main().SetString("nickName", rideName);
    } else if (reply.resultContains("exist")) {
        CheckNotification::notiMsg = "Game Tag Already Exist";
        analytics_manager::ErrorLoger(kGamerTagTaken);
    } else if (reply.resultContains("invalid")) {
        CheckNotification::notiMsg = "Game Tag is Invalid";
        analytics_manager::ErrorLoger(kGamerTagInvalid);
    }
}
