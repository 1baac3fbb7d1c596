#pragma once
// The encrypted preference store, for the stored account name. Same keys-and-values model as
// Preferences, in its own file; each value is sealed with AES-256-GCM under a random key made
// once per install and kept in a separate key file (mode 0600) in the data folder. The key
// name is bound into each seal, so a value copied under another key does not open either.
// A value that does not open (edited file, other install's key, lost key file) reads as absent.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/Preferences.h"

namespace engine::store {

class EncryptedPreferences {
public:
    EncryptedPreferences(std::filesystem::path file, std::filesystem::path keyFile);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key) { sealed_.DeleteKey(key); }
    void DeleteAll() { sealed_.DeleteAll(); }
    bool Save() { return sealed_.Save(); }
    bool dirty() const { return sealed_.dirty(); }

    // "secure_preferences.json" and "secure_preferences.key" in the data folder.
    static EncryptedPreferences& Main();
    // The game's encrypted store when it is open, else null.
    static EncryptedPreferences* MainIfOpen();
    static void CloseMain();

private:
    // Type tag ('i' or 's') followed by the value.
    std::optional<std::string> Open(std::string_view key) const;
    void Seal(std::string_view key, std::string plain);
    bool LoadOrMakeKey(const std::filesystem::path& keyFile);

    Preferences sealed_;
    std::array<unsigned char, 32> key_{};
    bool haveKey_ = false;
};

}  // namespace engine::store
