/*
 * Answers for a request from the state its handle shares, never touching the transfer itself.
 * Accessors test for an empty handle first, so a default-made Request reads as ended and failed. A
 * waiting routine polls the same done flag through AsWait().
 */
#include "net/Request.h"

#include <algorithm>
#include <cctype>

#include "net/RequestState.h"

namespace engine::net {

namespace {
// Accessors return references, so these fallbacks need static storage; a temporary would dangle.
const std::string kEmpty;
const Headers kNoHeaders;
const std::string kNoRequest = "no request was made";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

bool Request::done() const { return !state_ || state_->done; }
bool Request::failed() const { return !state_ || state_->failed; }
const std::string& Request::error() const { return state_ ? state_->error : kNoRequest; }
long Request::responseCode() const { return state_ ? state_->code : 0; }
const std::string& Request::body() const { return state_ ? state_->body : kEmpty; }

std::span<const uint8_t> Request::bodyBytes() const {
    const std::string& b = body();
    return {reinterpret_cast<const uint8_t*>(b.data()), b.size()};
}

std::string Request::header(std::string_view name) const {
    for (const auto& [n, v] : headers())
        if (SameIgnoringCase(n, name)) return v;
    return {};
}

const Headers& Request::headers() const { return state_ ? state_->headers : kNoHeaders; }
const std::string& Request::url() const { return state_ ? state_->url : kEmpty; }
const std::string& Request::method() const { return state_ ? state_->method : kEmpty; }

WaitSpec Request::AsWait() const {
    // The lambda shares ownership of the state, so the wait outlives the handle.
    auto s = state_;
    return WaitSpec{WaitKind::Until, 0, [s] { return !s || s->done; }};
}

}  // namespace engine::net
