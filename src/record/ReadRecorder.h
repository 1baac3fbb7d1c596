#pragma once
// The replay reader on the bike's "Body": switched off until the assembler switches it on for a
// watched run; the replay comes with the online competition.
#include "core/Core.h"

class ReadRecorder : public engine::Component {
    ENGINE_CLONEABLE(ReadRecorder)
};
