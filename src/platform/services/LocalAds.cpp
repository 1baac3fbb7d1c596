/*
 * Queues ad requests and answers them from Tick, so no callback runs inside the call that asked
 * for it. Tick works in a fixed order: initialise callbacks, the ad on screen, refused shows, then
 * loads whose wait has run out. An ad goes from Loaded to Showing to Shown, or to Destroyed, and
 * current_ holds the single ad on screen.
 */
#include "services/LocalAds.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "device/Device.h"

namespace engine::services {

namespace {
const char* Name(AdKind k) { return k == AdKind::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

LocalAds::LocalAds() {
    if (Application::isHeadless) loadSeconds = showSeconds = 0;
}

void LocalAds::Initialize(std::function<void()> done) { initDone_.push_back(std::move(done)); }

void LocalAds::Load(AdKind kind, const std::string& unitId, AdLoaded done) {
    loads_.push_back({kind, unitId, std::move(done), loadSeconds});
}

bool LocalAds::CanShow(const AdPtr& ad) const { return ad && ad->state() == Ad::State::Loaded; }

void LocalAds::Show(const AdPtr& ad, std::function<void()> onEarnedReward) {
    if (!ad) return;
    std::string why;
    // The ad's own state is tested before current_, so showing the ad that is already on screen
    // reports "already shown" and not "another ad".
    if (!CanShow(ad)) why = ad->state() == Ad::State::Destroyed ? "the ad was destroyed" : "the ad was already shown";
    else if (current_) why = "another ad is on screen";
    if (!why.empty()) {
        failedToOpen_.emplace_back(ad, why);
        return;
    }
    log::Info("ads: showing {} ad for {}", Name(ad->kind()), ad->unitId());
    ad->SetState(Ad::State::Showing);
    current_ = ad;
    reward_ = std::move(onEarnedReward);
    showLeft_ = showSeconds;
}

void LocalAds::Destroy(const AdPtr& ad) {
    if (!ad) return;
    ad->SetState(Ad::State::Destroyed);
    // With current_ emptied, Tick has no ad to finish, so an ad destroyed on screen gives neither
    // its reward nor onClosed.
    if (current_ == ad) {
        current_.reset();
        reward_ = nullptr;
    }
}

std::optional<AdOverlay> LocalAds::showing() const {
    if (!current_) return std::nullopt;
    return AdOverlay{current_->kind(), current_->unitId(), showLeft_ > 0 ? showLeft_ : 0};
}

void LocalAds::Tick(double realDt) {
    // The queue is moved out before it is walked, so a callback may call Initialize again; that
    // request waits for the next Tick.
    auto inits = std::move(initDone_);
    initDone_.clear();
    for (auto& done : inits)
        if (done) done();

    // The ad on screen first: an ad shown from a load callback below starts next frame.
    if (current_) {
        showLeft_ -= realDt;
        // The tolerance absorbs rounding: 3.0 s counted down in steps of 0.1 can leave a tiny
        // remainder instead of 0.
        if (showLeft_ <= 1e-9) {
            AdPtr ad = std::move(current_);
            // current_ and reward_ are emptied before the handlers run, so a handler can show the
            // next ad at once.
            current_.reset();
            auto reward = std::move(reward_);
            reward_ = nullptr;
            ad->SetState(Ad::State::Shown);
            if (ad->kind() == AdKind::Rewarded && reward) reward();
            if (ad->onClosed) ad->onClosed();
        }
    }

    auto failed = std::move(failedToOpen_);
    failedToOpen_.clear();
    for (auto& [ad, why] : failed) {
        log::Info("ads: {} ad cannot open: {}", Name(ad->kind()), why);
        if (ad->onFailedToOpen) ad->onFailedToOpen(why);
    }

    // Finished loads leave loads_ before any callback runs, because a callback that calls Load
    // would otherwise grow the vector under the iterator.
    std::vector<PendingLoad> ready;
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->wait -= realDt;
        if (it->wait <= 1e-9) {
            ready.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& load : ready) {
        std::string error;
        // Connectivity is tested when the wait ends, not when Load was called.
        if (!device::Device::InternetReachable()) error = "no internet connection";
        else if (load.unitId.empty()) error = "no ad unit id";
        if (!error.empty()) {
            if (load.done) load.done(nullptr, error);
            continue;
        }
        auto ad = std::make_shared<Ad>(load.kind, load.unitId,
                                       "local " + std::string(Name(load.kind)) + " ad #" + std::to_string(++filled_));
        if (load.done) load.done(ad, "");
    }
}

}  // namespace engine::services
