#include "input/InputScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine::input {

InputScript& InputScript::At(int frame, Action a) {
    entries_.push_back(Entry{frame, -1, std::move(a)});
    return *this;
}

InputScript& InputScript::AtTime(double seconds, Action a) {
    entries_.push_back(Entry{-1, seconds, std::move(a)});
    return *this;
}

namespace {

bool Fail(std::string* error, size_t index, const std::string& why) {
    if (error) *error = "input script entry " + std::to_string(index) + ": " + why;
    return false;
}

bool ReadKey(const nlohmann::json& v, Key& out) {
    if (!v.is_string()) return false;
    auto k = KeyFromName(v.get<std::string>());
    if (!k) return false;
    out = *k;
    return true;
}

bool ReadPoint(const nlohmann::json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool ReadEntry(const nlohmann::json& j, size_t index, InputScript::Entry& e, std::string* error) {
    if (!j.is_object()) return Fail(error, index, "not an object");
    if (j.contains("frame")) {
        if (!j["frame"].is_number_integer() || j["frame"].get<int>() < 0)
            return Fail(error, index, "\"frame\" must be a whole number of at least 0");
        e.frame = j["frame"].get<int>();
    } else if (j.contains("time")) {
        if (!j["time"].is_number() || j["time"].get<double>() < 0)
            return Fail(error, index, "\"time\" must be a number of at least 0");
        e.time = j["time"].get<double>();
    } else {
        return Fail(error, index, "needs \"frame\" or \"time\"");
    }
    int id = 0;
    if (j.contains("id")) {
        if (!j["id"].is_number_integer()) return Fail(error, index, "\"id\" must be a whole number");
        id = j["id"].get<int>();
    }

    int actions = 0;
    for (auto& [k, v] : j.items()) {
        if (k == "frame" || k == "time" || k == "id") continue;
        ++actions;
        if (k == "press" || k == "release" || k == "tap") {
            Key key;
            if (!ReadKey(v, key)) return Fail(error, index, "unknown key " + v.dump());
            if (k == "tap") e.action = InputScript::TapAction{key};
            else e.action = InputScript::KeyAction{key, k == "press"};
        } else if (k == "click" || k == "hold" || k == "let_go") {
            if (!v.is_string() || v.get<std::string>().empty())
                return Fail(error, index, "\"" + k + "\" needs an object name");
            auto kind = k == "click" ? NamedAction::Kind::Click
                        : k == "hold" ? NamedAction::Kind::Press
                                      : NamedAction::Kind::Release;
            e.action = NamedAction{kind, v.get<std::string>()};
        } else if (k == "pointer_down" || k == "pointer_move" || k == "pointer_up") {
            Vector2 p;
            if (!ReadPoint(v, p)) return Fail(error, index, "\"" + k + "\" needs [x, y]");
            auto type = k == "pointer_down" ? PointerEvent::Type::Down
                        : k == "pointer_move" ? PointerEvent::Type::Move
                                              : PointerEvent::Type::Up;
            e.action = InputScript::PointerAction{type, id, p};
        } else if (k == "tilt") {
            if (v.is_null()) e.action = InputScript::TiltAction{std::nullopt};
            else if (v.is_number()) e.action = InputScript::TiltAction{v.get<float>()};
            else return Fail(error, index, "\"tilt\" needs a number or null");
        } else if (k == "type") {
            if (!v.is_string()) return Fail(error, index, "\"type\" needs a text");
            e.action = InputScript::TextAction{v.get<std::string>()};
        } else if (k == "gamepad_press" || k == "gamepad_release") {
            if (!v.is_number_integer()) return Fail(error, index, "\"" + k + "\" needs a button number");
            e.action = InputScript::GamepadAction{v.get<int>(), k == "gamepad_press"};
        } else {
            return Fail(error, index, "unknown action \"" + k + "\"");
        }
    }
    if (actions != 1) return Fail(error, index, "needs exactly one action");
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view json, std::string* error) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "input script: not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        if (error) *error = "input script: expected an array of entries";
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < doc.size(); ++i) {
        Entry e{-1, -1, KeyAction{Key::None, false}};
        if (!ReadEntry(doc[i], i, e, error)) return std::nullopt;
        script.entries_.push_back(std::move(e));
    }
    return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "input script: cannot read " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

}  // namespace engine::input
