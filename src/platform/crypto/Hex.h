#pragma once
// Bytes as lower-case hex text and back, and random bytes from the system's secure source.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

std::string ToHex(std::span<const unsigned char> bytes);
std::string ToHex(std::string_view bytes);
// Nothing for an odd length or a character that is not a hex digit.
std::optional<std::string> FromHex(std::string_view hex);
// Fills the buffer from OpenSSL's generator; false if it could not.
bool RandomBytes(std::span<unsigned char> out);
// `count` random bytes as 2 x count hex digits; empty when no randomness was available.
std::string RandomHex(size_t count);

}  // namespace engine::crypto
