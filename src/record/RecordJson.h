#pragma once
// The ride recorder on the bike's "Body". It stays switched off until the assembler switches it
// on for a tournament ride; the recording comes with the online competition.
#include "core/Core.h"

class RecordJson : public engine::Component {
    ENGINE_CLONEABLE(RecordJson)
};
