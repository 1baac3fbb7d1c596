// Dressing the rider: outfits, the three kinds of helmet and the helmet attachments.
#include <fmt/format.h>

#include "bike/BikeFixture.h"
#include "menu/MainmenuManager.h"

using engine::GameObject;

namespace {

// Drives the selectors of one loader object, `loder`, and then reads the result back from the
// rider's own scene objects: which children are active and what colour their renderers carry.
// SetUp points `loder->playerObj` at the `Body/Player` node of model 2, so the helpers and the
// selectors work on the same rider. The selectors keep state between calls, and several tests rely
// on that: they put on a known item first, then pass a number that should leave it alone. The last
// test clears `playerObj` to check the stored numbers by themselves.
class RiderGearTest : public BikeTest {
protected:
    void SetUp() override {
        BikeTest::SetUp();
        loder->playerObj = Model(2)->transform()->Find("Body/Player")->gameObject();
        ASSERT_NE(loder->playerObj, nullptr);
    }
    GameObject* Rider(const std::string& name) { return getChildObject(loder->playerObj, name); }
    // Reads the object's own active flag, so the answer does not tell whether a parent is hidden.
    bool Shown(const std::string& name) { return Rider(name)->activeSelf(); }
    engine::Color Look(const std::string& name) { return Rider(name)->GetComponent<engine::render::ShapeRenderer>()->color(); }
    // The one child of "Helmets" (besides the visor glass) that shows.
    std::string Helmet() {
        // Names are joined with commas, so two active helmets give a string that matches no single
        // name, and none gives an empty one. Comparing with one name therefore also proves that
        // the others are off.
        std::string shown;
        for (engine::Transform* c : Rider("Helmets")->transform()->children())
            if (c->gameObject()->activeSelf() && c->name() != "glass") shown += (shown.empty() ? "" : ",") + c->name();
        return shown;
    }
};

// The rows sit on the edges of three ranges: 0 to 19, 20 to 28 and 29 to 38. In the last range the
// level is the number minus 28, so 33 shows `helmet_level_5`.
TEST_F(RiderGearTest, HelmetNumbersPickTheKindOfHelmet) {
    // These sizes fix the range edges: 20 full-face paints and 9 moto paints put the first level
    // helmet at 20 + 9 = 29.
    ASSERT_EQ(loder->FFTextures.size(), 20u);
    ASSERT_EQ(loder->MotoTextures.size(), 9u);
    struct Row {
        int number;
        const char* helmet;
        bool glass;
    } rows[] = {{0, "HelmetFF", true},         {19, "HelmetFF", true},          {20, "HelmetMoto", false},
                {28, "HelmetMoto", false},     {29, "helmet_level_1", false},   {33, "helmet_level_5", false},
                {38, "helmet_level_10", false}};
    for (const Row& r : rows) {
        loder->ChangeHelmet(r.number);
        EXPECT_EQ(Helmet(), r.helmet) << r.number;
        EXPECT_EQ(Shown("glass"), r.glass) << r.number;
        EXPECT_EQ(loder->helmetNo, r.number);
    }
    loder->ChangeHelmet(19);
    EXPECT_EQ(Look("HelmetFF"), loder->FFTextures[19]);
    loder->ChangeHelmet(20);
    // Moto paints are indexed from the start of their own range: 20 - 20 = 0 here, and 28 - 20 = 8
    // for the last one.
    EXPECT_EQ(Look("HelmetMoto"), loder->MotoTextures[0]);
    loder->ChangeHelmet(28);
    EXPECT_EQ(Look("HelmetMoto"), loder->MotoTextures[8]);
}

TEST_F(RiderGearTest, HelmetNumbersBeyondTheRangesOnlyAreStored) {
    // Number 31 puts on level 3 (31 - 28), a known helmet that must survive the rejected numbers.
    // 39 is the first one past the end.
    loder->ChangeHelmet(31);
    for (int n : {39, 400, -1}) {
        loder->ChangeHelmet(n);
        EXPECT_EQ(loder->helmetNo, n);
        EXPECT_EQ(Helmet(), "helmet_level_3");
    }
}

TEST_F(RiderGearTest, AttachmentsShowOneOfThreeAndZeroKeepsTheLastOne) {
    loder->ChangeHelmetFFAttachment(2);
    EXPECT_TRUE(Shown("FF_2"));
    EXPECT_FALSE(Shown("FF_1"));
    loder->ChangeHelmetFFAttachment(0);
    EXPECT_TRUE(Shown("FFAttachmets"));
    EXPECT_TRUE(Shown("FF_2")) << "0 leaves the attachment that was on";
    loder->ChangeHelmetFFAttachment(4);
    EXPECT_TRUE(Shown("FF_2"));

    // Both sets are dressed whatever the helmet.
    loder->ChangeHelmet(25);
    loder->ChangeHelmetFFAttachment(3);
    loder->ChangeHelmetMotoAttachment(1);
    EXPECT_TRUE(Shown("FF_3"));
    EXPECT_FALSE(Shown("FF_2"));
    EXPECT_TRUE(Shown("Moto_1"));
    EXPECT_EQ(Helmet(), "HelmetMoto");
}

TEST_F(RiderGearTest, OutfitsPaintTheSuitAndNumbersOutsideTheListAreIgnored) {
    ASSERT_GE(loder->outFitTextures.size(), 14u) << "the challengers wear outfits up to 13";
    loder->ChangeOutFit(13);
    const engine::Color suit = loder->outFitTextures[13];
    EXPECT_EQ(Look("PlayerTexture"), suit);
    // Every part of the suit wears the same paint.
    EXPECT_EQ(Rider("UpperLeg_L")->GetComponentInChildren<engine::render::ShapeRenderer>()->color(), suit);
    // The list's size is the first index past its end, so it tests the upper bound exactly.
    for (int n : {static_cast<int>(loder->outFitTextures.size()), -2, 1000}) {
        loder->ChangeOutFit(n);
        EXPECT_EQ(loder->outfitNo, n);
        EXPECT_EQ(Look("PlayerTexture"), suit);
    }
}

TEST_F(RiderGearTest, TheThreeGearSets) {
    MainmenuManager::outfitNum = 4;
    MainmenuManager::helmetNum = 22;
    MainmenuManager::ffAttachNum = 1;
    MainmenuManager::motoAttachNum = 3;
    loder->DressPlayerGear();
    EXPECT_EQ(Look("PlayerTexture"), loder->outFitTextures[4]);
    EXPECT_EQ(Helmet(), "HelmetMoto");
    // The attachments of both sets are on at once, although helmet 22 is a moto one.
    EXPECT_TRUE(Shown("FF_1"));
    EXPECT_TRUE(Shown("Moto_3"));

    MainmenuManager::oppOutfitNum = 2;
    MainmenuManager::oppHelmetNum = 35;
    loder->DressOpponentGear();
    EXPECT_EQ(Look("PlayerTexture"), loder->outFitTextures[2]);
    EXPECT_EQ(Helmet(), "helmet_level_7");

    // Challenger 0 wears {"OutFit":2,"Helmet":3}: outfit 2, full-face helmet 3, attachments 0.
    loder->DressChallenger(0);
    EXPECT_EQ(loder->playerGears.OutFit, 2);
    EXPECT_EQ(loder->playerGears.Helmet, 3);
    EXPECT_EQ(loder->playerGears.ffAttachNum, 0);
    EXPECT_EQ(Helmet(), "HelmetFF");
    EXPECT_EQ(Look("HelmetFF"), loder->FFTextures[3]);
    // `FF_1` was put on by DressPlayerGear and has outlasted both later dressings.
    EXPECT_TRUE(Shown("FF_1")) << "attachment 0 keeps what was on";
    loder->DressChallenger(19);  // no such challenger: nothing changes
    EXPECT_EQ(loder->playerGears.OutFit, 2);
}

TEST_F(RiderGearTest, WithoutARiderTheSelectorsOnlyStoreTheirNumbers) {
    loder->playerObj = nullptr;
    loder->DressRider(3, 30, 2, 2);
    EXPECT_EQ(loder->outfitNo, 3);
    EXPECT_EQ(loder->helmetNo, 30);
    EXPECT_EQ(loder->ffAttachmentNo, 2);
    EXPECT_EQ(loder->motoAttachmentNo, 2);
}

}  // namespace
