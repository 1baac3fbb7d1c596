#pragma once
// Push messaging: a registration token for this device, messages whose data is key/value
// texts in the sender's order, and topic subscription.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/Service.h"
#include "services/Signal.h"

namespace engine::services {

struct PushMessage {
    std::vector<std::pair<std::string, std::string>> data;
};

enum class DependencyStatus { Available, Missing, UpdateRequired };
const char* ToString(DependencyStatus status);

class PushMessaging : public Service {
public:
    // Each listener hears the token once it is known, also when it connects later.
    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;

    virtual void SubscribeToTopic(const std::string& topic) = 0;
    // Checks that the client can run; the answer comes in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};

class DynamicLinks : public Service {
public:
    // The link's address as received.
    Signal<const std::string&> linkReceived;
};

}  // namespace engine::services
