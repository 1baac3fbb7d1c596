#include "menu/MainmenuManager.h"

#include <cctype>

void MainmenuManager::ResetClassState() {
    Instance = nullptr;
    // Assigned in place: references to the owned-bike list stay valid.
    state_ = MainmenuClassState{};
}

std::shared_ptr<BikeObject> MainmenuManager::SelectedOwnedBike() {
    if (storyModeBike < 0 || static_cast<size_t>(storyModeBike) >= bikePurchaseList.size()) return nullptr;
    return bikePurchaseList[static_cast<size_t>(storyModeBike)];
}

