#pragma once
// The digests and random values the server needs, over OpenSSL.
#include <string>
#include <string_view>

namespace gameserver {

// 32 lower-case hex digits of the MD5 digest of the bytes of `text` (the request signature).
std::string Md5Hex(std::string_view text);
// 64 lower-case hex digits of SHA-256; session tokens are stored only as this digest.
std::string Sha256Hex(std::string_view text);
// `bytes` random bytes from the OS generator, as hex.
std::string RandomHex(std::size_t bytes);
// Compares without an early exit, so a signature check does not leak how much matched.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// Salted, stretched password digest ("pbkdf2-sha256$ITERATIONS$SALT$DIGEST"), never the password.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace gameserver
