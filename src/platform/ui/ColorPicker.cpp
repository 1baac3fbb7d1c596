/*
 * Keeps a colour both as RGBA and as hue, saturation and value, and lets the pointer change it
 * through a square (saturation across, value up) and a hue bar on the right. A press picks the
 * part, and PickAt turns the position into HSV for presses and drags alike. The HSV fields are
 * state of their own, since RGB alone cannot give back the hue of a grey.
 */
#include "ui/ColorPicker.h"

#include "ui/WidgetRect.h"

namespace engine::ui {

bool ColorPicker::Differs(const Color& a, const Color& b) {
    float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    // Compares the squared distance, so colours closer than 0.00001 count as equal. One step of an
    // 8-bit channel, 1/255, squares to about 0.000015 and is well above the limit.
    return d >= 1e-10f;
}

void ColorPicker::Apply(const Color& c, bool notify) {
    bool changed = Differs(c, color_);
    color_ = c;
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    // A grey has no hue of its own; keep the bar where it was.
    if (s > 0 && v > 0) h_ = h;
    // Black has no saturation either, so the old one stays and the marker does not jump.
    if (v > 0) s_ = s;
    v_ = v;
    if (changed && notify) onValueChanged.Invoke(color_);
}

void ColorPicker::SetColor(const Color& c) { Apply(c, true); }
void ColorPicker::SetColorWithoutNotify(const Color& c) { Apply(c, false); }

void ColorPicker::SetHSV(float h, float s, float v) {
    h_ = Mathf::Clamp01(h);
    s_ = Mathf::Clamp01(s);
    v_ = Mathf::Clamp01(v);
    Color c = Color::HSVToRGB(h_, s_, v_);
    // HSV carries no alpha, so the current one is carried over.
    c.a = color_.a;
    bool changed = Differs(c, color_);
    // Stored before the listeners run, so they already read the new colour.
    color_ = c;
    if (changed) onValueChanged.Invoke(color_);
}

engine::Rect ColorPicker::squareArea() const {
    WidgetRect* r = GetComponent<WidgetRect>();
    engine::Rect b = r ? r->rect() : engine::Rect{};
    float w = b.width * (1 - hueBarWidth - gap);
    return {b.x, b.y, w, b.height};
}

engine::Rect ColorPicker::hueArea() const {
    WidgetRect* r = GetComponent<WidgetRect>();
    engine::Rect b = r ? r->rect() : engine::Rect{};
    float w = b.width * hueBarWidth;
    return {b.x + b.width - w, b.y, w, b.height};
}

void ColorPicker::OnPointerDown(Vector2 screen) {
    WidgetRect* r = GetComponent<WidgetRect>();
    if (!r) return;
    Vector2 l = r->ScreenToLocal(screen);
    engine::Rect hue = hueArea();
    // The border runs through the middle of the gap. With width 200, bar 0.1 and gap 0.04, the bar
    // starts at 180 and presses from 176 on go to it.
    dragging_ = l.x >= hue.x - gap * r->size().x / 2 ? Part::Hue : Part::Square;
    PickAt(screen);
}

// Stays with the part chosen at the press, even if the pointer crosses into the other; positions
// outside are clamped to its edge.
void ColorPicker::OnDrag(Vector2 screen) { PickAt(screen); }

void ColorPicker::PickAt(Vector2 screen) {
    WidgetRect* r = GetComponent<WidgetRect>();
    if (!r || dragging_ == Part::None) return;
    Vector2 l = r->ScreenToLocal(screen);
    if (dragging_ == Part::Hue) {
        engine::Rect a = hueArea();
        float h = a.height > 0 ? Mathf::Clamp01((l.y - a.y) / a.height) : 0;
        SetHSV(h, s_, v_);
    } else {
        engine::Rect a = squareArea();
        float s = a.width > 0 ? Mathf::Clamp01((l.x - a.x) / a.width) : 0;
        float v = a.height > 0 ? Mathf::Clamp01((l.y - a.y) / a.height) : 0;
        SetHSV(h_, s, v);
    }
}

void ColorPicker::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    onValueChanged.Remap(map);
}

}  // namespace engine::ui
