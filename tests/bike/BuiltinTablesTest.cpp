// The built-in bike tables: every stored text parses to the record the tables of the game give.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "bike/LoderClass.h"

namespace {

// Pins the built-in tables by parsing each stored text and comparing the result, field by field,
// with numbers and colours written out here. A record goes through Parse, then through ExpectParts
// and ExpectColours, while speeds, wear and looks are compared in the tests themselves because
// they vary by table. Outfits are the exception: their texts are parsed straight into PlayerGears.
// Expected rows are matched to stored entries by index alone, so inserting or reordering an entry
// in a table means doing the same to its rows here.
class BuiltinTablesTest : public GameTest {
protected:
    // A missing entry is recorded as a failure but still returned as null, because the fatal
    // ASSERT macros cannot be used in a function that returns a value. The table tests therefore
    // assert on the result again before they read it.
    std::shared_ptr<BikeObject> Parse(const std::vector<std::string>& table, int k) {
        auto r = LoderClass::ParseRecord(table, k);
        EXPECT_NE(r, nullptr) << "entry " << k;
        return r;
    }
    // GoogleTest builds a new fixture for every test, so each one starts with its own freshly
    // built tables.
    LoderClass tables;  // the tables are built with the assembler
};

// Part numbers in one place, so each table row reads as the game's table does.
struct Parts {
    // Rows fill these by position and all are int, so swapping two fields here still compiles and
    // silently shifts the meaning of every row. The 4th value is the visor, the 8th the disk, the
    // 13th the body wrap and the 20th the air intake.
    int bikeTypeNo, frameNo, tankNo, visorGlassNo, tailNo, handleNo, cageNo, diskRoterNo, subcageNo, twelsBarNo, handBrakeNo,
        sprocketNo, bodyWrapsTexNo, rimWrapsTexNo, sprocketsDiameterNo, radiatorNo, exhaustNo, ecuNo, tireNo, airIntakeNo;
};

// The checks are EXPECTs, so one run reports every wrong field of a record and not just the first.
void ExpectParts(const BikeObject& r, const Parts& p) {
    EXPECT_EQ(r.bikeTypeNo, p.bikeTypeNo);
    EXPECT_EQ(r.frameNo, p.frameNo);
    EXPECT_EQ(r.tankNo, p.tankNo);
    EXPECT_EQ(r.visorGlassNo, p.visorGlassNo);
    EXPECT_EQ(r.tailNo, p.tailNo);
    EXPECT_EQ(r.handleNo, p.handleNo);
    EXPECT_EQ(r.cageNo, p.cageNo);
    EXPECT_EQ(r.diskRoterNo, p.diskRoterNo);
    EXPECT_EQ(r.subcageNo, p.subcageNo);
    EXPECT_EQ(r.twelsBarNo, p.twelsBarNo);
    EXPECT_EQ(r.handBrakeNo, p.handBrakeNo);
    EXPECT_EQ(r.sprocketNo, p.sprocketNo);
    EXPECT_EQ(r.bodyWrapsTexNo, p.bodyWrapsTexNo);
    EXPECT_EQ(r.rimWrapsTexNo, p.rimWrapsTexNo);
    EXPECT_EQ(r.sprocketsDiameterNo, p.sprocketsDiameterNo);
    EXPECT_EQ(r.radiatorNo, p.radiatorNo);
    EXPECT_EQ(r.exhaustNo, p.exhaustNo);
    EXPECT_EQ(r.ecuNo, p.ecuNo);
    EXPECT_EQ(r.tireNo, p.tireNo);
    EXPECT_EQ(r.airIntakeNo, p.airIntakeNo);
    // Parts has no place for these six: they are expected to be 0 in every record passed here,
    // whichever table it comes from.
    EXPECT_EQ(r.swingArmNo, 0);
    EXPECT_EQ(r.aeroNo, 0);
    EXPECT_EQ(r.bikeNo, 0);
    EXPECT_EQ(r.bikeServiceTime, 0);
    EXPECT_EQ(r.onService, 0);
    EXPECT_EQ(r.bikeHealth, 0);
}

// Colour texts, "" where the record has none.
struct Colours {
    std::string swingArmColor, frameClr, visorGlassClr, handleClr, cageClr, subcageClr, twelsBarClr, bodyWrapClr, springClr,
        midFairingClr, radiatorClr, rimPaintColor;
};

// Colours are compared as text, so letter case and length count: "ffffff" does not match
// "FFFFFFFF". Copy a stored colour exactly and do not tidy it.
void ExpectColours(const BikeObject& r, const Colours& c) {
    EXPECT_EQ(r.swingArmColor, c.swingArmColor);
    EXPECT_EQ(r.frameClr, c.frameClr);
    EXPECT_EQ(r.visorGlassClr, c.visorGlassClr);
    EXPECT_EQ(r.handleClr, c.handleClr);
    EXPECT_EQ(r.cageClr, c.cageClr);
    EXPECT_EQ(r.subcageClr, c.subcageClr);
    EXPECT_EQ(r.twelsBarClr, c.twelsBarClr);
    EXPECT_EQ(r.bodyWrapClr, c.bodyWrapClr);
    EXPECT_EQ(r.springClr, c.springClr);
    EXPECT_EQ(r.midFairingClr, c.midFairingClr);
    EXPECT_EQ(r.radiatorClr, c.radiatorClr);
    EXPECT_EQ(r.rimPaintColor, c.rimPaintColor);
}

TEST_F(BuiltinTablesTest, ShopBikes) {
    // Holds just what differs between shop bikes; the values they share are written once, in the
    // loop below.
    struct Row {
        int visor, disk, wrap;
        Colours c;
        int speed, cap;
    };
    const std::string G = "4E4E4EFF", O = "FF6400FF", W = "FFFFFFFF", K = "181818FF", D = "101010FF";
    // Colours follow the order of the Colours fields. In the second row the frame is 909090FF, the
    // handle W and the body wrap 005904FF. Two wraps further down, B72E00 and DF0000, have six
    // digits where the others have eight, and must stay so to match.
    const Row rows[12] = {
        {0, 0, 0, {G, O, G, G, G, G, W, W, O, G, "", ""}, 160, 160},
        {0, 1, 0, {G, "909090FF", G, W, G, G, W, "005904FF", G, W, "", ""}, 210, 205},
        {0, 2, 0, {K, D, W, W, D, D, W, "001B5BFF", D, W, "", ""}, 210, 205},
        {0, 0, 1, {G, O, G, G, G, G, W, W, O, G, "", ""}, 160, 160},
        {0, 0, 22, {G, "000000FF", G, G, G, G, W, W, O, G, "", ""}, 270, 250},
        {0, 2, 0, {K, D, W, W, D, D, W, "001B5BFF", D, W, "", ""}, 290, 240},
        {0, 2, 0, {K, D, W, W, D, D, W, W, D, W, "", ""}, 290, 255},
        {0, 0, 0, {G, O, G, G, G, G, W, W, O, G, "", ""}, 160, 160},
        {0, 0, 0, {G, O, G, G, G, G, W, W, O, G, "", "FF0000FF"}, 160, 160},
        {1, 0, 0, {G, O, G, G, G, G, W, "B72E00", O, G, "", ""}, 210, 205},
        {0, 2, 0, {K, D, W, W, D, D, W, "DF0000", D, W, "", ""}, 210, 205},
        {0, 2, 0, {K, D, W, W, D, D, W, W, D, W, "", ""}, 290, 255},
    };
    // The size is checked before the loop, so an entry added to the table without a row here fails
    // instead of going unchecked.
    ASSERT_EQ(tables.shopbike.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        // Failures are raised inside the shared helpers, whose lines are the same for every bike;
        // the trace adds which one it was.
        SCOPED_TRACE(fmt::format("shop bike {}", k));
        auto r = Parse(tables.shopbike, k);
        ASSERT_NE(r, nullptr);
        const Row& row = rows[k];
        // The type number is expected to equal the index, so entry 9 must have type 9, here with
        // visor 1, disk 0 and wrap 0.
        ExpectParts(*r, {k, 0, 0, row.visor, 0, 0, 0, row.disk, 0, 0, 0, 0, row.wrap, 0, 0, 0, 0, 0, 0, 0});
        ExpectColours(*r, row.c);
        // Shop bikes alone are expected to wear; the rented, extra and challenger records are all
        // checked for a rate of 0.
        EXPECT_FLOAT_EQ(r->healthDecRate, 0.25f);
        EXPECT_EQ(r->bikeAstetic, 0);
        EXPECT_EQ(r->bikeSpeed, row.speed);
        EXPECT_EQ(r->speedCap, row.cap);
    }
    EXPECT_EQ(tables.testBikeId, 9);
}

TEST_F(BuiltinTablesTest, RentedAndExtraBikes) {
    ASSERT_EQ(tables.RentBikeList.size(), 2u);
    // The two rented bikes differ in one colour and seven part numbers; everything else about them
    // is a literal in the loop.
    struct Row {
        std::string colour;
        int frame, cage, subcage, sprocket, wrap, rim, exhaust;
    } rows[2] = {{"0066ff", 8, 4, 2, 0, 13, 12, 1}, {"a4a4a4", 5, 6, 3, 5, 12, 11, 5}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(fmt::format("rented bike {}", k));
        auto r = Parse(tables.RentBikeList, k);
        ASSERT_NE(r, nullptr);
        const Row& w = rows[k];
        // For the first bike this gives frame 8, cage 4, subcage 2, sprocket 0, wrap 13, rim 12
        // and exhaust 1. Challenger rows 17 and 15 below carry the same part numbers as these two
        // bikes, but they are stored separately, so a change to one table does not reach the
        // other.
        ExpectParts(*r, {1, w.frame, 1, 3, 1, 0, w.cage, 1, w.subcage, 8, 5, w.sprocket, w.wrap, w.rim, 2, 1, w.exhaust, 3, 1, 3});
        const std::string& c = w.colour;
        // The bike's own colour covers the first seven fields, swing arm to twelsBarClr. The
        // spring stays 0066ff on both, so it matches the first bike's colour but not the a4a4a4 of
        // the second.
        ExpectColours(*r, {c, c, c, c, c, c, c, "9d9d9d", "0066ff", "FFFFFFFF", "002048", ""});
        EXPECT_EQ(r->healthDecRate, 0) << "the stored wear rate is under a key that names no field";
        EXPECT_EQ(r->bikeAstetic, 0);
        EXPECT_EQ(r->bikeSpeed, 260);
        EXPECT_EQ(r->speedCap, 225);
    }

    ASSERT_EQ(tables.extraBike.size(), 1u);
    auto e = Parse(tables.extraBike, 0);
    ASSERT_NE(e, nullptr);
    ExpectParts(*e, {0, 0, 1, 2, 1, 0, 2, 0, 1, 0, 2, 1, 13, 7, 0, 0, 1, 0, 0, 0});
    // Frame and subcage differ only in their first two digits, 7ECE00FF against 0FCE00FF, and both
    // are expected as written.
    ExpectColours(*e, {"7ECE00FF", "7ECE00FF", "ffffff", "343434FF", "7ECE00FF", "0FCE00FF", "343434FF", "707070FF", "00ff18",
                       "FFFFFFFF", "343434FF", ""});
    EXPECT_EQ(e->healthDecRate, 0);
    EXPECT_EQ(e->bikeSpeed, 160);
    EXPECT_EQ(e->speedCap, 160);
}

TEST_F(BuiltinTablesTest, ChallengerBikesAndOutfits) {
    struct Row {
        Parts p;
        int aesthetic, speed, cap;
    };
    // Each row is the twenty part numbers, then looks, speed and cap. Speed and cap are equal in
    // rows 0 to 6 and the cap is lower from row 7 on; row 11 is the only one with looks above 0. A
    // row left out would still compile, with zeros filling the end of the array, and then fail on
    // the speed.
    const Row rows[19] = {
        {{0, 0, 0, 1, 1, 0, 2, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0}, 0, 190, 190},
        {{0, 0, 0, 2, 2, 0, 3, 0, 1, 2, 2, 1, 5, 2, 0, 0, 2, 0, 0, 0}, 0, 190, 190},
        {{0, 0, 0, 1, 1, 0, 1, 0, 2, 2, 1, 0, 13, 0, 0, 0, 0, 0, 0, 0}, 0, 190, 190},
        {{0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 2, 1, 11, 3, 0, 0, 1, 0, 0, 0}, 0, 190, 190},
        {{0, 0, 0, 0, 0, 0, 9, 0, 2, 0, 5, 1, 12, 12, 1, 0, 5, 0, 0, 0}, 0, 210, 210},
        {{0, 0, 0, 4, 1, 1, 3, 0, 0, 2, 2, 5, 6, 7, 1, 0, 0, 0, 0, 0}, 0, 190, 190},
        {{1, 0, 1, 2, 1, 1, 8, 1, 2, 1, 4, 1, 9, 6, 1, 0, 1, 0, 0, 0}, 0, 210, 210},
        {{1, 9, 1, 2, 1, 1, 8, 6, 0, 0, 4, 8, 4, 5, 2, 1, 6, 3, 1, 3}, 0, 280, 250},
        {{1, 5, 1, 3, 1, 1, 6, 1, 3, 1, 3, 7, 11, 1, 1, 1, 1, 0, 0, 0}, 0, 250, 210},
        {{1, 7, 1, 4, 2, 0, 1, 1, 0, 3, 5, 13, 4, 10, 2, 1, 4, 0, 0, 0}, 0, 270, 220},
        {{2, 8, 1, 4, 1, 1, 8, 3, 2, 3, 5, 7, 0, 2, 2, 1, 5, 0, 1, 0}, 0, 290, 260},
        {{1, 5, 1, 1, 1, 1, 6, 1, 2, 4, 5, 4, 10, 4, 2, 1, 4, 0, 0, 0}, 3, 210, 200},
        {{2, 10, 1, 1, 1, 1, 3, 3, 1, 6, 5, 0, 6, 6, 2, 1, 5, 0, 1, 0}, 0, 290, 260},
        {{2, 0, 1, 1, 1, 1, 3, 1, 0, 3, 5, 3, 5, 5, 2, 1, 3, 0, 0, 0}, 0, 270, 230},
        {{2, 9, 1, 1, 1, 1, 9, 3, 2, 5, 2, 14, 3, 3, 1, 1, 3, 3, 1, 3}, 0, 260, 245},
        {{1, 5, 1, 3, 1, 0, 6, 1, 3, 8, 5, 5, 12, 11, 2, 1, 5, 3, 1, 3}, 0, 260, 225},
        {{2, 0, 1, 1, 2, 1, 4, 6, 0, 8, 5, 0, 5, 2, 2, 1, 5, 3, 1, 3}, 0, 260, 240},
        {{1, 8, 1, 3, 1, 0, 4, 1, 2, 8, 5, 0, 13, 12, 2, 1, 1, 3, 1, 3}, 0, 260, 225},
        {{2, 7, 1, 1, 1, 1, 0, 6, 0, 0, 5, 11, 8, 7, 2, 1, 4, 3, 1, 3}, 0, 280, 250},
    };
    const std::string W = "FFFFFFFF", g = "00ff18";
    // Row k here belongs to the same challenger as row k of the parts above, so both arrays must
    // be edited together.
    const Colours colours[19] = {
        {W, "00E9FFFF", W, W, "00E9FFFF", W, W, "", g, W, W, ""},
        {W, W, W, W, W, W, W, W, g, g, W, ""},
        {W, "FF7900FF", W, W, "FF7900FF", "FF7900FF", W, "", g, W, W, ""},
        {W, "0FCE00FF", W, W, "0FCE00FF", "0FCE00FF", W, W, g, "343434FF", W, ""},
        {"d5d5d5", "d5d5d5", "ffffff", W, "d5d5d5", "d5d5d5", W, W, "d5d5d5", "d5d5d5", W, ""},
        {W, "87FF00FF", W, "87FF00FF", "87FF00FF", "87FF00FF", W, "", g, W, W, ""},
        {"d5d5d5", "d5d5d5", "ffffff", "b10000", "d5d5d5", "d5d5d5", "b10000", W, "d5d5d5", W, W, ""},
        {"e50500", "e50500", "ffffff", "e50500", "e50500", "e10000", "e10000", "ffffff", "e10000", W, "e10000", ""},
        {"383838", "5ffd00", "ffffff", "383838", "383838", "5ffd00", "383838", W, "383838", W, "5ffd00", ""},
        {"fd0600", "fd0600", "ffffff", "fd0600", "fd0600", "fd0600", "fd0600", W, "fd0600", W, "fd0600", ""},
        {"ffffff", "ffffff", "17a500", "0b4f00", "ffffff", "0b4f00", "0b4f00", "0b4f00", "0b4f00", W, "0b4f00", ""},
        {"9F751AFF", "9F751AFF", "9F751AFF", "9F751AFF", "9F751AFF", "9d9d9d", "9F751AFF", "ababab", "9F751AFF", W, "", ""},
        {"ffae00", "ffae00", "ffae00", "ffae00", "ffae00", "ffae00", "ffae00", "ffffff", "ffae00", W, "ffae00", ""},
        {"0b4f00", "0b4f00", "17a500", "0b4f00", "17a500", "0b4f00", "0b4f00", W, "0b4f00", W, "0b4f00", ""},
        {"9a9a9a", "9a9a9a", "008fff", "9a9a9a", "9a9a9a", "c0c0c0", "9a9a9a", W, "9a9a9a", W, "9a9a9a", ""},
        {"a4a4a4", "a4a4a4", "a4a4a4", "a4a4a4", "a4a4a4", "a4a4a4", "a4a4a4", W, "0066ff", W, "002048", ""},
        {"002048", "002048", "002048", "002048", "002048", "002048", "002048", W, "002048", W, "002048", ""},
        {"0066ff", "0066ff", "0066ff", "0066ff", "0066ff", "0066ff", "0066ff", W, "0066ff", W, "002048", ""},
        {"343434", "343434", "e10000", "e10000", "e10000", "e10000", "e10000", W, "e10000", W, "e10000", ""},
    };
    ASSERT_EQ(tables.challengersList.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        SCOPED_TRACE(fmt::format("challenger {}", k));
        auto r = Parse(tables.challengersList, k);
        ASSERT_NE(r, nullptr);
        ExpectParts(*r, rows[k].p);
        ExpectColours(*r, colours[k]);
        EXPECT_EQ(r->healthDecRate, 0);
        EXPECT_EQ(r->bikeAstetic, rows[k].aesthetic);
        EXPECT_EQ(r->bikeSpeed, rows[k].speed);
        EXPECT_EQ(r->speedCap, rows[k].cap);
    }

    // Each pair is outfit, then helmet: entry 16 expects outfit 10 with helmet 9.
    const int outfits[19][2] = {{2, 3}, {2, 3}, {1, 6}, {1, 6}, {1, 6}, {3, 4}, {3, 4}, {4, 7}, {4, 7}, {4, 7},
                                {4, 7}, {6, 6}, {6, 6}, {6, 6}, {7, 8}, {5, 2}, {10, 9}, {8, 11}, {13, 12}};
    ASSERT_EQ(tables.challngerOutFits.size(), 19u);
    for (int k = 0; k < 19; ++k) {
        // Malformed text makes json::parse throw, which ends the test as a failure at that entry.
        PlayerGears g = PlayerGears::FromJson(nlohmann::json::parse(tables.challngerOutFits[static_cast<size_t>(k)]));
        EXPECT_EQ(g.OutFit, outfits[k][0]) << k;
        EXPECT_EQ(g.Helmet, outfits[k][1]) << k;
        EXPECT_EQ(g.ffAttachNum, 0) << k;
        EXPECT_EQ(g.motoAttachNum, 0) << k;
    }
}

TEST_F(BuiltinTablesTest, EachUseParsesANewRecordAndIndicesOutsideAreRefused) {
    auto a = Parse(tables.shopbike, 9);
    a->bikeSpeed = 1;
    auto b = Parse(tables.shopbike, 9);
    // The first record is still held while the second is parsed, so equal addresses could only
    // mean a shared record.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(b->bikeSpeed, 210) << "a change to a parsed record never reaches the table";
    // With 12 entries the valid indices are 0 to 11, so 12 is the first one past the end.
    // ParseRecord is called directly because Parse would count the expected null as a failure.
    EXPECT_EQ(LoderClass::ParseRecord(tables.shopbike, 12), nullptr);
    EXPECT_EQ(LoderClass::ParseRecord(tables.challengersList, -1), nullptr);
}

}  // namespace
