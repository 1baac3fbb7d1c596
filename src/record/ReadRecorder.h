#pragma once
// The replay reader on the ride scene's "Body". It stays disabled (the assembler enables it in
// the watching modes) until the replay itself is built.
#include "core/Core.h"

class ReadRecorder : public engine::Component {};
