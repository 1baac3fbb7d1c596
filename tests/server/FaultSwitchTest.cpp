// The fault switches: each produces its fault on its own endpoint only, and clears.
#include <gtest/gtest.h>

#include <thread>

#include "server/AccountTestHelpers.h"

using namespace testserver;
using gameserver::Fault;

namespace {

// Waits (a bounded while) until the server holds a stalled request.
bool WaitForStall(LocalServer& server) {
    // The steady clock keeps the ten-second limit right even if the system time is changed while
    // the loop runs. The loop polls every millisecond, so a stall that is already held returns at
    // once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.faults().stallsHeld() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The count is read again instead of assuming success, so running into the deadline gives
    // false.
    return server.faults().stallsHeld() > 0;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own server and
// no switch set by an earlier test carries over.
class FaultSwitchTest : public ::testing::Test {
protected:
    LocalServer server;
};

TEST_F(FaultSwitchTest, EachBodyFaultManglesTheReplyOfANormalRun) {
    // checkusername/ answers the same body each time, so the mangled one can be compared.
    auto normal = CheckUserName(server, "Rider");
    // A Result is empty when no reply came, so this has to be fatal: the lines below dereference
    // it.
    ASSERT_TRUE(normal);
    ASSERT_EQ(normal->body, R"({"result":"success"})");

    // The half is taken by integer division. The normal body has 20 characters, so the first 10
    // remain, {"result": with no value after it, which cannot be parsed.
    server.faults().Set("checkusername/", Fault::Truncated);
    auto truncated = CheckUserName(server, "Rider");
    ASSERT_TRUE(truncated);
    // The status stays 200. A client that looks only at the status would take the mangled reply
    // for a good one, so it has to notice the fault in the body.
    EXPECT_EQ(truncated->status, 200);
    EXPECT_EQ(truncated->body, normal->body.substr(0, normal->body.size() / 2));
    EXPECT_TRUE(Body(truncated).is_discarded());

    server.faults().Set("checkusername/", Fault::NotJson);
    auto html = CheckUserName(server, "Rider");
    ASSERT_TRUE(html);
    EXPECT_EQ(html->status, 200);
    EXPECT_TRUE(Body(html).is_discarded());
    EXPECT_EQ(html->body.find("success"), std::string::npos);

    server.faults().Clear("checkusername/");
    // The same request gives the same body as at the start, so the switch left nothing behind on
    // the endpoint.
    EXPECT_EQ(CheckUserName(server, "Rider")->body, normal->body);
}

TEST_F(FaultSwitchTest, DropMemberRemovesOnlyThatMember) {
    // The third argument names the member to take out of the reply.
    server.faults().Set("signin/", Fault::DropMember, "Cash");
    auto res = SignIn(server, "device-1");
    auto body = Body(res);
    ASSERT_TRUE(body.is_object());
    EXPECT_FALSE(body.contains("Cash"));
    // Indexing a non-const JSON object with a missing key adds a null member. That is harmless
    // here, as the comparison then fails, but contains() is the right check for the dropped "Cash"
    // above.
    EXPECT_EQ(body["Coupon"], "10");
    EXPECT_EQ(body["result"], "success");
    EXPECT_FALSE(CookieOf(res).empty());  // the endpoint did its work
}

TEST_F(FaultSwitchTest, SetMembersReplacesAndAddsOnlyThoseMembers) {
    // The third argument is the member name that DropMember uses, so it stays empty here. The
    // fourth carries the members as the text of a JSON object.
    server.faults().Set("signin/", Fault::SetMembers, {},
                        R"({"ServerMessage":[1011,0,"Account suspended"],"Cash":"5","Extra":true})");
    auto res = SignIn(server, "device-1");
    // The reply is parsed as ordered_json because the plain json type sorts its keys, and the
    // check of the member order below would then say nothing about what was sent.
    auto body = nlohmann::ordered_json::parse(res->body);
    EXPECT_EQ(body["ServerMessage"], nlohmann::ordered_json::parse(R"([1011,0,"Account suspended"])"));
    EXPECT_EQ(body["Cash"], "5");
    EXPECT_EQ(body["Extra"], true);
    // "Coupon" is not in the set and keeps its normal value.
    EXPECT_EQ(body["Coupon"], "10");
    std::vector<std::string> order;
    for (const auto& [key, value] : body.items()) order.push_back(key);
    EXPECT_EQ(order[1], "ServerMessage") << "a replaced member keeps its place";
    EXPECT_EQ(order.back(), "Extra") << "a new one comes last";

    // A second Set on the same path takes the place of the first. "Cash" is "1000" again and not
    // "5", which also shows that the earlier set changed only the reply and not the stored
    // balance.
    server.faults().Set("signin/", Fault::SetMembers, {}, "not json");
    EXPECT_EQ(Body(SignIn(server, "device-1"))["Cash"], "1000") << "an unusable set changes nothing";
}

TEST_F(FaultSwitchTest, Http500AnswersBeforeTheEndpointDoesAnything) {
    server.faults().Set("registeruser/", Fault::Http500);
    auto res = Register(server, "device-1", "Rider", "pw");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_FALSE(res->has_header("Set-Cookie"));
    EXPECT_EQ(ResultOf(CheckUserName(server, "Rider")), "success");  // no account was made
}

TEST_F(FaultSwitchTest, ASwitchActsOnItsOwnPathOnly) {
    // Paths may be given with the base path or a leading slash.
    server.faults().Set("/v2/bike_kestrine/signin/", Fault::Http500);
    EXPECT_EQ(SignIn(server, "device-1")->status, 500);
    EXPECT_EQ(ResultOf(CheckUserName(server, "Rider")), "success");
    server.faults().ClearAll();
    EXPECT_EQ(ResultOf(SignIn(server, "device-1")), "success");
}

TEST_F(FaultSwitchTest, AStallHoldsTheRequestUntilTheClientGivesUp) {
    server.faults().Set("time_now/", Fault::Stall);
    auto client = server.Client();
    // The client's patience must be shorter than the time the server holds the stall, so that it
    // is the client that gives up.
    client.set_read_timeout(std::chrono::milliseconds(300));
    auto res = client.Get(LocalServer::Path("time_now/"));
    EXPECT_FALSE(res);
    // Read means the connection was made and only the reply failed to arrive. A connection error
    // would show that the request never reached the stall.
    EXPECT_EQ(res.error(), httplib::Error::Read);
    EXPECT_TRUE(WaitForStall(server));  // the server still holds it
    // Other endpoints still answer while a stall is held.
    EXPECT_EQ(ResultOf(CheckUserName(server, "Rider")), "success");
}

TEST(FaultStallTest, AStallEndsWith503AtItsLimit) {
    // A limit of 50 ms lets the server give up first, so this client does get a reply.
    LocalServer server({.maxStall = std::chrono::milliseconds(50)});
    server.faults().Set("time_now/", Fault::Stall);
    auto res = server.Get("time_now/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
}

TEST(FaultStallTest, StoppingTheServerEndsAHeldStall) {
    // With the default limit the stall would outlast the test; Stop() must not wait for it.
    LocalServer server({.maxStall = std::chrono::hours(1)});
    server.faults().Set("time_now/", Fault::Stall);
    // The client thread writes this and the test reads it only after join(), so it needs no lock.
    std::optional<int> status;  // the reply's status, if one came
    std::thread client([&] {
        if (auto res = server.Get("time_now/")) status = res->status;
    });
    // Stop() must not run before the request is held, or the test would prove nothing. This is
    // EXPECT and not ASSERT because an early return would destroy a thread that is still joinable,
    // which ends the whole process.
    EXPECT_TRUE(WaitForStall(server));
    // Stop() has to come before join(): the client thread sits in its request until the server
    // lets go of it.
    server.Stop();
    client.join();
    // Both endings are accepted: the connection closes without a reply, or the stall is answered
    // with 503.
    EXPECT_TRUE(!status || *status == 503);
}

TEST_F(FaultSwitchTest, TheClockTextTruncates) {
    // The clock is frozen so that the text is known exactly. Its 19 characters are halved to 9,
    // which leaves "07/04/202"; the cut applies to a plain text reply just as to JSON.
    server.clock().Freeze(std::chrono::system_clock::from_time_t(1751652309));  // 07/04/2025 18:05:09 UTC
    server.faults().Set("time_now/", Fault::Truncated);
    EXPECT_EQ(server.Get("time_now/")->body, "07/04/202");
}

// Names are matched exactly, including case: "http500" is known, while "HTTP500" gives an empty
// result and not some default fault.
TEST(FaultNamesTest, ControlNamesMapToFaults) {
    EXPECT_EQ(gameserver::FaultSwitches::Parse("http500"), Fault::Http500);
    EXPECT_EQ(gameserver::FaultSwitches::Parse("stall"), Fault::Stall);
    EXPECT_EQ(gameserver::FaultSwitches::Parse("truncated"), Fault::Truncated);
    EXPECT_EQ(gameserver::FaultSwitches::Parse("notjson"), Fault::NotJson);
    EXPECT_EQ(gameserver::FaultSwitches::Parse("drop"), Fault::DropMember);
    EXPECT_FALSE(gameserver::FaultSwitches::Parse("HTTP500"));
}

}  // namespace
