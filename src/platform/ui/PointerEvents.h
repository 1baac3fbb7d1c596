#pragma once
// Pointer notifications for an area that is not a control (the garage's drag area, rating
// stars): the pointer entering and leaving it, going down and up on it, and a click.
#include "core/Component.h"
#include "ui/Event.h"

namespace engine::ui {

class PointerEvents : public Component {
    ENGINE_CLONEABLE(PointerEvents)
public:
    PointerEvents() = default;
    PointerEvents(const PointerEvents& o)
        : Component(o), onPointerEnter(o.onPointerEnter), onPointerExit(o.onPointerExit),
          onPointerDown(o.onPointerDown), onPointerUp(o.onPointerUp), onClick(o.onClick) {}

    Event<> onPointerEnter;
    Event<> onPointerExit;
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onClick;

    bool pointerInside() const { return inside_; }
    void SetInside(bool in) { inside_ = in; }

    void OnCloned(const CloneMap& map) override {
        onPointerEnter.Remap(map);
        onPointerExit.Remap(map);
        onPointerDown.Remap(map);
        onPointerUp.Remap(map);
        onClick.Remap(map);
    }

private:
    bool inside_ = false;
};

}  // namespace engine::ui
