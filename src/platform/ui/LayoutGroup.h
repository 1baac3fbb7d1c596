#pragma once
// Lines up the active children of its object, in sibling order, left to right (horizontal) or
// top to bottom (vertical), each keeping its own size; rows copied from a template as the last
// child fall into place. With fitContent the object's own rectangle grows along the line to
// hold them, which is what a scroll view's content needs.
#include "core/Component.h"

namespace engine::ui {

enum class LayoutDirection { Horizontal, Vertical };
enum class LayoutAlign { Start, Center, End };  // across the line: top/left, middle, bottom/right

class LayoutGroup : public Component {
    ENGINE_CLONEABLE(LayoutGroup)
public:
    LayoutDirection direction = LayoutDirection::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    LayoutAlign childAlignment = LayoutAlign::Start;
    bool fitContent = false;

    // Places the children now (the layout pass calls this every frame).
    void Arrange();
};

}  // namespace engine::ui
