/*
 * Finds the settings file, parses it and takes the signing key from it. Load() calls Locate()
 * first, and every failure they detect themselves is thrown as SettingsError, so a returned object
 * has a non-empty key.
 */
#include "server/ServerSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gameserver {

std::filesystem::path ServerSettings::Locate(const std::optional<std::filesystem::path>& explicitPath) {
    // An empty path or variable counts as unset. The first one set wins without checking that the
    // file exists, so a wrong path fails in Load() instead of falling through to the next place.
    if (explicitPath && !explicitPath->empty()) return *explicitPath;
    if (const char* env = std::getenv("KESTRINE_SETTINGS"); env && *env) return env;
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = std::filesystem::path(home) / ".config";
    } else {
        throw SettingsError("no settings file: neither --settings, KESTRINE_SETTINGS, XDG_CONFIG_HOME nor HOME is set");
    }
    return config / "kestrine" / "settings.json";
}

ServerSettings ServerSettings::Load(const std::optional<std::filesystem::path>& explicitPath) {
    ServerSettings settings;
    settings.path = Locate(explicitPath);
    std::ifstream in(settings.path, std::ios::binary);
    if (!in) throw SettingsError("cannot read settings file " + settings.path.string());
    std::stringstream text;
    text << in.rdbuf();
    // Comments are tolerated: people annotate hand-edited settings.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false,
                                                /*ignore_comments=*/true);
    // With exceptions off, a syntax error gives a discarded value; valid JSON such as [1] is
    // refused here too, before the key lookup.
    if (json.is_discarded() || !json.is_object())
        throw SettingsError("settings file " + settings.path.string() + " is not a JSON object");
    auto key = json.find("signing_key");
    if (key == json.end() || !key->is_string() || key->get<std::string>().empty())
        throw SettingsError("settings file " + settings.path.string() +
                            " has no \"signing_key\"; the server will not start without one");
    settings.signingKey = key->get<std::string>();
    return settings;
}

}  // namespace gameserver
