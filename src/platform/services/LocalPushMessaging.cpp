/*
 * Holds dependency checks, push messages and links in queues and hands them out from Tick. The
 * push Tick answers checks first, then gives out the token, then messages, so a listener added by
 * a check callback can be served in the same frame.
 */
#include "services/LocalPushMessaging.h"

#include <algorithm>

#include "core/Log.h"
#include "device/Device.h"

namespace engine::services {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::Missing: return "missing";
        case DependencyStatus::UpdateRequired: return "update required";
    }
    return "unknown";
}

std::string LocalPushMessaging::token() const { return "local-push-" + device::Device::InstallId(); }

void LocalPushMessaging::SubscribeToTopic(const std::string& topic) {
    if (std::find(topics_.begin(), topics_.end(), topic) == topics_.end()) topics_.push_back(topic);
    log::Info("push: subscribed to {}", topic);
}

void LocalPushMessaging::CheckDependencies(std::function<void(DependencyStatus)> done) {
    checks_.push_back(std::move(done));
}

void LocalPushMessaging::Tick(double) {
    auto checks = std::move(checks_);
    checks_.clear();
    for (auto& done : checks)
        if (done) done(DependencyStatus::Available);

    if (tokenReceived.lastId() > tokenToldUpTo_) {
        // The id is read before the emit, so a listener that registers during it is not marked as
        // having the token. With 2 told and 3 the last id, only listener 3 is due.
        int upTo = tokenReceived.lastId();
        tokenReceived.EmitSince(tokenToldUpTo_, token());
        tokenToldUpTo_ = upTo;
    }
    // Messages wait for a listener, as a launch by a notification waits for the menu.
    while (!pending_.empty() && !messageReceived.empty()) {
        PushMessage m = std::move(pending_.front());
        pending_.pop_front();
        log::Info("push: message with {} data entries", m.data.size());
        messageReceived.Emit(m);
    }
}

void LocalDynamicLinks::Tick(double) {
    // A link is popped before it is emitted, so a listener may call Deliver; the new link goes out
    // in this same loop.
    while (!pending_.empty() && !linkReceived.empty()) {
        std::string url = std::move(pending_.front());
        pending_.pop_front();
        log::Info("dynamic link: {}", url);
        linkReceived.Emit(url);
    }
}

}  // namespace engine::services
