#pragma once
// The phone services, found in one place. Each is created as its local stand-in on first use;
// tests put a double in first (Services::Get().Set(std::make_unique<FakeAds>())). The hub is an
// engine system: it ticks every service at the start of each frame, and Engine::Reset drops it
// with every service in it, so each test starts from fresh ones.
#include <memory>

#include "core/Engine.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/GamesService.h"
#include "services/MoviePlayer.h"
#include "services/PushMessaging.h"
#include "services/Store.h"

namespace engine::services {

class Services : public System {
public:
    // Call outside a system's own BeginFrame/EndFrame (as for HttpClient::Instance).
    static Services& Get();

    Analytics& analytics();
    PushMessaging& push();
    DynamicLinks& links();
    GamesService& games();
    Ads& ads();
    Store& store();
    MoviePlayer& movies();

    void Set(std::unique_ptr<Analytics> s) { analytics_ = std::move(s); }
    void Set(std::unique_ptr<PushMessaging> s) { push_ = std::move(s); }
    void Set(std::unique_ptr<DynamicLinks> s) { links_ = std::move(s); }
    void Set(std::unique_ptr<GamesService> s) { games_ = std::move(s); }
    void Set(std::unique_ptr<Ads> s) { ads_ = std::move(s); }
    void Set(std::unique_ptr<Store> s) { store_ = std::move(s); }
    void Set(std::unique_ptr<MoviePlayer> s) { movies_ = std::move(s); }

    void BeginFrame() override;

private:
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<PushMessaging> push_;
    std::unique_ptr<DynamicLinks> links_;
    std::unique_ptr<GamesService> games_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<MoviePlayer> movies_;
};

}  // namespace engine::services
