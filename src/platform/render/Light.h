#pragma once
// A scene light. The flat side-view renderer draws no shadows: the shadow setting is kept for the
// game's quality and pause settings to switch, and for a renderer that casts them.
#include "core/Component.h"
#include "core/Math.h"

namespace engine::render {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    ENGINE_CLONEABLE(Light)
public:
    Color color = Color::white();
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
};

}  // namespace engine::render
