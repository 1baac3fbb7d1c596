#pragma once
// A text label. With rich text on, the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// <size=N>, <b>, <i> and <s> (struck through) and their closing tags style parts of the text;
// anything else that looks like a tag is shown as it is. Long lines wrap at word breaks unless
// wrapping is off.
#include <string>

#include "ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
    ENGINE_CLONEABLE(Text)
public:
    Text() { raycastTarget = false; }  // labels let the pointer through to their button

    std::string text;
    float fontSize = 24;                // canvas units
    std::string font = "DejaVuSans";    // a name of Fonts (see render/Fonts.h)
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
};

}  // namespace engine::ui
