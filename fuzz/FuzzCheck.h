#pragma once
// What every fuzz target shares: a broken promise aborts, so libFuzzer keeps the input.
#include <cstdlib>
#include <string_view>

inline void Check(bool ok) {
    if (!ok) std::abort();
}

// The bytes as text (the parsers take text of any content, not only UTF-8).
inline std::string_view AsText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
