#pragma once
// The HTTP client: libcurl's multi interface, driven by the frame loop.
//
// Threading contract: everything here belongs to the main thread. Creating a request, reading a
// Request handle and every curl call happen there; transfers advance only inside Poll(), which
// the frame loop calls at the start of each frame (BeginFrame) and which never waits: it moves
// whatever bytes the sockets hold and returns. Name lookups run on curl's own resolver thread,
// which never touches our state. A request is therefore seen to end at the start of a frame,
// and a routine waiting on it resumes in that frame's routine phase.
//
// Every request shares one in-memory cookie jar, so cookies the server sets on one reply go
// with every later request of this process (nothing is written to disk). A request that names
// its own Cookie header sends that one alone: two Cookie headers would be malformed. A request that has
// not ended within the time-out fails, so a stalled server cannot hold a screen forever.
// Only http and https addresses are fetched, redirects included.
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "net/FormEncoding.h"
#include "net/Request.h"

namespace engine::net {

class HttpClient : public System {
public:
    // The time-out comes from the loaded settings (request_timeout_seconds).
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The engine's client, added as a system on first use. Call it outside a system's own
    // BeginFrame/EndFrame (from components, routines or start-up code).
    static HttpClient& Instance();

    // A plain GET; headers are sent as given. Also how images are downloaded (bodyBytes()).
    Request Get(std::string url, const Headers& headers = {});
    // POST of a URL-encoded form, fields in the given order. Names such as "Content-Type" or
    // "Cookie" are ordinary fields here, written into the body.
    Request PostForm(std::string url, const Form& fields);
    // POST of a raw body with the given request headers.
    Request PostRaw(std::string url, std::string body, const Headers& headers);

    // Only opens a connection to the address's host and port (and closes it again): it succeeds
    // once the connection stands and fails when it is refused or not made within a few seconds.
    // The reachability probe's test of the game server's host.
    Request Connect(std::string url);

    // For requests started from now on.
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    size_t inFlight() const { return active_.size(); }

    // Advances every transfer without waiting and ends those that have finished.
    void Poll();
    void BeginFrame() override { Poll(); }

private:
    Request Start(std::shared_ptr<detail::RequestState> state, bool post, bool connectOnly = false);
    void Finish(detail::RequestState& state, CURLcode result);

    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::chrono::milliseconds timeout_{30000};
    std::vector<std::shared_ptr<detail::RequestState>> active_;
};

}  // namespace engine::net
