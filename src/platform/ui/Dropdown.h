#pragma once
// A choice among options. A click opens the list under the widget (above it when there is no
// room below); choosing an option closes it and sets the value. onValueChanged fires with the
// new index whenever the value changes, by the player or by SetValue.
#include <string>
#include <vector>

#include "render/Texture.h"
#include "ui/Event.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace engine::ui {

struct DropdownOption {
    std::string text;
    render::Sprite image;
};

class Dropdown : public Selectable {
    ENGINE_CLONEABLE(Dropdown)
public:
    Dropdown() = default;
    Dropdown(const Dropdown& o)
        : Selectable(o), captionText(o.captionText), captionImage(o.captionImage), options(o.options),
          onValueChanged(o.onValueChanged), listColor(o.listColor), itemTextColor(o.itemTextColor),
          highlightColor(o.highlightColor), value_(o.value_) {}

    Handle<Text> captionText;
    Handle<Image> captionImage;
    std::vector<DropdownOption> options;
    Event<int> onValueChanged;
    Color listColor{0.13f, 0.15f, 0.19f, 0.97f};
    Color itemTextColor{0.95f, 0.95f, 0.95f, 1};
    Color highlightColor{0.25f, 0.52f, 0.95f, 1};

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    bool isExpanded() const { return expanded_; }
    void Show();
    void Hide();
    // Screen rectangle of list entry i while the list is open.
    Quad ItemQuad(int i) const;
    // The entry under a screen point, or -1.
    int ItemAt(Vector2 screen) const;

    void OnClick() override;
    void OnDeselect() override { Hide(); }
    void OnDisable() override;
    void Start() override { RefreshShownValue(); }
    void OnCloned(const CloneMap& map) override;

private:
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine::ui
