/*
 * Holds a number in a range and shows it by moving the anchors of a fill and a handle. Drags
 * become a fraction of the track, then a value through SetNormalizedValue and SetValue, which
 * refreshes the visuals before raising the event.
 */
#include "ui/Slider.h"

#include <cmath>

#include "ui/Clone.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // Sorting the bounds allows a range given from high to low.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Fits the current value to the new range, with an event if it changes: 8 in a new range of 0
    // to 5 becomes 5.
    SetValue(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Mathf::Clamp01(t)); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    if (WidgetRect* f = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        float& loAxis = horizontal ? lo.x : lo.y;
        float& hiAxis = horizontal ? hi.x : hi.y;
        // At t = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
        if (reversed) loAxis = 1 - t;
        else hiAxis = t;
        if (!(f->anchorMin() == lo) || !(f->anchorMax() == hi)) f->SetAnchors(lo, hi);
    }
    if (WidgetRect* h = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        Vector2 lo = horizontal ? Vector2{at, 0} : Vector2{0, at};
        Vector2 hi = horizontal ? Vector2{at, 1} : Vector2{1, at};
        if (!(h->anchorMin() == lo) || !(h->anchorMax() == hi)) h->SetAnchors(lo, hi);
    }
}

void Slider::OnDrag(Vector2 screen) {
    WidgetRect* r = GetComponent<WidgetRect>();
    if (!r) return;
    // Along the fill's parent when there is one: that is the track the fill runs in.
    WidgetRect* track = r;
    // The fill itself cannot serve as the track, since its rectangle changes with the value.
    if (WidgetRect* f = fillRect.get())
        if (const Transform* p = f->transform()->parent())
            if (auto* pr = p->gameObject()->GetComponent<WidgetRect>()) track = pr;
    Vector2 local = track->ScreenToLocal(screen);
    engine::Rect box = track->rect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? (box.width > 0 ? (local.x - box.x) / box.width : 0)
                         : (box.height > 0 ? (local.y - box.y) / box.height : 0);
    // Pointer positions past the ends give t outside 0..1, which SetNormalizedValue clamps.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    Remap(fillRect, map);
    Remap(handleRect, map);
    onValueChanged.Remap(map);
}

}  // namespace engine::ui
