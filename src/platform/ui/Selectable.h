#pragma once
// Base of the widgets the player operates (button, toggle, slider, dropdown, input field,
// colour picker). It reacts only while it is interactable, switched on, active and on a canvas
// that is shown and interactable. Its target graphic (by default the image on its object) is
// tinted by its state when drawn; the graphic's own colour is left alone.
//
// The event system calls the pointer hooks: down, drag (widgets that want it), up, and click
// when the pointer is let go over the widget it went down on.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "ui/Graphic.h"

namespace engine::ui {

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.94f, 0.94f, 0.94f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    Selectable() = default;
    // A copy is not pressed or hovered.
    Selectable(const Selectable& o)
        : Component(o), targetGraphic(o.targetGraphic), colors(o.colors), interactable_(o.interactable_) {}

    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool on);
    // Interactable, switched on, active, and on a shown, interactable canvas.
    bool IsInteractable() const;
    // Held down by a pointer or a bound key.
    bool isPressed() const { return pressCount_ > 0; }
    bool isHovered() const { return hovered_; }
    // The tint the target graphic is drawn with now.
    Color CurrentTint() const;

    // Pointer hooks (screen pixels), called by the event system when interactable.
    virtual void OnPointerDown(Vector2 screen) {}
    virtual void OnPointerUp(Vector2 screen) {}
    virtual void OnClick() {}
    virtual bool wantsDrag() const { return false; }
    virtual void OnDrag(Vector2 screen) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    // Bookkeeping of the event system.
    void AddPress(int d);
    void SetHovered(bool h) { hovered_ = h; }

    void Awake() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

    static std::vector<Selectable*> AllSelectables();
    void OnEnable() override;

private:
    bool interactable_ = true;
    int pressCount_ = 0;
    bool hovered_ = false;
};

}  // namespace engine::ui
