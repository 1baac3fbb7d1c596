// The kestrine-server program itself: start-up, test controls, persistence, refusal to start
// without a signing key.
#include <gtest/gtest.h>

#include <fstream>

#include "server/AccountTestHelpers.h"
#include "server/Crypto.h"

using namespace testserver;

namespace {

std::string Form(const Fields& fields) { return FormBody(fields); }

// Runs the server as a separate process. The settings file and the database share one temporary
// directory per test, so two children started in the same test can work on the same data.
class ChildServerTest : public ::testing::Test {
protected:
    std::filesystem::path Settings(const std::string& key) {
        // The URL written here is not where the child listens; tests reach it through Client() and
        // the port it reports.
        return WriteSettingsFile(dir.path(), "http://127.0.0.1:1/", key);
    }
    TempDir dir;
};

TEST_F(ChildServerTest, StartsOnAFreePortAndTakesFaultsThroughTheTestControls) {
    ChildServer child(Settings("child-key"), dir.path() / "db.sqlite", {"--test-controls"});
    // Port 0 means the child did not start, and its error output then says why.
    ASSERT_GT(child.port(), 0) << child.stderrText();
    auto client = child.Client();
    EXPECT_EQ(client.Get(LocalServer::Path("time_now/"))->status, 200);

    // A fault belongs to one path and stays in force until it is replaced or cleared.
    auto set = client.Post("/test/fault", Form({{"path", "time_now/"}, {"kind", "http500"}}),
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    EXPECT_EQ(client.Get(LocalServer::Path("time_now/"))->status, 500);

    // "drop" removes the named member from the real reply. The body becomes "{}" because result
    // was its only member.
    client.Post("/test/fault", Form({{"path", "checkusername/"}, {"kind", "drop"}, {"member", "result"}}),
                "application/x-www-form-urlencoded");
    auto dropped = client.Post(LocalServer::Path("checkusername/"),
                               Form({{"Content-Type", "application/json"}, {"username", "x"}}),
                               "application/x-www-form-urlencoded");
    EXPECT_EQ(dropped->body, "{}");

    // "set" overrides members of the reply: the name "x" is free, yet the answer says it is taken.
    // The earlier drop on this path no longer removes the member.
    client.Post("/test/fault",
                Form({{"path", "checkusername/"}, {"kind", "set"}, {"members", R"({"result":"alreadyexist"})"}}),
                "application/x-www-form-urlencoded");
    auto replaced = client.Post(LocalServer::Path("checkusername/"),
                                Form({{"Content-Type", "application/json"}, {"username", "x"}}),
                                "application/x-www-form-urlencoded");
    EXPECT_EQ(replaced->body, R"({"result":"alreadyexist"})");
    // The members must be a JSON object, so an array is refused with 400, as is the unknown kind
    // below.
    auto notAnObject = client.Post("/test/fault", Form({{"path", "signin/"}, {"kind", "set"}, {"members", "[1]"}}),
                                   "application/x-www-form-urlencoded");
    EXPECT_EQ(notAnObject->status, 400);

    auto bad = client.Post("/test/fault", Form({{"path", "time_now/"}, {"kind", "explode"}}),
                           "application/x-www-form-urlencoded");
    EXPECT_EQ(bad->status, 400);

    // Clearing lifts the http500 fault set at the start, so the same path answers 200 again.
    client.Post("/test/clear", "", "application/x-www-form-urlencoded");
    EXPECT_EQ(client.Get(LocalServer::Path("time_now/"))->status, 200);
    EXPECT_EQ(child.Stop(), 0);
}

// The control path answers 404, as if it did not exist, while the ordinary endpoints keep working.
TEST_F(ChildServerTest, TestControlsAreAbsentWithoutTheFlag) {
    ChildServer child(Settings("child-key"), dir.path() / "db.sqlite");
    ASSERT_GT(child.port(), 0) << child.stderrText();
    auto res = child.Client().Post("/test/fault", Form({{"path", "time_now/"}, {"kind", "http500"}}),
                                   "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(child.Client().Get(LocalServer::Path("time_now/"))->status, 200);
}

TEST_F(ChildServerTest, AccountsOutliveARestartAndTheLogHoldsNoSecret) {
    const std::string key = "a-signing-key-for-this-test";
    auto settings = Settings(key);
    auto db = dir.path() / "db.sqlite";
    std::string cookie, firstLog;
    {
        // The first child lives in its own block and is stopped there, so it has let go of the
        // database before the second opens it. Its log and the cookie are copied out because they
        // are needed after it is gone.
        ChildServer child(settings, db);
        ASSERT_GT(child.port(), 0) << child.stderrText();
        // The form is written out because the helper takes a LocalServer. The hash is the MD5 of
        // the device id followed by the key, the order the server expects.
        auto res = child.Client().Post(LocalServer::Path("registeruser/"),
                                       Form({{"Content-Type", "application/json"}, {"deviceid", "device-1"},
                                             {"platform", "Linux"}, {"checker", "0"}, {"username", "Rider"},
                                             {"paswrd", "hunter2-password"}, {"emailuser", "r@example.org"},
                                             {"hashId", gameserver::Md5Hex("device-1" + key)}}),
                                       "application/x-www-form-urlencoded");
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        EXPECT_EQ(child.Stop(), 0);
        firstLog = child.stderrText();
    }
    ChildServer again(settings, db);
    ASSERT_GT(again.port(), 0) << again.stderrText();
    // The cookie was issued by the first process, so the second can accept it only from what was
    // stored in the database.
    auto res = again.Client().Post(LocalServer::Path("check_gamer_tag/"), httplib::Headers{{"Cookie", cookie}},
                                   Form({{"gamerTag", "Tag"}}), "application/x-www-form-urlencoded");
    EXPECT_EQ(ResultOf(res), "success");  // the session survived too
    again.Stop();

    // Joined after both children have stopped, so the searches cover the output of both runs.
    std::string log = firstLog + again.stderrText();
    EXPECT_NE(log.find("registeruser/"), std::string::npos) << log;  // requests are logged
    EXPECT_EQ(log.find(key), std::string::npos);
    EXPECT_EQ(log.find("hunter2-password"), std::string::npos);
    // Searches for the token without the cookie's name, so it would be found however the log wrote
    // it.
    EXPECT_EQ(log.find(cookie.substr(cookie.find('=') + 1)), std::string::npos);
}

TEST_F(ChildServerTest, RefusesToStartWithoutASigningKey) {
    struct Case {
        const char* name;
        std::string settings;
    } cases[] = {
        {"empty key", R"({"signing_key": ""})"},
        {"no key", R"({"server_base_url": "http://127.0.0.1:1/"})"},
        {"not JSON", "signing_key = x"},
    };
    // An empty key, a missing key and an unreadable file must all end alike: no port, exit code 2
    // and a message that mentions the settings.
    for (const auto& c : cases) {
        auto path = dir.path() / "bad.json";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the child reads it; each case overwrites the file of the one before.
        std::ofstream(path) << c.settings;
        ChildServer child(path, dir.path() / "db.sqlite");
        EXPECT_EQ(child.port(), 0) << c.name;
        EXPECT_EQ(child.exitCode(), 2) << c.name;
        EXPECT_NE(child.stderrText().find("settings"), std::string::npos) << c.name << ": " << child.stderrText();
    }
}

}  // namespace
