/*
 * Selects an owned bike by comparing record pointers, so an equal copy does not match; the index
 * found goes to storyModeBike and its preference.
 */
#include "events/event_manager.h"

#include "menu/MainmenuManager.h"
#include "store/Preferences.h"

void event_manager::SetBike(const std::shared_ptr<BikeObject>& currentBikeobj) {
    const auto& owned = MainmenuManager::bikePurchaseList;
    for (size_t k = 0; k < owned.size(); ++k)
        if (owned[k] == currentBikeobj) {
            MainmenuManager::storyModeBike = static_cast<int>(k);
            engine::store::Preferences::Main().SetInt("storyModeBike", static_cast<int>(k));
            return;
        }
}
