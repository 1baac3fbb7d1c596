/*
 * Hands out the phone services and gives each existing one the frame's real time. Every accessor
 * reads the same slot that Set writes, so whatever sits there, local or double, is what both the
 * game and BeginFrame use.
 */
#include "services/Services.h"

#include "core/Time.h"
#include "services/LocalAds.h"
#include "services/LocalAnalytics.h"
#include "services/LocalGamesService.h"
#include "services/LocalMoviePlayer.h"
#include "services/LocalPushMessaging.h"
#include "services/LocalStore.h"

namespace engine::services {

namespace {
// The slot's own pointer type decides the return type, so callers see the interface and not Local.
// A filled slot is left as it is.
template <class Local, class Slot>
auto& Ensure(Slot& slot) {
    if (!slot) slot = std::make_unique<Local>();
    return *slot;
}
}  // namespace

Services& Services::Get() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<Services>()) return *s;
    return *eng.AddSystem<Services>();
}

Analytics& Services::analytics() { return Ensure<LocalAnalytics>(analytics_); }
PushMessaging& Services::push() { return Ensure<LocalPushMessaging>(push_); }
DynamicLinks& Services::links() { return Ensure<LocalDynamicLinks>(links_); }
GamesService& Services::games() { return Ensure<LocalGamesService>(games_); }
Ads& Services::ads() { return Ensure<LocalAds>(ads_); }
Store& Services::store() { return Ensure<LocalStore>(store_); }
MoviePlayer& Services::movies() { return Ensure<LocalMoviePlayer>(movies_); }

void Services::BeginFrame() {
    // The pointers are collected before the first Tick, so replacing a service through Set from
    // inside a Tick would leave a destroyed object in this list.
    const double dt = Time::unscaledDeltaTime();
    // Only the services in use; a tick may create none.
    for (Service* s : {static_cast<Service*>(analytics_.get()), static_cast<Service*>(push_.get()),
                       static_cast<Service*>(links_.get()), static_cast<Service*>(games_.get()),
                       static_cast<Service*>(ads_.get()), static_cast<Service*>(store_.get()),
                       static_cast<Service*>(movies_.get())})
        if (s) s->Tick(dt);
}

}  // namespace engine::services
