#pragma once
// MD5 (RFC 1321), used to sign requests the way the game server checks them. Not for secrecy.
#include <string>
#include <string_view>

namespace engine::crypto {

// The digest of the text's bytes (UTF-8 as held) as 32 lower-case hex digits.
std::string Md5Hex(std::string_view text);

}  // namespace engine::crypto
