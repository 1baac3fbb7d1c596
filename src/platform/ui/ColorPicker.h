#pragma once
// An HSV colour picker: a saturation/value square and a hue bar to its right, both drawn by the
// renderer in the picker's rectangle. onValueChanged fires when the colour actually changes,
// by the player or by SetColor with a different colour (the sum of the squared differences of
// the four channels at least 1e-10); setting an equal colour fires nothing.
#include "ui/Event.h"
#include "ui/Selectable.h"

namespace engine::ui {

class ColorPicker : public Selectable {
    ENGINE_CLONEABLE(ColorPicker)
public:
    ColorPicker() = default;
    ColorPicker(const ColorPicker& o)
        : Selectable(o), onValueChanged(o.onValueChanged), hueBarWidth(o.hueBarWidth), gap(o.gap), color_(o.color_),
          h_(o.h_), s_(o.s_), v_(o.v_) {}

    Event<Color> onValueChanged;
    float hueBarWidth = 0.14f;  // share of the width taken by the hue bar
    float gap = 0.04f;          // share of the width between square and bar

    Color color() const { return color_; }
    void SetColor(const Color& c);
    void SetColorWithoutNotify(const Color& c);
    float hue() const { return h_; }
    float saturation() const { return s_; }
    float brightness() const { return v_; }
    void SetHSV(float h, float s, float v);

    // Areas in the picker's own space.
    engine::Rect squareArea() const;
    engine::Rect hueArea() const;

    bool wantsDrag() const override { return true; }
    void OnPointerDown(Vector2 screen) override;
    void OnDrag(Vector2 screen) override;
    void OnCloned(const CloneMap& map) override;

    static bool Differs(const Color& a, const Color& b);

private:
    void Apply(const Color& c, bool notify);
    void PickAt(Vector2 screen);
    Color color_ = Color::white();
    float h_ = 0, s_ = 0, v_ = 1;
    enum class Part { None, Square, Hue } dragging_ = Part::None;
};

}  // namespace engine::ui
