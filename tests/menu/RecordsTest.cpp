// Player state defaults and the JSON mapping of the shared records.
#include <gtest/gtest.h>

#include "menu/ClassState.h"
#include "menu/MainmenuManager.h"
#include "menu/Records.h"

namespace {

// Pins down the JSON form of the shared records and the starting values of the static player
// state. kBikeKeys lists the keys of a BikeObject in the order they are written, so a field added,
// dropped or moved there has to be changed here too. The parsing tests feed in complete, partial
// and garbled documents and check which fields change. The player state test resets first, because
// static fields keep what an earlier test left in them.
const char* kBikeKeys[] = {"swingArmNo", "aeroNo", "bikeNo", "bikeTypeNo", "swingArmColor", "frameNo", "frameClr",
    "tankNo", "visorGlassNo", "visorGlassClr", "tailNo", "handleNo", "handleClr", "cageNo", "cageClr",
    "diskRoterNo", "subcageNo", "subcageClr", "twelsBarNo", "twelsBarClr", "handBrakeNo", "sprocketNo",
    "bodyWrapsTexNo", "bodyWrapClr", "rimWrapsTexNo", "sprocketsDiameterNo", "radiatorNo", "exhaustNo", "ecuNo",
    "tireNo", "airIntakeNo", "springClr", "midFairingClr", "radiatorClr", "rimPaintColor", "bikeHealth",
    "healthDecRate", "bikeAstetic", "bikeSpeed", "speedCap", "bikeServiceTime", "expectedTimeToEndService",
    "onService"};

TEST(RecordsTest, BikeObjectWritesEveryKeyInOrder) {
    BikeObject b;
    // The order can hold only in a JSON type that keeps insertion order; a plain nlohmann::json
    // sorts its keys and would put aeroNo before swingArmNo.
    auto j = b.ToJson();
    // Asserted before the loop, so the index into kBikeKeys stays within the array.
    ASSERT_EQ(j.size(), std::size(kBikeKeys));
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) EXPECT_EQ(it.key(), kBikeKeys[i]);
}

TEST(RecordsTest, BikeObjectReadsNumbersAsTextOrNumberAlike) {
    auto asText = nlohmann::json::parse(R"({"bikeTypeNo":"7","bikeHealth":"0.25","bikeServiceTime":"120.5",
        "frameClr":"FF0000FF","onService":"1"})");
    auto asNumber = nlohmann::json::parse(R"({"bikeTypeNo":7,"bikeHealth":0.25,"bikeServiceTime":120.5,
        "frameClr":"FF0000FF","onService":1})");
    for (const auto& j : {asText, asNumber}) {
        BikeObject b = BikeObject::FromJson(j);
        EXPECT_EQ(b.bikeTypeNo, 7);
        EXPECT_FLOAT_EQ(b.bikeHealth, 0.25f);
        EXPECT_DOUBLE_EQ(b.bikeServiceTime, 120.5);
        EXPECT_EQ(b.frameClr, "FF0000FF");
        EXPECT_EQ(b.onService, 1);
    }
}

