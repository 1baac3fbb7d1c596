/*
 * Replaces the phone services with in-memory doubles that a test drives by hand. Requests are
 * recorded in public fields, and their callbacks wait in private queues. Initialise, dependency,
 * sign-in and score callbacks run in Tick, while ad loads, shows, purchases, messages, links and
 * movies move on when the test calls the matching method, which runs callbacks or Signal listeners
 * before it returns. A queue entry is taken out before its callback runs, so a callback may make a
 * new request.
 */
#pragma once
// Scriptable doubles of the phone services for tests: each records what the game asked of it
// and lets the test decide what happens and when. Results the real services deliver later
// are held until the test releases them (or, where noted, until the next frame).
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/GamesService.h"
#include "services/MoviePlayer.h"
#include "services/PushMessaging.h"
#include "services/Store.h"

namespace engine::services::fakes {

class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override {
        events.push_back({name, params});
    }
    std::vector<Event> events;
};

class FakeAds : public Ads {
public:
    // Every call, as "initialize", "load rewarded UNIT", "show UNIT", "destroy UNIT".
    std::vector<std::string> calls;
    bool showable = true;  // what CanShow answers for a loaded ad

    void Initialize(std::function<void()> done) override {
        calls.push_back("initialize");
        initDone_.push_back(std::move(done));
    }
    void Load(AdKind kind, const std::string& unitId, AdLoaded done) override {
        calls.push_back(std::string("load ") + (kind == AdKind::Rewarded ? "rewarded " : "interstitial ") + unitId);
        loads_.push_back({kind, unitId, std::move(done)});
    }
    // A null ad, or one that is showing, shown or destroyed, is refused even when showable is
    // true.
    bool CanShow(const AdPtr& ad) const override { return showable && ad && ad->state() == Ad::State::Loaded; }
    // Does not ask CanShow, so a test sees the call even when the game skipped that check; a null
    // ad is recorded as "(none)" and goes no further. There is one place on screen: the ad and its
    // reward callback stay there until FinishShow or FailShow takes the ad.
    void Show(const AdPtr& ad, std::function<void()> onEarnedReward = {}) override {
        calls.push_back("show " + (ad ? ad->unitId() : std::string("(none)")));
        if (!ad) return;
        ad->SetState(Ad::State::Showing);
        shown_ = ad;
        reward_ = std::move(onEarnedReward);
    }
    void Destroy(const AdPtr& ad) override {
        calls.push_back("destroy " + (ad ? ad->unitId() : std::string("(none)")));
        if (ad) ad->SetState(Ad::State::Destroyed);
    }
    // Initialise completions arrive at the next frame.
    void Tick(double) override {
        // The moved-from vector has no guaranteed contents, so it is cleared before the callbacks
        // run. An Initialize made inside a callback then lands in an empty queue and is answered
        // one frame later.
        auto done = std::move(initDone_);
        initDone_.clear();
        for (auto& d : done)
            if (d) d();
    }

    size_t pendingLoads() const { return loads_.size(); }
    // Answers the oldest pending load: filled, or failed with the error.
    void FillLoad() { Answer(true, ""); }
    void FailLoad(const std::string& error = "no fill") { Answer(false, error); }
    // Ends the ad on screen: the reward (rewarded ads, when earned), then closed.
    void FinishShow(bool earned = true) {
        // Emptying shown_ before the callbacks lets onClosed show the next ad without this call
        // wiping it afterwards. The state is already Shown when the reward runs, and the reward
        // comes before the close. With earned false, or for an interstitial, only onClosed runs.
        AdPtr ad = std::exchange(shown_, nullptr);
        if (!ad) return;
        ad->SetState(Ad::State::Shown);
        if (earned && ad->kind() == AdKind::Rewarded && reward_) reward_();
        if (ad->onClosed) ad->onClosed();
    }
    // Neither the reward nor onClosed runs on this path. Without an ad on screen it does nothing.
    void FailShow(const std::string& error) {
        AdPtr ad = std::exchange(shown_, nullptr);
        if (ad && ad->onFailedToOpen) ad->onFailedToOpen(error);
    }

private:
    struct PendingLoad {
        AdKind kind;
        std::string unitId;
        AdLoaded done;
    };
    // Answers go out in request order: after loads of A and B, FillLoad followed by FailLoad fills
    // A and fails B. The entry leaves the queue first, so a callback that retries its load joins
    // the back. A load without a callback still uses up one answer.
    void Answer(bool fill, const std::string& error) {
        if (loads_.empty()) return;
        PendingLoad l = std::move(loads_.front());
        loads_.pop_front();
        if (!l.done) return;
        if (fill) l.done(std::make_shared<Ad>(l.kind, l.unitId, "fake fill"), "");
        else l.done(nullptr, error);
    }
    std::vector<std::function<void()>> initDone_;
    std::deque<PendingLoad> loads_;
    AdPtr shown_;
    std::function<void()> reward_;
};

