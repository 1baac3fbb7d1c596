/*
 * Logs events through the analytics service and reads the file back line by line, then checks that
 * logging without a usable file throws nothing.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/services/ServicesFixture.h"
#include "services/LocalAnalytics.h"

using namespace engine::services;

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesWithParametersInOrder) {
    hub().analytics().LogEvent("GyroFilled", {{"mode", std::string("coupon")}, {"daysInt", int64_t{3}}});
    hub().analytics().LogEvent("InAppPageVisited");

    std::ifstream in(dir / "analytics.jsonl");
    // The ordered variant keeps keys as written; plain nlohmann::json sorts them and would put
    // daysInt before mode.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "GyroFilled");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"mode":"coupon","daysInt":3})");
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    EXPECT_EQ(lines[1]["event"], "InAppPageVisited");
    EXPECT_TRUE(lines[1]["params"].empty());
}

TEST_F(AnalyticsTest, AnUnwritableFileNeverDisturbsTheGame) {
    LocalAnalytics a(dir / "no-such-folder" / "analytics.jsonl");
    // The byte 0xff is never valid UTF-8, and nlohmann's dump throws on such text by default.
    EXPECT_NO_THROW(a.LogEvent("A", {{"bad", std::string("\xff")}}));
    EXPECT_NO_THROW(a.LogEvent("B"));
}

}  // namespace
