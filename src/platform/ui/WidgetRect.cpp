/*
 * Turns anchors, pivot and sizeDelta into sizes, positions and screen mappings. Nothing derived is
 * cached except the last anchor reference and parent: sizes and mappings are worked out on demand
 * by walking up through the parents until a root canvas, or for sizes a WidgetRect with its own
 * rule, answers. The Transform's local position is the only stored position, and the anchored
 * position is that minus the anchor reference. The layout pass uses the remembered reference to
 * shift a widget when its parent's rectangle changes.
 */
#include "ui/WidgetRect.h"

#include "core/GameObject.h"
#include "ui/Canvas.h"

namespace engine::ui {

namespace {

// A canvas nested in another does not count, so walks pass through it to the root canvas.
Canvas* RootCanvasOn(const GameObject* go) {
    auto* c = go->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

const GameObject* ParentObject(const GameObject* go) {
    const Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

}  // namespace

Vector2 ContainerSize(const GameObject* go) {
    if (!go) return {};
    if (Canvas* c = RootCanvasOn(go)) return c->size();
    if (auto* r = go->GetComponent<WidgetRect>()) return r->size();
    // A plain container has no rectangle, so the question passes to its parent; past the top the
    // answer is a zero size.
    return ContainerSize(ParentObject(go));
}

Vector2 ContainerPivot(const GameObject* go) {
    if (!go) return {0.5f, 0.5f};
    // A root canvas presents its centre as pivot, whatever the pivot of its own WidgetRect. The
    // test must therefore come before the WidgetRect one.
    if (RootCanvasOn(go)) return {0.5f, 0.5f};
    if (auto* r = go->GetComponent<WidgetRect>()) return r->pivot();
    return ContainerPivot(ParentObject(go));
}

Affine2 ObjectToScreen(const GameObject* go) {
    if (!go) return {};
    // The canvas supplies the whole mapping, so its own local position, rotation and scale are not
    // applied on top.
    if (Canvas* c = RootCanvasOn(go)) return c->canvasToScreen();
    const GameObject* parent = ParentObject(go);
    if (!parent) return {};
    return ObjectToScreen(parent) * LocalToParent(go->transform());
}

Affine2 LocalToParent(const Transform* t) {
    Vector3 p = t->localPosition(), s = t->localScale();
    // Most widgets are not turned; their Euler angles would come out as exactly 0.
    float rz = t->localRotation() == Quaternion::identity() ? 0.0f : t->localEulerAngles().z;
    // Points are scaled first, then turned, then moved. With scale 2 and position (10, 0), the
    // point (3, 0) maps to (16, 0). Neutral rotation and scale are skipped to save the
    // multiplications.
    Affine2 local = Affine2::Translate(p.x, p.y);
    if (rz != 0) local = local * Affine2::Rotate(rz);
    if (s.x != 1 || s.y != 1) local = local * Affine2::Scale(s.x, s.y);
    return local;
}

// A copy keeps its local position; the reference of its new parent is learnt afresh.
WidgetRect::WidgetRect(const WidgetRect& o)
    : Component(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_), sizeDelta_(o.sizeDelta_) {}

Vector2 WidgetRect::parentSize() const {
    const GameObject* go = gameObject();
    return go ? ContainerSize(ParentObject(go)) : Vector2{};
}

Vector2 WidgetRect::AnchorReference() const {
    const GameObject* go = gameObject();
    const GameObject* parent = go ? ParentObject(go) : nullptr;
    return ReferenceIn(ContainerSize(parent), ContainerPivot(parent));
}

Vector2 WidgetRect::ReferenceIn(Vector2 parentSize, Vector2 parentPivot) const {
    // With the anchors apart, the pivot picks the point between them. In an 800 by 600 parent with
    // a centred pivot, both anchors at (0, 1) give (-400, 300).
    Vector2 at = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Mul(parentSize, at - parentPivot);
}

Vector2 WidgetRect::size() const {
    const GameObject* go = gameObject();
    if (go)
        if (Canvas* c = RootCanvasOn(go)) return c->size();
    return SizeIn(parentSize());
}

engine::Rect WidgetRect::rect() const {
    Vector2 s = size();
    // The origin is the pivot: a 100 by 40 widget with pivot (0, 1) spans x from 0 to 100 and y
    // from -40 to 0.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 WidgetRect::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return Vector2{p.x, p.y} - AnchorReference();
}

void WidgetRect::SetAnchoredPosition(Vector2 a) {
    Vector2 ref = AnchorReference();
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({ref.x + a.x, ref.y + a.y, p.z});
    // Remembering the reference used here lets the next layout pass shift only by what has changed
    // since.
    lastReference_ = ref;
    lastParent_ = transform()->parent();
}

void WidgetRect::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void WidgetRect::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void WidgetRect::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, because the anchored position is measured from a reference
    // that depends on them.
    Vector2 a = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(a);
}

void WidgetRect::SetPivot(Vector2 v) {
    Vector2 a = anchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(a);
}

void WidgetRect::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    sizeDelta_ = {};
    SetAnchoredPosition({});
}

// With sizeDelta (100, 50), a centred pivot and anchored position (10, 0), the offsets are (-40,
// -25) and (60, 25).
Vector2 WidgetRect::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 WidgetRect::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_); }

