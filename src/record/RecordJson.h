#pragma once
// The ride recorder on the ride scene's "Body". It stays disabled (the assembler enables it in a
// tournament ride) until the recording itself is built; the bike controller already appends
// its marks to Motorcycle_Controller::recordInputList while Motorcycle_Controller::recordtStarted
// is raised.
#include "core/Core.h"

class RecordJson : public engine::Component {};
