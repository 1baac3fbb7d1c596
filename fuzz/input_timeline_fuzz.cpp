// Fuzz target of input timelines (--input): any bytes as a timeline. A timeline is either
// refused with a reason or holds entries the player's input can replay.
#include <string>

#include "FuzzCheck.h"
#include "input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string error;
    const auto script = engine::input::InputScript::Parse(AsText(data, size), &error);
    Check(script.has_value() || !error.empty());
    return 0;
}
