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

// Until the energy panel exists there is no refill to count.
engine::Routine MainmenuManager::CalculateEnergy() { co_return; }

void MainmenuManager::DailyBonusCheck() {}

void MainmenuManager::ProfilePanelSelect() {}

void MainmenuManager::StoryPanelSelect() {}

void MainmenuManager::EnableDisableDeleteUserButton() {
    if (!deleteUserButton) return;
    std::string name = profileName ? profileName->text : std::string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    deleteUserButton->SetActive(name != "guest");
}
