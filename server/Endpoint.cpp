/*
 * Turns a declared Endpoint into an HTTP handler and carries each request through to its response.
 * The body is parsed into a Call, Process checks it and runs the endpoint's own handler inside a
 * database transaction, and Write serialises the resulting Reply. Fault switches act at both ends:
 * some answer before Process is reached, the others alter the finished reply. StopSignal connects
 * stalled requests to server shutdown.
 */
#include "server/Endpoint.h"

#include <cctype>

#include "server/Crypto.h"
#include "server/ServerLog.h"
#include "server/Sessions.h"

namespace gameserver {
namespace {

// Sent with the reply's own HTTP status, so only the body and content type look like a gateway
// error.
constexpr std::string_view kNotJsonBody =
    "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Dump(const nlohmann::ordered_json& json) {
    // Texts from forms may hold bytes that are not UTF-8; replace them rather than fail the reply.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Member faults edit the JSON before it is serialised, and body faults edit the finished text.
// Plain-text replies skip the member faults but can still be truncated or replaced.
void Write(Reply reply, const std::optional<FaultSwitch>& fault, httplib::Response& res) {
    if (fault && fault->kind == Fault::DropMember && !reply.text && reply.json.is_object())
        reply.json.erase(fault->member);
    if (fault && fault->kind == Fault::SetMembers && !reply.text && reply.json.is_object()) {
        auto members = nlohmann::ordered_json::parse(fault->members, nullptr, /*allow_exceptions=*/false);
        // Members the reply already has are overwritten in place; new ones go at the end.
        if (members.is_object())
            for (auto& [name, value] : members.items()) reply.json[name] = value;
        else
            Log()->warn("fault on {}: the members to set are not a JSON object", fault->members);
    }
    std::string body = reply.text ? *reply.text : Dump(reply.json);
    std::string type = reply.text ? "text/plain; charset=utf-8" : "application/json";
    if (fault && fault->kind == Fault::Truncated) body.resize(body.size() / 2);
    if (fault && fault->kind == Fault::NotJson) {
        body = kNotJsonBody;
        type = "text/html";
    }
    res.status = reply.status;
    for (auto& [name, value] : reply.headers) res.set_header(name, value);
    res.set_content(body, type);
}

}  // namespace

// "a%20b+c" becomes "a b c". A '%' without two hex digits after it is kept literally instead of
// failing the request.
std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);  // a stray '%' stays as it is
        }
    }
    return out;
}

// Pairs are split before decoding, so an encoded "%26" or "%3D" stays part of its value. Only the
// first '=' separates: "a=b=c" gives the value "b=c". Empty pairs are skipped, and a name without
// '=' gets an empty value.
std::vector<FormField> ParseForm(std::string_view body) {
    std::vector<FormField> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos)
                fields.push_back({UrlDecode(pair), {}});
            else
                fields.push_back({UrlDecode(pair.substr(0, eq)), UrlDecode(pair.substr(eq + 1))});
        }
        start = end + 1;
    }
    return fields;
}

const std::string* Call::Find(std::string_view name) const {
    for (const auto& field : form_)
        if (field.name == name) return &field.value;
    return nullptr;
}

// Missing and empty look the same here; use Find where the difference matters.
std::string Call::Field(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

// Index 0 is the whole matched path; an index past the last capture gives empty text.
std::string Call::PathArg(std::size_t i) const { return i < http.matches.size() ? http.matches[i].str() : std::string(); }

Reply Reply::Result(std::string_view result) {
    Reply reply;
    reply.json["result"] = std::string(result);
    return reply;
}

Reply Reply::Text(std::string body) {
    Reply reply;
    reply.text = std::move(body);
    return reply;
}

// Values are joined without separators or names, so for {"reward"} with the value 1000 the text is
// "1000", to which Process appends the key.
std::function<std::string(const Call&)> SignedFields(std::vector<std::string> names) {
    return [names = std::move(names)](const Call& call) {
        std::string text;
        for (const auto& name : names) text += call.Field(name);
        return text;
    };
}

bool StopSignal::WaitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate covers a Raise that came before the wait as well as spurious wake-ups. raised_
    // is never reset, so later waits return at once.
    return cv_.wait_for(lock, limit, [&] { return raised_; });
}

void StopSignal::Raise() {
    {
        std::lock_guard lock(mutex_);
        raised_ = true;
    }
    cv_.notify_all();
}

