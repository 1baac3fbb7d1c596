#pragma once
// Advertisements: initialise, load a rewarded or interstitial ad for an ad unit, ask whether a
// loaded ad can be shown, show it, destroy it. Loads answer in a later frame through their
// callback; a shown ad reports the earned reward (rewarded ads) and then closed, or failed to
// open, through the ad's own handlers.
#include <functional>
#include <memory>
#include <string>

#include "services/Service.h"

namespace engine::services {

enum class AdKind { Rewarded, Interstitial };

class Ad {
public:
    enum class State { Loaded, Showing, Shown, Destroyed };

    Ad(AdKind kind, std::string unitId, std::string response)
        : kind_(kind), unitId_(std::move(unitId)), response_(std::move(response)) {}

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    // What the ad network said when it filled the request.
    const std::string& response() const { return response_; }
    State state() const { return state_; }

    // Set by the game before Show.
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;

    // For the ad services.
    void SetState(State s) { state_ = s; }

private:
    AdKind kind_;
    std::string unitId_;
    std::string response_;
    State state_ = State::Loaded;
};

using AdPtr = std::shared_ptr<Ad>;
// A filled ad and an empty error, or no ad and the error.
using AdLoaded = std::function<void(AdPtr ad, const std::string& error)>;

class Ads : public Service {
public:
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdKind kind, const std::string& unitId, AdLoaded done) = 0;
    virtual bool CanShow(const AdPtr& ad) const = 0;
    // An ad that cannot be shown reports failed to open instead.
    virtual void Show(const AdPtr& ad, std::function<void()> onEarnedReward = {}) = 0;
    virtual void Destroy(const AdPtr& ad) = 0;
};

}  // namespace engine::services
