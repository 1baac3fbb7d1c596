#pragma once
// The bike's checkpoint and crash trigger. The assembler starts a ride at the last checkpoint
// passed, which the checkpoints write here.
#include "core/Core.h"

class BodyTrigger : public engine::Component {
public:
    static constexpr float kStartX = -92.5f;  // the start line of every ride map
    static inline float checkPointFineshed = kStartX;
    static void ResetClassState() { checkPointFineshed = kStartX; }
};
