#pragma once
// The main menu's look, for its scene builders: colours, localised labels, buttons wired to the
// controller, panel cards, modal popups and the "coming soon" note of screens still to come.
#include <string>

#include "Localisation/TextLocaliserUI.h"
#include "core/Core.h"
#include "ui/WidgetFactory.h"

namespace menuui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Place;

struct Theme {
    static constexpr Color accent{1.0f, 0.58f, 0.10f, 1};     // the game's orange
    static constexpr Color accentDeep{0.85f, 0.36f, 0.05f, 1};
    static constexpr Color bar{0.04f, 0.05f, 0.08f, 0.88f};
    static constexpr Color panel{0.07f, 0.09f, 0.14f, 0.93f};
    static constexpr Color card{0.16f, 0.19f, 0.27f, 1};
    static constexpr Color cardLight{0.23f, 0.27f, 0.37f, 1};
    static constexpr Color text{0.96f, 0.97f, 0.99f, 1};
    static constexpr Color textDim{0.64f, 0.69f, 0.79f, 1};
    static constexpr Color good{0.20f, 0.72f, 0.42f, 1};
    static constexpr Color danger{0.82f, 0.22f, 0.22f, 1};
    static constexpr Color gold{1.0f, 0.82f, 0.24f, 1};
    static constexpr Color blue{0.18f, 0.52f, 0.92f, 1};
    static constexpr Color dim{0, 0, 0, 0.62f};
};

// A label showing a localisation key's text (in capitals, following language changes).
engine::ui::Text* KeyLabel(const std::string& name, Transform* parent, const Place& place, const char* key,
                           float size = 26, Color color = Theme::text,
                           engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter, bool bold = true);
// A label with fixed text (numbers, names).
engine::ui::Text* PlainLabel(const std::string& name, Transform* parent, const Place& place, const std::string& text,
                             float size = 26, Color color = Theme::text,
                             engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter, bool bold = false);

// A button whose caption is a localisation key, calling `method` (with `arg`, if any) on target.
engine::ui::Button* KeyButton(const std::string& name, Transform* parent, const Place& place, const char* key,
                              Color color, engine::Component* target, const std::string& method,
                              engine::Arg arg = {});
// The same with a fixed caption (arrows, numbers).
engine::ui::Button* PlainButton(const std::string& name, Transform* parent, const Place& place,
                                const std::string& caption, Color color, engine::Component* target = nullptr,
                                const std::string& method = {}, engine::Arg arg = {});

// A panel card with its title along the top; hidden unless `shown`.
GameObject* PanelCard(const std::string& name, Transform* parent, const Place& place, const char* titleKey,
                      bool shown = false);
// A full-screen canvas screen with a dark backdrop and a title; hidden.
GameObject* ScreenCanvas(const std::string& name, int sortingOrder, const char* titleKey);
// A modal popup: a full-screen dimmer that takes every touch, with a box, title and message.
// Returns the popup (hidden); its box is the child "Box".
GameObject* Popup(const std::string& name, Transform* parent, const char* titleKey, const char* messageKey,
                  Vector2 boxSize = {620, 300});
// The "coming soon" note of a screen whose content is still to come.
engine::ui::Text* ComingSoon(Transform* parent, const Place& place);
// A close control that hides `what` (no controller call).
engine::ui::Button* HideButton(const std::string& name, Transform* parent, const Place& place, GameObject* what,
                               const char* key = nullptr);

}  // namespace menuui
