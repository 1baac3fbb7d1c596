#pragma once
// The server's view of the shared settings.json: only the keys it needs. The file is found the
// same way the game finds it: an explicit path (--settings), else $KESTRINE_SETTINGS, else
// $XDG_CONFIG_HOME/kestrine/settings.json (default ~/.config/kestrine/settings.json).
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace gameserver {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ServerSettings {
    std::filesystem::path path;  // where they were read from
    std::string signingKey;      // never logged

    // Throws SettingsError naming the file and the problem (never the key's value) when the file
    // is missing or unreadable, is not JSON, or has no non-empty "signing_key".
    static ServerSettings Load(const std::optional<std::filesystem::path>& explicitPath);
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& explicitPath);
};

}  // namespace gameserver
