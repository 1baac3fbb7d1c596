/*
 * Polls reachability every frame and raises the banner only if it is not already active.
 */
#include "InApp/InterstitialAdExample.h"

#include "device/Device.h"
#include "menu/analytics_manager.h"

void InterstitialAdExample::Update() {
    if (engine::device::Device::InternetReachable()) return;
    analytics_manager::ErrorLoger(32);
    if (errorMessage && !errorMessage->activeSelf()) errorMessage->SetActive(true);
}
