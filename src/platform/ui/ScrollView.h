#pragma once
// A viewport over content larger than itself. The content's rectangle is kept covering the
// viewport (clamped): it can move only as far as its edges allow, and content smaller than the
// viewport rests at the viewport's left and top. Dragging moves it (with inertia once let go),
// the mouse wheel scrolls it. The normalised position is 0..1 on each axis: x 0 shows the
// content's left edge, y 0 its bottom edge. Code may set the content's anchored position
// freely; the clamp applies at the end of the frame and in Canvas::ForceUpdateCanvases.
#include "ui/Event.h"
#include "ui/WidgetRect.h"

namespace engine::ui {

class ScrollView : public Component {
    ENGINE_CLONEABLE(ScrollView)
public:
    ScrollView() = default;
    ScrollView(const ScrollView& o)
        : Component(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
          inertia(o.inertia), decelerationRate(o.decelerationRate), scrollSensitivity(o.scrollSensitivity),
          onValueChanged(o.onValueChanged) {}

    Handle<WidgetRect> content;
    Handle<WidgetRect> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 40;     // canvas units per wheel step
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // Moves the content back inside its limits now.
    void Clamp();
    // From the event system: a drag by a screen distance, its start and end, the wheel.
    void BeginDrag();
    void Drag(Vector2 screenDelta);
    void EndDrag();
    void Wheel(float steps);
    bool dragging() const { return dragging_; }

    void LateUpdate() override;
    void OnCloned(const CloneMap& map) override;

private:
    WidgetRect* View() const;
    // Content and view bounds in the view's own space.
    bool Bounds(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax) const;
    // Moves the content by a distance in the view's own space.
    void MoveContent(Vector2 viewDelta);
    Vector2 ClampOffset() const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragMoved_;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine::ui
