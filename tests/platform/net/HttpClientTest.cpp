// The HTTP client against a real server on the loopback interface.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "device/Settings.h"
#include "net/HttpClient.h"
#include "platform/core/EngineFixture.h"
#include "platform/net/LoopbackServer.h"

using namespace engine;
using namespace engine::net;
using SeenHeaders = std::multimap<std::string, std::string>;

namespace {

class HttpClientTest : public EngineTest {
protected:
    // Asks for the instance on every call and keeps no reference, so a test that goes on after
    // Engine::Reset talks to the client of that moment.
    HttpClient& http() { return HttpClient::Instance(); }

    // Steps frames until the request ends; the number of frames that found it still pending.
    // A frame that waited for the reply would make this small, never a failure by time.
    int StepUntilDone(const Request& r, int maxFrames = 4000) {
        // The cap ends the loop for a request that never finishes; done() is then still false, so
        // callers assert on it or on the outcome. With at least 1 ms of sleep a frame, 4000 frames
        // last four seconds or more, which outlasts the waits these tests rely on.
        int pending = 0;
        while (!r.done() && pending < maxFrames) {
            Step();
            // The frame in which the request ends isn't counted, so a request that is over after
            // one Step returns 0.
            if (!r.done()) ++pending;
            // Gives the server's thread real time to answer; without it the frames could run out
            // before a reply arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pending;
    }

    // GoogleTest builds a new fixture for each test, so the request log starts empty and the
    // server's release flags start false.
    LoopbackServer server;
};

std::string UserAgent() { return std::string("kestrine/") + KESTRINE_VERSION; }

// One way of sending a request, with the method, body and headers the server must then have
// recorded.
struct ShapeCase {
    const char* name;
    // Held as a callable so that the request starts inside the loop, after the size of the
    // server's log has been noted.
    std::function<Request(HttpClient&, const std::string& url)> send;
    const char* method;
    std::string body;
    SeenHeaders headers;  // besides Host and Content-Length
};

TEST_F(HttpClientTest, EachRequestShapeSendsExactlyItsBytesAndHeaders) {
    const std::vector<ShapeCase> cases = {
        {"plain GET", [](HttpClient& c, const std::string& u) { return c.Get(u); }, "GET", "",
         {{"Accept", "*/*"}, {"User-Agent", UserAgent()}}},
        {"GET with a cookie header",
         [](HttpClient& c, const std::string& u) { return c.Get(u, {{"Cookie", "sess=abc"}}); }, "GET", "",
         {{"Accept", "*/*"}, {"User-Agent", UserAgent()}, {"Cookie", "sess=abc"}}},
        {"form with login fields",
         [](HttpClient& c, const std::string& u) {
             // PostForm's pairs are body fields even when they are named like headers:
             // Content-Type and Cookie must turn up encoded in the body, while the real
             // Content-Type header names the form encoding. In the username the space becomes "+",
             // "ú" becomes %C3%BA, "&" becomes %26 and "=" becomes %3D.
             return c.PostForm(u, {{"Content-Type", "application/json"},
                                   {"Cookie", "sess=abc"},
                                   {"username", "Ana Lú&x=1"},
                                   {"hashId", "a+b/c"}});
         },
         "POST", "Content-Type=application%2Fjson&Cookie=sess%3Dabc&username=Ana+L%C3%BA%26x%3D1&hashId=a%2Bb%2Fc",
         {{"Accept", "*/*"},
          {"User-Agent", UserAgent()},
          {"Content-Type", "application/x-www-form-urlencoded"}}},
        {"raw JSON with headers",
         [](HttpClient& c, const std::string& u) {
             return c.PostRaw(u, "{\"coupon\":5,\"cash\":0}",
                              {{"Accept", "application/json"},
                               {"Content-Type", "application/json"},
                               {"Authorization", "sess=abc"}});
         },
         "POST", "{\"coupon\":5,\"cash\":0}",
         {{"Accept", "application/json"},
          {"User-Agent", UserAgent()},
          {"Content-Type", "application/json"},
          {"Authorization", "sess=abc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over all cases of this test, so each one checks for exactly one more entry
        // and reads the last.
        size_t before = server.seen().size();
        Request r = c.send(http(), server.url("/echo"));
        StepUntilDone(r);
        ASSERT_TRUE(r.done());
        EXPECT_FALSE(r.failed()) << r.error();
        EXPECT_EQ(r.responseCode(), 200);
        EXPECT_EQ(r.body(), "ok");
        auto seen = server.seen();
        ASSERT_EQ(seen.size(), before + 1);
        const SeenRequest& got = seen.back();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.body, c.body);
        // The whole multimap is compared, so an extra or repeated header fails the case as surely
        // as a missing one. Replies from /echo set no cookie, so a Cookie header can come only
        // from the case itself.
        SeenHeaders expected = c.headers;
        expected.emplace("Host", server.hostHeader());
        // Counted in bytes of the encoded body; a GET is expected to carry no Content-Length at
        // all.
        if (std::string(c.method) == "POST") expected.emplace("Content-Length", std::to_string(c.body.size()));
        EXPECT_EQ(got.headers, expected);
    }
}

TEST_F(HttpClientTest, RepliesKeepTheirHeadersReadableInAnyCase) {
    Request r = http().Get(server.url("/login"));
    StepUntilDone(r);
    ASSERT_FALSE(r.failed()) << r.error();
    EXPECT_EQ(r.header("SET-COOKIE"), "session=s1; Path=/");
    EXPECT_EQ(r.header("set-cookie"), "session=s1; Path=/");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("X-Not-There"), "");
}

TEST_F(HttpClientTest, CookiesSetByOneReplyGoWithLaterRequests) {
    Request login = http().Get(server.url("/login"));
    StepUntilDone(login);
    ASSERT_FALSE(login.failed()) << login.error();

    Request later = http().PostForm(server.url("/echo"), {{"a", "1"}});
    StepUntilDone(later);
    ASSERT_FALSE(later.failed()) << later.error();
    auto seen = server.seen();
    // The server's /login handler records nothing, so only the POST to /echo is in the log.
    ASSERT_EQ(seen.size(), 1u);
    auto cookie = seen.back().headers.equal_range("Cookie");
    ASSERT_NE(cookie.first, cookie.second);
    // Only the name and value go back; the "Path=/" attribute stays behind and makes the cookie
    // apply to /echo too.
    EXPECT_EQ(cookie.first->second, "session=s1");


    // A request with its own Cookie header sends that one only.
    Request own = http().Get(server.url("/echo"), {{"Cookie", "sess=abc"}});
    StepUntilDone(own);
    ASSERT_FALSE(own.failed()) << own.error();
    seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    auto cookies = seen.back().headers.equal_range("Cookie");
    // A count of one shows that the jar's cookie was not sent as a second header beside the
    // request's own.
    ASSERT_EQ(std::distance(cookies.first, cookies.second), 1);
    EXPECT_EQ(cookies.first->second, "sess=abc");

    // ...and the jar still serves the requests after it.
    Request after = http().Get(server.url("/echo"));
    StepUntilDone(after);
    seen = server.seen();
    auto jar = seen.back().headers.equal_range("Cookie");
    ASSERT_NE(jar.first, jar.second);
    EXPECT_EQ(jar.first->second, "session=s1");
}

TEST_F(HttpClientTest, BinaryBodiesArriveByteForByte) {
    Request r = http().Get(server.url("/bytes"));
    StepUntilDone(r);
    ASSERT_FALSE(r.failed()) << r.error();
    // The length is given because the data holds zero bytes: built from the pointer alone, the
    // string would end after the first 8 of its 11 bytes.
    const std::string expected("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    auto bytes = r.bodyBytes();
    // Has to stop the test on a mismatch, since std::equal below takes its length from the first
    // range only and would read past the end of a shorter second one.
    ASSERT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const uint8_t*>(expected.data())));
}

TEST_F(HttpClientTest, HttpErrorStatusIsAFailureThatKeepsItsBody) {
    Request r = http().Get(server.url("/fail500"));
    StepUntilDone(r);
    ASSERT_TRUE(r.done());
    // An HTTP error counts as failed just as a broken connection does; the response code tells
    // them apart, being 500 here and 0 when no reply came.
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.responseCode(), 500);
    EXPECT_EQ(r.error(), "HTTP 500 Internal Server Error");
    EXPECT_EQ(r.body(), "{\"result\":\"error\"}");
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailure) {
    // A port that was free a moment ago and that nobody listens on.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the zeroed struct, so bind lets the kernel choose a free one.
    // getsockname then reads it back, and the socket is closed without ever listening.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);

    Request r = http().Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    StepUntilDone(r);
    ASSERT_TRUE(r.done());
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_FALSE(r.error().empty());
}

TEST_F(HttpClientTest, StallPastTheTimeOutIsAFailureWhileFramesRunOn) {
    // Far shorter than the five seconds for which the server holds /stall, so the time-out has to
    // come before the reply.
    http().SetTimeout(std::chrono::milliseconds(300));
    Request r = http().Get(server.url("/stall"));
    int pendingFrames = StepUntilDone(r);
    ASSERT_TRUE(r.done()) << "the time-out never fired";
    EXPECT_TRUE(r.failed());
    EXPECT_NE(r.error().find("timed out"), std::string::npos) << r.error();
    EXPECT_GT(pendingFrames, 4);
}

TEST_F(HttpClientTest, ReplyArrivingOverSeveralFramesNeverHoldsAFrame) {
    Request r = http().Get(server.url("/slow"));
    // Five pieces with 40 ms before each need at least 200 ms, which spreads the reply over many
    // short frames.
    int pendingFrames = StepUntilDone(r);
    ASSERT_FALSE(r.failed()) << r.error();
    EXPECT_EQ(r.body(), "piece0;piece1;piece2;piece3;piece4;");
    // The reply takes five pauses to arrive; a frame that waited for it would leave at most
    // one frame pending.
    EXPECT_GT(pendingFrames, 4);
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    // The server holds "/first" until "/second" has arrived.
    Request first = http().Get(server.url("/first"));
    // Must be sent before any stepping: if "/first" had to finish beforehand, the server would
    // give up after three seconds and answer 503.
    Request second = http().Get(server.url("/second"));
    // Both count from the call to Get on, before a single frame has run.
    EXPECT_EQ(http().inFlight(), 2u);
    StepUntilDone(first);
    StepUntilDone(second);
    EXPECT_FALSE(first.failed()) << first.error();
    EXPECT_EQ(first.body(), "first");
    EXPECT_EQ(second.body(), "second");
    EXPECT_EQ(http().inFlight(), 0u);
}

// Fetches its url in a coroutine and notes each stage in trail, so a test can see how far the
// routine has come.
class Fetcher : public Component {
public:
    std::string url;
    std::vector<std::string> trail;
    Routine Fetch() {
        Request r = HttpClient::Instance().Get(url);
        trail.push_back("sent");
        // The wait ends for a failed request as well, so the outcome is read from failed()
        // afterwards.
        co_await r;
        trail.push_back(r.failed() ? "failed: " + r.error() : "reply: " + r.body());
    }
};

TEST_F(HttpClientTest, RoutineWaitsForTheRequestAcrossFrames) {
    auto* f = GameObject::Create("fetcher")->AddComponent<Fetcher>();
    // Set before the routine starts, because Fetch reads it ahead of its first wait.
    f->url = server.url("/slow");
    f->StartCoroutine(f->Fetch());
    // No frame has run yet: StartCoroutine itself carries the routine up to its co_await.
    EXPECT_EQ(f->trail, std::vector<std::string>{"sent"});
    for (int i = 0; i < 4000 && f->trail.size() < 2; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(f->trail, (std::vector<std::string>{"sent", "reply: piece0;piece1;piece2;piece3;piece4;"}));
}

TEST_F(HttpClientTest, EngineResetEndsRequestsInFlight) {
    Request r = http().Get(server.url("/stall"));
    ASSERT_FALSE(r.done());
    Engine::Reset();
    // The handle stays readable after the reset, and the request that was cut off reads as
    // finished and failed, so nobody waits on it forever.
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(r.failed());
    // A fresh client works after the old one went away.
    server.Release();
    Request again = http().Get(server.url("/login"));
    StepUntilDone(again);
    EXPECT_FALSE(again.failed()) << again.error();
}

TEST_F(HttpClientTest, TimeOutComesFromTheSettings) {
    device::Settings s;
    s.requestTimeoutSeconds = 7;
    device::Settings::SetCurrent(s);
    // Comes after SetCurrent so that the client used below is set up with the new value; 7 seconds
    // must read as 7000 ms.
    Engine::Reset();
    EXPECT_EQ(http().timeout(), std::chrono::milliseconds(7000));
    // The current settings outlive this test, so the defaults are put back for the tests that
    // follow.
    device::Settings::SetCurrent(device::Settings{});
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    Request r = http().Get("file:///etc/hostname");
    StepUntilDone(r);
    EXPECT_TRUE(r.failed());
    EXPECT_TRUE(Request().failed()) << "an empty handle reads as failed";
}

}  // namespace
