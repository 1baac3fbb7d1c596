#pragma once
// The live components of one kind, in the order they were enabled. Components add themselves
// in OnEnable and leave in OnDisable; handles make entries of freed components drop out, since
// a reset engine frees objects without those callbacks.
#include <algorithm>
#include <vector>

#include "core/Object.h"

namespace engine::render {

template <class T>
class Registry {
public:
    static void Add(T* c) {
        auto& l = List();
        if (std::none_of(l.begin(), l.end(), [c](const Handle<T>& h) { return h.get() == c; })) l.emplace_back(c);
    }
    static void Remove(T* c) {
        auto& l = List();
        std::erase_if(l, [c](const Handle<T>& h) { return !h || h.get() == c; });
    }
    // The entries as they stand, for a walk that builds no list: freed ones read null.
    static const std::vector<Handle<T>>& Entries() { return List(); }
    // Live entries; freed ones are dropped on the way.
    static std::vector<T*> Live() {
        auto& l = List();
        std::erase_if(l, [](const Handle<T>& h) { return !h; });
        std::vector<T*> out;
        out.reserve(l.size());
        for (auto& h : l) out.push_back(h.get());
        return out;
    }

private:
    static std::vector<Handle<T>>& List() {
        static std::vector<Handle<T>> list;
        return list;
    }
};

}  // namespace engine::render
