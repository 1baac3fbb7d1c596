// The ride text's exact bytes and its upload wrapper, and what the reader makes of damaged or
// hostile texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "record/RideText.h"

namespace {

using engine::Vector3;

// Sample k: positions (k+p, p/2, 0) and angles (0, 0, 10k+p) for part p.
void AddSamples(int n, std::vector<Vector3>& pos, std::vector<Vector3>& rot) {
    // Five vectors in a row make one sample, so part p of sample k is at index 5 * k + p in both
    // lists.
    for (int k = 0; k < n; ++k)
        for (int p = 0; p < 5; ++p) {
            pos.push_back({static_cast<float>(k + p), p / 2.0f, 0});
            rot.push_back({0, 0, static_cast<float>(10 * k + p)});
        }
}

// The expected text of sample k from AddSamples: its five positions, then its five angles,
// although Write receives them as two separate lists. The halves go through RideText::Number, so p
// = 1 gives 0.5 and p = 2 gives 1 without a decimal point.
std::string Vectors(int k) {
    std::string out;
    for (int p = 0; p < 5; ++p) out += (p ? "," : "") + std::string("{\"x\":") + std::to_string(k + p) + ",\"y\":" +
                                       RideText::Number(p / 2.0f) + ",\"z\":0}";
    for (int p = 0; p < 5; ++p) out += ",{\"x\":0,\"y\":0,\"z\":" + std::to_string(10 * k + p) + "}";
    return out;
}

TEST(RideTextTest, WritesEveryMarkAndEverySample) {
    const std::vector<recordInput> five = {{0, -1}, {0.25f, -9}, {1.5f, 4}, {0.125f, -1}, {2, -10}};
    struct Case {
        const char* name;
        size_t marks;
        int samples;
        std::string expected;
    };
    // There are more marks than samples in one case and fewer in another, which shows that neither
    // count limits the other.
    const Case cases[] = {
        {"one sample, the opening mark", 1, 1, "[[{\"time\":0,\"recordFun\":-1}],[" + Vectors(0) + "]]"},
        {"three samples, five marks: all five", 5, 3,
         "[[{\"time\":0,\"recordFun\":-1},{\"time\":0.25,\"recordFun\":-9},{\"time\":1.5,\"recordFun\":4},"
         "{\"time\":0.125,\"recordFun\":-1},{\"time\":2,\"recordFun\":-10}],[" +
             Vectors(0) + "," + Vectors(1) + "," + Vectors(2) + "]]"},
        {"five samples, three marks: all three", 3, 5,
         "[[{\"time\":0,\"recordFun\":-1},{\"time\":0.25,\"recordFun\":-9},{\"time\":1.5,\"recordFun\":4}],[" +
             Vectors(0) + "," + Vectors(1) + "," + Vectors(2) + "," + Vectors(3) + "," + Vectors(4) + "]]"},
        {"no marks", 0, 2, "[[],[" + Vectors(0) + "," + Vectors(1) + "]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector3> pos, rot;
        AddSamples(c.samples, pos, rot);
        // Each case uses the first c.marks entries of five.
        std::vector<recordInput> marks(five.begin(), five.begin() + static_cast<long>(c.marks));
        EXPECT_EQ(RideText::Write(marks, pos, rot), c.expected);
    }
}

TEST(RideTextTest, TheWrapperHasABlankBeforeEachColonAndNoOther) {
    // The ride goes in as a JSON array, not as a quoted string, and the comparison is byte for
    // byte.
    EXPECT_EQ(RideText::Wrap("[[],[]]"), "{\"jsondata\" :[[],[]],\"mode\" :0}");
}

TEST(RideTextTest, NumbersAreTheShortestTextThatReadsBackTheSameFloat) {
    // Covers both zeros, an angle just under a full turn, and sizes near the ends of the range,
    // where an exponent keeps the text short. The two zeros compare equal, so the sign of -0 is
    // not checked.
    for (float f : {0.0f, -0.0f, 1.5f, 0.1f, 123.456789f, -92.5f, 359.99997f, 1e-7f, 3.4e38f}) {
        const std::string text = RideText::Number(f);
        EXPECT_EQ(std::stof(text), f) << text;
        EXPECT_EQ(text.find(' '), std::string::npos);
    }
    EXPECT_EQ(RideText::Number(0.1f), "0.1");
    // JSON has no way to write NaN or infinity, and one such value would make the whole ride
    // unreadable, so 0 takes its place.
    EXPECT_EQ(RideText::Number(std::numeric_limits<float>::quiet_NaN()), "0") << "a text that stays JSON";
    EXPECT_EQ(RideText::Number(std::numeric_limits<float>::infinity()), "0");
}

TEST(RideTextTest, WrittenTextReadsBackToTheSameValues) {
    std::vector<Vector3> pos, rot;
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 5; ++p) {
            // Values such as 1/3 have no exact decimal or binary form. The comparisons below are
            // exact, so a single lost digit would show.
            pos.push_back({-92.5f + 0.731f * static_cast<float>(k * 5 + p), 1.0f / 3.0f, 0});
            rot.push_back({0, 0, 359.9f - 7.77f * static_cast<float>(k + p)});
        }
    auto ride = RideText::Parse(RideText::Write({{0, -1}, {0.35f, 6}, {1.05f, -10}}, pos, rot));
    ASSERT_TRUE(ride);
    // What the writer produces must not raise even a minor complaint in the reader.
    EXPECT_FALSE(ride->problems.any()) << ride->problems.Describe();
    ASSERT_EQ(ride->samples.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        for (size_t p = 0; p < 5; ++p) {
            EXPECT_EQ(ride->samples[k].position[p].x, pos[k * 5 + p].x);
            EXPECT_EQ(ride->samples[k].position[p].y, pos[k * 5 + p].y);
            EXPECT_EQ(ride->samples[k].euler[p].z, rot[k * 5 + p].z);
        }
    ASSERT_EQ(ride->marks.size(), 3u);
    EXPECT_EQ(ride->marks[1].time, 0.35f);
    EXPECT_EQ(ride->marks[2].recordFun, -10);
}

// x is pasted in as raw JSON, so a case can pass a quoted text or an object where a number
// belongs.
std::string V(const char* x = "1") { return std::string("{\"x\":") + x + ",\"y\":2,\"z\":3}"; }
// One whole sample of ten vectors. The given x lands in the fourth, a position, so a bad value
// sits in the middle of an otherwise good sample.
std::string Sample(const char* x = "1") {
    std::string s;
    for (int i = 0; i < 10; ++i) s += (i ? "," : "") + V(i == 3 ? x : "1");
    return s;
}

TEST(RideTextTest, TheReaderKeepsWholeCheckedSamplesAndKnownMarks) {
    struct Case {
        const char* name;
        std::string text;
        // How many of each the reader keeps, not how many the text holds.
        size_t samples, marks;
        bool notARide;
        std::string problem;  // a word of the log line, or empty for none
    };
    // A bad sample ends the samples, so the good one after it is dropped too, whereas an unknown
    // mark is only skipped. Of the seven entries in the unknown marks case two stay, -1 and 4.0:
    // 99 is not known, 2.5 is not whole, "4" is a text, one has no recordFun and 7 is no object.
    // An overlong gap is stricter and drops its own mark and all later ones, while a mark with a
    // negative gap is kept.
    const Case cases[] = {
        {"a whole ride", "[[{\"time\":0,\"recordFun\":-1}],[" + Sample() + "]]", 1, 1, false, ""},
        {"a partial sample is left out", "[[],[" + Sample() + "," + V() + "," + V() + "]]", 1, 0, false, "partial"},
        {"a sample with a text for a number ends the samples",
         "[[],[" + Sample() + "," + Sample("\"7\"") + "," + Sample() + "]]", 1, 0, false, "sample 1"},
        {"a huge number is garbage", "[[],[" + Sample() + "," + Sample("1e300") + "]]", 1, 0, false, "sample 1"},
        {"an object for a vector's member", "[[],[" + Sample("{}") + "]]", 0, 0, false, "sample 0"},
        {"no marks array plays without marks", "[null,[" + Sample() + "]]", 1, 0, false, "no marks"},
        {"an empty download is no ride", "\"\"", 0, 0, true, "not a ride"},
        {"the marks alone are no ride", "[[{\"time\":0,\"recordFun\":-1}]]", 0, 1, true, "not a ride"},
        {"the wrapper is no ride", "{\"jsondata\" :[[],[]],\"mode\" :0}", 0, 0, true, "not a ride"},
        {"unknown marks are skipped",
         "[[{\"time\":0,\"recordFun\":-1},{\"time\":1,\"recordFun\":99},{\"time\":1,\"recordFun\":2.5},"
         "{\"time\":1,\"recordFun\":\"4\"},{\"time\":1},{\"time\":1,\"recordFun\":4.0},7],[]]",
         0, 2, false, "unknown"},
        {"a negative gap plays at once", "[[{\"time\":-3,\"recordFun\":-9}],[]]", 0, 1, false, "negative"},
        {"an overlong gap ends the marks",
         "[[{\"time\":0,\"recordFun\":-1},{\"time\":1e9,\"recordFun\":4},{\"time\":1,\"recordFun\":5}],[]]", 0, 1, false,
         "overlong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ride = RideText::Parse(c.text);
        // Valid JSON of the wrong shape still gives a result, with notARide set in its problems.
        // An empty result is kept for texts such as those at the end of the next test.
        ASSERT_TRUE(ride);
        EXPECT_EQ(ride->samples.size(), c.samples);
        EXPECT_EQ(ride->marks.size(), c.marks);
        EXPECT_EQ(ride->problems.notARide, c.notARide);
        if (c.problem.empty()) EXPECT_FALSE(ride->problems.any()) << ride->problems.Describe();
        else EXPECT_NE(ride->problems.Describe().find(c.problem), std::string::npos) << ride->problems.Describe();
    }
}

TEST(RideTextTest, TheReaderStopsAtItsLimits) {
    std::string text = "[[";
    // Five marks too many here and three samples too many below. The different numbers show that
    // each surplus is counted on its own.
    for (size_t i = 0; i < RideText::kMaxMarks + 5; ++i) text += (i ? "," : "") + std::string("{\"time\":0,\"recordFun\":1}");
    text += "],[";
    for (size_t k = 0; k < RideText::kMaxSamples + 3; ++k) text += (k ? "," : "") + Sample();
    text += "]]";
    auto ride = RideText::Parse(text);
    ASSERT_TRUE(ride);
    // The surplus is cut and counted, and the ride up to the limit stays usable.
    EXPECT_EQ(ride->samples.size(), RideText::kMaxSamples);
    EXPECT_EQ(ride->problems.samplesOverLimit, 3u);
    EXPECT_EQ(ride->marks.size(), RideText::kMaxMarks);
    EXPECT_EQ(ride->problems.marksCut, 5u);

    // The brackets balance, so this is well-formed JSON and is refused for its depth alone.
    EXPECT_FALSE(RideText::Parse(std::string(100000, '[') + std::string(100000, ']'))) << "nesting no ride has";
    EXPECT_FALSE(RideText::Parse("[[],[{\"x\":1,")) << "a cut-off text";
    // NaN is not JSON, so the whole text is refused. The 1e300 in the cases above is valid JSON
    // and only ends the samples.
    EXPECT_FALSE(RideText::Parse("[[],[{\"x\":NaN,\"y\":0,\"z\":0}]]"));
}

}  // namespace