void WidgetRect::SetOffsetMin(Vector2 v) {
    // The opposite corner is read first, as it depends on sizeDelta_; it then stays put while this
    // one moves.
    Vector2 max = offsetMax();
    sizeDelta_ = max - v;
    SetAnchoredPosition(v + Mul(sizeDelta_, pivot_));
}

void WidgetRect::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    sizeDelta_ = v - min;
    SetAnchoredPosition(min + Mul(sizeDelta_, pivot_));
}

Affine2 WidgetRect::localToScreen() const { return ObjectToScreen(gameObject()); }

Quad WidgetRect::screenQuad() const {
    Affine2 m = localToScreen();
    engine::Rect r = rect();
    // Corners go lower left, upper left, upper right, lower right in the widget's own space;
    // rotation can change where they end up on screen.
    return Quad{{m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y})}};
}

bool WidgetRect::ContainsScreenPoint(Vector2 screen) const {
    Vector2 l = ScreenToLocal(screen);
    engine::Rect r = rect();
    return l.x >= r.x && l.x <= r.x + r.width && l.y >= r.y && l.y <= r.y + r.height;
}

Canvas* WidgetRect::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (Canvas* c = RootCanvasOn(t->gameObject())) return c;
    return nullptr;
}

void WidgetRect::RecordReference() {
    lastReference_ = AnchorReference();
    lastParent_ = transform()->parent();
}

void WidgetRect::KeepAnchoredPosition() {
    // A root canvas takes its size from the canvas and not from a parent rectangle, so there is
    // nothing to keep.
    if (RootCanvasOn(gameObject())) return;
    const GameObject* parent = ParentObject(gameObject());
    KeepAnchoredPosition(ContainerSize(parent), ContainerPivot(parent));
}

void WidgetRect::KeepAnchoredPosition(Vector2 parentSize, Vector2 parentPivot) {
    Vector2 ref = ReferenceIn(parentSize, parentPivot);
    const Transform* parent = transform()->parent();
    // Without a reference, or after a change of parent, the local position stands and only the new
    // reference is recorded. Otherwise the widget moves by the difference: anchored to the right
    // edge at local x 380, it goes to 480 when the parent widens from 800 to 1000 about a centred
    // pivot, and stays 20 inside the edge. Shifting rather than restoring a stored position
    // preserves moves made directly on the Transform.
    if (lastReference_ && lastParent_ == parent && !(*lastReference_ == ref)) {
        Vector3 p = transform()->localPosition();
        Vector2 d = ref - *lastReference_;
        transform()->SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
    }
    lastReference_ = ref;
    lastParent_ = parent;
}

}  // namespace engine::ui
