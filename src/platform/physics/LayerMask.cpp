/*
 * Keeps one table of layer names for the process and looks it up in both directions; GetMask
 * builds on NameToLayer.
 */
#include "physics/LayerMask.h"

#include <array>

#include "core/Log.h"

namespace engine::physics {
namespace {

// Built on first use, so it is ready even for calls made during static initialization.
std::array<std::string, LayerMask::kLayerCount>& names() {
    static std::array<std::string, LayerMask::kLayerCount> n = [] {
        std::array<std::string, LayerMask::kLayerCount> a;
        a[0] = "Default";
        return a;
    }();
    return n;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& n = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        log::Error("layer {} is outside 0..31; name '{}' not set", layer, name);
        return;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    // Testing for -1 keeps the shift count valid. "Default" is layer 0 and adds 1 to the mask.
    for (auto n : list)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

}  // namespace engine::physics