class FakeStore : public Store {
public:
    // Filled by the test. Find returns pointers into this vector, so adding or removing products
    // can invalidate a pointer the game still holds.
    std::vector<Product> catalogue;
    std::vector<std::string> purchaseCalls;
    std::vector<std::string> confirmed;  // transaction ids, in the order confirmed
    bool initSucceeds = true;

    void Initialize(std::function<void(bool, const std::string&)> done) override { initDone_.push_back(std::move(done)); }
    bool initialized() const override { return initialized_; }
    const std::vector<Product>& products() const override { return catalogue; }
    const Product* Find(const std::string& id) const override {
        for (auto& p : catalogue)
            if (p.id == id) return &p;
        return nullptr;
    }
    void Confirm(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    // The call is recorded even when it is refused. True only means accepted: no result follows
    // until the test calls Complete or Fail.
    bool Purchase(const std::string& id) override {
        purchaseCalls.push_back(id);
        const Product* p = Find(id);
        return p && p->availableToPurchase;
    }
    void Tick(double) override {
        auto done = std::move(initDone_);
        initDone_.clear();
        for (auto& d : done) {
            // Set before the callback, so the game already sees the new state from inside it.
            // initSucceeds is read here and not in Initialize, so a test can still change it in
            // between; a later failed attempt turns initialized() back to false.
            initialized_ = initSucceeds;
            if (d) d(initSucceeds, initSucceeds ? "" : "store unavailable");
        }
    }
    // Delivers a result now.
    void Complete(const std::string& id) { Deliver(id, true, PurchaseFailure::None); }
    // Delivers a completion with this transaction id (a store delivering a purchase again).
    void Complete(const std::string& id, const std::string& transactionId) {
        Deliver(id, true, PurchaseFailure::None, transactionId);
    }
    void Fail(const std::string& id, PurchaseFailure why) { Deliver(id, false, why); }

private:
    // Needs no earlier Purchase, so a test can deliver results the game never asked for. An id
    // outside the catalogue gives a product with only its id filled in. The counter moves only
    // when an id is generated: Complete("a"), Complete("a", "fake-1"), Complete("b") deliver
    // fake-1, fake-1 and fake-2. Failures carry no transaction id.
    void Deliver(const std::string& id, bool ok, PurchaseFailure why, std::string transactionId = {}) {
        PurchaseResult r;
        if (const Product* p = Find(id)) r.product = *p;
        else r.product.id = id;
        r.completed = ok;
        r.failure = why;
        if (ok) r.transactionId = transactionId.empty() ? "fake-" + std::to_string(++transactions_) : transactionId;
        purchases.Emit(r);
    }
    std::vector<std::function<void(bool, const std::string&)>> initDone_;
    bool initialized_ = false;
    int transactions_ = 0;
};

class FakePushMessaging : public PushMessaging {
public:
    std::vector<std::string> topics;
    DependencyStatus dependencies = DependencyStatus::Available;

