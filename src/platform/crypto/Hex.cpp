/*
 * Writes each byte as two digits, high half first, and reads pairs of digits in either case.
 * Decoding is all or nothing, and RandomHex reports a failed random fill as an empty string.
 */
#include "crypto/Hex.h"

#include <openssl/rand.h>

#include "core/Log.h"

namespace engine::crypto {

namespace {
// The -1 lies outside the digit values 0 to 15, so FromHex can test for it.
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string ToHex(std::span<const unsigned char> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // For 0xAF the shift gives 10, 'a', and the mask gives 15, 'f'.
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string ToHex(std::string_view bytes) {
    return ToHex(std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = Nibble(hex[i]), lo = Nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "41" gives 4 * 16 + 1 = 65, the byte 'A'.
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

bool RandomBytes(std::span<unsigned char> out) {
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) == 1) return true;
    log::Error("the system's random source failed");
    return false;
}

std::string RandomHex(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (!RandomBytes(bytes)) return {};
    return ToHex(bytes);
}

}  // namespace engine::crypto
