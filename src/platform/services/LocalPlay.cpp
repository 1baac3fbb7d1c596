/*
 * Checks the command line values first and only then hands them to the local services, so a bad
 * value leaves every service untouched. Each service is cast to its local class; if another one is
 * installed, its events are logged as ignored and the call still succeeds.
 */
#include "services/LocalPlay.h"

#include "core/Log.h"
#include "services/LocalPushMessaging.h"
#include "services/LocalStore.h"
#include "services/Services.h"

namespace engine::services {

std::string ApplyLocalPlayEvents(const LocalPlayEvents& events) {
    PushMessage message;
    for (const auto& pair : events.push) {
        size_t eq = pair.find('=');
        // The first "=" splits the pair: "a=b=c" gives key a and value b=c, "a=" gives an empty
        // value, and "=b" is refused.
        if (eq == std::string::npos || eq == 0) return "--push needs key=value, got '" + pair + "'";
        message.data.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    // An empty value is read as "ok" just to pass the check; the store's outcome is left alone
    // below in that case.
    auto outcome = ParsePurchaseOutcome(events.purchase.empty() ? "ok" : events.purchase);
    if (!outcome)
        return "--purchase takes ok, fail, cancel, redeliver or pending, got '" + events.purchase + "'";

    auto& hub = Services::Get();
    if (!message.data.empty()) {
        if (auto* push = dynamic_cast<LocalPushMessaging*>(&hub.push())) push->Deliver(std::move(message));
        else log::Warn("--push ignored: push messaging is not the local one");
    }
    for (const auto& url : events.links) {
        if (auto* links = dynamic_cast<LocalDynamicLinks*>(&hub.links())) links->Deliver(url);
        else log::Warn("--link ignored: dynamic links are not the local ones");
    }
    if (!events.purchase.empty()) {
        if (auto* store = dynamic_cast<LocalStore*>(&hub.store())) store->outcome = *outcome;
        else log::Warn("--purchase ignored: the store is not the local one");
    }
    return {};
}

}  // namespace engine::services
