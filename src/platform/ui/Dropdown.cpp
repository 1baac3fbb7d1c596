/*
 * Keeps a chosen index and an open flag, mirrors the choice into the caption, and computes the
 * open list's geometry from the widget's own screen rectangle. Changes to the value or the options
 * end in RefreshShownValue. A click just toggles the flag; turning a press into a choice is left
 * to the caller, through ItemAt and SetValue.
 */
#include "ui/Dropdown.h"

#include <algorithm>

#include "render/Screen.h"
#include "ui/Clone.h"
#include "ui/WidgetRect.h"

namespace engine::ui {

void Dropdown::SetValueWithoutNotify(int v) {
    // With three options 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs an upper bound not below the lower one.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back(DropdownOption{t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink without value_ following, so the index is checked again.
    const DropdownOption* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (!options.empty()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnClick() {
    if (expanded_) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

Quad Dropdown::ItemQuad(int i) const {
    WidgetRect* r = GetComponent<WidgetRect>();
    if (!r) return {};
    Quad q = r->screenQuad();
    Vector2 lo = q.min(), hi = q.max();
    float h = hi.y - lo.y;
    // A list fitting neither below nor above stays below.
    float listHeight = h * static_cast<float>(options.size());
    // Below the widget when it fits on the screen, else above it.
    float top = hi.y + listHeight <= render::Screen::height() || lo.y - listHeight < 0 ? hi.y : lo.y - listHeight;
    float y0 = top + h * static_cast<float>(i);
    return Quad{{{lo.x, y0 + h}, {lo.x, y0}, {hi.x, y0}, {hi.x, y0 + h}}};
}

int Dropdown::ItemAt(Vector2 s) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Quad q = ItemQuad(i);
        Vector2 lo = q.min(), hi = q.max();
        // The bottom edge is excluded, so a shared edge belongs to the lower entry.
        if (s.x >= lo.x && s.x <= hi.x && s.y >= lo.y && s.y < hi.y) return i;
    }
    return -1;
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    Remap(captionText, map);
    Remap(captionImage, map);
    onValueChanged.Remap(map);
}

}  // namespace engine::ui
