/*
 * Scrolls by moving the content object, with distances and velocity measured in the view's own
 * space. Dragging, the wheel, inertia and SetNormalizedPosition all go through MoveContent and
 * then Clamp, which pulls the content back to its limits and raises onValueChanged. LateUpdate
 * clamps every frame, so positions set by other code are corrected and reported too.
 */
#include "ui/ScrollView.h"

#include <cmath>

#include "core/Time.h"
#include "ui/Clone.h"

namespace engine::ui {

WidgetRect* ScrollView::View() const {
    if (WidgetRect* v = viewport.get()) return v;
    return GetComponent<WidgetRect>();
}

bool ScrollView::Bounds(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax) const {
    WidgetRect* c = content.get();
    WidgetRect* v = View();
    if (!c || !v) return false;
    Affine2 toView = v->localToScreen().Inverse() * c->localToScreen();
    engine::Rect cr = c->rect(), vr = v->rect();
    Vector2 a = toView.Apply({cr.x, cr.y}), b = toView.Apply({cr.x + cr.width, cr.y + cr.height});
    // The corners are sorted again because a negative scale can swap them.
    cMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
    cMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
    vMin = {vr.x, vr.y};
    vMax = {vr.x + vr.width, vr.y + vr.height};
    return true;
}

void ScrollView::MoveContent(Vector2 d) {
    WidgetRect* c = content.get();
    WidgetRect* v = View();
    if (!c || !v || (d.x == 0 && d.y == 0)) return;
    // From the view's space into the space the content's position is measured in.
    const Transform* parent = c->transform()->parent();
    Affine2 parentToScreen = parent ? ObjectToScreen(parent->gameObject()) : Affine2{};
    // Only the linear part applies, because d is a distance and must not pick up translation.
    Vector2 local = parentToScreen.Inverse().ApplyLinear(v->localToScreen().ApplyLinear(d));
    Vector3 p = c->transform()->localPosition();
    c->transform()->SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
}

Vector2 ScrollView::ClampOffset() const {
    Vector2 cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return {};
    Vector2 off;
    // Larger content must cover the view; smaller content rests at the left and top.
    if (cMax.x - cMin.x >= vMax.x - vMin.x) {
        // With a view from 0 to 100, content from 20 to 320 is moved by -20, and content from -250
        // to 50 by +50.
        if (cMin.x > vMin.x) off.x = vMin.x - cMin.x;
        else if (cMax.x < vMax.x) off.x = vMax.x - cMax.x;
    } else {
        off.x = vMin.x - cMin.x;
    }
    if (cMax.y - cMin.y >= vMax.y - vMin.y) {
        if (cMin.y > vMin.y) off.y = vMin.y - cMin.y;
        else if (cMax.y < vMax.y) off.y = vMax.y - cMax.y;
    } else {
        off.y = vMax.y - cMax.y;
    }
    return off;
}

void ScrollView::Clamp() {
    Vector2 off = ClampOffset();
    if (std::fabs(off.x) > 1e-4f || std::fabs(off.y) > 1e-4f) {
        MoveContent(off);
        // Stopping only the axis that hit its limit lets a diagonal glide continue along the
        // other.
        if (off.x != 0) velocity_.x = 0;
        if (off.y != 0) velocity_.y = 0;
    }
    Vector2 n = normalizedPosition();
    if (!(n == lastNormalized_)) {
        // Real positions lie in 0..1, so the initial -1 marks that none has been recorded. The
        // first one is stored without an event.
        bool first = lastNormalized_.x < 0 && lastNormalized_.y < 0;
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

Vector2 ScrollView::normalizedPosition() const {
    Vector2 cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return {};
    float freeX = (cMax.x - cMin.x) - (vMax.x - vMin.x), freeY = (cMax.y - cMin.y) - (vMax.y - vMin.y);
    float x = freeX > 1e-4f ? (vMin.x - cMin.x) / freeX : 0;
    float y = freeY > 1e-4f ? (vMin.y - cMin.y) / freeY : 0;
    return {Mathf::Clamp01(x), Mathf::Clamp01(y)};
}

void ScrollView::SetNormalizedPosition(Vector2 p) {
    Vector2 cMin, cMax, vMin, vMax;
    if (!Bounds(cMin, cMax, vMin, vMax)) return;
    float freeX = (cMax.x - cMin.x) - (vMax.x - vMin.x), freeY = (cMax.y - cMin.y) - (vMax.y - vMin.y);
    Vector2 d;
    // With content 300 wide in a view of 100, freeX is 200, so 0.25 puts the content's left edge
    // 50 before the view's. An axis with no free range is left to Clamp.
    if (freeX > 0) d.x = (vMin.x - Mathf::Clamp01(p.x) * freeX) - cMin.x;
    if (freeY > 0) d.y = (vMin.y - Mathf::Clamp01(p.y) * freeY) - cMin.y;
    MoveContent(d);
    velocity_ = {};
    Clamp();
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::Drag(Vector2 screenDelta) {
    WidgetRect* v = View();
    if (!v) return;
    Vector2 d = v->localToScreen().Inverse().ApplyLinear(screenDelta);
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    float dt = Time::unscaledDeltaTime();
    // Set before Clamp, so that Clamp can cancel it on an axis that has reached its limit. EndDrag
    // leaves it in place for LateUpdate to carry on.
    if (dt > 0) velocity_ = d / dt;
    Clamp();
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Wheel(float steps) {
    // One positive step moves the content down by scrollSensitivity, which reveals what lies
    // above. The wheel acts sideways only when vertical scrolling is off.
    Vector2 d = vertical ? Vector2{0, -steps * scrollSensitivity} : Vector2{steps * scrollSensitivity, 0};
    if (!horizontal) d.x = 0;
    MoveContent(d);
    velocity_ = {};
    Clamp();
}

void ScrollView::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (!dragging_ && inertia && dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
        MoveContent(velocity_ * dt);
        // The power makes the slowdown independent of frame rate: at 0.135, half a second leaves
        // about 0.37 of the speed however many frames it took.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (velocity_.magnitude() < 1) velocity_ = {};
    }
    Clamp();
}

void ScrollView::OnCloned(const CloneMap& map) {
    Remap(content, map);
    Remap(viewport, map);
    onValueChanged.Remap(map);
}

}  // namespace engine::ui
