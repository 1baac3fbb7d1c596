/*
 * Wraps OpenSSL's digest, key-stretching and random calls, carrying every result as lower-case hex
 * text. HashPassword draws a fresh salt and packs scheme, iteration count, salt and digest into
 * one string; VerifyPassword takes that string apart and repeats the computation with the stored
 * settings. An OpenSSL failure throws, while a malformed stored password is merely a failed
 * verification.
 */
#include "server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace gameserver {
namespace {

// Stretching makes a stolen database slow to brute-force; the cost is paid once per sign-in.
constexpr int kPasswordIterations = 100000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kPasswordDigestBytes = 32;

// The high four bits come first, so the byte 0xAF becomes "af".
std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 0x0f]);
    }
    return out;
}

// Odd length or a non-hex character gives an empty vector, the same as empty input; VerifyPassword
// relies on this to refuse a bad salt.
std::vector<unsigned char> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return {};
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

std::string Digest(const EVP_MD* md, std::string_view text) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &size) != 1)
        throw std::runtime_error("digest failed");
    return ToHex(out, size);
}

std::string Pbkdf2(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    unsigned char out[kPasswordDigestBytes];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), sizeof out, out) != 1)
        throw std::runtime_error("password digest failed");
    return ToHex(out, sizeof out);
}

}  // namespace

std::string Md5Hex(std::string_view text) { return Digest(EVP_md5(), text); }

std::string Sha256Hex(std::string_view text) { return Digest(EVP_sha256(), text); }

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) throw std::runtime_error("no random bytes");
    return ToHex(buf.data(), buf.size());
}

// The length test must come first, because CRYPTO_memcmp reads a.size() bytes from both sides.
// Only the contents are compared in constant time; unequal lengths return at once.
bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The salt is stored as hex but digested as its 16 raw bytes, so both this method and
// VerifyPassword decode it with FromHex before stretching.
std::string HashPassword(std::string_view password) {
    std::string saltHex = RandomHex(kSaltBytes);
    return "pbkdf2-sha256$" + std::to_string(kPasswordIterations) + "$" + saltHex + "$" +
           Pbkdf2(password, FromHex(saltHex), kPasswordIterations);
}

// The iteration count comes from the stored text, not from kPasswordIterations, so changing the
// constant leaves existing passwords verifiable.
bool VerifyPassword(std::string_view password, std::string_view stored) {
    // Format: scheme$iterations$salt$digest
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (parts.size() < 4) {
        std::size_t end = stored.find('$', start);
        parts.push_back(stored.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int iterations = 0;
    for (char c : parts[1]) {
        // The limit is tested before each digit is added: 10,000,000 may still take one more,
        // giving at most 100,000,009, which fits an int. A longer number is refused before it can
        // overflow.
        if (c < '0' || c > '9' || iterations > 10'000'000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    auto salt = FromHex(parts[2]);
    // An empty iteration field leaves 0 and is refused here too.
    if (iterations <= 0 || salt.empty()) return false;
    return ConstantTimeEquals(Pbkdf2(password, salt, iterations), parts[3]);
}

}  // namespace gameserver
