#pragma once
// settings.json: what the game and the local server read at start-up. Found by the --settings
// flag, else the KESTRINE_SETTINGS environment variable, else
// $XDG_CONFIG_HOME/kestrine/settings.json (~/.config/kestrine/settings.json).
// Keys left out keep the defaults below; the signing key has none: without it the program must
// not start, so loading reports an error instead of inventing one.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::device {

struct Settings {
    std::string serverBaseUrl = "http://127.0.0.1:8765/";
    std::string signingKey;
    std::string platform = "Linux";
    std::string leaderboardId = "kestrine_leaderboard";
    std::string storeUrl;
    std::string privacyUrl;
    std::string updateUrl;
    std::string supportMail = "support@localhost";
    // This game's identifier in the app store (appended to the store and update addresses), the
    // tutorial video, and the store page of the studio's other game.
    std::string appId = "kestrine";
    std::string tutorialVideoUrl;
    std::string otherGameUrl;
    std::string eventImageBaseUrl = "http://127.0.0.1:8765/images/";
    std::string adUnitRewarded = "local-rewarded";
    std::string adUnitInterstitial = "local-interstitial";
    int requestTimeoutSeconds = 30;
    // The development test server of the old ride recorder (a local server run with --dev-routes).
    std::string devServerUrl = "http://127.0.0.1:8765/dev/";
    bool editor = false;

    // The game server's root for endpoint paths: the base address, a "/" if it lacks one, then
    // "v2/bike_kestrine/".
    std::string gameServerBase() const;

    // The settings in effect (defaults until SetCurrent).
    static const Settings& Current();
    // Makes these the settings in effect and registers the signing key as a log secret.
    static void SetCurrent(const Settings& settings);

    // The file the game would read: the flag's path if given, else the environment, else the
    // config folder.
    static std::filesystem::path FindPath(std::string_view flagPath = {});
};

struct SettingsLoad {
    bool ok = false;
    Settings settings;
    std::filesystem::path path;
    std::string error;  // for the start-up message when !ok
};

// Reads and checks a settings text; `origin` names it in errors.
SettingsLoad ParseSettings(std::string_view text, const std::filesystem::path& origin);
// Finds, reads and checks the file; on success also makes the result current.
SettingsLoad LoadSettings(std::string_view flagPath = {});

}  // namespace engine::device
