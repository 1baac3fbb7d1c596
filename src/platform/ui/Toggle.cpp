/*
 * Implements toggles together with the group that keeps them exclusive. SetIsOn is the path for a
 * real change: it stores the state, updates the check mark, lets the group switch the others off,
 * then fires the event. The quiet setter stops after the check mark and does not tell the group. A
 * toggle and its group point at each other, so SetGroup, OnDestroy and OnCloned keep the group's
 * list in step.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "ui/Clone.h"
#include "ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    UpdateGraphic();
    // The state is already stored here, and the others' off events run before this toggle's own on
    // event.
    if (on && group_) group_->NotifyToggleOn(this);
    onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = Handle<ToggleGroup>(g);
    if (g) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnClick() {
    // Only clicks are held back; SetIsOn(false) from code can still leave the group with none on.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
    if (graphic) graphic->ownerAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::Awake() {
    Selectable::Awake();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    Remap(graphic, map);
    onValueChanged.Remap(map);
    ToggleGroup* g = MapComponent(group_.get(), map);
    group_.reset();
    if (g) {
        group_ = Handle<ToggleGroup>(g);
        // The group's copy constructor does not copy its list, so a cloned toggle has to enrol
        // itself.
        g->Register(this);
    }
}

void ToggleGroup::Register(Toggle* t) {
    std::erase_if(toggles_, [](const Handle<Toggle>& h) { return !h; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Handle<Toggle>& h) { return h.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Iterates a copy, because SetIsOn runs listeners that may register or unregister toggles and
    // so change toggles_.
    auto list = toggles_;
    for (auto& h : list)
        if (Toggle* t = h.get(); t && t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (h && h->isOn()) out.push_back(h.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    auto list = toggles_;
    for (auto& h : list)
        if (h) h->SetIsOn(false);
}

}  // namespace engine::ui
