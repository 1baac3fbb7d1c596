// The three sign-ins (automatic by account name, registration, sign-in form) and the profile
// reply they share, which replaces the player state; the bundle-offer countdown that the
// automatic sign-in starts.
//
// Reading the reply follows the web conventions: a profile member that is missing or not a whole
// number ends the routine at that member (Reply::Require*), so what came before it stays applied
// and nothing after it runs, the closing steps included. The sign-out at the head of a successful
// reply therefore stands when the reply is cut short: the owned-bike list stays empty with the old
// storyModeBike, which is why readers of the selected bike go through SelectedOwnedBike().
#include <algorithm>
#include <climits>

#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "device/Device.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/SignInRules.h"
#include "menu/analytics_manager.h"
#include "menu/push_link_script.h"
#include "ride/StoryModeScript.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"
#include "ui/Image.h"

using engine::device::Device;
using engine::store::EncryptedPreferences;
using engine::store::Preferences;

namespace {

constexpr const char* kAccountNameKey = "myName";
constexpr int kBundleOfferDays = 14;

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

Preferences& Prefs() { return Preferences::Main(); }

std::string Checker() { return std::to_string(Prefs().GetInt("checker", 0)); }

}  // namespace

// --- Requests --------------------------------------------------------------------------------

engine::Routine MainmenuManager::Login() {
    std::string name = myName;
    auto request = Web::Form(WebURL::signin_url, {{"Content-Type", "application/json"},
                                                  {"deviceid", name},
                                                  {"platform", Device::PlatformName()},
                                                  {"checker", Checker()},
                                                  {"hashId", WebServices::Sign(name)}});
    co_await request;
    HandleSignInReply(SignInKind::Automatic, request);
}

engine::Routine MainmenuManager::RegisterLogin() {
    std::string device = Device::InstallId();
    engine::log::AddSecret(pwd);
    auto request = Web::Form(WebURL::registeruser_url, {{"Content-Type", "application/json"},
                                                        {"deviceid", device},
                                                        {"platform", Device::PlatformName()},
                                                        {"checker", Checker()},
                                                        {"username", myName},
                                                        {"paswrd", pwd},
                                                        {"emailuser", email},
                                                        {"hashId", WebServices::Sign(device)}});
    co_await request;
    HandleSignInReply(SignInKind::Registration, request);
}

engine::Routine MainmenuManager::RegisterSignin() {
    std::string device = Device::InstallId();
    engine::log::AddSecret(pwd);
    auto request = Web::Form(WebURL::registersignin_url, {{"Content-Type", "application/json"},
                                                          {"deviceid", device},
                                                          {"platform", Device::PlatformName()},
                                                          {"checker", Checker()},
                                                          {"username", myName},
                                                          {"paswrd", pwd},
                                                          {"hashId", WebServices::Sign(device)}});
    co_await request;
    HandleSignInReply(SignInKind::SignInForm, request);
}

// --- The reply ---------------------------------------------------------------------------------

void MainmenuManager::HandleSignInReply(SignInKind kind, const engine::net::Request& request) {
    // The panels the reply opens must not start another sign-in when this one was refused.
    inSignInReply_ = true;
    struct ReplyScope {
        bool& flag;
        ~ReplyScope() { flag = false; }
    } scope{inSignInReply_};
    try {
        ApplySignInReply(kind, request);
    } catch (const engine::RoutineStop&) {
        // A reply cut short at a bad member applies nothing more, but the waiting overlays must
        // not stay over the menu for good.
        EndSignIn();
        throw;
    }
}

