// The menu's bike stand and the bike arrows. The bike assembler builds what stands there.
#include "menu/MainmenuManager.h"

BikeObject* MainmenuManager::CurrentBike() { return SelectedOwnedBike().get(); }

void MainmenuManager::ShopBikeOnStand() {}
void MainmenuManager::OwnedBikeOnStand() {}
void MainmenuManager::QuickBikesOnStand() {}
void MainmenuManager::StepOwnedBike(int) {}
void MainmenuManager::StepQuickBike(int) {}
void MainmenuManager::StepTournamentBike(int) {}
void MainmenuManager::RebuildSelectedBike() {}
