#include "json/Json.h"

#include <cstdint>

namespace engine::json {

std::optional<Json> Parse(std::string_view text) {
    Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

Json* Member(Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json* Element(const Json& array, size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

Json* Element(Json& array, size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

std::string PlainValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return Write(value);
}

std::optional<std::string> MemberText(const Json& object, std::string_view key) {
    const Json* m = Member(object, key);
    if (!m) return std::nullopt;
    return Write(*m);
}

std::optional<std::string> MemberValue(const Json& object, std::string_view key) {
    const Json* m = Member(object, key);
    if (!m) return std::nullopt;
    return PlainValue(*m);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > int64_t{1} << 31) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int32_t> MemberInt(const Json& object, std::string_view key) {
    const Json* m = Member(object, key);
    if (!m || !(m->is_string() || m->is_number())) return std::nullopt;
    return ParseInt32(PlainValue(*m));
}

bool RemoveMember(Json& object, std::string_view key) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    object.erase(it);
    return true;
}

}  // namespace engine::json
