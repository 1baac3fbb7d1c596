#pragma once
// Base of what a canvas draws (images and texts): a colour and whether the pointer can hit it.
// Switching the component off hides it; the object's other widgets keep working.
#include "core/Component.h"
#include "core/Math.h"

namespace engine::ui {

class WidgetRect;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void SetAlpha(float a) { color.a = a; }
    WidgetRect* rect() const;
    // Whether a point of the widget's own space takes the pointer (images may refuse clear pixels).
    virtual bool TakesPointerAt(Vector2 local) const { return true; }

    // Set by a toggle for its check mark: 0 hides the graphic without switching it off.
    float ownerAlpha = 1;
};

// Draws an outline around the text or image on the same object.
class Outline : public Component {
    ENGINE_CLONEABLE(Outline)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // canvas units
};

}  // namespace engine::ui
