#pragma once
// One HTTP request and, once it has ended, its reply. A Request is a cheap handle: copies share
// the same transfer, and the HttpClient keeps the transfer going even when every copy is gone.
//
//   auto req = engine::net::HttpClient::Instance().Get(url);
//   co_await req;                      // resumes in the first frame after the transfer ended
//   if (req.failed()) { ReportError(req.error()); co_return; }
//   Use(req.body());
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Routine.h"

namespace engine::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

namespace detail {
struct RequestState;
}

class Request {
public:
    // An empty handle counts as a request that has already failed.
    Request() = default;
    explicit Request(std::shared_ptr<detail::RequestState> state) : state_(std::move(state)) {}

    // True once the transfer has ended, with a reply or an error.
    bool done() const;
    // An ended request failed when the transport reported an error (no connection, time-out) or
    // the server answered with an HTTP error status (400 and above).
    bool failed() const;
    // Empty unless failed(); otherwise names the cause ("HTTP 500 Internal Server Error", ...).
    const std::string& error() const;
    // The HTTP status of the last reply; 0 when none arrived.
    long responseCode() const;
    // The reply body as text (the bytes as received) and as bytes. An error status keeps its body.
    const std::string& body() const;
    std::span<const uint8_t> bodyBytes() const;
    // A reply header by name, compared without regard to case; empty when absent. With several
    // headers of that name, the first.
    std::string header(std::string_view name) const;
    // Every reply header in the order received.
    const Headers& headers() const;
    const std::string& url() const;
    const std::string& method() const;

    // For `co_await request;` in a routine.
    WaitSpec AsWait() const;

private:
    std::shared_ptr<detail::RequestState> state_;
};

}  // namespace engine::net
