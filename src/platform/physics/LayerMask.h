#pragma once
// Names of the 32 object layers. Layer 0 is "Default"; the game names its own layers
// ("Motorcycle", "Ragdoll") at start-up. The names are process-wide, like project settings.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::physics {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Bit mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine::physics
