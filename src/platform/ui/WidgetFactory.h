#pragma once
// Builders for the usual widgets with a plain, readable look, for scene builders and tests.
// Every widget is an object with a WidgetRect under `parent`, placed by a Place: its size, its
// anchored position, and its anchor and pivot (both at the centre unless given).
//
//   auto* canvas = ui::CreateCanvas("MenuCanvas");
//   auto* play = ui::CreateButton("PlayButton", canvas->transform(), {{260, 80}, {0, -40}}, "PLAY");
//   play->onClick.AddCall(menu, "QuickPanelSelect");
#include <string>
#include <vector>

#include "ui/UI.h"

namespace engine::ui {

struct Place {
    Vector2 size{100, 100};
    Vector2 position{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

struct Palette {
    static constexpr Color button{0.16f, 0.52f, 0.93f, 1};
    static constexpr Color buttonText{1, 1, 1, 1};
    static constexpr Color panel{0.10f, 0.12f, 0.16f, 0.92f};
    static constexpr Color field{0.96f, 0.97f, 0.99f, 1};
    static constexpr Color fieldText{0.10f, 0.11f, 0.13f, 1};
    static constexpr Color placeholder{0.55f, 0.57f, 0.62f, 1};
    static constexpr Color track{0.22f, 0.25f, 0.30f, 1};
    static constexpr Color fill{0.26f, 0.80f, 0.42f, 1};
    static constexpr Color text{0.95f, 0.96f, 0.98f, 1};
};

// A screen-space canvas object (at the scene's root unless a parent is given).
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
WidgetRect* CreateRect(const std::string& name, Transform* parent, const Place& place);
// A rectangle that fills its parent.
WidgetRect* CreateStretched(const std::string& name, Transform* parent);
Image* CreateImage(const std::string& name, Transform* parent, const Place& place, Color color = Color::white(),
                   const std::string& sprite = {});
Text* CreateText(const std::string& name, Transform* parent, const Place& place, const std::string& text,
                 float fontSize = 28, Color color = Palette::text, TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a child "Text" label.
Button* CreateButton(const std::string& name, Transform* parent, const Place& place, const std::string& label,
                     Color color = Palette::button);
// A box with a check mark child "Checkmark" and a label child "Label".
Toggle* CreateToggle(const std::string& name, Transform* parent, const Place& place, const std::string& label,
                     bool isOn = true);
// A track with "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(const std::string& name, Transform* parent, const Place& place, float min = 0, float max = 1,
                     float value = 0);
// A viewport child "Viewport" (clipping) holding "Content" of the given size, pinned top left.
ScrollView* CreateScrollView(const std::string& name, Transform* parent, const Place& place, Vector2 contentSize,
                             bool horizontal = false, bool vertical = true);
InputField* CreateInputField(const std::string& name, Transform* parent, const Place& place,
                             const std::string& placeholder = {}, ContentType type = ContentType::Standard);
Dropdown* CreateDropdown(const std::string& name, Transform* parent, const Place& place,
                         const std::vector<std::string>& options);
ColorPicker* CreateColorPicker(const std::string& name, Transform* parent, const Place& place);

}  // namespace engine::ui
