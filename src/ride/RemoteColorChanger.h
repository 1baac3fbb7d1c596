#pragma once
// Colours its object by a colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name)
// set from anywhere; a text that is no colour is logged and changes nothing.
#include <string>

#include "core/Core.h"

class RemoteColorChanger : public engine::Component {
public:
    const std::string& ColorString() const { return colorString_; }
    void SetColorString(const std::string& text);

private:
    std::string colorString_;
};
