// The three sign-ins (automatic by account name, registration, sign-in form) and the profile
// reply they share, which replaces the player state; the bundle-offer countdown that the
// automatic sign-in starts.
//
// Reading the reply follows the web conventions: a profile member that is missing or not a whole
// number ends the routine at that member (Reply::Require*). The profile is read whole before
// anything of it is applied, so a reply cut short, refused, without a session cookie or with an
// unknown code leaves the owned bikes, the wallet, the progress and the stored account name as
// the player had them; only its sign-out (no cookie, not signed in) stands.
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
    sentName_ = myName;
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
    sentName_ = myName;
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

namespace {

// What a sign-in reply's profile holds, read whole before any of it is applied.
struct SignInProfile {
    std::optional<std::string> serverUserName;  // "UserName", unless its JSON text holds "null"
    int zbrStatus = 0;
    std::optional<int> eventChallengeNo;
    int run = 0, challengeCompleted = 0, challengerNo = 0, cash = 0, coupon = 0;
    int outfit = 0, helmet = 0, ffAttach = 0, motoAttach = 0, unlocked = 0, longestStoppie = 0;
    int energy = 0, badge = 0, seriesCompleted = 0, chopperCompleted = 0;
    std::optional<std::string> userId;
    int gyro = 0, adsRemove = 0, subscribed = 0;
    std::optional<std::vector<BikeObject>> bikes;
};

}  // namespace

void MainmenuManager::HandleSignInReply(SignInKind kind, const engine::net::Request& request) {
    // The panels the reply opens must not start another sign-in when this one was refused.
    inSignInReply_ = true;
    struct ReplyScope {
        bool& flag;
        ~ReplyScope() { flag = false; }
    } scope{inSignInReply_};
    try {
        ApplySignInReply(kind, request);
    } catch (const engine::RoutineStop& stop) {
        engine::log::Warn("sign-in reply cut short ({}); the player's bikes, wallet and progress are kept", stop.reason);
        // Nothing more is applied, but the waiting overlays must not stay over the menu for good.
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
    WebServices::SetCookie(std::nullopt);
    WebServices::login_status = false;
    Prefs().SetInt("checker", Prefs().GetInt("checker", 0) + 1);

    std::string setCookie = request.header("SET-COOKIE");
    if (setCookie.empty()) {
        // Signed out; the token upload and closing steps still run.
        if (kind == SignInKind::Automatic) engine::log::Info("user not found?");
    } else {
        int code = reply.NumberAt("ServerMessage", 0);
        int flag = reply.NumberAt("ServerMessage", 1);
        switch (ClassifySignInCode(code)) {
            case SignInCode::Accepted: {
                ApplyProfile(kind, reply);
                WebServices::SetCookie(SessionCookieFrom(setCookie));
                if (SignInShowsMessage(code, flag)) SHOWSERVERMESSAGE(reply.TextAt("ServerMessage", 2));
                SelectStoryModeBike();
                WebServices::login_status = true;
                if (kind == SignInKind::SignInForm) {
                    // Signs in again by name, which also brings the account id.
                    set_cash_coupon_to_lobby();
                    StartCoroutine(Login());
                }
                break;
            }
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
    // Every member the profile needs, first: a reply cut short stops here with nothing replaced.
    SignInProfile p;
    if (kind == SignInKind::Automatic) {
        auto serverName = reply.JsonText("UserName");
        if (serverName && serverName->find("null") == std::string::npos) p.serverUserName = reply.Text("UserName");
    }
    p.zbrStatus = reply.RequireInt("zbr_challenge_status");
    // A registration reads the series step only for a series that is open.
    if (kind != SignInKind::Registration || p.zbrStatus != 0) p.eventChallengeNo = reply.RequireInt("int_event_challenge_no");
    p.run = reply.RequireInt("Run");
    p.challengeCompleted = reply.RequireInt("ChallengeCompleted");
    p.challengerNo = reply.RequireInt("ChallengerNo");
    p.cash = reply.RequireInt("Cash");
    p.coupon = reply.RequireInt("Coupon");
    p.outfit = reply.RequireInt("OutFitNum");
    p.helmet = reply.RequireInt("HelmetNo");
    p.ffAttach = reply.RequireInt("FFAttachNo");
    p.motoAttach = reply.RequireInt("MotorAttachNo");
    p.unlocked = reply.RequireInt("UnlockedItems");
    p.longestStoppie = reply.RequireInt("LongestStoppie");
    p.energy = reply.RequireInt("Energy");
    p.badge = reply.RequireInt("Badge");
    p.seriesCompleted = reply.RequireInt("ChallengeSeriesCompleted");
    p.chopperCompleted = reply.RequireInt("ChopperSeriesCompleted");
    // The form sign-in leaves the account id to the Login it starts.
    if (kind != SignInKind::SignInForm) p.userId = reply.RequireText("UserId");
    p.gyro = reply.RequireInt("GyroValue");
    p.adsRemove = reply.RequireInt("AdsRemove");
    p.subscribed = reply.RequireInt("is_subscribed");
    if (reply.Has("BikeDetails")) {
        const auto& bikes = reply.RequireMember("BikeDetails");
        p.bikes.emplace();
        if (bikes.is_array()) {
            for (const auto& bike : bikes) p.bikes->push_back(BikeObject::FromJson(bike));
        } else {
            engine::log::Warn("sign-in reply: \"BikeDetails\" is not a list; no owned bikes");
        }
    }

    // The account the forms signed in to; stored only now that the server has accepted it.
    if (kind == SignInKind::Registration) {
        SetShown(loginUI, false);
        myName = sentName_;  // the fields may have changed while the request ran
        StoreAccountName(myName);
        Prefs().SetInt("RegStatus", 3);
        SetText(profileName, myName);
        userName = myName;
    } else if (kind == SignInKind::SignInForm) {
        Prefs().SetInt("RegStatus", 3);
        SetShown(loginErrorMsg, false);
        SetShown(loginUI, false);
        myName = sentName_;
        StoreAccountName(myName);
        userName = myName;
    } else {
        userName = myName;
        if (p.serverUserName) userName = *p.serverUserName;
    }

    bikePurchaseList.clear();  // the list object stays: the current bike record may be shared
    if (p.zbrStatus == 0) isZbrChallengeSuspented = true;
    if (p.eventChallengeNo == 15) ShowEventSeriesCompleted();
    StoryModeScript::runNo = p.run;
    chalengeComplete = p.challengeCompleted;
    chalengerNumber = p.challengerNo;
    cash = p.cash;
    coupen = p.coupon;
    outfitNum = p.outfit;
    helmetNum = p.helmet;
    ffAttachNum = p.ffAttach;
    motoAttachNum = p.motoAttach;
    StoryModeScript::unlockListCount = p.unlocked;
    challengeLongestStoppie = p.longestStoppie;
    energy = p.energy;
    StartCoroutine(CalculateEnergy());
    badge = p.badge;
    challengeSeriesCompleted = p.seriesCompleted;
    chopperSeriesCompleted = p.chopperCompleted;
    if (p.userId) user_id = *p.userId;
    // A subscriber's meter is full; the subscription of this very reply counts from the next one.
    gyroValue = isSubscription == 1 ? 100 : p.gyro;
    adRemoved = p.adsRemove;
    isSubscription = p.subscribed;
    if (p.bikes)
        for (auto& bike : *p.bikes) bikePurchaseList.push_back(std::make_shared<BikeObject>(std::move(bike)));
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
    if (!prefs.HasString("UserFirstDate")) prefs.SetString("UserFirstDate", engine::DateTime::Now().ToString());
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
