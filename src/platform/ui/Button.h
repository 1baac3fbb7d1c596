#pragma once
// A push button. onClick fires when the pointer is let go over the button it went down on, for
// ui::Click by name, or for Click() from code. onPointerDown and onPointerUp make it a touch
// button (throttle, brakes): isPressed() reads as held between them.
#include "ui/Event.h"
#include "ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
    ENGINE_CLONEABLE(Button)
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    // Fires the click listeners, as the scene's code does; it does not check interactable.
    void Click() { onClick.Invoke(); }

    void OnPointerDown(Vector2) override { onPointerDown.Invoke(); }
    void OnPointerUp(Vector2) override { onPointerUp.Invoke(); }
    void OnClick() override { onClick.Invoke(); }
    void OnCloned(const CloneMap& map) override {
        Selectable::OnCloned(map);
        onClick.Remap(map);
        onPointerDown.Remap(map);
        onPointerUp.Remap(map);
    }
};

}  // namespace engine::ui
