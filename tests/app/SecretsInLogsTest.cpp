// A whole play-through of the game program against the local server program, in a window: a
// guest signs in, registers with a password and buys a cash pack. Neither program's log may hold
// the signing key, a session cookie or the password.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "server/AccountTestHelpers.h"

namespace {

using namespace testserver;

constexpr const char* kKey = "play-through-signing-key-Zebra-4411";
constexpr const char* kPassword = "pw-Quokka-7731";  // typed by the timeline

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What of the secrets the log text holds, for the failure message.
std::vector<std::string> SecretsIn(const std::string& log) {
    std::vector<std::string> found;
    if (log.find(kKey) != std::string::npos) found.push_back("the signing key");
    if (log.find(kPassword) != std::string::npos) found.push_back("the password");
    // A session token is 64 lower-case hex digits; nothing else the programs log is that long.
    std::smatch token;
    if (std::regex_search(log, token, std::regex("[0-9a-f]{64}"))) found.push_back("a session token " + token.str());
    return found;
}

TEST(SecretsInLogsTest, APlayThroughLogsNoKeyCookieOrPassword) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "server");
    std::filesystem::create_directories(dir.path() / "game");
    ChildServer server(WriteSettingsFile(dir.path() / "server", "http://127.0.0.1:1/", kKey),
                       dir.path() / "server.sqlite");
    ASSERT_GT(server.port(), 0) << server.stderrText();
    const auto settings =
        WriteSettingsFile(dir.path() / "game", "http://127.0.0.1:" + std::to_string(server.port()) + "/", kKey);

    const auto gameLog = dir.path() / "game.log";
    const std::string command = std::string("'") + KESTRINE_GAME_EXE + "' --settings '" + settings.string() +
                                "' --data-dir '" + (dir.path() / "game" / "data").string() +
                                "' --scene Mainmenu --frames 700 --input '" KESTRINE_TEST_FIXTURES
                                "/input/secrets-play-through.json' >'" + gameLog.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(gameLog);
    server.Stop();
    const std::string serverLog = server.stderrText();

    // The play-through did what it is for: the password and the purchase went to the server.
    ASSERT_NE(serverLog.find("registered"), std::string::npos) << serverLog;
    ASSERT_NE(serverLog.find("cash_8000 recorded"), std::string::npos) << serverLog;
    EXPECT_EQ(SecretsIn(ReadAll(gameLog)), std::vector<std::string>{}) << ReadAll(gameLog);
    EXPECT_EQ(SecretsIn(serverLog), std::vector<std::string>{}) << serverLog;
}

}  // namespace
