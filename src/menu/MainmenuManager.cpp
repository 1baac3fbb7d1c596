#include "menu/MainmenuManager.h"

void MainmenuManager::ResetClassState() {
    Instance = nullptr;
    // Assigned in place: references to the owned-bike list stay valid.
    state_ = MainmenuClassState{};
}
