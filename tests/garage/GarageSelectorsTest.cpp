// The part variant selectors and the wrap selector: what each shows on the bike, what it costs,
// what it would install and how the install button reads.
#include <fmt/format.h>

#include "GarageSceneFixture.h"
#include "bike/BikeTextures.h"
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "menu/MouseOrbitImproved.h"

namespace {

using engine::GameObject;

// The tests mostly call the controller's selectors directly, then read the result from three
// places: the price bar, the controller's own fields and the objects or materials of the bike
// model.
class GarageSelectorsTest : public GarageSceneTest {
protected:
    // Opens the garage on one owned bike of model `type`, changed by `edit`.
    void Open(int type, const std::function<void(BikeObject&)>& edit = {}) {
        // Tables call Open once per row within a single test. Without the reset, the bikes of
        // earlier rows would stay in the owned list, and LoadGarage, which opens entry 0, would
        // show the first row's bike again.
        ResetAllClassState();
        auto bike = ShopRecord(type);
        // The edit is made before the garage loads, so whatever it sets counts as already
        // installed and not as a part being tried on.
        if (edit) edit(*bike);
        Own(bike);
        LoadGarage();
    }
    // Searches only the model of the current bike's type, because part names such as Frame_0 recur
    // on several models. A missing part fails the test here and returns null, so
    // EXPECT_FALSE(On(...)) cannot quietly pass on a misspelt name.
    GameObject* Part(const std::string& name) {
        GameObject* go = getChildObject(garage->bikeList[static_cast<size_t>(garage->bikeObj->bikeTypeNo)], name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    bool On(const std::string& name) {
        GameObject* go = Part(name);
        // Reads the part's own switch and ignores its parents, so a part counts as on even when
        // something above it is inactive.
        return go && go->activeSelf();
    }
    bool InAppBar() { return garage->purchaseBar_Inapp && garage->purchaseBar_Inapp->activeSelf(); }
    // The n-th picture of a named texture list, for comparison with what a material or a tile
    // really shows.
    static engine::render::Sprite Entry(const char* list, int n) { return BikeTextures::Get().List(list).At(n); }
};

// What the purchase bar should say after a selection. The price is text because it can also be
// "FREE", or empty when the item has no price.
struct Expect {
    std::string price, item, caption;
    bool bar;
};

void Check(GarageController& g, const Expect& e) {
    EXPECT_EQ(g.priceText->text, e.price);
    EXPECT_EQ(g.selectedItemName, e.item);
    EXPECT_EQ(g.installButtonText->text, e.caption);
    EXPECT_EQ(g.purchaseBar->activeSelf(), e.bar);
    // The numeric price is compared only when the text is a number. A price of "0" is still
    // compared, while "FREE" and the empty text are left out.
    if (!e.price.empty() && e.price != "FREE") {
        EXPECT_EQ(std::to_string(g.selectedItemPrice), e.price);
    }
}

TEST_F(GarageSelectorsTest, VariantsShowOnTheBikeWithTheirPrice) {
    // `edit` prepares the owned bike before loading and `select` acts on the open garage. `shown`
    // and `hidden` name objects of the model, either plainly or as "parent/child".
    struct Case {
        const char* what;
        int type;
        std::function<void(BikeObject&)> edit;
        std::function<void(GarageController&)> select;
        Expect expect;
        std::vector<std::string> shown, hidden;
    };
    // The same number can mean different parts on different models: frame 8 shows Frame_halvek on
    // type 1 but Frame_5 on type 2. Some rows select twice through the comma operator, because the
    // result depends on the step before: fairing 4 hides the bottom and leaves the other three
    // pieces as they were, shown after 0 and hidden after 3. Rows with an empty price also expect
    // the bar to be hidden. In the row for cage 12, the cage chosen before it stays on the bike.
    const Case cases[] = {
        {"frame 8 on the VUDI", 1, {}, [](GarageController& g) { g.changeFrame(8); }, {"3000", "frame", "INSTALL NOW", true},
         {"Frame_halvek"}, {"Frame_0", "Frame_5"}},
        {"frame 8 on the ZA6D", 2, {}, [](GarageController& g) { g.changeFrame(8); }, {"3000", "frame", "INSTALL NOW", true},
         {"Frame_5"}, {"Frame_0"}},
        {"frame 11 on the VUDI", 1, {}, [](GarageController& g) { g.changeFrame(11); }, {"4000", "frame", "INSTALL NOW", true},
         {"Frame_8"}, {}},
        {"frame 11 on the ZA6D", 2, {}, [](GarageController& g) { g.changeFrame(11); }, {"4000", "frame", "INSTALL NOW", true},
         {"Frame_8"}, {}},
        {"the carbon frame", 2, {}, [](GarageController& g) { g.changeFrame(7); }, {"30000", "frame", "INSTALL NOW", true},
         {"Carbon_fiber_Frame"}, {"Inner_body", "Frame_half", "Subcages"}},
        {"carbon, then stock again", 2, {}, [](GarageController& g) { g.changeFrame(7), g.changeFrame(0); },
         {"10", "frame", "INSTALLED", true}, {"Frame_0", "Inner_body", "Frame_half", "Subcages"}, {}},
        {"hand brake 5 on the long swing arm", 1, [](BikeObject& b) { b.swingArmNo = 1; },
         [](GarageController& g) { g.ChangeSwingArm(0), g.changeHandBrake(5); }, {"1299", "handBrake", "INSTALL NOW", true},
         {"rear_fork", "hos_extented/hos_2", "bracket_extented/bracket_4", "caliper_extented/caliper_5"},
         {"bracket_extented/bracket_0", "caliper_extented/caliper_0"}},
        {"exhaust 4 on the S 800", 4, {}, [](GarageController& g) { g.changeExhoust(4); },
         {"800", "exhaust", "INSTALL NOW", true}, {"exhaust_4"}, {"exaust_pipe_double"}},
        {"exhaust 5 on the S 800", 4, {}, [](GarageController& g) { g.changeExhoust(5); },
         {"840", "exhaust", "INSTALL NOW", true}, {"exhaust_5", "exaust_pipe_double"}, {}},
        {"the installed exhaust", 3, {}, [](GarageController& g) { g.changeExhoust(0); }, {"350", "exhaust", "INSTALLED", true},
         {"exhaust_0"}, {}},
        {"cage 9 on the NUKE", 3, {}, [](GarageController& g) { g.changeCage(9); }, {"360", "cageNo", "INSTALL NOW", true},
         {"Cage_StunterX"}, {"Cage_0"}},
        {"cage 7 on the NUKE", 3, {}, [](GarageController& g) { g.changeCage(7); }, {"500", "cageNo", "INSTALL NOW", true},
         {"Cage_905"}, {}},
        {"cage 6 on the RZ", 0, {}, [](GarageController& g) { g.changeCage(6); }, {"259", "cageNo", "INSTALL NOW", true},
         {"Cage_Kevtek"}, {}},
        {"stock ECU over an installed stage 2", 5, [](BikeObject& b) { b.ecuNo = 2; }, [](GarageController& g) { g.EcuSelect(0); },
         {"", "", "INSTALL NOW", false}, {}, {}},
        {"ECU 3", 5, {}, [](GarageController& g) { g.EcuSelect(3); }, {"1499", "ecu", "INSTALL NOW", true}, {}, {}},
        {"fairing 4 after 0", 2, {}, [](GarageController& g) { g.changeFairing(0), g.changeFairing(4); },
         {"150", "fairing", "INSTALL NOW", true}, {"fairing_visor", "fairing_top", "fairing_mid"}, {"fairing_bottom"}},
        {"fairing 4 after 3", 2, {}, [](GarageController& g) { g.changeFairing(3), g.changeFairing(4); },
         {"150", "fairing", "INSTALL NOW", true}, {}, {"fairing_visor", "fairing_top", "fairing_mid", "fairing_bottom"}},
        {"the RZ's stock tank has no price", 0, [](BikeObject& b) { b.tankNo = 1; }, [](GarageController& g) { g.changeTank(0); },
         {"", "", "INSTALL NOW", false}, {}, {}},
        {"the AR1's tank has the ZA6D's price", 5, {}, [](GarageController& g) { g.changeTank(1); },
         {"230", "tank", "INSTALL NOW", true}, {"tank_1"}, {"tank_0"}},
        {"a cage past the list", 1, {}, [](GarageController& g) { g.changeCage(3), g.changeCage(12); },
         {"", "", "INSTALL NOW", false}, {"Cage_3"}, {}},
        {"sprocket size on the long arm", 10, [](BikeObject& b) { b.swingArmNo = 1; },
         [](GarageController& g) { g.changeSprocketDiameter(2); }, {"63", "sprocket", "INSTALL NOW", true},
         {"sprocket_2", "Chain_extented/chain_2"}, {"sprocket_0"}},
        {"the extended swing arm", 2, {}, [](GarageController& g) { g.ChangeSwingArm(1); },
         {"5000", "swingArmNo", "INSTALL NOW", true}, {"rear_fork_extented"}, {"rear_fork"}},
        {"a sprocket print", 0, {}, [](GarageController& g) { g.changeSprocket(14); },
         {"4000", "sprocketNo", "INSTALL NOW", true}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.type, c.edit);
        c.select(*garage);
        Check(*garage, c.expect);
        // The row's type serves both as the number of the shop record and as the index of the
        // model in bikeList.
        GameObject* model = garage->bikeList[static_cast<size_t>(c.type)];
        // A path is split at its first slash: "hos_extented/hos_2" finds hos_extented on the
        // model, then hos_2 inside it. This ties the check to the parts of one swing arm, where a
        // search by the bare name could stop at a namesake elsewhere.
        auto find = [&](const std::string& path) -> GameObject* {
            auto slash = path.find('/');
            if (slash == std::string::npos) return getChildObject(model, path);
            GameObject* parent = getChildObject(model, path.substr(0, slash));
            return parent ? getChildObject(parent, path.substr(slash + 1)) : nullptr;
        };
        for (const auto& name : c.shown) EXPECT_TRUE(find(name) && find(name)->activeSelf()) << name << " shown";
        // A hidden part must exist and be switched off; a name that is not found fails here as
        // well.
        for (const auto& name : c.hidden) EXPECT_TRUE(find(name) && !find(name)->activeSelf()) << name << " hidden";
    }
}

TEST_F(GarageSelectorsTest, PartsSoldForRealMoneyShowTheStoreBar) {
    Open(4);
    // Intake 7 is sold through the store, so its price goes to the separate in-app bar and the
    // ordinary bar must close. Choosing intake 2 afterwards swaps them back, so the two are never
    // open together.
    garage->AirIntakeSelect(7);
    EXPECT_TRUE(On("turbo1"));
    EXPECT_TRUE(On("turbo2"));
    EXPECT_TRUE(InAppBar());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(garage->priceText_Inapp->text, "$2");
    EXPECT_EQ(garage->installButtonText_Inapp->text, "BUY NOW");
    garage->AirIntakeSelect(2);
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(InAppBar());
    EXPECT_EQ(garage->priceText->text, "500");

    // With intake 7 already on the bike, selecting it must read as installed and not offer it for
    // sale again.
    Open(4, [](BikeObject& b) { b.airIntakeNo = 7; });
    garage->AirIntakeSelect(7);
    EXPECT_EQ(garage->installButtonText_Inapp->text, "INSTALLED");

    Open(1);
    garage->ChangeAero(1);
    EXPECT_TRUE(On("aero_fairing"));
    // The aero fairing takes the place of the normal top piece, so one has to go off as the other
    // comes on.
    EXPECT_FALSE(On("fairing_top"));
    EXPECT_EQ(garage->priceText_Inapp->text, "$5");
    EXPECT_TRUE(InAppBar());
    garage->ChangeAero(0);
    EXPECT_FALSE(On("aero_fairing"));
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(garage->priceText->text, "10");
}

TEST_F(GarageSelectorsTest, SubMenusOpenOneListAndTurnTheCamera) {
    Open(9);
    ASSERT_TRUE(Click("extraMenu"));
    garage->ExtraPartsSelect(0);
    // Exactly one sub-menu may be open: every child of extraParts must be off except Cages.
    for (engine::Transform* child : garage->extraParts->transform()->children())
        EXPECT_EQ(child->gameObject()->activeSelf(), child->gameObject()->name() == "Cages") << child->gameObject()->name();
    // The selector does not only open a list, it also asks the camera to turn. YVal holds the
    // angle for that list: 325 for the cages, 90 for the tyres.
    EXPECT_TRUE(garage->mouseController->rotateToAngle);
    EXPECT_EQ(garage->mouseController->YVal, 325);
    garage->ExtraPartsSelect(8);
    EXPECT_TRUE(Shown("ChopperFairing")) << "the chopper has its own fairings";
    // Checks the object's own switch, since Shown would also be false if merely a parent were
    // closed.
    EXPECT_FALSE(Object("NormalFairing")->activeSelf());
    ASSERT_TRUE(Click("engineMenu"));
    garage->EnginPartsSelect(3);
    EXPECT_TRUE(Shown("TIRE"));
    EXPECT_EQ(garage->mouseController->YVal, 90);
    Open(2);
    garage->ExtraPartsSelect(8);
    // The extras tab was not opened after this second load, so the list's own switch is read here
    // and not its visibility on screen.
    EXPECT_TRUE(Object("NormalFairing")->activeSelf());
    EXPECT_FALSE(Object("ChopperFairing")->activeSelf());
}

TEST_F(GarageSelectorsTest, ATabPressPutsTheInstalledPartsBack) {
    // Frame 2 is the installed one. The test tries on frame 8 and exhaust 6 without buying, so the
    // tab press has to bring back frame 2 and exhaust 0, not simply the stock parts.
    Open(1, [](BikeObject& b) { b.frameNo = 2; });
    garage->changeFrame(8);
    garage->changeExhoust(6);
    ASSERT_TRUE(Click("engineMenu"));
    EXPECT_TRUE(On("Frame_2"));
    EXPECT_FALSE(On("Frame_halvek"));
    EXPECT_TRUE(On("exhaust_0"));
    // The controller's own numbers must go back along with the model, or they would still name
    // parts the bike no longer shows.
    EXPECT_EQ(garage->frameNo, 2);
    EXPECT_EQ(garage->exhoustNo, 0);
    EXPECT_FALSE(BarShown());
    // Tiles call their selectors.
    ASSERT_TRUE(Click("EXHAUST"));
    ASSERT_TRUE(Click("EX3"));
    EXPECT_TRUE(On("exhaust_3"));
    EXPECT_EQ(garage->priceText->text, "400");
    // Disc tiles carry the disc print they put on the bike.
    ASSERT_TRUE(Click("extraMenu"));
    ASSERT_TRUE(Click("DISC ROTOR"));
    ASSERT_TRUE(Click("DISK3"));
    EXPECT_EQ(garage->loder->diskNo, 3);
    // The tile is looked up inside its own list, and its picture must be the same list entry as
    // the disc number it set on the bike.
    GameObject* tile = getChildObject(Object("DiskRotter"), "DISK3");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(getChildObject(tile, "Picture")->GetComponent<engine::ui::Image>()->sprite, Entry("diskTextures", 3));
}

// `n` is the wrap number passed to the garage, while `index` is the place of its picture in
// `list`; the two often differ.
TEST_F(GarageSelectorsTest, WrapsByFamilyWithTheirPrices) {
    struct Case {
        const char* what;
        int type;
        int part;  // 0 body, 1 rims
        int n;
        const char* list;  // the picture on the model; null: none
        int index;
        Expect expect;
    };
    // S 800 body 13 is entry 12 of its list, but body 22 is entry 0 of the separate stock list.
    // Rim 12 is entry 12 of one list and rim 13 is entry 0 of another. "FREE", "0" and an empty
    // price are three different results, and only the empty one hides the bar. For the quad's and
    // the chopper's rims there is nothing to sell, so the caption stays INSTALLED.
    const Case cases[] = {
        {"S 800 body 13", 4, 0, 13, "s800Wraps", 12, {"3000", "wraps", "INSTALL NOW", true}},
        {"S 800 body 22", 4, 0, 22, "s800StockWrap", 0, {"100", "wraps", "INSTALLED", true}},
        {"S 800 rim 13", 4, 1, 13, "ArRimTexture", 0, {"10", "rim_wraps", "INSTALL NOW", true}},
        {"S 800 rim 12", 4, 1, 12, "ninjaRimTexture", 12, {"3000", "rim_wraps", "INSTALL NOW", true}},
        {"VUDI body 14", 1, 0, 14, "NinjaTextures", 14, {"FREE", "wraps", "INSTALL NOW", true}},
        {"quad body 4", 8, 0, 4, "quadTextures", 4, {"0", "wraps", "INSTALL NOW", true}},
        {"quad body 2", 8, 0, 2, "quadTextures", 2, {"75000", "wraps", "INSTALL NOW", true}},
        {"RZ body installed", 0, 0, 0, "rcTextures", 0, {"10", "wraps", "INSTALLED", true}},
        {"RZ body past its family", 0, 0, 15, nullptr, 0, {"", "", "INSTALL NOW", false}},
        {"NUKE rim from the RZ's designs", 3, 1, 6, "rcRimTexture", 6, {"500", "rim_wraps", "INSTALL NOW", true}},
        {"VE1V body 3", 6, 0, 3, "Ve1VTextures", 3, {"100000", "wraps", "INSTALL NOW", true}},
        {"VE1V body 5 has no price", 6, 0, 5, "Ve1VTextures", 5, {"", "", "INSTALL NOW", false}},
        {"quad rims: no designs to sell", 8, 1, 3, nullptr, 0, {"", "", "INSTALLED", false}},
        {"chopper rims", 9, 1, 3, nullptr, 0, {"", "", "INSTALLED", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.type);
        // The part has to be chosen first, because GraphicsChange takes only a number and applies
        // it to whichever of body or rims is selected.
        garage->GraphicsPartsSelect(c.part);
        garage->GraphicsChange(c.n);
        Check(*garage, c.expect);
        const auto& m = c.part == 0 ? garage->loder->tankMat() : garage->loder->RimMat();
        // Rows without a list leave the texture unchecked and test only the bar and the chosen
        // number.
        if (c.list) {
            EXPECT_EQ(m->texture, Entry(c.list, c.index));
        }
        // The chosen number is kept even when the wrap has no price: body 15 on the RZ leaves 15
        // here with the bar hidden.
        EXPECT_EQ(c.part == 0 ? garage->bodyWrapsNO : garage->rimWrapsTexNO, c.n);
    }
}

TEST_F(GarageSelectorsTest, ThePaintedBodyColourShowsOnThePlainBodyOnly) {
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    // Reads the material afresh on each call, as every Open below loads a new garage.
    auto body = [&] { return garage->loder->tankMat()->color; };
    // Plain body installed: its colour with the plain print, white under a print, back with a tab.
    Open(0, [](BikeObject& b) { b.bodyWrapClr = "FF0000FF"; });
    EXPECT_EQ(body(), red);
    garage->GraphicsPartsSelect(0);
    garage->GraphicsChange(3);
    EXPECT_EQ(body(), white);
    garage->GraphicsChange(0);
    EXPECT_EQ(body(), red);
    // Leaves a print tried on, so that the tab press has both a colour and a texture to restore.
    garage->GraphicsChange(3);
    ASSERT_TRUE(Click("extraMenu"));
    EXPECT_EQ(body(), red);
    EXPECT_EQ(garage->loder->tankMat()->texture, Entry("rcTextures", 0));
    // A print installed: trying the plain body on starts its paint from white.
    Open(0, [](BikeObject& b) { b.bodyWrapsTexNo = 3; b.bodyWrapClr = "FF0000FF"; });
    // Set to red by hand, so the white expected below can only come from trying on the plain body
    // and not from a value that was white all along.
    garage->prevTankColor = red;
    garage->GraphicsPartsSelect(0);
    garage->GraphicsChange(0);
    EXPECT_EQ(body(), white);
    EXPECT_EQ(garage->prevTankColor, white);
    // The quad's plain body is wrap 4 and keeps its colour there.
    Open(8, [](BikeObject& b) { b.bodyWrapsTexNo = 4; b.bodyWrapClr = "FF0000"; });
    // The colour was stored as six digits without alpha and must still read as opaque red.
    EXPECT_EQ(body(), red);
    garage->GraphicsPartsSelect(0);
    garage->GraphicsChange(4);
    EXPECT_EQ(body(), red);
    // On the quad, wrap 0 is a print like the others, so the paint must not show through it.
    garage->GraphicsChange(0);
    EXPECT_EQ(body(), white);
    // The VE1V is white under every print.
    Open(6, [](BikeObject& b) { b.bodyWrapClr = "FF0000"; });
    garage->GraphicsPartsSelect(0);
    // Wrap 0 is included because on the RZ above it is the one that shows the paint; here it must
    // stay white too.
    for (int n : {0, 2}) {
        garage->GraphicsChange(n);
        EXPECT_EQ(body(), white) << n;
    }
}

TEST_F(GarageSelectorsTest, TheWrapListsOfTheBikesFamilyOpen) {
    Open(3);
    ASSERT_TRUE(Click("paintMenu"));
    ASSERT_TRUE(Click("GraphicsLabel"));
    ASSERT_TRUE(Click("BODY"));
    EXPECT_TRUE(Shown("Tank"));
    EXPECT_FALSE(Object("Rim")->activeSelf());
    // The body tab opens the list of this bike's own family and leaves the RZ's closed.
    EXPECT_TRUE(Shown("NukeTank"));
    EXPECT_FALSE(Object("RCTank")->activeSelf());
    EXPECT_EQ(garage->mouseController->YVal, 330);
    ASSERT_TRUE(Click("RIM"));
    EXPECT_TRUE(Shown("NukeRim"));
    // Choosing the rims closes the body lists, and the camera angle moves from 330 to 10.
    EXPECT_FALSE(Object("Tank")->activeSelf());
    EXPECT_EQ(garage->mouseController->YVal, 10);
    // A tile of the list previews its wrap and shows the family's picture on itself.
    ASSERT_TRUE(Click("BODY"));
    ASSERT_TRUE(Click("Rc_Wraps4"));
    EXPECT_EQ(garage->loder->tankMat()->texture, Entry("nukeTextures", 4));
    // Searching inside NukeTank keeps a tile of the same name in another family's list from
    // answering for this one.
    GameObject* tile = getChildObject(Object("NukeTank"), "Rc_Wraps4");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(getChildObject(tile, "Picture")->GetComponent<engine::ui::Image>()->sprite, Entry("nukeTextures", 4));
}

}  // namespace
