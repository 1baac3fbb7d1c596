/*
 * Builds the menu's labels, buttons, cards, screens and popups from the ui factory calls and
 * returns each one for the caller to fill or adjust. Captions given as keys get a TextLocaliserUI
 * beside their text, while plain captions stay as passed. Buttons reach the controller through
 * Wire, by method name, or take a listener of their own as HideButton does. Screens and popups
 * come back inactive, as do cards unless asked otherwise, so something must activate them before
 * they show.
 */
#include "menu/scenes/MenuWidgets.h"

#include <algorithm>

#include "Localisation/TextLocaliserUI.h"

namespace menuui {

using namespace engine;
namespace ui = engine::ui;

ui::Text* KeyLabel(const std::string& name, Transform* parent, const Place& place, const char* key, float size,
                   Color color, ui::TextAnchor align, bool bold) {
    auto* label = ui::CreateText(name, parent, place, key, size, color, align);
    label->bold = bold;
    auto* loc = label->gameObject()->AddComponent<TextLocaliserUI>();
    // The key is set only once AddComponent has returned, so the component has no key yet while it
    // is being added.
    loc->key = key;
    return label;
}

ui::Text* PlainLabel(const std::string& name, Transform* parent, const Place& place, const std::string& text, float size,
                     Color color, ui::TextAnchor align, bool bold) {
    auto* label = ui::CreateText(name, parent, place, text, size, color, align);
    label->bold = bold;
    return label;
}

namespace {
// A null target or an empty method adds no call, which is how PlainButton's defaults and
// HideButton get a button free for other listeners. The method is named by a string, so the
// compiler won't catch a renamed one.
void Wire(ui::Button* b, Component* target, const std::string& method, Arg arg) {
    if (target && !method.empty()) b->onClick.AddCall(target, method, std::move(arg));
}
}  // namespace

ui::Button* KeyButton(const std::string& name, Transform* parent, const Place& place, const char* key, Color color,
                      Component* target, const std::string& method, Arg arg) {
    auto* b = ui::CreateButton(name, parent, place, key, color);
    // The caption is looked up by its child name, so "Text" must match the name CreateButton gives
    // it.
    auto* label = b->transform()->Find("Text")->gameObject();
    auto* loc = label->AddComponent<TextLocaliserUI>();
    loc->key = key;
    // The caption scales with the button's height up to a cap: 54 high gives 19.44, and from about
    // 84 high it stays at 30.
    if (auto* text = label->GetComponent<ui::Text>()) text->fontSize = std::min(place.size.y * 0.36f, 30.0f);
    Wire(b, target, method, std::move(arg));
    return b;
}

ui::Button* PlainButton(const std::string& name, Transform* parent, const Place& place, const std::string& caption,
                        Color color, Component* target, const std::string& method, Arg arg) {
    auto* b = ui::CreateButton(name, parent, place, caption, color);
    Wire(b, target, method, std::move(arg));
    return b;
}

GameObject* PanelCard(const std::string& name, Transform* parent, const Place& place, const char* titleKey,
                      bool shown) {
    auto* card = ui::CreateImage(name, parent, place, Theme::panel);
    card->cornerRadius = 18;
    auto* edge = card->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {1, 1, 1, 0.08f};
    edge->effectDistance = {2, -2};
    ui::CreateImage("TitleStripe", card->transform(), {{6, 40}, {28, -38}, {0, 1}, {0, 0.5f}}, Theme::accent)->cornerRadius = 3;
    // The title starts at 44, just right of the stripe (28 to 34), and its width leaves 36 free at
    // the card's right edge. This needs the card's real width in place.size.x.
    KeyLabel("Title", card->transform(), {{place.size.x - 80, 48}, {44, -38}, {0, 1}, {0, 0.5f}}, titleKey, 34,
             Theme::text, ui::TextAnchor::MiddleLeft);
    card->gameObject()->SetActive(shown);
    return card->gameObject();
}

GameObject* ScreenCanvas(const std::string& name, int sortingOrder, const char* titleKey) {
    auto* canvas = ui::CreateCanvas(name, sortingOrder);
    // BuildTrickCatalogue finds this child by the name "Backdrop" to make it transparent, so keep
    // the two in step.
    auto* backdrop = ui::CreateStretched("Backdrop", canvas->transform())->gameObject()->AddComponent<ui::Image>();
    backdrop->color = {0.05f, 0.06f, 0.10f, 0.97f};
    ui::CreateImage("TitleStripe", canvas->transform(), {{8, 48}, {60, -64}, {0, 1}, {0, 0.5f}}, Theme::accent)->cornerRadius = 4;
    KeyLabel("Title", canvas->transform(), {{900, 64}, {84, -64}, {0, 1}, {0, 0.5f}}, titleKey, 44, Theme::text,
             ui::TextAnchor::MiddleLeft);
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

GameObject* Popup(const std::string& name, Transform* parent, const char* titleKey, const char* messageKey,
                  Vector2 boxSize) {
    // The dimmer is the popup's root and the box its child, so one SetActive shows or hides both.
    auto* dimmer = ui::CreateStretched(name, parent);
    dimmer->gameObject()->AddComponent<ui::Image>()->color = Theme::dim;
    auto* box = ui::CreateImage("Box", dimmer->transform(), {boxSize, {0, 0}}, Theme::panel);
    box->cornerRadius = 20;
    auto* edge = box->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {1.0f, 0.58f, 0.10f, 0.55f};
    edge->effectDistance = {2, -2};
    KeyLabel("Title", box->transform(), {{boxSize.x - 60, 50}, {0, -44}, {0.5f, 1}}, titleKey, 32, Theme::accent);
    // A null messageKey leaves the box's middle empty. The message gets the box height less 170,
    // so 130 in the default 300, and the box must be taller than 170.
    if (messageKey)
        KeyLabel("Message", box->transform(), {{boxSize.x - 70, boxSize.y - 170}, {0, 8}}, messageKey, 24,
                 Theme::text, ui::TextAnchor::MiddleCenter, false);
    dimmer->gameObject()->SetActive(false);
    return dimmer->gameObject();
}

ui::Text* ComingSoon(Transform* parent, const Place& place) {
    auto* note = KeyLabel("ComingSoon", parent, place, LocKey("coming_soon"), 26, Theme::textDim,
                          ui::TextAnchor::MiddleCenter, false);
    return note;
}

ui::Button* HideButton(const std::string& name, Transform* parent, const Place& place, GameObject* what, const char* key) {
    ui::Button* b = key ? KeyButton(name, parent, place, key, Theme::cardLight, nullptr, {})
                        : PlainButton(name, parent, place, "\xE2\x9C\x97", Theme::cardLight);  // a cross
    // The listener outlives this call, so it keeps a Handle by value and tests it at each click; a
    // null target makes the click do nothing.
    Handle<GameObject> target(what);
    b->onClick.AddListener([target] {
        if (target) target->SetActive(false);
    });
    return b;
}

}  // namespace menuui
