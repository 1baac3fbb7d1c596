#pragma once
// What every endpoint shares: the request as a handler sees it (Call), its reply (Reply), the
// declaration of an endpoint (Endpoint) and the table it is added to (Routes).
//
// Routes::Add wraps each handler in the common steps, in this order:
//   1. the endpoint's fault switch (HTTP 500 and stall act before anything else);
//   2. form fields: every declared field must be present, in the declared order (extra fields
//      are ignored), so a client that sends the wrong fields fails visibly in tests;
//   3. the signature: MD5 of the endpoint's signed text followed by the signing key, lower-case
//      hex, compared with the signature field;
//   4. one database transaction: the login (session cookie) is resolved, Login::Required
//      endpoints refuse a request without one, then the handler runs;
//   5. the reply (JSON object or plain text), then the body faults (truncate, not JSON, drop).
// Refusals are HTTP 200 with {"result": "<what failed>"}; their words never contain "success"
// nor the words the client looks for in other outcomes ("exist", "invalid", "fielderror"...).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/Database.h"
#include "server/FaultSwitches.h"
#include "server/ServerClock.h"

namespace gameserver {

// Every endpoint lives under this path of the server's base address.
inline constexpr std::string_view kBasePath = "/v2/bike_kestrine/";

struct FormField {
    std::string name;
    std::string value;
};

// Decodes an application/x-www-form-urlencoded body, keeping the fields in arrival order.
std::vector<FormField> ParseForm(std::string_view body);
std::string UrlDecode(std::string_view text);

class Call {
public:
    Call(const httplib::Request& http, std::vector<FormField> form) : http(http), form_(std::move(form)) {}

    const httplib::Request& http;
    // The account the request's login ties it to (set before the handler runs).
    std::optional<std::int64_t> account;
    // The parsed body of a JSON-shaped request.
    nlohmann::json json;

    const std::vector<FormField>& form() const { return form_; }
    // The first form field of that name, or null.
    const std::string* Find(std::string_view name) const;
    // Its value, or the empty text when missing.
    std::string Field(std::string_view name) const;
    // The i-th capture of the endpoint's path pattern (1 is the first).
    std::string PathArg(std::size_t i) const;

private:
    std::vector<FormField> form_;
};

struct Reply {
    int status = 200;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::optional<std::string> text;  // a plain-text body instead of JSON ("time_now/")
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply Result(std::string_view result);
    static Reply Text(std::string body);
};

// Replies carry numbers as text.
inline std::string Num(std::int64_t value) { return std::to_string(value); }

enum class Shape { Form, Json, Get };
enum class Login { Optional, Required };

struct Endpoint {
    std::string path{};               // after the base, e.g. "signin/"; also the fault-switch key
    Shape shape = Shape::Form;
    std::vector<std::string> fields{};  // form fields in the client's order, all required
    std::string signatureField{};     // the form field holding the signature ("hashId"); empty: unsigned
    std::function<std::string(const Call&)> signedText{};  // the text signed before the key
    // For signatures with the key elsewhere than at the end: the whole signed text.
    std::function<std::string(const Call&, const std::string& key)> signedTextWithKey{};
    Login login = Login::Optional;
    std::string pattern{};            // a regex replacing `path` when the path carries arguments
    std::function<Reply(Call&, Sql&)> handler{};
};

// The signed text of most forms: these fields' values, concatenated in this order.
std::function<std::string(const Call&)> SignedFields(std::vector<std::string> names);

// Lets stalled requests end at once when the server stops.
class StopSignal {
public:
    // Waits until Raise() or the time passes; true when raised.
    bool WaitFor(std::chrono::milliseconds limit);
    void Raise();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool raised_ = false;
};

// What endpoint groups need of the server.
struct ServerContext {
    Database& db;
    ServerClock& clock;
    FaultSwitches& faults;
    StopSignal& stop;
    std::string signingKey;
    std::chrono::milliseconds maxStall;
};

class Routes {
public:
    Routes(httplib::Server& http, ServerContext& context) : http_(http), context_(context) {}
    void Add(Endpoint endpoint);
    ServerContext& context() { return context_; }

private:
    static Reply Process(ServerContext& context, const Endpoint& endpoint, const httplib::Request& request);

    httplib::Server& http_;
    ServerContext& context_;
};

}  // namespace gameserver
