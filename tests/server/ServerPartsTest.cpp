// The server's building blocks: digests, passwords, form decoding, login carriers, settings,
// and what its log may say.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"
#include "server/Endpoint.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"
#include "server/Sessions.h"

using namespace testserver;

namespace {

// The inputs cross MD5's 64-byte block size: the 62-character one leaves too little room for the
// padding and needs a second block, and the 80-character one fills more than a block by itself.
// Digests must come out in lower-case hex, as the comparison is exact.
TEST(ServerCryptoTest, Md5MatchesTheRfc1321Suite) {
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(gameserver::Md5Hex(c.text), c.digest) << '"' << c.text << '"';
}

// Two digests of one password must differ and yet both verify, so the salt has to be recoverable
// from the stored text. Letter case counts, and an empty password does not match.
TEST(ServerCryptoTest, PasswordDigestsAreSaltedAndVerifyOnlyTheRightPassword) {
    std::string a = gameserver::HashPassword("Secret");
    std::string b = gameserver::HashPassword("Secret");
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_EQ(a.find("Secret"), std::string::npos);
    EXPECT_TRUE(gameserver::VerifyPassword("Secret", a));
    EXPECT_TRUE(gameserver::VerifyPassword("Secret", b));
    EXPECT_FALSE(gameserver::VerifyPassword("secret", a));
    EXPECT_FALSE(gameserver::VerifyPassword("", a));
    // The digest with its last digit changed (to one it is not).
    std::string tampered = a.substr(0, a.size() - 1) + (a.back() == '0' ? "1" : "0");
    // Malformed records must yield false, not an exception, which would fail the test. The bare
    // "Secret" also shows that a password stored as plain text is not accepted by simple
    // comparison.
    for (std::string broken : {std::string(), std::string("Secret"), tampered,
                               std::string("pbkdf2-sha256$0$00$00"), std::string("md5$1$00$00")})
        EXPECT_FALSE(gameserver::VerifyPassword("Secret", broken)) << broken;
}

// Seven pieces lie between the ampersands, but the empty one in "&&" makes no field, which leaves
// six. A piece without an equals sign keeps its name, and "+" decodes to a space.
TEST(ServerFormTest, FieldsKeepTheirOrderAndDecode) {
    auto fields = gameserver::ParseForm("Content-Type=application%2Fjson&b=x+y&empty=&noequals&&c=100%25&bad=%zz%4");
    // Fatal on purpose: the checks below index up to fields[5].
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0].name, "Content-Type");
    EXPECT_EQ(fields[0].value, "application/json");
    EXPECT_EQ(fields[1].value, "x y");
    EXPECT_EQ(fields[2].name, "empty");
    EXPECT_EQ(fields[2].value, "");
    EXPECT_EQ(fields[3].name, "noequals");
    EXPECT_EQ(fields[4].value, "100%");
    EXPECT_EQ(fields[5].value, "%zz%4");  // stray escapes are kept as they came
    // What the fixture encodes, the server decodes.
    EXPECT_EQ(gameserver::UrlDecode(UrlEncode("a b&c=d/é%")), "a b&c=d/é%");
}

