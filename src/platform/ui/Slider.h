#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle that the
// slider sizes and moves; the player drags along it. As a progress bar it is simply not
// interactable. onValueChanged fires with the new value whenever it changes, by the player or
// by SetValue; SetValueWithoutNotify changes it quietly.
#include "ui/Event.h"
#include "ui/WidgetRect.h"
#include "ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
    ENGINE_CLONEABLE(Slider)
public:
    Handle<WidgetRect> fillRect;
    Handle<WidgetRect> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Sizes the fill and places the handle for the value.
    void UpdateVisuals();

    bool wantsDrag() const override { return true; }
    void OnPointerDown(Vector2 screen) override { OnDrag(screen); }
    void OnDrag(Vector2 screen) override;
    void OnCloned(const CloneMap& map) override;

private:
    float Clamp(float v) const;
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
