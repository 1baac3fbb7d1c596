/*
 * Sends named events to the analytics service, keeps the latest error in class-level fields and
 * starts the ride upload coroutines. Recording an error needs no instance, but the uploads do,
 * since a coroutine runs on a component.
 */
#include "menu/analytics_manager.h"

#include "menu/ErrorTable.h"
#include "record/RideUploads.h"
#include "services/Services.h"

void analytics_manager::ErrorLoger(int code) {
    // The slot holds one error: a second one replaces the first, even if nobody has read it yet.
    errorDetail = ErrorText(code);
    errorCode = code;
    errorNoted = true;
}

void analytics_manager::ResetClassState() {
    errorDetail.clear();
    errorCode = 40;
    errorNoted = false;
}

void analytics_manager::InappComplete(const std::string& item) {
    engine::services::Services::Get().analytics().LogEvent("InappComplete", {{"item", item}});
}

void analytics_manager::BundlePackUsingCoins() {
    engine::services::Services::Get().analytics().LogEvent("BundlePackUsingCoins");
}

void analytics_manager::BundleShown() { engine::services::Services::Get().analytics().LogEvent("BundleShown"); }

void analytics_manager::PlayerLevelComplete() { engine::services::Services::Get().analytics().LogEvent("PlayerLevelComplete"); }

void analytics_manager::TutorialStageCompleted(int stage) {
    engine::services::Services::Get().analytics().LogEvent("TutorialStageCompleted", {{"stage", int64_t{stage}}});
}

void analytics_manager::ChallengerComplete() { engine::services::Services::Get().analytics().LogEvent("ChallengerComplete"); }

void analytics_manager::SaveRideDataFn(const std::string& JsonArray) {
    // The method is static and may be called before a scene has made the manager, so a host is
    // created on the spot.
    analytics_manager* host = Instance.get();
    if (!host) host = engine::GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
    host->StartCoroutine(RideUploads::SaveRideData(JsonArray));
}

void analytics_manager::Start() { StartCoroutine(RideUploads::ResumePending(this)); }
