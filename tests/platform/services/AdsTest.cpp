/*
 * Exercises the ads service through its callbacks: an ad is loaded, handed over, shown and closed,
 * with answers arriving on a later step and not inside the call. Most tests note the callbacks in
 * a list or in flags, step the engine and compare, so the order of events is checked along with
 * the events. The window timing is tested on a separate instance ticked by hand, and the last test
 * puts a double into the hub whose answers the test triggers itself.
 */
#include "platform/services/ServicesFixture.h"
#include "services/LocalAds.h"
#include "services/fakes/FakeServices.h"

using namespace engine;
using namespace engine::services;

namespace {

using AdsTest = ServicesTest;

TEST_F(AdsTest, RewardedAdLoadsShowsRewardsAndCloses) {
    Ads& ads = hub().ads();
    std::vector<std::string> trail;
    AdPtr held;
    ads.Initialize([&] { trail.push_back("initialised"); });
    ads.Load(AdKind::Rewarded, "local-rewarded", [&](AdPtr ad, const std::string& error) {
        trail.push_back(ad ? "loaded" : "load failed: " + error);
        held = ad;
    });
    EXPECT_TRUE(trail.empty()) << "answers come in a later frame";
    Step();
    ASSERT_EQ(trail, (std::vector<std::string>{"initialised", "loaded"}));
    ASSERT_TRUE(ads.CanShow(held));
    EXPECT_EQ(held->unitId(), "local-rewarded");

    // Set before Show, so that the handler is in place when the ad closes.
    held->onClosed = [&] { trail.push_back("closed"); };
    ads.Show(held, [&] { trail.push_back("earned"); });
    EXPECT_FALSE(ads.CanShow(held)) << "on screen";
    Step();
    EXPECT_EQ(trail, (std::vector<std::string>{"initialised", "loaded", "earned", "closed"}));
    EXPECT_FALSE(ads.CanShow(held)) << "an ad shows once";

    held->onFailedToOpen = [&](const std::string& e) { trail.push_back("failed to open: " + e); };
    // Showing a used ad again does not throw; the refusal arrives through onFailedToOpen.
    ads.Show(held);
    Step();
    EXPECT_EQ(trail.back(), "failed to open: the ad was already shown");
}

TEST_F(AdsTest, InterstitialShownFromItsLoadCallbackClosesNextFrame) {
    Ads& ads = hub().ads();
    std::vector<std::string> trail;
    ads.Load(AdKind::Interstitial, "local-interstitial", [&](AdPtr ad, const std::string&) {
        ASSERT_TRUE(ad);
        ad->onClosed = [&] { trail.push_back("closed"); };
        ads.Show(ad, [&] { trail.push_back("earned"); });
        // Show only starts the ad, so this entry comes before "closed", which follows one step
        // later.
        trail.push_back("shown");
    });
    Step();
    EXPECT_EQ(trail, std::vector<std::string>{"shown"});
    Step();
    EXPECT_EQ(trail, (std::vector<std::string>{"shown", "closed"})) << "no reward for an interstitial";
}

TEST_F(AdsTest, LoadsFailOfflineOrWithoutAnAdUnit) {
    Ads& ads = hub().ads();
    std::vector<std::string> errors;
    auto record = [&](AdPtr ad, const std::string& error) { errors.push_back(ad ? "filled" : error); };
    device::Device::SetInternetReachable(false);
    ads.Load(AdKind::Rewarded, "local-rewarded", record);
    Step();
    // Reachability is a global switch and has to be back on before the next loads, or the empty
    // unit id would not be the reason for the failure.
    device::Device::SetInternetReachable(true);
    ads.Load(AdKind::Rewarded, "", record);
    ads.Load(AdKind::Rewarded, "local-rewarded", record);
    Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"no internet connection", "no ad unit id", "filled"}));
}

TEST_F(AdsTest, DestroyedAdCannotShowAndLeavesTheScreen) {
    Ads& ads = hub().ads();
    AdPtr held;
    ads.Load(AdKind::Rewarded, "u", [&](AdPtr ad, const std::string&) { held = ad; });
    Step();
    ASSERT_TRUE(held);
    bool closed = false, earned = false;
    held->onClosed = [&] { closed = true; };
    ads.Show(held, [&] { earned = true; });
    ads.Destroy(held);
    EXPECT_FALSE(ads.CanShow(held));
    // One step is enough to reward and close an ad in the first test, so after two nothing more is
    // on its way.
    Step(2);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(earned);
}

TEST_F(AdsTest, InTheWindowTheOverlayStaysForItsTime) {
    Application::isHeadless = false;
    LocalAds ads;  // window timings
    ads.loadSeconds = 0.5;
    ads.showSeconds = 1.0;
    AdPtr held;
    ads.Load(AdKind::Rewarded, "u", [&](AdPtr ad, const std::string&) { held = ad; });
    int frames = 0;
    // The limit of 100 keeps a load that never answers from hanging the test. Loading takes 0.5 s,
    // so five ticks of 0.1 are expected.
    while (!held && frames < 100) {
        ads.Tick(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    bool closed = false;
    held->onClosed = [&] { closed = true; };
    ads.Show(held);
    // Nine ticks make 0.9 s, still short of the 1.0 s on screen.
    for (int i = 0; i < 9; ++i) {
        ads.Tick(0.1);
        ASSERT_TRUE(ads.showing()) << "frame " << i;
    }
    EXPECT_EQ(ads.showing()->unitId, "u");
    // Goes to 1.05 s, clearly past the end, because ten times 0.1 need not add up to exactly 1.0
    // in floating point.
    ads.Tick(0.15);
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(closed);
}

TEST_F(AdsTest, ADoubleInTheHubScriptsLoadFailures) {
    hub().Set(std::make_unique<fakes::FakeAds>());
    // Fetched after Set, which changes the service behind the hub. The cast to a reference throws
    // if that is not the double.
    auto& fake = dynamic_cast<fakes::FakeAds&>(hub().ads());
    std::vector<std::string> trail;
    auto record = [&](AdPtr ad, const std::string& e) { trail.push_back(ad ? "filled" : "failed: " + e); };
    hub().ads().Load(AdKind::Rewarded, "unit-a", record);
    hub().ads().Load(AdKind::Rewarded, "unit-a", record);
    Step(10);
    EXPECT_TRUE(trail.empty()) << "the test decides when";
    // Each call answers one waiting load.
    fake.FailLoad("no fill");
    fake.FillLoad();
    EXPECT_EQ(trail, (std::vector<std::string>{"failed: no fill", "filled"}));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"load rewarded unit-a", "load rewarded unit-a"}));

    // The reset replaces the double, so fake must not be used from here on.
    Engine::Reset();
    EXPECT_TRUE(dynamic_cast<LocalAds*>(&hub().ads())) << "a reset brings back the stand-in";
}

}  // namespace
