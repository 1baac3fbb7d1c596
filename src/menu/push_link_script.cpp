/*
 * Brings push tokens, push messages and promo links from the service signals into the menu. The
 * signals can fire before the player is signed in, so their handlers mostly store a value and
 * leave the work to coroutines that poll for the sign-in frame by frame. A message's panel name
 * travels through SceneController::notification to MainmenuManager::SetNotificationPath; a link's
 * code travels through dynamicpromoCode to CheckPromos, which adds the reward to the menu's
 * totals.
 */
#include "menu/push_link_script.h"

#include <cctype>

#include "ServerCommunication/ImageAddress.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/LoderClass.h"
#include "core/Log.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "render/Texture.h"
#include "services/Services.h"
#include "store/Preferences.h"
#include "ui/Button.h"

using engine::services::Services;

namespace {
constexpr size_t kMaxCode = 32;
}

// --- SceneController --------------------------------------------------------------------------

void SceneController::InstanceAwake() { isOnAndroid = false; }

// --- push_link_script -------------------------------------------------------------------------

std::string push_link_script::PromoCodeFromLink(std::string_view link) {
    // The query goes first, since a "/" inside it would pass for a path separator:
    // "promo/AB-12/?from=a/b" becomes "promo/AB-12/", then "promo/AB-12", then "AB-12".
    link = link.substr(0, link.find_first_of("?#"));
    while (!link.empty() && link.back() == '/') link.remove_suffix(1);
    size_t slash = link.rfind('/');
    // Text without any slash is taken whole, so a plain "AB-12" counts as a code too.
    std::string_view code = slash == std::string_view::npos ? link : link.substr(slash + 1);
    // A bare host ("https://host") has no code.
    if (slash != std::string_view::npos && slash > 0 && link[slash - 1] == '/') return {};
    if (code.empty() || code.size() > kMaxCode) return {};
    // Read as unsigned char because std::isalnum is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    for (unsigned char c : code)
        if (!std::isalnum(c) && c != '-' && c != '_') return {};
    return std::string(code);
}

void push_link_script::Awake() {
    // The listener holds a handle instead of a bare this, so a signal that comes after the
    // component is gone does nothing.
    engine::Handle<push_link_script> self(this);
    linkListener_ = Services::Get().links().linkReceived.Connect([self](const std::string& link) {
        if (self) self->OnDynamicLink(link);
    });
}

