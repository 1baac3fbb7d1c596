#pragma once
// Narrow helpers over nlohmann-json for reading server replies and writing small texts.
//
// A member's "JSON text" is the member written back as JSON: a string member keeps its quotes
// ("\"success\""), a number is its digits. Its "plain value" is the string's content for a
// string member and the JSON text for anything else. Replies send numbers as texts or as
// numbers; MemberInt reads both alike.
//
// Nothing here throws: garbage in gives nothing out, and the caller decides what that means.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

std::optional<Json> Parse(std::string_view text);
// Compact JSON text; bytes that are not UTF-8 are replaced rather than thrown on.
std::string Write(const Json& value);

// The member of an object, or null when `object` is not an object or lacks the key.
const Json* Member(const Json& object, std::string_view key);
Json* Member(Json& object, std::string_view key);
// The element of an array, or null when out of range or not an array.
const Json* Element(const Json& array, size_t index);
Json* Element(Json& array, size_t index);

std::string PlainValue(const Json& value);
std::optional<std::string> MemberText(const Json& object, std::string_view key);
std::optional<std::string> MemberValue(const Json& object, std::string_view key);

// A decimal 32-bit integer: an optional sign and digits only, within range. "12.5", "1e3",
// " 7", "" and "0x10" give nothing.
std::optional<int32_t> ParseInt32(std::string_view text);
// The member's plain value read by ParseInt32; nothing when missing or not such an integer.
std::optional<int32_t> MemberInt(const Json& object, std::string_view key);

// Removes the member; false when there was none.
bool RemoveMember(Json& object, std::string_view key);

// Record mapping by field name: declare the fields once with
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BikeRecord, bikeNo, frameClr, ...)
// (missing keys keep the record's defaults, unknown keys are ignored), then:
template <class T>
std::optional<T> ReadRecord(std::string_view text) {
    auto j = Parse(text);
    if (!j) return std::nullopt;
    try {
        return j->get<T>();
    } catch (const Json::exception&) {
        return std::nullopt;  // a member of the wrong type
    }
}

template <class T>
std::string WriteRecord(const T& record) {
    return Write(Json(record));
}

}  // namespace engine::json
