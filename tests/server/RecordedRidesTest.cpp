// The recorded rides on the local server: what "saveridedata_v3/" keeps and refuses, the ride
// "getride_v3/" hands out, and the development recorders' routes.
#include <gtest/gtest.h>

#include "server/AccountTestHelpers.h"

namespace {

using namespace testserver;

// Builds one sample: ten points joined by commas, without the brackets around them. The argument
// goes into the first point's x as raw JSON, so a caller can put in a quoted text or a huge number
// and leave the other nine points valid.
std::string Sample(const std::string& x = "1") {
    std::string s;
    for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + "{\"x\":" + (i == 0 ? x : "1") + ",\"y\":2,\"z\":3}";
    return s;
}
// A ride is an array of two arrays, first the marks and then the points. The two samples here make
// 20 points, and the 4.5 tells this ride apart from others in comparisons.
const std::string kRide = "[[{\"time\":0,\"recordFun\":-1}],[" + Sample() + "," + Sample("4.5") + "]]";

// Rides are posted as JSON with the cookie in the Authorization header. Each test has its own
// server, so the row counts and the "newest" ride depend only on what that test sent.
class RecordedRidesTest : public ::testing::Test {
protected:
    // This is EXPECT because the function returns a value: GoogleTest's ASSERT macros return
    // without one and would not compile here.
    std::string Login(const std::string& device) {
        auto res = SignIn(server, device);
        EXPECT_EQ(ResultOf(res), "success");
        return CookieOf(res);
    }
    httplib::Result Post(const char* endpoint, const std::string& body, const std::string& cookie) {
        auto client = server.Client();
        return client.Post(LocalServer::Path(endpoint), {{"Accept", "application/json"}, {"Authorization", cookie}}, body,
                           "application/json");
    }
    LocalServer server{LocalServer::Options{.devRoutes = true}};
};

TEST_F(RecordedRidesTest, TheWrapperIsCheckedBeforeTheRideIsKept) {
    const std::string cookie = Login("ride-recorder");
    struct Case {
        const char* name;
        std::string body;
        bool kept;
    };
    // Only the first body is kept. The others each depart from it in one respect, such as 11
    // points where the count must fill whole samples of ten, or a mark that has a time but no
    // number.
    const Case cases[] = {
        {"the wrapper", "{\"jsondata\" :" + kRide + ",\"mode\" :0}", true},
        {"another mode", "{\"jsondata\" :" + kRide + ",\"mode\" :1}", false},
        {"no mode", "{\"jsondata\" :" + kRide + "}", false},
        {"the bare ride text", kRide, false},
        {"a partial sample", "{\"jsondata\" :[[],[" + Sample() + ",{\"x\":1,\"y\":1,\"z\":1}]],\"mode\" :0}", false},
        {"no samples", "{\"jsondata\" :[[],[]],\"mode\" :0}", false},
        {"a text for a number", "{\"jsondata\" :[[],[" + Sample("\"1\"") + "]],\"mode\" :0}", false},
        {"a huge number", "{\"jsondata\" :[[],[" + Sample("1e300") + "]],\"mode\" :0}", false},
        {"a mark without a number", "{\"jsondata\" :[[{\"time\":0}],[" + Sample() + "]],\"mode\" :0}", false},
        {"not JSON", "{\"jsondata\" :[[", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = Post("saveridedata_v3/", c.body, cookie);
        ASSERT_TRUE(res);
        // Any text other than "success" counts as a refusal, and the text is printed if the
        // outcome is not the expected one.
        const std::string result = ResultOf(res);
        EXPECT_EQ(result == "success", c.kept) << result;
    }
    auto stored = server.server().database().Transaction([](gameserver::Sql& sql) {
        // The whole table is counted, so a refused ride that was stored anyway would show as a
        // second row. An aggregate query gives one row even on an empty table.
        auto stmt = sql.Query("SELECT COUNT(*), MAX(samples) FROM recorded_rides");
        stmt.Step();
        return std::make_pair(stmt.Int(0), stmt.Int(1));
    });
    EXPECT_EQ(stored.first, 1);
    // Samples are counted in groups of ten points, so the 20 points of the ride are stored as 2.
    EXPECT_EQ(stored.second, 2);
    EXPECT_NE(ResultOf(Post("saveridedata_v3/", "{\"jsondata\" :" + kRide + ",\"mode\" :0}", "")), "success")
        << "a ride needs a login";
}

TEST_F(RecordedRidesTest, ARideToWatchIsAnotherRidersNewestAsTheBareText) {
    const std::string mine = Login("rider-one");
    const std::string theirs = Login("rider-two");
    // With no ride to show, the body is empty and not JSON, so a client must check for that before
    // it parses.
    EXPECT_EQ(server.Get("getride_v3/", {{"Cookie", mine}})->body, "") << "nothing kept yet";
    ASSERT_EQ(ResultOf(Post("saveridedata_v3/", "{\"jsondata\" :" + kRide + ",\"mode\" :0}", theirs)), "success");
    // This ride is saved last and under the asking rider's own login, so a server that simply
    // returned the newest ride would hand it back. This endpoint takes the bare text without the
    // wrapper.
    ASSERT_EQ(ResultOf(Post("saveride_new/", "[[],[" + Sample("7") + "]]", mine)), "success");
    auto ride = server.Get("getride_v3/", {{"Cookie", mine}});
    ASSERT_TRUE(ride);
    // Both sides are parsed before they are compared, so differences in spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(ride->body), nlohmann::json::parse(kRide)) << "not one's own ride";
}

TEST_F(RecordedRidesTest, TheDevelopmentRoutesKeepTheLastRideOnlyWhenSwitchedOn) {
    auto client = server.Client();
    // Here the eleventh point is an empty object. The development route checks the ride as well,
    // and it needs no login.
    EXPECT_EQ(client.Post("/dev/test/", "[[],[" + Sample() + ",{}]]", "application/json")->status, 400);
    EXPECT_EQ(client.Post("/dev/test/", kRide, "application/json")->status, 200);
    EXPECT_EQ(nlohmann::json::parse(client.Get("/dev/")->body), nlohmann::json::parse(kRide));

    // A second server with default options runs beside the first and answers 404, so the route
    // does not exist unless it is asked for.
    LocalServer plain;
    EXPECT_EQ(plain.Client().Post("/dev/test/", kRide, "application/json")->status, 404);
}

}  // namespace
