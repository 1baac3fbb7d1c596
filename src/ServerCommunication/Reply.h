#pragma once
// The one reader of the game server's replies:
//   - a reply succeeds when the JSON text of its "result" (a string keeps its quotes) contains
//     "success" (a substring test the server relies on);
//   - an integer member is its plain value read as a decimal 32-bit integer, sent as text or as
//     a number alike; a missing or non-integer member stops the routine reading it (Require);
//   - texts are the member's plain value.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/Request.h"

class Reply {
public:
    explicit Reply(std::string_view body);
    explicit Reply(const engine::net::Request& request) : Reply(request.body()) {}

    bool parsed() const { return parsed_; }
    const nlohmann::json& json() const { return json_; }
    nlohmann::json& json() { return json_; }

    // "result"'s JSON text contains "success".
    bool succeeded() const { return resultContains("success"); }
    // "result"'s JSON text contains the word; false without a "result".
    bool resultContains(std::string_view word) const;
    // "result"'s plain value, for the few exact comparisons.
    std::optional<std::string> resultValue() const { return Text("result"); }

    bool Has(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;
    // The member's JSON text (strings keep their quotes).
    std::optional<std::string> JsonText(std::string_view key) const;

    // As Int/Text, but a missing or malformed member ends the calling routine (engine::RoutineStop):
    // nothing after it in the reply is applied and the routine's closing steps do not run.
    int RequireInt(std::string_view key) const;
    std::string RequireText(std::string_view key) const;
    const nlohmann::json& RequireMember(std::string_view key) const;

    // Element i of an array member read as a number; 0 when missing or not numeric (the sign-in
    // message codes read this way).
    int NumberAt(std::string_view key, size_t index) const;
    // Element i of an array member as text; empty when missing.
    std::string TextAt(std::string_view key, size_t index) const;

private:
    nlohmann::json json_;
    bool parsed_ = false;
};

// Maps a JSON array text onto records by field name: the text is wrapped as { "array": ... } and
// each element read with T::FromJson. Garbage gives an empty list.
class JsonHelper {
public:
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        std::vector<T> out;
        auto wrapped = nlohmann::json::parse("{ \"array\": " + std::string(json) + "}", nullptr, false);
        if (!wrapped.is_object()) return out;
        const auto& arr = wrapped["array"];
        if (!arr.is_array()) return out;
        for (const auto& e : arr) out.push_back(T::FromJson(e));
        return out;
    }
};
