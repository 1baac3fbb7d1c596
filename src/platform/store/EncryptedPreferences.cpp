/*
 * Turns each preference value into sealed text and back, leaving the file itself to an inner
 * Preferences store. A setter puts a type letter before the value and hands it to Seal, which
 * stores the result under the plain key name; a getter goes through Open, which undoes this, and
 * then checks the letter. Both directions depend on the key loaded by the constructor: without it,
 * writes are dropped with a log line and reads give the fallback. The static functions share one
 * slot that holds the game's store.
 */
#include "store/EncryptedPreferences.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <system_error>

#include "core/Log.h"
#include "crypto/Hex.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"
#include "store/PreferenceSaver.h"

namespace engine::store {

namespace fs = std::filesystem;

namespace {

// A stored value is the prefix followed by the hex of nonce, ciphertext and tag, in that order.
// SetInt(key, 7) seals the two bytes "i7", so the blob has 12 + 2 + 16 = 30 bytes and the stored
// text 3 + 60 = 63 characters.
constexpr size_t kNonce = 12, kTag = 16;
constexpr std::string_view kPrefix = "v1:";

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::unique_ptr<EncryptedPreferences>& MainSlot() {
    static std::unique_ptr<EncryptedPreferences> p;
    return p;
}

}  // namespace

EncryptedPreferences::EncryptedPreferences(fs::path file, fs::path keyFile) : sealed_(std::move(file)) {
    haveKey_ = LoadOrMakeKey(keyFile);
}

// Returns true only when the key is also on disk. A key that lived in memory alone would seal
// values that no later run could open, so a failed write leaves haveKey_ false and Seal refuses to
// store.
bool EncryptedPreferences::LoadOrMakeKey(const fs::path& keyFile) {
    if (auto bytes = AtomicFile::Read(keyFile)) {
        if (bytes->size() == key_.size()) {
            std::copy(bytes->begin(), bytes->end(), key_.begin());
            return true;
        }
        // A key file of the wrong length is moved aside before a new key is written under its
        // name.
        fs::path aside = AtomicFile::SetAside(keyFile);
        log::Error("key file {} is damaged; set aside as {}; stored secure values are lost", keyFile.string(),
                   aside.string());
    }
    if (!crypto::RandomBytes(key_)) return false;
    std::error_code ec;
    if (!keyFile.parent_path().empty()) fs::create_directories(keyFile.parent_path(), ec);
    std::string_view raw(reinterpret_cast<const char*>(key_.data()), key_.size());
    if (!AtomicFile::Write(keyFile, raw, 0600)) {
        log::Error("cannot keep the key file {}; secure values will not be stored", keyFile.string());
        return false;
    }
    return true;
}

void EncryptedPreferences::Seal(std::string_view key, std::string plain) {
    if (!haveKey_) {
        log::Error("no key for the secure preference store; '{}' not stored", key);
        return;
    }
    // GCM ciphertext is as long as its plain text, so the full size is known beforehand and the
    // tag goes right after the ciphertext.
    std::string out(kNonce + plain.size() + kTag, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0, total = 0;
    // Each seal draws a fresh nonce, because GCM must not use one twice with the same key. Sealing
    // an unchanged value therefore gives different text, which the inner store counts as a change.
    // The update call with a null output feeds in the key name as authenticated data, and has to
    // come before the one that encrypts.
    bool ok = ctx && crypto::RandomBytes({o, kNonce}) &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), o) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(key), static_cast<int>(key.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), o + kNonce, &len, Bytes(plain), static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), o + kNonce + total, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, o + kNonce + plain.size()) == 1;
    std::fill(plain.begin(), plain.end(), '\0');
    if (!ok) {
        log::Error("encryption failed; '{}' not stored", key);
        return;
    }
    sealed_.SetString(key, std::string(kPrefix) + crypto::ToHex(out));
}

std::optional<std::string> EncryptedPreferences::Open(std::string_view key) const {
    if (!haveKey_ || !sealed_.HasKey(key)) return std::nullopt;
    std::string stored = sealed_.GetString(key);
    if (!stored.starts_with(kPrefix)) return std::nullopt;
    auto blob = crypto::FromHex(std::string_view(stored).substr(kPrefix.size()));
    // Anything under 28 bytes cannot hold a nonce and a tag, and the unsigned subtraction below
    // would wrap round.
    if (!blob || blob->size() < kNonce + kTag) return std::nullopt;
    const auto* b = Bytes(*blob);
    size_t cipherLen = blob->size() - kNonce - kTag;
    std::string plain(cipherLen, '\0');
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0;
    // OpenSSL takes the tag through a non-const pointer, hence the copy.
    std::array<unsigned char, kTag> tag;
    std::copy(b + kNonce + cipherLen, b + blob->size(), tag.begin());
    // The same steps as in Seal, with the tag set before the final call, which is where it is
    // checked. Until that succeeds the bytes in plain are unverified, so they are not returned.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), b) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(key), static_cast<int>(key.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), p, &len, b + kNonce, static_cast<int>(cipherLen)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), p + len, &len) == 1;
    // Callers read the type letter at index 0 without looking at the length, so an empty result
    // must not get out.
    if (!ok || plain.empty()) {
        log::Warn("secure preference '{}' does not open; treated as absent", key);
        return std::nullopt;
    }
    return plain;
}

int EncryptedPreferences::GetInt(std::string_view key, int fallback) const {
    auto plain = Open(key);
    if (!plain || (*plain)[0] != 'i') return fallback;
    int v = 0;
    const char* first = plain->data() + 1;
    const char* last = plain->data() + plain->size();
    auto [end, ec] = std::from_chars(first, last, v);
    // The whole rest must be one number that fits an int: "i-12" gives -12, while "i12x" or an
    // overflowing number gives the fallback.
    return ec == std::errc() && end == last ? v : fallback;
}

std::string EncryptedPreferences::GetString(std::string_view key, std::string_view fallback) const {
    auto plain = Open(key);
    if (!plain || (*plain)[0] != 's') return std::string(fallback);
    return plain->substr(1);
}

void EncryptedPreferences::SetInt(std::string_view key, int value) { Seal(key, "i" + std::to_string(value)); }

void EncryptedPreferences::SetString(std::string_view key, std::string_view value) {
    // The letter keeps an empty text apart from an absent one: it is sealed as "s" and comes back
    // as "".
    Seal(key, "s" + std::string(value));
}

// Decrypts the value, so an entry that is in the file but does not open counts as missing.
bool EncryptedPreferences::HasKey(std::string_view key) const { return Open(key).has_value(); }

EncryptedPreferences& EncryptedPreferences::Main() {
    static const bool loggerFirst = (log::Debug("opening the secure preference store"), true);
    (void)loggerFirst;
    auto& slot = MainSlot();
    if (!slot) {
        fs::path dir = device::Folders::DataFolder();
        slot = std::make_unique<EncryptedPreferences>(dir / "secure_preferences.json", dir / "secure_preferences.key");
    }
    PreferenceSaver::Install();
    return *slot;
}

EncryptedPreferences* EncryptedPreferences::MainIfOpen() { return MainSlot().get(); }

void EncryptedPreferences::CloseMain() {
    auto& slot = MainSlot();
    // If this save fails the inner store stays dirty, and its destructor tries once more during
    // the reset. References obtained from Main() are invalid afterwards.
    if (slot) slot->Save();
    slot.reset();
}

}  // namespace engine::store
