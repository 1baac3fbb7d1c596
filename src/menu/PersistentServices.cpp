#include "menu/PersistentServices.h"

#include "InApp/InterstitialAdExample.h"
#include "core/Core.h"
#include "menu/ErrorMessage.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "menu/push_link_script.h"

void BuildPersistentServices() {
    // Built once per process: a scene that comes again finds them alive and brings none, so no
    // second clock fetch goes out. (A copy that arrives anyway removes itself, see Singleton.h.)
    if (!TimeChecker::Instance) engine::GameObject::Create("TimeChecker")->AddComponent<TimeChecker>();
    if (!analytics_manager::Instance)
        engine::GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
    if (!ErrorMessage::Instance || !CheckNotificationHolder::Instance) BuildErrorOverlays();
    if (!SceneController::Instance) engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
    if (!InterstitialAdExample::Instance) {
        auto* ads = engine::GameObject::Create("InterstitialAdExample")->AddComponent<InterstitialAdExample>();
        if (auto* banner = engine::GameObject::Find("ErrorMessage")) ads->errorMessage = banner;
    }
}
