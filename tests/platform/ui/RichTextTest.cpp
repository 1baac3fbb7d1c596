// The rich-text tags of labels: the shop's coloured names, struck-out prices, sized titles.
#include <gtest/gtest.h>

#include "ui/RichText.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Holds only the fields the tests compare, in the order Parse fills them by brace initialisation.
struct Run {
    std::string text;
    Color color;
    float size;
    bool bold, strike;
};

// The base style is white, size 20, not bold, so a run showing those values has no tag acting on
// it.
std::vector<Run> Parse(const std::string& s) {
    std::vector<Run> out;
    for (const auto& r : ParseRichText(s, Color::white(), 20, false)) out.push_back({r.text, r.color, r.size, r.bold, r.strike});
    return out;
}

constexpr Color kOrange{1, 165 / 255.0f, 0, 1};

TEST(RichTextTest, TagsStyleTheirRuns) {
    auto runs = Parse("<color=orange> RZ 369 </color>STOCK");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, " RZ 369 ");  // the blanks inside the tags are part of the text
    EXPECT_EQ(runs[0].color, kOrange);
    EXPECT_EQ(runs[1].text, "STOCK");
    EXPECT_EQ(runs[1].color, Color::white());

    // Closing both tags restores the base colour and size, and the blank and newline after them
    // stay in the text of the next run.
    runs = Parse("<color=white><size=30>TITLE</size></color> \n blurb");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size, 30);
    EXPECT_EQ(runs[1].text, " \n blurb");
    EXPECT_EQ(runs[1].size, 20);

    // The lone blank between the tags forms a run of its own, so the bold price is at index 2.
    runs = Parse("<s>$8.99</s> <b>$4.49</b>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].strike);
    EXPECT_FALSE(runs[1].strike);
    EXPECT_TRUE(runs[2].bold);

    // Eight hex digits carry alpha last: 80 is 128, giving 128 / 255.
    runs = Parse("<color=#FF000080>half red</color>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST(RichTextTest, WhatIsNoTagStaysText) {
    struct Case {
        const char* in;
        const char* plain;
    };
    // A rejected opening tag leaves its closing tag unmatched, so both stay as text. An unclosed
    // but valid tag is still removed. In the last row two closers match the two openers and the
    // third remains.
    const Case cases[] = {
        {"a < b > c", "a < b > c"},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"<color=#12>x", "<color=#12>x"},
        {"stray</color> end", "stray</color> end"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<u>under</u>", "<u>under</u>"},
        {"<color=red>open", "open"},
        {"<b><b>x</b></b></b>", "x</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
}

TEST(RichTextTest, ColourSpecs) {
    Color c;
    // Each short digit is doubled, so #0f0 equals #00ff00.
    EXPECT_TRUE(ParseColorSpec("#0f0", c));
    EXPECT_EQ(c, Color::green());
    EXPECT_TRUE(ParseColorSpec("Lime", c));
    EXPECT_EQ(c, Color::green());
    EXPECT_TRUE(ParseColorSpec("maroon", c));
    EXPECT_FLOAT_EQ(c.r, 128 / 255.0f);
    EXPECT_FALSE(ParseColorSpec("#GG0000", c));
    EXPECT_FALSE(ParseColorSpec("", c));
}

}  // namespace
