#pragma once
// The rectangle of a widget. Canvas units, y up. The widget's position is its object's
// Transform local position, measured from the parent rectangle's pivot, so anything that moves
// local positions (tweens) moves widgets too. The anchors are fractions of the parent's
// rectangle; with both anchors at one point the size is sizeDelta, with anchors apart the
// rectangle stretches with the parent and sizeDelta is added. The anchored position is the
// pivot's offset from the anchor point; when the parent's size changes (a window resize), the
// layout pass moves the widget so that its anchored position stays.
//
// An object without a WidgetRect under a canvas is a plain container: it has its parent's rectangle.
#include <optional>

#include "core/Component.h"
#include "core/Math.h"
#include "ui/Geometry.h"

namespace engine::ui {

class Canvas;

class WidgetRect : public Component {
    ENGINE_CLONEABLE(WidgetRect)
public:
    WidgetRect() = default;
    WidgetRect(const WidgetRect& o);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Setters keep the anchored position.
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Fixed size with both anchors at one point.
    void SetSize(Vector2 size) { sizeDelta_ = size - Mul(parentSize(), anchorMax_ - anchorMin_); }
    // Stretch over the whole parent, inset by nothing.
    void StretchToParent();

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Corners relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Current size in canvas units, and the rectangle in the widget's own space (origin at the pivot).
    Vector2 size() const;
    engine::Rect rect() const;

    // Screen mapping of the widget's own space; identity when not under a canvas.
    Affine2 localToScreen() const;
    Quad screenQuad() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // The screen point in the widget's own space.
    Vector2 ScreenToLocal(Vector2 screen) const { return localToScreen().Inverse().Apply(screen); }

    // The root canvas this widget is drawn on, if any.
    Canvas* canvas() const;

    // Layout pass: keeps the anchored position when the parent's rectangle has changed.
    void KeepAnchoredPosition();
    // The same, given the size and pivot of the rectangle the parent presents (a pass that walks
    // down the tree knows them).
    void KeepAnchoredPosition(Vector2 parentSize, Vector2 parentPivot);
    // The size this widget has inside a parent rectangle of that size (not for a root canvas).
    Vector2 SizeIn(Vector2 parentSize) const { return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_; }
    // Takes the current position as the one to keep (after a layout group placed the widget).
    void RecordReference();
    // The anchor point measured from the parent's pivot.
    Vector2 AnchorReference() const;
    Vector2 parentSize() const;

private:
    Vector2 ReferenceIn(Vector2 parentSize, Vector2 parentPivot) const;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    std::optional<Vector2> lastReference_;
    const Transform* lastParent_ = nullptr;
};

// Size and pivot of the rectangle an object presents to its children (its own, its canvas's, or
// its nearest ancestor's for a plain container).
Vector2 ContainerSize(const GameObject* go);
Vector2 ContainerPivot(const GameObject* go);
// Screen mapping of an object's own space (walks up to its root canvas).
Affine2 ObjectToScreen(const GameObject* go);
// The mapping of an object's own space into its parent's (its local position, rotation about z
// and scale): ObjectToScreen is the parent's mapping times this, so a pass that walks down the
// tree gets the same mapping without walking up.
Affine2 LocalToParent(const Transform* t);

}  // namespace engine::ui
