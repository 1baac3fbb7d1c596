/*
 * Turns a settings file into the process-wide settings. LoadSettings picks the path, reads the
 * whole file and hands the text to ParseSettings, which fills a fresh Settings key by key and
 * checks it. Only an accepted result goes on to SetCurrent; after a failure the current slot keeps
 * what it had, and the caller finds the reason in the returned error text.
 */
#include "device/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/Log.h"

namespace engine::device {

namespace {

Settings& CurrentSlot() {
    static Settings s;
    return s;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Reads one key into a field when present; a value of the wrong type is an error.
template <class T>
bool Read(const nlohmann::json& j, const char* key, T& field, std::string& error) {
    // A missing key succeeds and leaves the field alone, which is how the defaults in Settings
    // survive a file that names only a few keys. On false, the error text is filled in and the
    // field is unchanged.
    auto it = j.find(key);
    if (it == j.end()) return true;
    // A null text or switch means "as by default"; a time-out must be a number, so null is refused.
    if (it->is_null()) {
        if constexpr (std::is_same_v<T, int>) {
            error = fmt::format("\"{}\" must be a whole number of seconds, 1 or more (not null)", key);
            return false;
        }
        return true;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) {
            error = fmt::format("\"{}\" must be a text", key);
            return false;
        }
        field = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            error = fmt::format("\"{}\" must be true or false", key);
            return false;
        }
        field = it->get<bool>();
    } else {
        // A number written as 30.0 is a float in JSON and is refused. The upper bound is
        // 2147483647 / 1000 = 2147483 seconds, so the value still fits an int when turned into
        // milliseconds.
        if (!it->is_number_integer() || it->get<long long>() < 1 ||
            it->get<long long>() > std::numeric_limits<int>::max() / 1000) {
            error = fmt::format("\"{}\" must be a whole number of seconds, 1 or more", key);
            return false;
        }
        field = it->get<int>();
    }
    return true;
}

}  // namespace

std::string Settings::gameServerBase() const {
    std::string base = serverBaseUrl;
    // A base of "srv" and one of "srv/" both give "srv/v2/bike_kestrine/"; the empty test comes
    // first because back() must not be called on an empty string.
    if (base.empty() || base.back() != '/') base += '/';
    return base + "v2/bike_kestrine/";
}

const Settings& Settings::Current() { return CurrentSlot(); }

void Settings::SetCurrent(const Settings& settings) {
    // Assigns into the one static object, so references obtained earlier from Current() see the
    // new values.
    CurrentSlot() = settings;
    log::AddSecret(settings.signingKey);
}

std::filesystem::path Settings::FindPath(std::string_view flagPath) {
    if (!flagPath.empty()) return std::filesystem::path(flagPath);
    // An environment variable that is set but empty counts as unset here, since Env returns an
    // empty string for both.
    if (std::string env = Env("KESTRINE_SETTINGS"); !env.empty()) return env;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored in favour of the folder under HOME.
    if (std::string xdg = Env("XDG_CONFIG_HOME"); !xdg.empty() && xdg.front() == '/') config = xdg;
    else config = std::filesystem::path(Env("HOME")) / ".config";
    return config / "kestrine" / "settings.json";
}

SettingsLoad ParseSettings(std::string_view text, const std::filesystem::path& origin) {
    SettingsLoad out;
    out.path = origin;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches together with valid JSON that is not an object.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false, /*ignore_comments=*/true);
    if (j.is_discarded() || !j.is_object()) {
        out.error = fmt::format("settings file {} is not a JSON object", origin.string());
        return out;
    }
    Settings& s = out.settings;
    std::string why;
    // The && chain stops at the first bad key, so the error text describes that key and later ones
    // are not read. Keys that no Read call names are ignored.
    bool ok = Read(j, "server_base_url", s.serverBaseUrl, why) && Read(j, "signing_key", s.signingKey, why) &&
              Read(j, "platform", s.platform, why) && Read(j, "leaderboard_id", s.leaderboardId, why) &&
              Read(j, "store_url", s.storeUrl, why) && Read(j, "privacy_url", s.privacyUrl, why) &&
              Read(j, "update_url", s.updateUrl, why) && Read(j, "support_mail", s.supportMail, why) &&
              Read(j, "app_id", s.appId, why) && Read(j, "tutorial_video_url", s.tutorialVideoUrl, why) &&
              Read(j, "other_game_url", s.otherGameUrl, why) &&
              Read(j, "event_image_base_url", s.eventImageBaseUrl, why) &&
              Read(j, "ad_unit_rewarded", s.adUnitRewarded, why) &&
              Read(j, "ad_unit_interstitial", s.adUnitInterstitial, why) &&
              Read(j, "request_timeout_seconds", s.requestTimeoutSeconds, why) && Read(j, "editor", s.editor, why) &&
              Read(j, "dev_server_url", s.devServerUrl, why);
    if (!ok) {
        out.error = fmt::format("settings file {}: {}", origin.string(), why);
        return out;
    }
    // Covers a key that is absent, null or an empty text, because all three leave the field empty.
    if (s.signingKey.empty()) {
        out.error = fmt::format(
            "settings file {} has no \"signing_key\"; set it to the key the game server uses "
            "(scripts/run writes one for the local server)",
            origin.string());
        return out;
    }
    out.ok = true;
    return out;
}

SettingsLoad LoadSettings(std::string_view flagPath) {
    std::filesystem::path path = Settings::FindPath(flagPath);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SettingsLoad out;
        out.path = path;
        out.error = fmt::format("cannot read the settings file {}", path.string());
        return out;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    SettingsLoad out = ParseSettings(buf.str(), path);
    // Callers that use ParseSettings directly do not change the settings in effect; that happens
    // only here.
    if (out.ok) {
        Settings::SetCurrent(out.settings);
        log::Info("settings from {}", path.string());
    }
    return out;
}

}  // namespace engine::device
