#include "crypto/Md5.h"

#include <openssl/evp.h>

#include "core/Log.h"
#include "crypto/Hex.h"

namespace engine::crypto {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        // Only a crypto library without MD5 gets here; a wrong signature is better than a crash.
        log::Error("MD5 is not available from OpenSSL");
        return std::string(32, '0');
    }
    return ToHex({digest, length});
}

}  // namespace engine::crypto
