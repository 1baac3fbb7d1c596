/*
 * Covers the way from a settings file to the values in use: FindPath picks the path, ParseSettings
 * turns text into a result with either settings or an error, and LoadSettings does this for a file
 * and makes the outcome current. The name given to ParseSettings serves to label its errors.
 * Loading changes state shared by the whole process, both the current settings and the log's list
 * of secrets, so the test that loads clears both at its end.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "device/Settings.h"
#include "platform/TempDir.h"
#include "platform/device/EnvGuard.h"

using namespace engine::device;

namespace {

TEST(Settings, FoundByFlagThenEnvironmentThenConfigFolder) {
    EnvGuard env;
    env.Set("KESTRINE_SETTINGS", "/env/settings.json");
    env.Set("XDG_CONFIG_HOME", "/xdg");
    env.Set("HOME", "/home/rider");
    EXPECT_EQ(Settings::FindPath("/flag/s.json"), "/flag/s.json");
    EXPECT_EQ(Settings::FindPath(), "/env/settings.json");
    // Each step takes away the source that has just won, so the next one in line gets its turn.
    env.Set("KESTRINE_SETTINGS", nullptr);
    EXPECT_EQ(Settings::FindPath(), "/xdg/kestrine/settings.json");
    // A relative folder does not count under the XDG rules, so the path is built from HOME.
    env.Set("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(Settings::FindPath(), "/home/rider/.config/kestrine/settings.json");
}

TEST(Settings, ReadsEveryKeyAndKeepsDefaultsForTheRest) {
    auto full = ParseSettings(R"({
        // comments are allowed in a hand-edited file
        "server_base_url": "https://game.example/", "signing_key": "k3y-for-tests",
        "platform": "Android", "leaderboard_id": "lb", "store_url": "s", "privacy_url": "p",
        "update_url": "u", "support_mail": "help@example", "event_image_base_url": "https://img/",
        "ad_unit_rewarded": "rw", "ad_unit_interstitial": "in", "request_timeout_seconds": 12,
        "editor": true})",
                              "full.json");
    ASSERT_TRUE(full.ok) << full.error;
    const Settings& s = full.settings;
    EXPECT_EQ(s.serverBaseUrl, "https://game.example/");
    EXPECT_EQ(s.signingKey, "k3y-for-tests");
    EXPECT_EQ(s.platform, "Android");
    EXPECT_EQ(s.leaderboardId, "lb");
    // Joining the values checks three fields at once, and a swapped pair would show as a different
    // order of letters.
    EXPECT_EQ(s.storeUrl + s.privacyUrl + s.updateUrl, "spu");
    EXPECT_EQ(s.supportMail, "help@example");
    EXPECT_EQ(s.eventImageBaseUrl, "https://img/");
    EXPECT_EQ(s.adUnitRewarded + s.adUnitInterstitial, "rwin");
    EXPECT_EQ(s.requestTimeoutSeconds, 12);
    EXPECT_TRUE(s.editor);
    // The base address ends in a slash here and has none in the minimal file below; both must give
    // exactly one slash before the path.
    EXPECT_EQ(s.gameServerBase(), "https://game.example/v2/bike_kestrine/");

    // The platform and the timeout are left out and must come back as Linux and 30.
    auto minimal = ParseSettings(R"({"signing_key": "abcd", "server_base_url": "http://h:1"})", "min.json");
    ASSERT_TRUE(minimal.ok) << minimal.error;
    EXPECT_EQ(minimal.settings.platform, "Linux");
    EXPECT_EQ(minimal.settings.requestTimeoutSeconds, 30);
    EXPECT_EQ(minimal.settings.gameServerBase(), "http://h:1/v2/bike_kestrine/");
}

TEST(Settings, BadFilesAreClearErrors) {
    // Each text is paired with a piece its error must contain. The timeout has to be a whole
    // number above 0 and within range, so 0, -5, 2.5 and 1e12 are refused. A null is refused as
    // well, not read as a missing key that takes the default.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "signing_key"},
        {R"({"signing_key": ""})", "signing_key"},
        {R"({"signing_key": 5})", "signing_key"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": "30"})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": 0})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": -5})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": 2.5})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": null})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": true})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "request_timeout_seconds": 1e12})", "request_timeout_seconds"},
        {R"({"signing_key": "abcd", "editor": "yes"})", "editor"},
        {"not json", "not a JSON object"},
    };
    for (auto [text, mentions] : cases) {
        auto r = ParseSettings(text, "bad.json");
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find(mentions), std::string::npos) << r.error;
        // The error must name the file as well as the key, so that someone editing by hand knows
        // where to look.
        EXPECT_NE(r.error.find("bad.json"), std::string::npos) << r.error;
    }
}

TEST(Settings, LoadingMakesThemCurrentAndHidesTheKeyFromLogs) {
    TempDir dir;
    TempDir::Write(dir / "settings.json", R"({"signing_key": "do-not-log-me", "request_timeout_seconds": 9})");
    auto r = LoadSettings((dir / "settings.json").string());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Settings::Current().requestTimeoutSeconds, 9);
    // Nothing here registers the key with the log; loading did that, and from then on Redact masks
    // it in the middle of other text.
    EXPECT_EQ(engine::log::Redact("key=do-not-log-me;"), "key=***;");

    auto missing = LoadSettings((dir / "nope.json").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("nope.json"), std::string::npos);
    // Without these two calls, later tests in the same process would see the timeout of 9 and have
    // this key masked in their logs.
    Settings::SetCurrent(Settings{});
    engine::log::ClearSecrets();
}

}  // namespace
