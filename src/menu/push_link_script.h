#pragma once
// What reaches the main menu from outside: the push client's registration token (uploaded once
// signed in), push messages naming a menu panel to open, and dynamic links carrying a promo code
// that the game server redeems for cash and coupons.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "menu/Singleton.h"
#include "services/PushMessaging.h"

class MainmenuManager;

// Holds the panel a push message named, across scene loads.
class SceneController : public PersistentSingleton<SceneController> {
public:
    static inline std::string notification;  // never cleared: the last panel named
    bool isOnAndroid = false;
    static void ResetClassState() { notification.clear(); }

protected:
    void InstanceAwake() override;
};

class push_link_script : public engine::Component {
public:
    static constexpr size_t kSlots = 50;
    engine::Handle<MainmenuManager> mmObj;
    std::optional<std::string> tokenString;
    std::string dynamicpromoCode;
    bool callPromoCheck = false;
    std::array<std::string, kSlots> eKeyString, eDataString;

    // The promo code of a link: its last path segment (query and fragment left out, a trailing
    // "/" ignored), when it is 1..32 letters, digits, "-" or "_"; otherwise empty.
    static std::string PromoCodeFromLink(std::string_view link);

    void Awake() override;
    void Start() override;

    // Uploads the token once signed in; called after every accepted sign-in or registration.
    void sent_tocken();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::services::PushMessage& message);
    void OnDynamicLink(const std::string& link);

    engine::Routine SentToken();
    engine::Routine GoToNotificationFn();
    engine::Routine CheckPromos();
    engine::Routine DownloadImage(std::string mediaUrl);

    ENGINE_METHODS(push_link_script, ENGINE_METHOD(sent_tocken), ENGINE_METHOD(SentToken),
                   ENGINE_METHOD(CheckPromos))

private:
    // Kept as fields so the listeners go when the component does.
    engine::services::Connection tokenListener_, messageListener_, linkListener_;
};

// Checks the push client's dependencies when its object starts; only a problem is logged.
class services_updation : public engine::Component {
public:
    void Start() override;
};

// The pause and notification hooks of the scene's notification object; neither does anything.
class notify : public engine::Component {
public:
    void notification() {}
};
