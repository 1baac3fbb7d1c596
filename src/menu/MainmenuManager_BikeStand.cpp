// The menu's bike stand and the bike arrows: the assembler builds what stands there.
#include "bike/LoderClass.h"
#include "menu/MainmenuManager.h"

// Puts bikes on the menu's stand and passes the arrow steps on to loderClass, which does the
// building. The bike on show is the shared LoderClass::bikeObj, and CurrentBike only lends a
// pointer to it, or null when there is none. Without a loderClass, the stand and arrow calls do
// nothing.
BikeObject* MainmenuManager::CurrentBike() { return LoderClass::bikeObj.get(); }

void MainmenuManager::ShopBikeOnStand() {
    if (loderClass) loderClass->RandomShopBikeShow();
}

void MainmenuManager::OwnedBikeOnStand() {
    if (loderClass) loderClass->MultiPanelBikes();
}

void MainmenuManager::QuickBikesOnStand() {
    if (loderClass) loderClass->QuickPanelBikes();
}

// Only the sign counts: 3 makes one upward step just as 1 does, and 0 steps down.
void MainmenuManager::StepOwnedBike(int step) {
    if (!loderClass) return;
    if (step > 0)
        loderClass->UpMyBike();
    else
        loderClass->DownMyBike();
}

void MainmenuManager::StepQuickBike(int step) {
    if (!loderClass) return;
    if (step > 0)
        loderClass->UpQuickBike();
    else
        loderClass->DownQuickBike();
}

void MainmenuManager::StepTournamentBike(int step) {
    if (!loderClass) return;
    if (step > 0)
        loderClass->UpTournamentBike();
    else
        loderClass->DownTournamentBike();
}

void MainmenuManager::RebuildSelectedBike() {
    auto selected = SelectedOwnedBike();
    if (!selected || !loderClass) return;
    // LoadBikeObject takes no argument, so the selection must be in bikeObj first.
    LoderClass::bikeObj = selected;
    loderClass->LoadBikeObject();
}