void Routes::Add(Endpoint endpoint) {
    // The pattern only does the routing; faults and log lines go by endpoint.path, so requests
    // with different path arguments share one fault switch.
    std::string pattern = std::string(kBasePath) + (endpoint.pattern.empty() ? endpoint.path : endpoint.pattern);
    // The handler outlives this Routes object (a local of the server's set-up); it keeps the
    // context, which lives as long as the server.
    ServerContext* context = &context_;
    auto handler = [context, endpoint](const httplib::Request& req, httplib::Response& res) {
        context->faults.Arrived(endpoint.path, {req.body, req.get_header_value("Content-Type"),
                                                req.get_header_value("Authorization")});
        // Read once, so the same setting governs both the early faults here and the body faults in
        // Write.
        auto fault = context->faults.Get(endpoint.path);
        if (fault && fault->kind == Fault::Http500) {
            res.status = 500;
            res.set_content(R"({"result":"server error"})", "application/json");
            return;
        }
        if (fault && fault->kind == Fault::Stall) {
            context->faults.StallBegins();
            // The wait happens before Process, so a stalled request does not hold the database
            // lock and other requests carry on.
            bool stopped = context->stop.WaitFor(context->maxStall);
            context->faults.StallEnds();
            if (!stopped) Log()->warn("stall of {} reached its limit", endpoint.path);
            res.status = 503;
            res.set_content(R"({"result":"stalled"})", "application/json");
            return;
        }
        Reply reply;
        // Transaction has already rolled back when an exception arrives here. The client gets a
        // generic text and the details go to the log.
        try {
            reply = Process(*context, endpoint, req);
        } catch (const std::exception& e) {
            Log()->error("{} failed: {}", endpoint.path, e.what());
            reply = Reply::Result("server error");
            reply.status = 500;
        }
        // The transaction has committed by now, so a body fault spoils the reply but leaves the
        // handler's changes stored, as when a reply is lost on the way.
        Write(std::move(reply), fault, res);
    };
    if (endpoint.shape == Shape::Get)
        http_.Get(pattern, handler);
    else
        http_.Post(pattern, handler);
}

Reply Routes::Process(ServerContext& context, const Endpoint& endpoint, const httplib::Request& request) {
    Call call(request, endpoint.shape == Shape::Form ? ParseForm(request.body) : std::vector<FormField>{});
    if (endpoint.shape == Shape::Json) {
        call.json = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
        if (call.json.is_discarded()) return Reply::Result("body is not JSON");
    }

    // Declared fields: all present, in the declared order.
    std::size_t last = 0;
    // Each name is looked up from the start and its first occurrence counts. With reward and
    // hashid declared, "hashid=x&reward=1000" finds them at 1 and 0, and 0 < 1 is refused as out
    // of order.
    for (std::size_t i = 0; i < endpoint.fields.size(); ++i) {
        const auto& form = call.form();
        std::size_t at = 0;
        while (at < form.size() && form[at].name != endpoint.fields[i]) ++at;
        if (at == form.size()) return Reply::Result("missing field " + endpoint.fields[i]);
        if (i > 0 && at < last) return Reply::Result("field " + endpoint.fields[i] + " out of order");
        last = at;
    }

    if (!endpoint.signatureField.empty()) {
        const std::string* given = call.Find(endpoint.signatureField);
        // signedTextWithKey wins when set and must place the key itself; otherwise signedText has
        // to be set, since calling an empty std::function throws.
        std::string expected = endpoint.signedTextWithKey ? Md5Hex(endpoint.signedTextWithKey(call, context.signingKey))
                                                          : Md5Hex(endpoint.signedText(call) + context.signingKey);
        // Md5Hex yields lower-case digits, so the client's value is lowered before the comparison.
        if (!given || !ConstantTimeEquals(Lower(*given), expected)) {
            Log()->warn("{}: signature does not match", endpoint.path);
            return Reply::Result("hash mismatch");
        }
    }

    // Login and handler share one transaction. Returning a refusal is a normal return and commits;
    // a handler that must undo its writes has to throw.
    return context.db.Transaction([&](Sql& sql) {
        call.account = sessions::Resolve(sql, call);
        if (endpoint.login == Login::Required && !call.account) {
            Log()->info("{}: refused, no login", endpoint.path);
            return Reply::Result("login required");
        }
        return endpoint.handler(call, sql);
    });
}

}  // namespace gameserver
