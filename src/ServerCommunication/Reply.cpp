/*
 * Parses a reply body once and answers typed questions about its members. The plain readers return
 * an empty optional when a member is missing or unsuitable, the Require readers throw
 * engine::RoutineStop instead, and the At readers fall back to 0 or empty text. Callers choose
 * between them by whether the routine can go on without the value.
 */
#include "ServerCommunication/Reply.h"

#include "core/Log.h"
#include "core/Routine.h"
#include "json/Json.h"

Reply::Reply(std::string_view body) {
    // If parsing fails, json_ stays null and parsed_ false, and the log gets only the body's size,
    // not its content.
    if (auto j = engine::json::Parse(body)) {
        json_ = std::move(*j);
        parsed_ = true;
    } else {
        engine::log::Warn("server reply is not JSON ({} bytes)", body.size());
    }
}

bool Reply::resultContains(std::string_view word) const {
    auto text = JsonText("result");
    return text && text->find(word) != std::string::npos;
}

bool Reply::Has(std::string_view key) const { return engine::json::Member(json_, key) != nullptr; }

std::optional<int> Reply::Int(std::string_view key) const {
    auto v = engine::json::MemberInt(json_, key);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<std::string> Reply::Text(std::string_view key) const { return engine::json::MemberValue(json_, key); }

std::optional<std::string> Reply::JsonText(std::string_view key) const { return engine::json::MemberText(json_, key); }

// Built on Int, so text that is not a whole number stops the routine just as a missing member
// does.
int Reply::RequireInt(std::string_view key) const {
    auto v = Int(key);
    if (!v) throw engine::RoutineStop{"reply member '" + std::string(key) + "' is missing or not a whole number"};
    return *v;
}

std::string Reply::RequireText(std::string_view key) const {
    auto v = Text(key);
    if (!v) throw engine::RoutineStop{"reply member '" + std::string(key) + "' is missing"};
    return *v;
}

// The reference points into this reply's own JSON, so it must not outlive the Reply.
const nlohmann::json& Reply::RequireMember(std::string_view key) const {
    const auto* m = engine::json::Member(json_, key);
    if (!m) throw engine::RoutineStop{"reply member '" + std::string(key) + "' is missing"};
    return *m;
}

int Reply::NumberAt(std::string_view key, size_t index) const {
    const auto* arr = engine::json::Member(json_, key);
    const auto* e = arr ? engine::json::Element(*arr, index) : nullptr;
    if (!e) return 0;
    // Goes through double, so a fraction is cut toward zero: 2.7 gives 2.
    if (e->is_number()) return static_cast<int>(e->get<double>());
    if (e->is_string()) {
        if (auto v = engine::json::ParseInt32(e->get<std::string>())) return *v;
    }
    return 0;
}

std::string Reply::TextAt(std::string_view key, size_t index) const {
    const auto* arr = engine::json::Member(json_, key);
    const auto* e = arr ? engine::json::Element(*arr, index) : nullptr;
    return e ? engine::json::PlainValue(*e) : std::string();
}