void MainmenuManager::ApplySignInReply(SignInKind kind, const engine::net::Request& request) {
    if (request.failed()) {
        engine::log::Info("sign-in did not reach the server: {}", request.error());
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        EndSignIn();
        return;
    }
    Reply reply(request);
    if (!reply.succeeded()) {
        engine::log::Info("sign-in not accepted: {}", reply.JsonText("result").value_or("no result"));
        if (kind == SignInKind::SignInForm && reply.resultContains("fielderror")) SetShown(loginErrorMsg, true);
        EndSignIn();
        return;
    }

    // A successful reply signs out first; only an accepted message code signs in again.
    if (kind == SignInKind::SignInForm) Prefs().SetInt("RegStatus", 3);
    bikePurchaseList.clear();
    WebServices::SetCookie(std::nullopt);
    WebServices::login_status = false;
    Prefs().SetInt("checker", Prefs().GetInt("checker", 0) + 1);
    if (kind == SignInKind::Registration) {
        SetShown(loginUI, false);
        if (userNameText) myName = userNameText->text();
        StoreAccountName(myName);
        Prefs().SetInt("RegStatus", 3);
        SetText(profileName, myName);
        userName = myName;
    } else if (kind == SignInKind::SignInForm) {
        SetShown(loginErrorMsg, false);
        SetShown(loginUI, false);
        if (sigInNameText) myName = sigInNameText->text();
        StoreAccountName(myName);
        userName = myName;
    }

    std::string setCookie = request.header("SET-COOKIE");
    if (setCookie.empty()) {
        // Signed out, with the owned bikes emptied; the token upload and closing steps still run.
        if (kind == SignInKind::Automatic) engine::log::Info("user not found?");
    } else {
        int code = reply.NumberAt("ServerMessage", 0);
        int flag = reply.NumberAt("ServerMessage", 1);
        switch (ClassifySignInCode(code)) {
            case SignInCode::Accepted:
                WebServices::SetCookie(SessionCookieFrom(setCookie));
                if (SignInShowsMessage(code, flag)) SHOWSERVERMESSAGE(reply.TextAt("ServerMessage", 2));
                ApplyProfile(kind, reply);
                SelectStoryModeBike();
                WebServices::login_status = true;
                if (kind == SignInKind::SignInForm) {
                    // Signs in again by name, which also brings the account id.
                    set_cash_coupon_to_lobby();
                    StartCoroutine(Login());
                }
                break;
            case SignInCode::Refused:
                WebServices::login_status = false;
                SHOWSERVERMESSAGE(reply.TextAt("ServerMessage", 2));
                break;
            case SignInCode::Other:
                engine::log::Info("sign-in reply with message code {}: nothing applied", code);
                break;
        }
        if (kind == SignInKind::Automatic) {
            SetShown(loginUI, false);
            if (WebServices::login_status) ShowWallet();
        }
        OpenPanelAfterSignIn(kind);
    }

    if (pushLinkScript) pushLinkScript->sent_tocken();
    if (kind == SignInKind::Automatic)
        LoginClosingSteps(reply);
    else
        DailyBonusCheck();
    EndSignIn();
}

void MainmenuManager::ApplyProfile(SignInKind kind, const Reply& reply) {
    if (kind == SignInKind::Automatic) {
        userName = myName;
        auto serverName = reply.JsonText("UserName");
        if (serverName && serverName->find("null") == std::string::npos) userName = reply.Text("UserName");
    }
    int zbrStatus = reply.RequireInt("zbr_challenge_status");
    if (zbrStatus == 0) isZbrChallengeSuspented = true;
    // A registration reads the series step only for a series that is open.
    if (kind != SignInKind::Registration || zbrStatus != 0) {
        if (reply.RequireInt("int_event_challenge_no") == 15) ShowEventSeriesCompleted();
    }
    StoryModeScript::runNo = reply.RequireInt("Run");
    chalengeComplete = reply.RequireInt("ChallengeCompleted");
    chalengerNumber = reply.RequireInt("ChallengerNo");
    cash = reply.RequireInt("Cash");
    coupen = reply.RequireInt("Coupon");
    outfitNum = reply.RequireInt("OutFitNum");
    helmetNum = reply.RequireInt("HelmetNo");
    ffAttachNum = reply.RequireInt("FFAttachNo");
    motoAttachNum = reply.RequireInt("MotorAttachNo");
    StoryModeScript::unlockListCount = reply.RequireInt("UnlockedItems");
    challengeLongestStoppie = reply.RequireInt("LongestStoppie");
    energy = reply.RequireInt("Energy");
    StartCoroutine(CalculateEnergy());
    badge = reply.RequireInt("Badge");
    challengeSeriesCompleted = reply.RequireInt("ChallengeSeriesCompleted");
    chopperSeriesCompleted = reply.RequireInt("ChopperSeriesCompleted");
    // The form sign-in leaves the account id to the Login it starts.
    if (kind != SignInKind::SignInForm) user_id = reply.RequireText("UserId");
    // A subscriber's meter is full; the subscription of this very reply counts from the next one.
    int gyro = reply.RequireInt("GyroValue");
    gyroValue = isSubscription == 1 ? 100 : gyro;
    adRemoved = reply.RequireInt("AdsRemove");
    isSubscription = reply.RequireInt("is_subscribed");
    if (reply.Has("BikeDetails")) {
        const auto& bikes = reply.RequireMember("BikeDetails");
        if (bikes.is_array()) {
            for (const auto& bike : bikes) bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(bike)));
        } else {
            engine::log::Warn("sign-in reply: \"BikeDetails\" is not a list; no owned bikes");
        }
    }
}

void MainmenuManager::SelectStoryModeBike() {
    int selected = std::max(0, Prefs().GetInt("storyModeBike", 0));
    int last = static_cast<int>(bikePurchaseList.size()) - 1;
    if (!bikePurchaseList.empty() && selected > last) {
        selected = last;
        Prefs().SetInt("storyModeBike", selected);
    }
    storyModeBike = selected;
}

void MainmenuManager::OpenPanelAfterSignIn(SignInKind kind) {
    switch (kind) {
        case SignInKind::Automatic:
            if (tryToOpenProfile)
                ProfilePanelSelect();
            else if (autoLoginFlag)
                autoLoginFlag = false;
            else if (!isFirst)
                StoryPanelSelect();
            break;
        case SignInKind::Registration:
            if (tryToOpenProfile)
                ProfilePanelSelect();
            else
                StoryPanelSelect();
            break;
        case SignInKind::SignInForm:
            if (tryToOpenProfile || isFirst)
                ProfilePanelSelect();
            else
                StoryPanelSelect();
            break;
    }
}

