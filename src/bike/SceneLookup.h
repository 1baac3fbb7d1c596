#pragma once
// Finding a scene object by name for the ride's components: an active one first (as the
// engine's Find does), else one that is hidden, in the loaded scenes' hierarchy order. The ride
// hides some of the objects it looks up (the gyro bar, the too-fast warning) and finds them again
// after a restart.
#include <string_view>

#include "core/Core.h"

engine::GameObject* FindSceneObject(std::string_view name);

template <class T>
T* FindSceneComponent(std::string_view name) {
    engine::GameObject* go = FindSceneObject(name);
    return go ? go->GetComponent<T>() : nullptr;
}
