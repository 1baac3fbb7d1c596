#include "menu/PersistentServices.h"

#include "InApp/InterstitialAdExample.h"
#include "core/Core.h"
#include "menu/ErrorMessage.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"

void BuildPersistentServices() {
    engine::GameObject::Create("TimeChecker")->AddComponent<TimeChecker>();
    engine::GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
    BuildErrorOverlays();
    auto* ads = engine::GameObject::Create("InterstitialAdExample")->AddComponent<InterstitialAdExample>();
    if (auto* banner = engine::GameObject::Find("ErrorMessage")) ads->errorMessage = banner;
}
