#pragma once
// The main menu's item-unlocked notice. The story step and a won challenger battle raise the
// counters by kind (a count above 0 is pending; the amount is never shown); each time the menu
// activates the notice it shows the first pending kind, every tap anywhere moves on to the next
// one, and the tap after the last hides it.
#include <array>
#include <string>
#include <vector>

#include "core/Core.h"
#include "render/Texture.h"
#include "ui/Image.h"
#include "ui/Text.h"

class ItemUnloackShow : public engine::Component {
public:
    // Pending notices by kind, in the order they are shown: picture index 0 to 3.
    static inline int unlock_notification_spot = 0;
    static inline int unlock_notification_trick = 0;
    static inline int unlock_notification_ugrade = 0;
    static inline int unlock_notification_bike = 0;
    static void ResetClassState() {
        unlock_notification_spot = unlock_notification_trick = unlock_notification_ugrade = unlock_notification_bike = 0;
    }

    // The four pictures (spot, trick, upgrade, bike) and the image that shows one of them.
    std::vector<engine::render::Sprite> unlock_notification_item_list;
    engine::Handle<engine::ui::Image> unlock_notification_item;
    // The caption under the picture and its localisation key per kind (scene content).
    engine::Handle<engine::ui::Text> unlock_notification_caption;
    std::array<std::string, 4> captionKeys;

    void OnEnable() override { checkUnlock(); }
    void Update() override;
    // Shows the first pending kind and clears its counter; hides the notice when none is left.
    void checkUnlock();
    // The tap: the next kind, its entrance played again.
    void DisableObj();
    // The kind on show (0 to 3), or -1.
    int shownKind() const { return shown_; }

    ENGINE_METHODS(ItemUnloackShow, ENGINE_METHOD(checkUnlock), ENGINE_METHOD(DisableObj))

private:
    int shown_ = -1;
};
