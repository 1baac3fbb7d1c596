// Which record the assembler holds, and how a record's colours reach the model's paints.
#include <fmt/format.h>

#include "bike/BikeFixture.h"
#include "bike/BikePaints.h"
#include "bike/ColorText.h"
#include "menu/MainmenuManager.h"

namespace {

// Checks compare the colours held by the model's shared paints, which is where a record's colours
// end up after a load.
class BikeRecordTest : public BikeTest {
protected:
    // Returns a copy, so a colour read before a repaint keeps its old value and can be compared
    // afterwards.
    engine::Color Paint(int k, const char* slot) { return Model(k)->GetComponent<BikePaints>()->Find(slot)->color; }
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f && a.a == b.a;
    }
};

// LoadBikeObject works on the record bikeObj already points to, so wear written during a ride
// reaches the purchase list through the shared pointer. Assembling from text points bikeObj at a
// new record instead, and the owned one keeps its values.
TEST_F(BikeRecordTest, AnOwnedBikeIsAssembledAsTheVeryRecordAndTextGivesANewOne) {
    auto owned = std::make_shared<BikeObject>();
    owned->bikeTypeNo = 5;
    owned->exhaustNo = 3;
    MainmenuManager::bikePurchaseList.push_back(owned);
    LoderClass::bikeObj = MainmenuManager::bikePurchaseList[0];
    loder->LoadBikeObject();
    EXPECT_EQ(LoderClass::bikeObj.get(), owned.get());
    EXPECT_TRUE(On(5, "exhaust_3"));
    LoderClass::bikeObj->bikeHealth = 0.5f;  // the ride's wear goes into the owned bike
    EXPECT_EQ(owned->bikeHealth, 0.5f);

    Assemble(loder->shopbike[5]);
    EXPECT_NE(LoderClass::bikeObj.get(), owned.get());
    EXPECT_EQ(owned->exhaustNo, 3) << "replaced, never copied into";
    EXPECT_TRUE(On(5, "exhaust_0"));
}

TEST_F(BikeRecordTest, TextThatIsNoRecordLeavesTheBikeAsItWas) {
    AssembleShop(2);
    auto before = LoderClass::bikeObj;
    // "[1,2]" and "42" are valid JSON but not objects, and the unclosed text names model 3.
    // Comparing pointers shows that no new record was put in place, not even one with equal
    // values.
    for (const char* text : {"", "not json", "[1,2]", "{\"bikeTypeNo\": 3", "42"}) {
        Assemble(text);
        EXPECT_EQ(LoderClass::bikeObj, before) << text;
        EXPECT_TRUE(Model(2)->activeSelf());
    }
}

TEST_F(BikeRecordTest, MissingKeysReadAsZeroAndNoColour) {
    Assemble(R"({"bikeTypeNo":6,"exhaustNo":2,"unknownKey":"x","exhaustNo":5})");
    const BikeObject& r = *LoderClass::bikeObj;
    EXPECT_EQ(r.exhaustNo, 5) << "a key given twice takes its later value";
    EXPECT_EQ(r.frameNo, 0);
    // A missing colour is the empty text, which ReadColorText treats as unusable, so it cannot be
    // mistaken for black or white.
    EXPECT_EQ(r.frameClr, "");
    EXPECT_TRUE(On(6, "exhaust_5"));
    EXPECT_TRUE(On(6, "Frame_0"));
}

TEST_F(BikeRecordTest, TheRecordsColoursPaintTheModelsSlots) {
    AssembleShop(0);
    EXPECT_TRUE(Near(Paint(0, "frame"), HexToColor("FF6400")));
    EXPECT_TRUE(Near(Paint(0, "tank"), engine::Color::white()));
    EXPECT_TRUE(Near(Paint(0, "spring"), HexToColor("FF6400")));
    EXPECT_TRUE(Near(Paint(0, "midfairing"), HexToColor("4E4E4E")));
    AssembleShop(9);
    EXPECT_TRUE(Near(Paint(9, "tank"), HexToColor("B72E00")));
    AssembleShop(8);
    EXPECT_TRUE(Near(Paint(8, "rim"), HexToColor("FF0000")));
    // The paint is shared by every part that wears it.
    auto* frameTube = getChildObject(Model(0), "spar")->GetComponent<engine::render::ShapeRenderer>();
    // This compares the material itself, not its colour: recolouring "frame" once recolours the
    // spar too, with no walk over the parts.
    EXPECT_EQ(frameTube->sharedMaterial(), Model(0)->GetComponent<BikePaints>()->Find("frame"));
}

TEST_F(BikeRecordTest, UnusableColourTextsLeaveTheirSlotsAsTheModelCame) {
    // The shop bike is loaded first so that its colours are on the model. The next load must put
    // the factory colours back before it skips the unusable texts, or the old paint would show
    // through.
    AssembleShop(1);
    auto* paints = Model(1)->GetComponent<BikePaints>();
    Assemble(R"({"bikeTypeNo":1,"frameClr":"null","cageClr":"","handleClr":"12","bodyWrapsTexNo":3,"bodyWrapClr":"00FF00"})");
    EXPECT_TRUE(Near(Paint(1, "frame"), paints->factoryColors.at("frame"))) << "not the colour of the bike before";
    EXPECT_TRUE(Near(Paint(1, "cage"), paints->factoryColors.at("cage")));
    EXPECT_TRUE(Near(Paint(1, "handle"), paints->factoryColors.at("handle")));
    EXPECT_TRUE(Near(Paint(1, "tank"), engine::Color::white())) << "a wrap shows its own colours";
    // A plain body takes the record's colour, and white when the record has none.
    Assemble(R"({"bikeTypeNo":1,"bodyWrapClr":"00ff00"})");
    EXPECT_TRUE(Near(Paint(1, "tank"), {0, 1, 0, 1}));
    Assemble(R"({"bikeTypeNo":1})");
    // The body differs from the other slots here: without a usable colour it turns white rather
    // than going back to an entry in factoryColors.
    EXPECT_TRUE(Near(Paint(1, "tank"), engine::Color::white()));
}

TEST_F(BikeRecordTest, PaintSlotNumbersOutsideTheTablePaintNothing) {
    AssembleShop(3);
    const engine::Color frame = Paint(3, "frame");
    // ColorPicker paints the slot chosen last, so a number outside the table must not leave an
    // earlier choice in force. 12 and -1 try both ends.
    loder->PaintPartsSelect(12);
    loder->ColorPicker({0, 0, 1, 1});
    loder->PaintPartsSelect(-1);
    loder->ColorPicker({0, 0, 1, 1});
    EXPECT_TRUE(Near(Paint(3, "frame"), frame));
    // The same two calls with a valid slot do paint, which shows that the unchanged frame above
    // came from the slot numbers and not from a picker that does nothing.
    loder->PaintPartsSelect(0);
    loder->ColorPicker({0, 0, 1, 1});
    EXPECT_TRUE(Near(Paint(3, "frame"), {0, 0, 1, 1}));
}

}  // namespace
