/*
 * Returns class-level state to its starting values through one flat list of calls, most of them to
 * a class's own ResetClassState. Nothing registers itself here, so a class that gains static state
 * has to be added to the list by hand.
 */
#include "menu/ClassState.h"

#include "InApp/FreeRewards.h"
#include "InApp/InterstitialAdExample.h"
#include "menu/ItemUnloackShow.h"
#include "ride/GamePlayManager.h"
#include "InApp/Purchaser.h"
#include "bike/BgMusicController.h"
#include "bike/BodyTrigger.h"
#include "bike/CameraControl.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/LoderClass.h"
#include "bike/RideClassState.h"
#include "core/DateTime.h"
#include "events/LeaderBoard.h"
#include "events/event_manager.h"
#include "ride/DisableSafeMode.h"
#include "ride/LightManger.h"
#include "ride/MapGenerationMap.h"
#include "ride/TimerScript.h"
#include "menu/ErrorMessage.h"
#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/WebServices.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "menu/analytics_manager.h"
#include "menu/LowAndHighSettings.h"
#include "menu/new_rateus.h"
#include "menu/push_link_script.h"
#include "ride/InertTestComponents.h"
#include "ride/StoryModeScript.h"
#include "record/RecordClassState.h"

void ResetAllClassState() {
    MainmenuManager::ResetClassState();
    LoderClass::ResetClassState();
    WebServices::ResetClassState();
    LocalisationSystem::ResetClassState();
    TimeChecker::ResetClassState();
    analytics_manager::ResetClassState();
    new_rateus::ResetClassState();
    LowAndHighSettings::ResetClassState();
    SceneController::ResetClassState();
    // Emptying the slot is enough to close an open notice: CheckNotificationHolder reads it in
    // Update and hides the box.
    CheckNotification::notiMsg.clear();
    // Drops the handle to the banner's instance; the call itself does not destroy the banner
    // object.
    ErrorMessage::ResetClassState();
    StoryModeScript::ResetClassState();
    ResetRideClassState();
    TimerScript::ResetClassState();
    LightManger::ResetClassState();
    KeyCombo::ResetClassState();
    MapGenerationMap::ResetClassState();
    CameraControl::ResetClassState();
    Purchaser::ResetClassState();
    BeginnerFreeCash::ResetClassState();
    RandomCoinGenerator::ResetClassState();
    LeaderBoard::ResetClassState();
    event_manager::ResetClassState();
    GamePlayManager::ResetClassState();
    InterstitialAdExample::ResetClassState();
    // Zeroes the four pending counters. The kind on show is kept per object and is not touched.
    ItemUnloackShow::ResetClassState();
    ResetRecordClassState();
    // The culture is held by the engine rather than by a game class, so it is set directly.
    engine::Culture::SetCurrent(engine::CultureKind::Invariant);
}
