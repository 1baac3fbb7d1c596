#include "menu/analytics_manager.h"

#include "menu/ErrorTable.h"
#include "services/Services.h"

void analytics_manager::ErrorLoger(int code) {
    errorDetail = ErrorText(code);
    errorCode = code;
    errorNoted = true;
}

void analytics_manager::ResetClassState() {
    errorDetail.clear();
    errorCode = 40;
    errorNoted = false;
}

void analytics_manager::BundleShown() { engine::services::Services::Get().analytics().LogEvent("BundleShown"); }

void analytics_manager::PlayerLevelComplete() { engine::services::Services::Get().analytics().LogEvent("PlayerLevelComplete"); }

void analytics_manager::ChallengerComplete() { engine::services::Services::Get().analytics().LogEvent("ChallengerComplete"); }
