#include "menu/PersistentServices.h"

#include "core/Core.h"
#include "menu/ErrorMessage.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"

void BuildPersistentServices() {
    engine::GameObject::Create("TimeChecker")->AddComponent<TimeChecker>();
    engine::GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
    BuildErrorOverlays();
}