TEST(ServerSessionTest, TokensAreFoundInEachCarrierForm) {
    // 64 characters is the length at which a bare value counts as a token; the same text one
    // character shorter, the last case below, is not taken for one. A value after
    // "kestrine_session=" is returned at any length.
    const std::string token(64, 'f');
    struct Case {
        std::string carrier;
        std::optional<std::string> token;
    } cases[] = {
        {"kestrine_session=" + token, token},
        {"theme=dark; kestrine_session=" + token + "; x=1", token},
        {" kestrine_session=" + token + " ", token},
        {token, token},
        {"kestrine_session=abc", std::string("abc")},  // present, though no session has it
        {"", std::nullopt},
        {"null", std::nullopt},
        {"theme=dark", std::nullopt},
        {std::string(63, 'f'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(gameserver::sessions::TokenIn(c.carrier), c.token) << c.carrier;
}

// Saves and restores the variables that decide where settings are looked up. The environment
// belongs to the whole process, so a change left behind would reach later tests and depend on
// their order.
class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"KESTRINE_SETTINGS", "XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable is kept as nullopt, distinct from one set to empty text, so that
            // TearDown can unset it again.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    std::filesystem::path Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when a
        // test loads it.
        std::ofstream(path) << text;
        return path;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    TempDir dir;
};

// All three sources exist at the start, and each step takes away the strongest one left, so every
// key read proves that its source beat the ones below it.
TEST_F(ServerSettingsTest, FlagBeatsEnvironmentBeatsConfigFolder) {
    auto flag = Write(dir.path() / "flag.json", R"({"signing_key": "from-flag"})");
    auto env = Write(dir.path() / "env.json", R"({"signing_key": "from-env"})");
    // The comment inside this JSON is part of the test: the loader has to accept it for
    // "from-config" to be read.
    Write(dir.path() / "config/kestrine/settings.json", R"({"signing_key": "from-config" // a comment
    })");
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    setenv("KESTRINE_SETTINGS", env.c_str(), 1);
    EXPECT_EQ(gameserver::ServerSettings::Load(flag).signingKey, "from-flag");
    EXPECT_EQ(gameserver::ServerSettings::Load(std::nullopt).signingKey, "from-env");
    unsetenv("KESTRINE_SETTINGS");
    EXPECT_EQ(gameserver::ServerSettings::Load(std::nullopt).signingKey, "from-config");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", dir.path().c_str(), 1);
    // Nothing was written at this path, so the test asks for the location only and does not load
    // it.
    EXPECT_EQ(gameserver::ServerSettings::Locate(std::nullopt), dir.path() / ".config/kestrine/settings.json");
}

TEST_F(ServerSettingsTest, AMissingOrEmptyKeyIsAnErrorThatDoesNotShowTheFile) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"no key", R"({"server_base_url": "http://127.0.0.1:1/"})"},
        {"empty key", R"({"signing_key": ""})"},
        {"key not text", R"({"signing_key": 12345})"},
        {"not an object", R"(["signing_key"])"},
        {"not JSON", "signing_key: supersecret"},
    };
    for (const auto& c : cases) {
        auto path = Write(dir.path() / "s.json", c.text);
        try {
            gameserver::ServerSettings::Load(path);
            // Reached only when Load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const gameserver::SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << c.name;
            EXPECT_EQ(std::string(e.what()).find("supersecret"), std::string::npos) << c.name;
        }
    }
    // A file that is not there must raise the same error type as a bad one, so a caller needs a
    // single handler.
    EXPECT_THROW(gameserver::ServerSettings::Load(dir.path() / "missing.json"), gameserver::SettingsError);
}

TEST(ServerLogTest, NoSecretReachesTheLogAtAnyLevel) {
    std::ostringstream captured;
    auto log = gameserver::Log();
    // This copies the sink list; a reference would see the replacement below and leave nothing to
    // restore.
    auto savedSinks = log->sinks();
    auto savedLevel = log->level();
    log->sinks() = {std::make_shared<spdlog::sinks::ostream_sink_mt>(captured)};
    log->set_level(spdlog::level::trace);
    {
        LocalServer server;
        std::string cookie = CookieOf(Register(server, "device-1", "Rider", "hunter2-password"));
        SignInWithPassword(server, "device-1", "Rider", "wrong-password-text");
        SignInWithPassword(server, "device-1", "Rider", "hunter2-password");
        server.PostForm("check_gamer_tag/", {{"Cookie", cookie}, {"gamerTag", "Tag"}});
        // A fixed hashId that does not fit the fields brings out the signature failure looked for
        // below.
        server.PostForm("signin/", {{"Content-Type", "application/json"}, {"deviceid", "d"}, {"platform", "Linux"},
                                    {"checker", "0"}, {"hashId", "0123456789abcdef0123456789abcdef"}});
        server.faults().Set("signin/", gameserver::Fault::Http500);
        SignIn(server, "Rider");

        std::string text = captured.str();
        // These two finds prove that the log was captured at all; with an empty log the searches
        // for secrets would pass without testing anything.
        EXPECT_NE(text.find("registeruser/"), std::string::npos);
        EXPECT_NE(text.find("signature does not match"), std::string::npos);
        // Only the part after "=" is searched for, so that a log line with the token but without
        // the cookie's name is still caught.
        for (const std::string& secret : {server.signingKey(), std::string("hunter2-password"),
                                          std::string("wrong-password-text"), cookie.substr(cookie.find('=') + 1)})
            EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    log->sinks() = savedSinks;
    log->set_level(savedLevel);
}

}  // namespace