TEST(RecordsTest, BikeObjectRoundTripAndBadValues) {
    BikeObject b;
    b.bikeTypeNo = 11;
    b.healthDecRate = 0.05f;
    b.springClr = "00FF00FF";
    b.expectedTimeToEndService = "12/26/2026 10:00:00 AM";
    std::string text = b.ToJsonText();
    // 0.05f widened to a double would print as 0.05000000074505806. The comma in the search text
    // makes sure the number ends after 0.05.
    EXPECT_NE(text.find("\"healthDecRate\":0.05,"), std::string::npos) << text;
    BikeObject back;
    ASSERT_TRUE(BikeObject::TryParse(text, back));
    EXPECT_EQ(back.ToJsonText(), text);

    // A garbled value leaves the field alone; a non-object text is refused.
    BikeObject keep;
    keep.bikeNo = 3;
    // None of the three fits a whole-number field: "three" is no number, 2.5 has a fraction and
    // 1e12 is beyond a 32-bit int. The fields keep 3, 0 and 0.
    keep.ApplyJson(nlohmann::json::parse(R"({"bikeNo":"three","tankNo":2.5,"tailNo":1e12})"));
    EXPECT_EQ(keep.bikeNo, 3);
    EXPECT_EQ(keep.tankNo, 0);
    EXPECT_EQ(keep.tailNo, 0);
    // Numbers a float cannot hold leave wear and health alone rather than making them infinite.
    keep.healthDecRate = 0.25f;
    keep.bikeHealth = 3;
    // The largest float is about 3.4e38, so 1e300 and -1e39 are both out of range, whether given
    // as text or as a number.
    keep.ApplyJson(nlohmann::json::parse(R"({"healthDecRate":"1e300","bikeHealth":-1e39,"bikeServiceTime":1e300})"));
    EXPECT_FLOAT_EQ(keep.healthDecRate, 0.25f);
    EXPECT_FLOAT_EQ(keep.bikeHealth, 3);
    EXPECT_DOUBLE_EQ(keep.bikeServiceTime, 1e300) << "a double holds it";
    EXPECT_FALSE(BikeObject::TryParse("[1,2]", keep));
    EXPECT_FALSE(BikeObject::TryParse("{truncated", keep));
}

TEST(RecordsTest, OpponentRecordDefaultsAndNames) {
    MultiplayerData d;
    auto j = d.ToJson();
    EXPECT_EQ(j["multiplayer"]["dispname"], "Challenger");
    EXPECT_EQ(j["bikedetails"]["gspringClr"], "FF6400FF");
    // The opponent's bike uses gspringClr where BikeObject writes springClr, so the two forms are
    // not interchangeable.
    EXPECT_FALSE(j["bikedetails"].contains("springClr"));
    EXPECT_EQ(j["bikedetails"]["bikeServiceTime"], 0);
    EXPECT_EQ(j.begin().key(), "multiplayer");
    // Fields missing from the document keep their defaults: the score is read from text as 1200,
    // while the rank stays 54.
    auto back = MultiplayerData::FromJson(nlohmann::json::parse(R"({"multiplayer":{"score":"1200","dispname":"ace"},
        "HelmetNo":"3"})"));
    EXPECT_EQ(back.multiplayer.score, 1200);
    EXPECT_EQ(back.multiplayer.rank, 54);
    EXPECT_EQ(back.HelmetNo, 3);
}

TEST(RecordsTest, PlayerStateStartsAtProcessDefaultsAndResets) {
    ResetAllClassState();
    EXPECT_EQ(MainmenuManager::cash, 1000);
    EXPECT_EQ(MainmenuManager::energy, 6);
    EXPECT_EQ(MainmenuManager::badgeLevel, 1);
    EXPECT_TRUE(MainmenuManager::musicOn);
    EXPECT_TRUE(MainmenuManager::bikePurchaseList.empty());
    EXPECT_FALSE(MainmenuManager::scnName.has_value()) << "absent, not empty";
    EXPECT_EQ(MainmenuManager::loadRecord, nlohmann::json(""));

    // The address is kept to show that the reset empties the list in place; a pointer to it held
    // elsewhere stays valid.
    auto* list = &MainmenuManager::bikePurchaseList;
    MainmenuManager::cash = 5;
    MainmenuManager::bikePurchaseList.push_back(std::make_shared<BikeObject>());
    // An empty string still counts as a value in the optional, so the reset has to remove it, not
    // merely clear the text.
    MainmenuManager::scnName = "";
    ResetAllClassState();
    EXPECT_EQ(MainmenuManager::cash, 1000);
    EXPECT_TRUE(MainmenuManager::bikePurchaseList.empty());
    EXPECT_EQ(&MainmenuManager::bikePurchaseList, list) << "the list object is never replaced";
    EXPECT_FALSE(MainmenuManager::scnName.has_value());
}

TEST(RecordsTest, ChallengerScoresHaveNineteenEntries) {
    MainmenuManager m;
    // Asserted first, since reading index 18 needs all 19 entries.
    ASSERT_EQ(m.challengerScores.size(), 19u);
    EXPECT_EQ(m.challengerScores[18], 100000);
    EXPECT_EQ(m.badgeNames.size(), 16u);
}

}  // namespace
