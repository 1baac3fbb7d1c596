// The web conventions: signing, the request shapes on the wire, and the reply-reading rules.
#include <gtest/gtest.h>

#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "menu/Records.h"
#include "platform/core/EngineFixture.h"
#include "platform/net/LoopbackServer.h"

namespace {

// Each byte must print as two digits, leading zero included. The digest of "abc" has 01 as its
// second byte; printed as a bare 1 it would make the text too short.
TEST(WebServicesTest, Md5SumIsAlwaysThirtyTwoLowerHexDigits) {
    EXPECT_EQ(WebServices::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(WebServices::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const char* t : {"", "a", "0", "\xc3\xa9t\xc3\xa9", "a much longer text than one block of the digest ....."}) {
        std::string d = WebServices::Md5Sum(t);
        EXPECT_EQ(d.size(), 32u);
        EXPECT_EQ(d.find_first_not_of("0123456789abcdef"), std::string::npos) << d;
    }
    WebServices::secretkey = "K3Y";
    // The signature is the digest of the text with the key directly after it, no separator
    // between: "device1" and "K3Y" are hashed as "device1K3Y".
    EXPECT_EQ(WebServices::Sign("device1"), WebServices::Md5Sum("device1K3Y"));
}

TEST(WebURLTest, EveryAddressIsTheBaseFollowedByItsPath) {
    // Init builds the addresses, so it runs before any is read. The base brings its own slash at
    // the end, and whether a path ends in one differs from address to address.
    WebURL::Init("http://host:1/v2/bike_kestrine/");
    EXPECT_EQ(WebURL::signin_url, "http://host:1/v2/bike_kestrine/signin/");
    EXPECT_EQ(WebURL::set_reg_tocken, "http://host:1/v2/bike_kestrine/set_reg_token");
    EXPECT_EQ(WebURL::buy_combo_using_coins, "http://host:1/v2/bike_kestrine/combo_pack_buy");
    EXPECT_EQ(WebURL::DeleteUserUrl("42"), "http://host:1/v2/bike_kestrine/deleteUser/42/");
}

// Only the member spelled exactly "result" counts, so "Result" and a "cash" holding the word both
// fail. A null result, broken JSON and an empty body read as no success and do not throw.
TEST(ReplyTest, SuccessIsASubstringTestOnTheResultText) {
    struct Case {
        const char* body;
        bool success;
    };
    const Case cases[] = {
        {R"({"result":"success"})", true},
        {R"({"result":"Login success, welcome"})", true},
        {R"({"result":"unsuccessful"})", true},  // contains the word: the server relies on this
        {R"({"result":"low balance"})", false},
        {R"({"Result":"success"})", false},
        {R"({"cash":"success"})", false},
        {R"({"result":null})", false},
        {R"(not json)", false},
        {R"()", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Reply(c.body).succeeded(), c.success) << c.body;
    EXPECT_TRUE(Reply(R"({"result":"alreadyexist"})").resultContains("exist"));
}

// The whole value must be an integer that fits an int. "15.5" is not cut down to 15, and
// 99999999999, above the 2147483647 limit of a 32-bit int, gives no value instead of a wrapped
// one.
TEST(ReplyTest, IntegersReadAsTextOrNumberAlike) {
    Reply r(R"({"a":"1500","b":1500,"c":"15.5","d":15.5,"e":"","f":"abc","g":-3,"h":"99999999999"})");
    EXPECT_EQ(r.Int("a"), 1500);
    EXPECT_EQ(r.Int("b"), 1500);
    for (const char* k : {"c", "d", "e", "f", "h", "missing"}) EXPECT_FALSE(r.Int(k).has_value()) << k;
    EXPECT_EQ(r.Int("g"), -3);
}

// Unlike Int, which gives no value, NumberAt answers 0 both for an index past the end, such as 5
// in a list of three, and for a missing list. A caller cannot tell that from a real 0.
TEST(ReplyTest, MessageCodesReadAsZeroWhenMissing) {
    Reply r(R"({"ServerMessage":[1002,"2","hello"]})");
    EXPECT_EQ(r.NumberAt("ServerMessage", 0), 1002);
    EXPECT_EQ(r.NumberAt("ServerMessage", 1), 2);
    EXPECT_EQ(r.TextAt("ServerMessage", 2), "hello");
    EXPECT_EQ(r.NumberAt("ServerMessage", 5), 0);
    EXPECT_EQ(Reply("{}").NumberAt("ServerMessage", 0), 0);
}

class Applier : public engine::Component {
public:
    // Both start at -1, a value none of the bodies contains, so a member that was never applied
    // can be told from one that was.
    int cash = -1, coupon = -1;
    bool closed = false;
    // The body is taken by value so that the routine's frame holds its own copy and does not
    // depend on the caller's temporary.
    engine::Routine Apply(std::string body) {
        Reply reply(body);
        cash = reply.RequireInt("Cash");
        coupon = reply.RequireInt("Coupon");
        closed = true;
        co_return;
    }
};

using ReplyRoutineTest = EngineTest;

// RequireInt ends the routine at a bad member. "700" is applied, then "2.5" is no integer, so
// coupon keeps -1 and closed stays false. The count of 0 shows that the stopped routine is not
// left behind.
TEST_F(ReplyRoutineTest, AMalformedMemberStopsTheRoutineThere) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Applier>();
    a->StartCoroutine(a->Apply(R"({"Cash":"700","Coupon":"2.5"})"));
    EXPECT_EQ(a->cash, 700) << "what came before the bad member is applied";
    EXPECT_EQ(a->coupon, -1);
    EXPECT_FALSE(a->closed) << "the closing steps do not run";
    EXPECT_EQ(eng().routineCount(), 0u);

    // The same component can run a routine again after one was stopped. No frame is stepped before
    // the check, so a routine runs at once up to its first wait.
    a->StartCoroutine(a->Apply(R"({"Cash":1,"Coupon":2})"));
    EXPECT_TRUE(a->closed);
}

// Members are matched by name, and a number may come as text. The first record lacks "frameClr"
// and is still read; text that is not JSON gives an empty list.
TEST(JsonHelperTest, ArrayOfRecordsByFieldName) {
    auto bikes = JsonHelper::getJsonArray<BikeObject>(R"([{"bikeTypeNo":"3"},{"bikeTypeNo":5,"frameClr":"FF0000"}])");
    ASSERT_EQ(bikes.size(), 2u);
    EXPECT_EQ(bikes[0].bikeTypeNo, 3);
    EXPECT_EQ(bikes[1].frameClr, "FF0000");
    EXPECT_TRUE(JsonHelper::getJsonArray<BikeObject>("{oops").empty());
}

class RequestShapeTest : public EngineTest {
protected:
    // The login state is held in the class and outlives a test, so it is cleared both here and in
    // TearDown. The cookie is set after the reset, which would otherwise wipe it.
    void SetUp() override {
        EngineTest::SetUp();
        WebServices::ResetClassState();
        WebServices::cookie = "kestrine_session=abc";
    }
    void TearDown() override {
        WebServices::ResetClassState();
        EngineTest::TearDown();
    }
    // Steps frames until the request ends (the client polls once per frame).
    void Wait(const engine::net::Request& r) {
        // Gives up after 500 frames, at least a second with the 2 ms pauses, so a lost request
        // fails the test instead of hanging it. The pause gives the server time to answer.
        for (int i = 0; i < 500 && !r.done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(r.done());
    }
    static std::string Header(const SeenRequest& s, const std::string& name) {
        auto it = s.headers.find(name);
        // The marker tells a header that was not sent from one sent with an empty value.
        return it == s.headers.end() ? "<none>" : it->second;
    }
    LoopbackServer server;
};

TEST_F(RequestShapeTest, EachShapeSendsExactlyItsBytesAndHeaders) {
    // Each request is waited for before the next starts, so the order in seen is the order of
    // these calls.
    Wait(Web::Form(server.url("/echo"), {{"deviceid", "a b&c"}, {"checker", "3"}}));
    Wait(Web::FormWithLogin(server.url("/echo"), {{"bikeno", "7"}}));
    Wait(Web::Json(server.url("/echo"), R"({"x":1})"));
    Wait(Web::Get(server.url("/echo")));
    Wait(Web::GetWithCookie(server.url("/echo")));
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 5u);

    EXPECT_EQ(seen[0].method, "POST");
    // Form encoding: the space becomes "+" and the "&" inside the value "%26", so it cannot be
    // taken for the separator between fields.
    EXPECT_EQ(seen[0].body, "deviceid=a+b%26c&checker=3");
    EXPECT_EQ(Header(seen[0], "Content-Type"), "application/x-www-form-urlencoded");

    EXPECT_EQ(seen[1].body, "Content-Type=application%2Fjson&Cookie=kestrine_session%3Dabc&bikeno=7")
        << "the login travels as ordinary form fields at the head";
    EXPECT_EQ(Header(seen[1], "Cookie"), "<none>") << "no jar cookie was set, so no real header";

    EXPECT_EQ(seen[2].body, R"({"x":1})");
    EXPECT_EQ(Header(seen[2], "Accept"), "application/json");
    EXPECT_EQ(Header(seen[2], "Content-Type"), "application/json");
    // The JSON shape carries the session in Authorization, where the form shape has it in the body
    // and GetWithCookie in a real Cookie header.
    EXPECT_EQ(Header(seen[2], "Authorization"), "kestrine_session=abc");

    EXPECT_EQ(seen[3].method, "GET");
    EXPECT_EQ(seen[3].body, "");
    EXPECT_EQ(Header(seen[3], "Authorization"), "<none>");

    EXPECT_EQ(Header(seen[4], "Cookie"), "kestrine_session=abc");
}

}  // namespace
