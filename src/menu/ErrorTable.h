#pragma once
// The numbered error texts that the error banner shows (codes 0 to 32), exactly as the players
// have always seen them.
#include <string>

// The text of an error code; any other code reads "INVALID ERROR CODE".
const std::string& ErrorText(int code);
