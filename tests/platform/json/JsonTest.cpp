/*
 * Exercises lookup, integer conversion, removal and rewriting on one shared constant document,
 * then bad input and record mapping on small texts of their own. The test that removes a member
 * works on a copy, so the shared document is the same for every test in any order. Bad input is
 * expected to come back as a result that tests false, not as an exception.
 */
#include <gtest/gtest.h>

#include "json/Json.h"

using namespace engine::json;

namespace {

// Parsed during static initialisation, before any test runs, and dereferenced unchecked, so this
// text has to stay valid JSON.
const Json kReply = *Parse(R"({"result":"success","Cash":"1500","Coupon":42,"frac":"12.5","num":3.0,
  "big":"2147483648","neg":"-7","plus":"+7","blank":" 7","empty":"","flag":true,"nil":null,
  "list":[{"n":"a"},{"n":"b"}],"obj":{"k":"v"}})");

TEST(Json, MemberTextKeepsQuotesWhilePlainValueDoesNot) {
    EXPECT_EQ(MemberText(kReply, "result"), "\"success\"");
    EXPECT_EQ(MemberValue(kReply, "result"), "success");
    EXPECT_EQ(MemberText(kReply, "Coupon"), "42");
    EXPECT_EQ(MemberValue(kReply, "Coupon"), "42");
    EXPECT_EQ(MemberValue(kReply, "obj"), "{\"k\":\"v\"}");
    EXPECT_EQ(MemberValue(kReply, "nil"), "null");
    EXPECT_FALSE(MemberText(kReply, "missing"));
    EXPECT_FALSE(MemberValue(Json::array(), "result")) << "not an object";
}

TEST(Json, IntegersReadFromTextOrNumberAndNothingElse) {
    // "num" is refused although 3.0 is whole, because the parser keeps it as a floating-point
    // number; "big" is one more than INT32_MAX, and "blank" fails on its leading space.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"Cash", 1500},         {"Coupon", 42},        {"neg", -7},         {"plus", 7},
        {"frac", std::nullopt}, {"num", std::nullopt}, {"big", std::nullopt}, {"blank", std::nullopt},
        {"empty", std::nullopt}, {"flag", std::nullopt}, {"nil", std::nullopt}, {"obj", std::nullopt},
        {"missing", std::nullopt},
    };
    for (auto [key, expected] : cases) EXPECT_EQ(MemberInt(kReply, key), expected) << key;
    EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt32("2147483647"), INT32_MAX);
    // One below INT32_MIN, so it must be refused, not wrapped or clamped.
    EXPECT_FALSE(ParseInt32("-2147483649"));
    EXPECT_FALSE(ParseInt32("-"));
    EXPECT_FALSE(ParseInt32("1e3"));
    EXPECT_FALSE(ParseInt32("0x10"));
}

TEST(Json, IndexesRemovesAndWritesBack) {
    Json j = kReply;
    const Json* list = Member(j, "list");
    ASSERT_TRUE(list);
    ASSERT_TRUE(Element(*list, 1));
    EXPECT_EQ(MemberValue(*Element(*list, 1), "n"), "b");
    // The list has two elements, so 2 is the first index past its end.
    EXPECT_FALSE(Element(*list, 2));
    EXPECT_FALSE(Element(j, 0)) << "not an array";

    EXPECT_TRUE(RemoveMember(j, "list"));
    EXPECT_FALSE(RemoveMember(j, "list"));
    auto back = Parse(Write(j));
    ASSERT_TRUE(back);
    EXPECT_FALSE(Member(*back, "list"));
    EXPECT_EQ(MemberValue(*back, "Cash"), "1500");
}

TEST(Json, GarbageAndBadBytesNeverThrow) {
    EXPECT_FALSE(Parse("{\"result\":"));
    EXPECT_FALSE(Parse("<html>502</html>"));
    EXPECT_FALSE(Parse(""));
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on it by default, so
    // Write has to handle such text itself.
    Json j = {{"name", std::string("bad\xff")}};
    EXPECT_NO_THROW(Write(j));
}

struct Bike {
    int bikeNo = 0;
    std::string frameClr = "FFFFFFFF";
    double healthDecRate = 0.25;
};
// Has to stand in the same namespace as Bike, where argument-dependent lookup finds the generated
// conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bike, bikeNo, frameClr, healthDecRate)

TEST(Json, RecordsMapByFieldName) {
    auto b = ReadRecord<Bike>(R"({"bikeNo":4,"unknown":1})");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->bikeNo, 4);
    EXPECT_EQ(b->frameClr, "FFFFFFFF") << "a missing field keeps its default";
    // The generated conversion throws on this mismatch; ReadRecord has to turn that into an empty
    // result.
    EXPECT_FALSE(ReadRecord<Bike>(R"({"bikeNo":"four"})")) << "a field of the wrong type";
    EXPECT_FALSE(ReadRecord<Bike>("not json"));

    auto again = ReadRecord<Bike>(WriteRecord(Bike{7, "101010FF", 0.5}));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bikeNo, 7);
    EXPECT_EQ(again->frameClr, "101010FF");
    EXPECT_DOUBLE_EQ(again->healthDecRate, 0.5);
}

}  // namespace
