#pragma once
// The ride scenes' lights. The quality setting switches shadows through allowShadow.
#include "core/Core.h"

class LightManger : public engine::Component {
public:
    static inline bool allowShadow = true;
    static void ResetClassState() { allowShadow = true; }
};
