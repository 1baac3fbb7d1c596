#include "menu/ClassState.h"

#include "bike/LoderClass.h"
#include "bike/RideClassState.h"

#include "core/DateTime.h"
#include "menu/ErrorMessage.h"
#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/WebServices.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "ride/StoryModeScript.h"

void ResetAllClassState() {
    MainmenuManager::ResetClassState();
    LoderClass::ResetClassState();
    WebServices::ResetClassState();
    LocalisationSystem::ResetClassState();
    TimeChecker::ResetClassState();
    analytics_manager::ResetClassState();
    CheckNotification::notiMsg.clear();
    ErrorMessage::ResetClassState();
    StoryModeScript::ResetClassState();
    ResetRideClassState();
    engine::Culture::SetCurrent(engine::CultureKind::Invariant);
}