void push_link_script::Start() {
    engine::Handle<push_link_script> self(this);
    auto& push = Services::Get().push();
    tokenListener_ = push.tokenReceived.Connect([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    messageListener_ = push.messageReceived.Connect([self](const engine::services::PushMessage& message) {
        if (self) self->OnMessageReceived(message);
    });
    auto& prefs = engine::store::Preferences::Main();
    // Only the key's presence counts: the stored 0 is enough to stop a second subscription on
    // later starts.
    if (!prefs.HasKey("Subscribed")) {
        push.SubscribeToTopic("/topics/common");
        prefs.SetInt("Subscribed", 0);
    }
}

void push_link_script::sent_tocken() { StartCoroutine(SentToken()); }

void push_link_script::OnTokenReceived(const std::string& token) { tokenString = token; }

// Waits without a time limit for an account id, then uploads the token held at that moment. With
// no token it ends quietly; one that arrives later is only stored until sent_tocken is called
// again.
engine::Routine push_link_script::SentToken() {
    while (!MainmenuManager::user_id) co_await engine::NextFrame{};
    if (!tokenString || tokenString->empty()) co_return;
    auto request = Web::FormWithLogin(WebURL::set_reg_tocken, {{"reg_token", *tokenString}});
    co_await request;
    if (request.failed()) WWWErrorHandler::InternetIssue(request.error());
}

void push_link_script::OnMessageReceived(const engine::services::PushMessage& message) {
    // The slot arrays have a fixed size, so a 51st entry would be written past their end; an
    // oversized message is dropped whole, not cut short.
    if (message.data.size() > kSlots) {
        engine::log::Warn("push message with {} data entries ignored (at most {})", message.data.size(), kSlots);
        return;
    }
    // Each message starts from empty slots, so a short one cannot act on an older one's keys.
    eKeyString.fill({});
    eDataString.fill({});
    for (size_t i = 0; i < message.data.size(); ++i) {
        eKeyString[i] = message.data[i].first;
        eDataString[i] = message.data[i].second;
    }
    for (size_t i = 0; i < kSlots; ++i) {
        // A key matches if it contains the word anywhere. When several match, the last value is
        // the one that stays.
        if (eKeyString[i].empty() || eKeyString[i].find("sceneToOpen") == std::string::npos) continue;
        SceneController::notification = eDataString[i];
        StartCoroutine(GoToNotificationFn());
    }
}

engine::Routine push_link_script::GoToNotificationFn() {
    co_await engine::WaitForSeconds{2};
    // Checked after the wait, because the menu can be destroyed during those two seconds.
    if (mmObj) mmObj->NotificationFn();
}

void push_link_script::OnDynamicLink(const std::string& link) {
    dynamicpromoCode = PromoCodeFromLink(link);
    if (dynamicpromoCode.empty()) {
        engine::log::Warn("dynamic link without a usable promo code ignored");
        return;
    }
    // A link that arrives while the check is still waiting for sign-in starts no second check; its
    // code replaces the earlier one and is the one sent.
    if (!callPromoCheck) StartCoroutine(CheckPromos());
}

engine::Routine push_link_script::CheckPromos() {
    callPromoCheck = true;
    while (!WebServices::login_status) co_await engine::NextFrame{};
    auto request = Web::FormWithLogin(WebURL::check_promo_code, {{"promoCode", dynamicpromoCode}});
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
        co_return;
    }
    Reply reply(request);
    // A missing hasReward also compares unequal to 1 and ends the check here.
    if (reply.resultValue() != "success" || reply.Int("hasReward") != 1) co_return;
    // Every member first: a reply cut short grants nothing.
    auto imageUrl = reply.Text("imageUrl");
    auto cash = reply.Int("cash");
    auto coupon = reply.Int("coupon");
    if (!imageUrl || !cash || !coupon) {
        engine::log::Warn("promo reply without its picture, cash or coupons; nothing granted");
        co_return;
    }
    // Runs as its own coroutine, so a slow or refused picture does not hold back the cash and
    // coupons.
    StartCoroutine(DownloadImage(*imageUrl));
    auto* menu = mmObj.get();
    // Zero or negative amounts are passed over, so a reply cannot lower a total. The totals are
    // class-level and grow even without a menu; only the label is then skipped.
    if (*cash > 0) {
        MainmenuManager::cash += *cash;
        if (menu && menu->shopCash) menu->shopCash->text = std::to_string(MainmenuManager::cash);
    }
    if (*coupon > 0) {
        MainmenuManager::coupen += *coupon;
        if (menu && menu->shopCoupon) menu->shopCoupon->text = std::to_string(MainmenuManager::coupen);
    }
}

// Takes the address by value: the caller's copy may be gone while this coroutine is still waiting,
// and a reference would dangle.
engine::Routine push_link_script::DownloadImage(std::string mediaUrl) {
    auto address = PictureAddress(mediaUrl);
    if (!address) {
        engine::log::Warn("promo picture address refused");
        co_return;
    }
    auto request = Web::Get(*address);
    co_await request;
    if (request.failed()) co_return;
    auto texture = engine::render::Texture::FromPng(request.bodyBytes(), "promo");
    // A picture that did not decode, or a menu that went away during the download, leaves the
    // display unchanged.
    if (!texture || !mmObj || !mmObj->promoImage) co_return;
    mmObj->promoImage->sprite = texture;
    mmObj->promoImage->gameObject()->SetActive(true);
}

// --- services_updation ------------------------------------------------------------------------

void services_updation::Start() {
    Services::Get().push().CheckDependencies([](engine::services::DependencyStatus status) {
        if (status != engine::services::DependencyStatus::Available)
            engine::log::Error("push messaging dependencies: {}", engine::services::ToString(status));
    });
}

// --- The menu's side: opening the panel a message named --------------------------------------

void MainmenuManager::NotificationFn() { StartCoroutine(SetNotificationPath()); }

engine::Routine MainmenuManager::SetNotificationPath() {
    while (!WebServices::login_status) co_await engine::NextFrame{};
    // Copied, because another message may replace the shared name during the wait further down.
    const std::string panel = SceneController::notification;
    if (panel.empty()) co_return;
    // These four are reached by way of the story panel: "GaragePanelOpen" runs StoryPanelSelect,
    // waits for the end of the frame, then calls ToGarage, whereas "InappPanelOpen" opens
    // directly. An unknown name opens nothing.
    const bool storyFirst = panel == "TournamentPanelOpen" || panel == "EventPanelOpen" ||
                            panel == "ChallengeSeriesOpen" || panel == "GaragePanelOpen";
    if (storyFirst) {
        StoryPanelSelect();
        co_await engine::EndOfFrame{};
    }
    if (panel == "TournamentPanelOpen") {
        TournamentPanelSelect();
    } else if (panel == "EventPanelOpen") {
        EventButtonPressed();
    } else if (panel == "ChallengeSeriesOpen") {
        ChallengePanelSelect();
    } else if (panel == "InappPanelOpen") {
        OpenInappPanel();
    } else if (panel == "GaragePanelOpen") {
        ToGarage();
    } else if (panel == "ZbrshopPanelOpen") {
        // A missing shop button skips only the click; the bike selection below still runs.
        if (auto* shop = engine::GameObject::Find("ShopButton"))
            if (auto* button = shop->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
        shopBikeSelected = 4;
        if (loderClass) loderClass->ShopBikeCase();
        ShowBike();
    }
}
