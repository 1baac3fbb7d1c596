// The paint sub-tab and the gear tab: what the colour picker leaves pending for the part on
// screen, how colours compare, the body's plain-print rule, and what each rider gear selector
// previews, prices and would install.
#include <fmt/format.h>

#include "GarageSceneFixture.h"
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "menu/MouseOrbitImproved.h"

namespace {

using engine::Color;
using engine::GameObject;

class GaragePaintGearTest : public GarageSceneTest {
protected:
    void Open(int type, const std::function<void(BikeObject&)>& edit = {}) {
        ResetAllClassState();
        auto bike = ShopRecord(type);
        if (edit) edit(*bike);
        Own(bike);
        LoadGarage();
    }
    std::string Caption() { return garage->installButtonText->text; }
    GameObject* Rider(const std::string& name) { return getChildObject(garage->playerObj.get(), name); }
    bool RiderShows(const std::string& name) {
        GameObject* go = Rider(name);
        return go && go->activeSelf();
    }
};

TEST(ColorTextTest, ColoursCompareByTheirFirstSixDigitsInEitherCase) {
    struct Case {
        const char* stored;
        const char* pending;
        bool same;
    };
    const Case cases[] = {
        {"B72E00", "B72E00FF", true},   {"b72e00ff", "B72E00FF", true}, {"B72E00FF", "B72E0080", true},
        {"B72E00", "B72E01FF", false},  {"", "FFFFFFFF", false},        {"null", "FFFFFFFF", false},
        {"FFF", "FFFFFFFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameColorText(c.stored, c.pending), c.same) << c.stored << " / " << c.pending;
    // Channels round halves to the even neighbour: 0.5 x 255 = 127.5 -> 128.
    EXPECT_EQ(ColorToHex({0.5f, 0, 1, 1}), "8000FFFF");
    EXPECT_EQ(ColorToHex({1.2f, -1, 100.0f / 255, 1}), "FF0064FF");
}

TEST_F(GaragePaintGearTest, APaintTileLoadsThePartsColourAndThePickerPreviewsAndPricesIt) {
    Open(0, [](BikeObject& b) {
        b.frameClr = "B72E00";  // stored with six digits
        b.cageClr = "B72E00FF";
    });
    garage->PaintPartsSelect(0);
    EXPECT_TRUE(garage->colorPicker->activeSelf());
    EXPECT_EQ(garage->hsvpicker->color(), HexToColor("B72E00"));
    EXPECT_EQ(garage->curruntColor, "B72E00FF");
    EXPECT_EQ(garage->selectedItemName, "paint_frame");
    EXPECT_EQ(Caption(), "INSTALLED") << "the same colour in six digits is no new paint job";
    EXPECT_EQ(garage->priceText->text, "500");
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(garage->mouseController->rotateToAngle, true);

    // The cage holds the colour the picker already shows: no change fires, yet the pending item
    // is the cage's.
    garage->PaintPartsSelect(1);
    EXPECT_EQ(garage->selectedItemName, "paint_cage");
    EXPECT_EQ(garage->priceText->text, "100");
    EXPECT_EQ(Caption(), "INSTALLED");

    garage->hsvpicker->SetColor({0, 0, 1, 1});
    EXPECT_EQ(garage->curruntColor, "0000FFFF");
    EXPECT_EQ(Caption(), "INSTALL NOW");
    EXPECT_EQ(garage->loder->paintSlots[LoderClass::kCage]->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(garage->loder->paintSlots[LoderClass::kFrame]->color, HexToColor("B72E00")) << "only the cage previews";
    EXPECT_EQ(garage->bikeObj->cageClr, "B72E00FF") << "a preview writes nothing into the record";

    // The 12's bar: priced by one key, installed under another.
    garage->PaintPartsSelect(5);
    garage->hsvpicker->SetColor({0, 1, 0, 1});
    EXPECT_EQ(garage->selectedItemName, "paint_12sbar");
    EXPECT_EQ(garage->priceText->text, "500");
    // A tab puts the installed colours back.
    garage->PaintSubSelect();
    EXPECT_EQ(garage->loder->paintSlots[LoderClass::kCage]->color, HexToColor("B72E00"));

    // No paintable part: nothing pending, no bar, the picker stays.
    garage->PaintPartsSelect(12);
    EXPECT_EQ(garage->selectedItemName, "");
    EXPECT_EQ(garage->priceText->text, "");
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(garage->colorPicker->activeSelf());
}

TEST_F(GaragePaintGearTest, TheBodyTakesPaintOnItsPlainPrintOnlyAndThePromptLeadsToIt) {
    // A quad's plain body is its fifth print; over the first the prompt comes instead.
    Open(8, [](BikeObject& b) { b.bodyWrapsTexNo = 0; });
    ASSERT_TRUE(Click("paintMenu"));
    garage->PaintPartsSelect(9);
    const Color before = garage->loder->tankMat()->color;
    garage->hsvpicker->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(garage->BackToWrap1->activeSelf());
    EXPECT_EQ(garage->loder->tankMat()->color, before);
    EXPECT_EQ(garage->selectedItemName, "");
    EXPECT_TRUE(Click("BackToWrap1Button"));
    EXPECT_FALSE(garage->BackToWrap1->activeSelf());
    EXPECT_EQ(garage->bodyWrapsNO, 4) << "the quad's plain print";
    EXPECT_TRUE(Shown("QuadTank"));
    EXPECT_EQ(garage->selectedItemName, "wraps");
    garage->PaintPartsSelect(9);
    garage->hsvpicker->SetColor({0, 0, 1, 1});
    EXPECT_FALSE(garage->BackToWrap1->activeSelf());
    EXPECT_EQ(garage->selectedItemName, "paint_body");
    EXPECT_EQ(garage->loder->tankMat()->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(garage->priceText->text, "1000");

    // The VE1V's prints take a tint that is no paint job.
    Open(6, [](BikeObject& b) { b.bodyWrapsTexNo = 2; });
    garage->PaintPartsSelect(9);
    garage->hsvpicker->SetColor({1, 0, 0, 1});
    EXPECT_EQ(garage->loder->tankMat()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(garage->selectedItemName, "");
    EXPECT_FALSE(garage->BackToWrap1->activeSelf());
}

TEST_F(GaragePaintGearTest, HelmetsByNumber) {
    Open(0);
    MainmenuManager::helmetNum = 5;
    struct Case {
        int n;
        const char* shows;  // the helmet model in "Helmets"
        const char* item;
        const char* price;
        bool bar;
    };
    // Each starts from full-face helmet 13 tried on: price 50000 and the bar shown.
    const Case cases[] = {
        {0, "HelmetFF", "", "", false},          {1, "HelmetFF", "helmetNo", "250", true},
        {13, "HelmetFF", "helmetNo", "50000", true}, {14, "HelmetFF", "", "", false},
        {20, "HelmetMoto", "", "", false},       {21, "HelmetMoto", "helmetNo", "250", true},
        {28, "HelmetMoto", "helmetNo", "4000", true}, {29, "helmet_level_1", "", "50000", false},
        {33, "helmet_level_5", "", "50000", false}, {38, "helmet_level_10", "", "50000", false},
        {39, "HelmetFF", "helmetNo", "50000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        garage->ChangeHelmet(13);
        garage->ChangeHelmet(c.n);
        EXPECT_EQ(garage->helmetNo, c.n);
        EXPECT_TRUE(RiderShows(c.shows));
        EXPECT_EQ(garage->selectedItemName, c.item);
        EXPECT_EQ(garage->priceText->text, c.price);
        EXPECT_EQ(BarShown(), c.bar);
        EXPECT_FALSE(garage->purchaseBar_Inapp->activeSelf());
        EXPECT_EQ(Caption(), "INSTALL NOW");
    }
    garage->ChangeHelmet(5);
    EXPECT_EQ(Caption(), "INSTALLED");
    EXPECT_EQ(garage->priceText->text, "1000");
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(RiderShows("glass"));
}

TEST_F(GaragePaintGearTest, OutfitsAttachmentsAndTheGearSubMenus) {
    Open(0);
    garage->ChangeOutFit(13);
    EXPECT_EQ(garage->selectedItemName, "outfit");
    EXPECT_EQ(garage->priceText->text, "50000");
    garage->ChangeOutFit(14);
    EXPECT_EQ(garage->selectedItemName, "");
    EXPECT_FALSE(BarShown());
    garage->ChangeHelmetFFAttachment(3);
    EXPECT_EQ(garage->priceText->text, "2000");
    EXPECT_TRUE(RiderShows("FF_3"));
    EXPECT_FALSE(RiderShows("FF_1"));
    garage->ChangeHelmetMotoAttachment(0);
    EXPECT_EQ(garage->selectedItemName, "helmetMotoAttachment");
    EXPECT_EQ(garage->priceText->text, "10");
    EXPECT_EQ(Caption(), "INSTALLED");
    EXPECT_FALSE(RiderShows("Moto_1"));

    struct Menu {
        int n;
        const char* list;
        const char* helmet;
        int yaw;
    };
    const Menu menus[] = {{0, "HelmetFullFaceAttachment", "HelmetFF", 325},
                          {1, "HelmetFullFaceDesign", "HelmetFF", 330},
                          {2, "HelmetMotoAttachment", "HelmetMoto", 335},
                          {3, "HelmetMotDesign", "HelmetMoto", 320}};
    Click("gearMenu");
    for (const Menu& m : menus) {
        SCOPED_TRACE(m.list);
        garage->ChangeOutFit(13);
        garage->GearPartsSelect(m.n);
        EXPECT_TRUE(Shown(m.list));
        EXPECT_TRUE(RiderShows(m.helmet));
        EXPECT_FALSE(BarShown());
        EXPECT_TRUE(garage->mouseController->rotateToAngle);
    }
    // The suits keep the helmet kind that the installed gear puts on (a full-face one).
    garage->GearPartsSelect(4);
    EXPECT_TRUE(Shown("RidingGears"));
    EXPECT_TRUE(RiderShows("HelmetFF"));
    EXPECT_FALSE(Shown("HelmetMotDesign"));
    // A tile of a sub-menu calls its selector.
    EXPECT_TRUE(Click("OUTFIT7"));
    EXPECT_EQ(garage->outfitNo, 7);
    EXPECT_EQ(garage->priceText->text, "2000");
}

}  // namespace
