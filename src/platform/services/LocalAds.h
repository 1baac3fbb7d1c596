#pragma once
// Local ads. A load fills after a moment (at once when headless) unless the device is offline
// or the unit id is empty; showing puts up an overlay for a few seconds of real time (none when
// headless), then reports the reward (rewarded ads) and closed. The window draws the overlay
// from showing().
#include <optional>
#include <vector>

#include "services/Ads.h"

namespace engine::services {

struct AdOverlay {
    AdKind kind;
    std::string unitId;
    double secondsLeft;
};

class LocalAds : public Ads {
public:
    LocalAds();

    void Initialize(std::function<void()> done) override;
    void Load(AdKind kind, const std::string& unitId, AdLoaded done) override;
    bool CanShow(const AdPtr& ad) const override;
    void Show(const AdPtr& ad, std::function<void()> onEarnedReward = {}) override;
    void Destroy(const AdPtr& ad) override;
    void Tick(double realDt) override;

    std::optional<AdOverlay> showing() const;

    double loadSeconds = 0.5;
    double showSeconds = 3.0;

private:
    struct PendingLoad {
        AdKind kind;
        std::string unitId;
        AdLoaded done;
        double wait;
    };
    std::vector<std::function<void()>> initDone_;
    std::vector<PendingLoad> loads_;
    std::vector<std::pair<AdPtr, std::string>> failedToOpen_;
    AdPtr current_;
    std::function<void()> reward_;
    double showLeft_ = 0;
    int filled_ = 0;
};

}  // namespace engine::services
