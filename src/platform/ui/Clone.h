#pragma once
// After Instantiate, a widget's references to objects inside the copied tree must point at the
// copies (a row's button at the row's own label, not the template's); references to objects
// outside the tree stay as they are.
#include <typeinfo>

#include "core/GameObject.h"

namespace engine::ui {

template <class T>
T* MapComponent(T* original, const CloneMap& map) {
    if (!original || !original->gameObject()) return original;
    const GameObject* from = original->gameObject();
    GameObject* to = map.Map(from);
    if (!to) return original;
    // Same place among the components of the same type on the copy.
    int index = 0;
    for (auto& c : from->components()) {
        if (c.get() == original) break;
        if (typeid(*c) == typeid(*original)) ++index;
    }
    for (auto& c : to->components())
        if (typeid(*c) == typeid(*original) && index-- == 0) return static_cast<T*>(c.get());
    return nullptr;
}

template <class T>
void Remap(Handle<T>& h, const CloneMap& map) {
    if (h) h = Handle<T>(MapComponent(h.get(), map));
}

inline void Remap(Handle<GameObject>& h, const CloneMap& map) {
    if (!h) return;
    if (GameObject* to = map.Map(h.get())) h = Handle<GameObject>(to);
}

}  // namespace engine::ui
