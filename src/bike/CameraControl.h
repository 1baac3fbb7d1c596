#pragma once
// The gameplay cameras. The quality setting switches their high dynamic range through hdr.
#include "core/Core.h"

class CameraControl : public engine::Component {
public:
    static inline bool hdr = true;
    static void ResetClassState() { hdr = true; }
};