void MainmenuManager::LoginClosingSteps(const Reply& reply) {
    if (reply.RequireText("bundle_version") != Device::AppVersion() && reply.RequireInt("is_update") == 1)
        SetShown(updationlink, true);
    isLoginEnded = true;

    // The bundle offer runs for two weeks from the first sign-in on this device (device clock).
    auto& prefs = Prefs();
    if (!prefs.HasKey("UserFirstDate")) prefs.SetString("UserFirstDate", engine::DateTime::Now().ToString());
    auto firstDate = engine::DateTime::Parse(prefs.GetString("UserFirstDate"));
    if (!firstDate) {
        engine::log::Warn("preference UserFirstDate '{}' is not a date-time; no bundle offer", prefs.GetString("UserFirstDate"));
        return;
    }
    double left = firstDate->AddDays(kBundleOfferDays).SecondsSince(engine::DateTime::Now());
    bundleTimeValue = static_cast<int>(std::clamp(left, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));

    if (prefs.GetInt("BundleActive", 0) != 2) {
        if (bundleTimeValue < 1) {
            prefs.SetInt("BundleActive", 1);
        } else {
            prefs.SetInt("BundleActive", 0);
            if (reply.RequireInt("TotalPing") % 3 == 0) {
                SetShown(bundlePackOffer, true);
                if (AnalyticsManager) AnalyticsManager->BundleShown();
            }
            SetText(daysLeftInBundle, BundleTimeLeftText(bundleTimeValue));
        }
    }
    if (prefs.GetInt("BundleActive", 0) == 0) {
        SetShown(inappPopUpParent, true);
        // One countdown per menu: a second sign-in in the same menu restarts it rather than
        // adding another tick per second.
        CancelInvoke("InappTimeFn");
        InvokeRepeating("InappTimeFn", 0, 1);
    }
}

void MainmenuManager::ShowEventSeriesCompleted() {
    if (!zbrChallengeEvent.empty()) SetShown(zbrChallengeEvent[0], false);
    if (zbrChallengeEvent.size() < 2 || !zbrChallengeEvent[1]) return;
    engine::GameObject* completed = zbrChallengeEvent[1].get();
    completed->SetActive(true);
    if (auto* parent = completed->transform()->parent())
        if (auto* image = parent->gameObject()->GetComponent<engine::ui::Image>())
            image->color = engine::Color{1.0f, 0.725f, 0.749f, 1.0f};
}

void MainmenuManager::ShowWallet() {
    if (shopCash)
        if (auto* parent = shopCash->transform()->parent()) parent->gameObject()->SetActive(true);
    set_cash_coupon_to_lobby();
}

void MainmenuManager::EndSignIn() {
    SetShown(continue_loading, false);
    SetShown(lodingprocess, false);
    EnableDisableDeleteUserButton();
}

// --- Small operations ----------------------------------------------------------------------------

void MainmenuManager::SHOWSERVERMESSAGE(std::string msg) { CheckNotification::notiMsg = std::move(msg); }

void MainmenuManager::set_cash_coupon_to_lobby() {
    SetText(shopCash, std::to_string(cash));
    SetText(shopCoupon, std::to_string(coupen));
}

void MainmenuManager::InappTimeFn() {
    if (bundleTimeValue < 0) {
        SetShown(inappPopUpParent, false);
        SetShown(bundlePopUp, false);
    } else {
        std::string text = BundleCountdownText(bundleTimeValue);
        SetText(InappTimeText, text);
        SetText(OfferText, text);
    }
    if (bundleTimeValue > INT_MIN) --bundleTimeValue;
}

// --- The stored account name -----------------------------------------------------------------------

std::string MainmenuManager::StoredAccountName() {
    std::string name = EncryptedPreferences::Main().GetString(kAccountNameKey);
    if (!name.empty()) return name;
    name = Preferences::Main().GetString(kAccountNameKey);
    if (!name.empty()) StoreAccountName(name);
    return name;
}

void MainmenuManager::StoreAccountName(const std::string& name) {
    auto& secure = EncryptedPreferences::Main();
    secure.SetString(kAccountNameKey, name);
    if (!secure.Save()) engine::log::Error("the account name could not be stored; the next start signs in anew");
    auto& plain = Preferences::Main();
    if (plain.HasKey(kAccountNameKey)) {
        plain.DeleteKey(kAccountNameKey);
        plain.Save();
    }
}

std::optional<std::string> MainmenuManager::AutoLoginName() {
    std::string stored = StoredAccountName();
    if (!stored.empty()) return stored;
    if (Preferences::Main().GetInt("RegStatus", 0) != 0) {
        std::string device = Device::InstallId();
        if (!device.empty()) return device;
    }
    return std::nullopt;
}
