#pragma once
// The main menu's item-unlocked notice: pending notices by kind (a count above 0 is pending).
// The ride raises the trick counter when a challenger is beaten; the notice shows them in the menu.
#include "core/Core.h"

class ItemUnloackShow : public engine::Component {
public:
    static inline int unlock_notification_spot = 0;
    static inline int unlock_notification_trick = 0;
    static inline int unlock_notification_ugrade = 0;
    static inline int unlock_notification_bike = 0;
    static void ResetClassState() {
        unlock_notification_spot = unlock_notification_trick = unlock_notification_ugrade = unlock_notification_bike = 0;
    }
};