    void SubscribeToTopic(const std::string& topic) override { topics.push_back(topic); }
    // The answer is the value `dependencies` holds when Tick runs, not the one at the time of this
    // call.
    void CheckDependencies(std::function<void(DependencyStatus)> done) override { checks_.push_back(std::move(done)); }
    // Dependency answers arrive at the next frame.
    void Tick(double) override {
        auto checks = std::move(checks_);
        checks_.clear();
        for (auto& c : checks)
            if (c) c(dependencies);
    }
    void DeliverToken(const std::string& token) { tokenReceived.Emit(token); }
    void DeliverMessage(const PushMessage& m) { messageReceived.Emit(m); }

private:
    std::vector<std::function<void(DependencyStatus)>> checks_;
};

class FakeDynamicLinks : public DynamicLinks {
public:
    void Deliver(const std::string& url) { linkReceived.Emit(url); }
};

class FakeGamesService : public GamesService {
public:
    bool signInSucceeds = true;
    std::string userId = "fake-user";
    int authenticateCalls = 0;
    std::vector<std::pair<std::string, int64_t>> reported;  // leaderboard id, score
    std::vector<std::string> shownLeaderboards;

    void Authenticate(std::function<void(bool)> done) override {
        ++authenticateCalls;
        // The outcome is read when this runs in Tick, and the signed-in state changes before the
        // callback hears of it. A failed attempt also ends an earlier sign-in. Capturing this is
        // fine because the queue belongs to the same object.
        due_.push_back([this, done = std::move(done)] {
            signedIn_ = signInSucceeds;
            if (done) done(signInSucceeds);
        });
    }
    bool authenticated() const override { return signedIn_; }
    std::string localUserId() const override { return signedIn_ ? userId : std::string(); }
    void ReportScore(const std::string& id, int64_t score, std::function<void(bool)> done) override {
        // Decided at the time of the call, unlike sign-in. Authenticate followed by ReportScore in
        // the same frame therefore answers true and then false, and the score is not recorded.
        bool ok = signedIn_;
        if (ok) reported.emplace_back(id, score);
        due_.push_back([done = std::move(done), ok] {
            if (done) done(ok);
        });
    }
    // Opens at once, signed in or not, and stays until CloseLeaderboard; another call replaces the
    // view.
    void ShowLeaderboard(const std::string& id) override {
        shownLeaderboards.push_back(id);
        showing_ = LeaderboardView{id, {}};
    }
    std::optional<LeaderboardView> showing() const override { return showing_; }
    void CloseLeaderboard() override { showing_.reset(); }
    // Completions arrive at the next frame.
    void Tick(double) override {
        auto due = std::move(due_);
        due_.clear();
        for (auto& f : due) f();
    }

private:
    bool signedIn_ = false;
    std::vector<std::function<void()>> due_;
    std::optional<LeaderboardView> showing_;
};

class FakeMoviePlayer : public MoviePlayer {
public:
    std::vector<std::string> played;

    MoviePlayback Play(const std::string& name, MovieOptions options = {}) override {
        // The old movie ends completely, with its handle done and its finished event sent, before
        // the new one is recorded.
        if (card_) Finish();
        played.push_back(name);
        card_ = MovieCard{name, 0, 0, options.touchEnds};
        // Each Play gets its own flag, shared with the returned handle. Reusing one flag would
        // make the handle of an ended movie look unfinished again.
        done_ = std::make_shared<bool>(false);
        return MoviePlayback(done_);
    }
    void Touch() override {
        if (card_ && card_->touchEnds) Finish();
    }
    std::optional<MovieCard> showing() const override { return card_; }
    // Ends the movie on screen.
    void Finish() {
        if (!card_) return;
        // The name is copied because the card is cleared before the event goes out. Listeners then
        // find showing() empty and the handle done, and may start the next movie. done_ is set
        // whenever card_ is, since Play fills both.
        std::string name = card_->name;
        card_.reset();
        *done_ = true;
        finished.Emit(name);
    }

private:
    std::optional<MovieCard> card_;
    std::shared_ptr<bool> done_;
};

}  // namespace engine::services::fakes
