#pragma once
// Local push messaging and dynamic links. The token is made from the install id. Messages and
// links come from the command line (--push, --link) or from tests through Deliver; each waits
// until someone listens (the main menu), then arrives at the start of the next frame.
#include <deque>
#include <string>
#include <vector>

#include "services/PushMessaging.h"

namespace engine::services {

class LocalPushMessaging : public PushMessaging {
public:
    void SubscribeToTopic(const std::string& topic) override;
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Tick(double realDt) override;

    void Deliver(PushMessage message) { pending_.push_back(std::move(message)); }
    const std::vector<std::string>& topics() const { return topics_; }
    std::string token() const;

private:
    std::deque<PushMessage> pending_;
    std::vector<std::function<void(DependencyStatus)>> checks_;
    std::vector<std::string> topics_;
    int tokenToldUpTo_ = 0;  // listeners up to this id have the token
};

class LocalDynamicLinks : public DynamicLinks {
public:
    void Tick(double realDt) override;
    void Deliver(std::string url) { pending_.push_back(std::move(url)); }

private:
    std::deque<std::string> pending_;
};

}  // namespace engine::services
