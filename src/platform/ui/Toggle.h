#pragma once
// An on/off switch. A click flips it (within a group, a click on the toggle that is on keeps it
// on unless the group allows all off). onValueChanged fires with the new state whenever it
// changes, by the player or by SetIsOn; its check mark graphic shows while it is on.
#include "ui/Event.h"
#include "ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
    ENGINE_CLONEABLE(Toggle)
public:
    Handle<Graphic> graphic;  // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnClick() override;
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& map) override;
    void UpdateGraphic();

private:
    bool isOn_ = true;
    Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
