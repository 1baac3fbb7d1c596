/*
 * Holds the game at time scale 0 while a rewarded advertisement loads and shows, then pays the
 * reward from the show callback. Each way out handled here, be it no advertisement, a failed
 * opening, closing or the reward, sets the scale back to 1.
 */
#include "InApp/RewardAdUnit.h"

#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "device/Settings.h"
#include "services/Services.h"

void RewardAdUnit::RewardButton(int ID) {
    engine::Time::SetTimeScale(0);
    auto& ads = engine::services::Services::Get().ads();
    ads.Load(engine::services::AdKind::Rewarded, engine::device::Settings::Current().adUnitRewarded,
             [ID](engine::services::AdPtr ad, const std::string& error) {
                 auto& hub = engine::services::Services::Get().ads();
                 if (!ad || !hub.CanShow(ad)) {
                     // No advertisement: the game must not stay held.
                     engine::log::Info("rewarded ad {} not available: {}", ID, error);
                     engine::Time::SetTimeScale(1);
                     return;
                 }
                 ad->onFailedToOpen = [](const std::string& why) {
                     engine::log::Info("rewarded ad failed to open: {}", why);
                     engine::Time::SetTimeScale(1);
                 };
                 ad->onClosed = [] { engine::Time::SetTimeScale(1); };
                 // Closing alone pays nothing: of these callbacks only this one reaches
                 // GiveReward, and it restarts time first, so the ride handles its reward with the
                 // clock running.
                 hub.Show(ad, [ID] {
                     engine::Time::SetTimeScale(1);
                     GiveReward(ID);
                 });
             });
}

void RewardAdUnit::GiveReward(int ID) {
    if (ID == 0) {
        // In a scene without this component, reward 0 does nothing.
        if (auto* mc = FindSceneComponent<Motorcycle_Controller>("MotorCycleController")) mc->HandleDoubleCoinResult(true);
        return;
    }
    // The menu's rewards (free coins, energy, gyro refill) come with the menu's advertisement offers.
    engine::log::Info("rewarded ad: reward {} is paid in the menu", ID);
}
