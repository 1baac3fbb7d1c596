/*
 * Works through four static counters as a small queue, one kind per call of checkUnlock, which
 * runs on activation and again on each tap.
 */
#include "menu/ItemUnloackShow.h"

#include "Localisation/LocalisationSystem.h"
#include "anim/Animation.h"
#include "input/Input.h"

void ItemUnloackShow::checkUnlock() {
    // The order here fixes the kind number, which also indexes the picture list and captionKeys.
    int* counters[] = {&unlock_notification_spot, &unlock_notification_trick, &unlock_notification_ugrade,
                       &unlock_notification_bike};
    for (int kind = 0; kind < 4; ++kind) {
        // The whole counter is spent at once: with spot at 2 and bike at 1, successive calls show
        // kind 0, then kind 3, then hide the notice.
        if (*counters[kind] <= 0) continue;
        *counters[kind] = 0;
        shown_ = kind;
        if (unlock_notification_item && static_cast<size_t>(kind) < unlock_notification_item_list.size())
            unlock_notification_item->sprite = unlock_notification_item_list[static_cast<size_t>(kind)];
        if (unlock_notification_caption && !captionKeys[static_cast<size_t>(kind)].empty())
            unlock_notification_caption->text =
                LocalisationSystem::GetLocalisedString(captionKeys[static_cast<size_t>(kind)]);
        return;
    }
    shown_ = -1;
    gameObject()->SetActive(false);
}

void ItemUnloackShow::DisableObj() {
    checkUnlock();
    // checkUnlock may just have hidden the notice, leaving nothing to animate.
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* animation = GetComponent<engine::anim::Animation>()) {
        if (auto* state = animation->state("item_unlock")) {
            animation->Stop();
            // Rewinding makes a tap during the entrance start it again from the beginning.
            state->SetTime(0);
            animation->Play("item_unlock");
        }
    }
}

void ItemUnloackShow::Update() {
    // The primary pointer (the mouse, or the first finger) anywhere on the screen.
    if (engine::input::Input::GetMouseButtonDown(0) && CompareTag("notification")) DisableObj();
}
