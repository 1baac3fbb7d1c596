#pragma once
// Clips what its object's children draw, and where the pointer reaches them, to its rectangle
// (a scroll view's viewport).
#include "core/Component.h"

namespace engine::ui {

class RectMask : public Component {
    ENGINE_CLONEABLE(RectMask)
};

}  // namespace engine::ui
