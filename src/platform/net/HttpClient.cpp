#include "net/HttpClient.h"

#include <algorithm>
#include <mutex>

#include <strings.h>

#include "core/Log.h"
#include "device/Settings.h"
#include "net/RequestState.h"

namespace engine::net {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        const auto* info = curl_version_info(CURLVERSION_NOW);
        if (!(info->features & CURL_VERSION_ASYNCHDNS))
            log::Warn("this libcurl resolves names synchronously; a slow name lookup can hold a frame");
    });
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<detail::RequestState*>(user);
    s->body.append(data, size * count);
    return size * count;
}

std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<detail::RequestState*>(user);
    std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        // A new status line: a redirect or an interim reply came before; keep the last reply only.
        s->headers.clear();
        s->statusReason.clear();
        size_t codeAt = line.find(' ');
        size_t reasonAt = codeAt == std::string_view::npos ? codeAt : line.find(' ', codeAt + 1);
        if (reasonAt != std::string_view::npos) s->statusReason = std::string(Trim(line.substr(reasonAt + 1)));
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        s->headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

curl_slist* BuildHeaders(const Headers& headers, bool post) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        // "Name:" alone would tell curl to drop a header; an empty value is sent as "Name;".
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // No "Expect: 100-continue" round trip before large bodies (ride uploads).
    if (post) list = curl_slist_append(list, "Expect:");
    return list;
}

}  // namespace

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    const auto& settings = device::Settings::Current();
    timeout_ = std::chrono::milliseconds(static_cast<long long>(settings.requestTimeoutSeconds) * 1000);
}

HttpClient::~HttpClient() {
    for (auto& s : active_) {
        curl_multi_remove_handle(multi_, s->easy);
        curl_easy_cleanup(s->easy);
        s->easy = nullptr;
        curl_slist_free_all(s->requestHeaders);
        s->requestHeaders = nullptr;
        s->Fail("request cancelled: the HTTP client was shut down");
    }
    active_.clear();
    curl_multi_cleanup(multi_);
    curl_share_cleanup(share_);
}

HttpClient& HttpClient::Instance() {
    auto& eng = Engine::Get();
    if (auto* c = eng.GetSystem<HttpClient>()) return *c;
    return *eng.AddSystem<HttpClient>();
}

namespace {
bool NamesCookie(const Headers& headers) {
    for (const auto& [name, value] : headers)
        if (name.size() == 6 && strncasecmp(name.c_str(), "cookie", 6) == 0) return true;
    return false;
}
}  // namespace

Request HttpClient::Get(std::string url, const Headers& headers) {
    auto s = std::make_shared<detail::RequestState>();
    s->ownCookie = NamesCookie(headers);
    s->method = "GET";
    s->url = std::move(url);
    s->requestHeaders = BuildHeaders(headers, false);
    return Start(std::move(s), false);
}

Request HttpClient::PostForm(std::string url, const Form& fields) {
    auto s = std::make_shared<detail::RequestState>();
    s->method = "POST";
    s->url = std::move(url);
    s->requestBody = EncodeForm(fields);
    s->requestHeaders = BuildHeaders({{"Content-Type", "application/x-www-form-urlencoded"}}, true);
    return Start(std::move(s), true);
}

Request HttpClient::PostRaw(std::string url, std::string body, const Headers& headers) {
    auto s = std::make_shared<detail::RequestState>();
    s->method = "POST";
    s->url = std::move(url);
    s->requestBody = std::move(body);
    s->ownCookie = NamesCookie(headers);
    s->requestHeaders = BuildHeaders(headers, true);
    return Start(std::move(s), true);
}

Request HttpClient::Connect(std::string url) {
    auto s = std::make_shared<detail::RequestState>();
    s->method = "CONNECT";
    s->url = std::move(url);
    return Start(std::move(s), false, true);
}

Request HttpClient::Start(std::shared_ptr<detail::RequestState> s, bool post, bool connectOnly) {
    CURL* e = curl_easy_init();
    if (!e) {
        curl_slist_free_all(s->requestHeaders);
        s->requestHeaders = nullptr;
        s->Fail("cannot create a transfer");
        return Request(std::move(s));
    }
    s->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, s->url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->curlError);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "kestrine/" KESTRINE_VERSION);
    curl_easy_setopt(e, CURLOPT_SHARE, share_);
    // The cookie engine, in memory only; left off for a request that brings its own Cookie
    // header, which must then be the only one.
    if (!s->ownCookie) curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, s.get());
    if (s->requestHeaders) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s->requestHeaders);
    if (connectOnly) {
        constexpr long kConnectMs = 5000;
        curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::min(kConnectMs, static_cast<long>(timeout_.count())));
        // A fresh connection each time: one kept from a request would prove nothing.
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s->requestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, s->requestBody.data());
    }
    if (CURLMcode mc = curl_multi_add_handle(multi_, e); mc != CURLM_OK) {
        curl_easy_cleanup(e);
        s->easy = nullptr;
        curl_slist_free_all(s->requestHeaders);
        s->requestHeaders = nullptr;
        s->Fail(std::string("cannot start the transfer: ") + curl_multi_strerror(mc));
        return Request(std::move(s));
    }
    log::Debug("{} {}", s->method, s->url);
    active_.push_back(s);
    // Let the connection get going now rather than at the next frame.
    int running = 0;
    curl_multi_perform(multi_, &running);
    return Request(std::move(s));
}

void HttpClient::Poll() {
    if (active_.empty()) return;
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(multi_, &running); mc != CURLM_OK)
        log::Error("HTTP transfers stalled: {}", curl_multi_strerror(mc));
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        detail::RequestState* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        if (raw) Finish(*raw, msg->data.result);
    }
    std::erase_if(active_, [](const std::shared_ptr<detail::RequestState>& s) { return s->done; });
}

void HttpClient::Finish(detail::RequestState& s, CURLcode result) {
    CURL* e = s.easy;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &s.code);
    curl_multi_remove_handle(multi_, e);
    curl_easy_cleanup(e);
    s.easy = nullptr;
    curl_slist_free_all(s.requestHeaders);
    s.requestHeaders = nullptr;
    s.requestBody.clear();
    s.requestBody.shrink_to_fit();

    if (result != CURLE_OK) {
        s.Fail(s.curlError[0] ? std::string(s.curlError) : std::string(curl_easy_strerror(result)));
    } else if (s.code >= 400) {
        s.Fail(s.statusReason.empty() ? fmt::format("HTTP {}", s.code)
                                      : fmt::format("HTTP {} {}", s.code, s.statusReason));
    } else {
        s.done = true;
    }
    if (s.failed) log::Debug("{} {} failed: {}", s.method, s.url, s.error);
}

}  // namespace engine::net
