#pragma once
// At most one toggle of a group is on (exactly one unless switching all off is allowed).
#include <vector>

#include "core/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_CLONEABLE(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // Turns the others off (with their change events) when t comes on.
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
