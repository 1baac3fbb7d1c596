// The paint side of the assembler: which material of each model every paint slot is, body
// wraps and rim designs per model, the record's colours over the model as it came, and the
// tyre, disc and sprocket pictures.
#include <fmt/format.h>

#include "bike/BikeFixture.h"
#include "bike/BikePaints.h"
#include "bike/BikeTextures.h"
#include "bike/ColorText.h"

namespace {

class BikePaintTest : public BikeTest {
protected:
    BikePaints* Paints(int k) { return Model(k)->GetComponent<BikePaints>(); }
    std::shared_ptr<engine::render::Material> Named(int k, const char* paint) { return Paints(k)->Find(paint); }
    static engine::render::Sprite Entry(const char* list, int n) { return BikeTextures::Get().List(list).At(n); }
    void Record(const std::string& json) {
        Assemble(json);
        ASSERT_NE(LoderClass::bikeObj, nullptr);
    }
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
    }
};

TEST_F(BikePaintTest, EverySlotOfEveryModelIsThePaintItsPathNames) {
    // Slot -> the model's paint it must be, and the models whose content has no such part.
    struct Expect {
        int slot;
        const char* paint;
        std::vector<int> none;
    };
    const Expect table[] = {
        {LoderClass::kFrame, "frame", {}},           {LoderClass::kCage, "cage", {9}},
        {LoderClass::kSubcage, "subcage", {7, 9}},   {LoderClass::kSpring, "spring", {}},
        {LoderClass::kHandle, "handle", {4, 9}},     {LoderClass::kTwelsBar, "twelsbar", {}},
        {LoderClass::kMidFairing, "midfairing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {LoderClass::kVisorGlass, "visorGlass", {}}, {LoderClass::kSwingArm, "swingArm", {}},
        {LoderClass::kTank, "tank", {}},             {LoderClass::kRadiator, "radiator", {0, 7, 9}},
        {LoderClass::kRim, "rim", {}},
    };
    for (int k = 0; k < LoderClass::kModelCount; ++k) {
        AssembleShop(k);
        for (const Expect& e : table) {
            auto path = LoderClass::PaintSlotPath(k, e.slot);
            SCOPED_TRACE(fmt::format("model {} slot {} ({}[{}])", k, e.slot, path.object ? path.object : "-", path.index));
            const bool none = std::find(e.none.begin(), e.none.end(), k) != e.none.end();
            if (none) EXPECT_EQ(loder->paintSlots[static_cast<size_t>(e.slot)], nullptr);
            else EXPECT_EQ(loder->paintSlots[static_cast<size_t>(e.slot)], Named(k, e.paint));
        }
        EXPECT_EQ(LoderClass::TyrePath(k), (LoderClass::SlotPath{"Rear_Wheel", k == 5 || k == 6 || k == 7 || k == 11 ? 1 : 0}));
    }
}

TEST_F(BikePaintTest, EachLoadStartsFromTheModelAsItCame) {
    const engine::Color factory = Paints(2)->factoryColors.at("radiator");
    Record(R"({"bikeTypeNo":2,"radiatorClr":"FF0000FF","bodyWrapsTexNo":5})");
    EXPECT_TRUE(Near(Named(2, "radiator")->color, {1, 0, 0, 1}));
    EXPECT_EQ(Named(2, "tank")->texture, Entry("ArTextures", 5));
    // Another bike of the same model, with no radiator colour and the plain body.
    Record(R"({"bikeTypeNo":2,"radiatorClr":"null"})");
    EXPECT_TRUE(Near(Named(2, "radiator")->color, factory)) << "no red carried over from the bike before";
    EXPECT_EQ(Named(2, "tank")->texture, Entry("ArTextures", 0));
    // And a bike of another model shows that model's own colour.
    Record(R"({"bikeTypeNo":5,"radiatorClr":"null"})");
    EXPECT_TRUE(Near(Named(5, "radiator")->color, Paints(5)->factoryColors.at("radiator")));
    // A slot the model has no part for is left empty: painting it paints nothing of the last model.
    Record(R"({"bikeTypeNo":0,"radiatorClr":"00FF00"})");
    EXPECT_EQ(loder->paintSlots[LoderClass::kRadiator], nullptr);
    loder->PaintPartsSelect(LoderClass::kRadiator);
    loder->ColorPicker({0, 0, 1, 1});
    EXPECT_TRUE(Near(Named(5, "radiator")->color, Paints(5)->factoryColors.at("radiator")));
}

TEST_F(BikePaintTest, BodyWrapsByModelAndTheBodyColourUnderThem) {
    struct Case {
        int model, wrap;
        const char* clr;
        const char* list;  // null: no picture (the plain look of the model)
        int index;
        engine::Color body;
    };
    const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    const Case cases[] = {
        {1, 0, "FF0000", "NinjaTextures", 0, red},     // the plain body shows its paint
        {1, 3, "FF0000", "NinjaTextures", 3, white},   // a wrap carries its own colours
        {4, 0, "FF0000", "NinjaTextures", 0, red},     // the S 800's plain print, then its paint
        {4, 1, "", "s800Wraps", 0, white},
        {4, 21, "", "s800Wraps", 20, white},
        {4, 22, "FF0000", "s800StockWrap", 0, white},
        {4, 13, "", "s800Wraps", 12, white},
        {6, 0, "FF0000", "Ve1VTextures", 0, white},    // the VE1V is white under every print
        {8, 4, "FF0000", "quadTextures", 4, red},      // the quad's plain body is wrap 4
        {8, 0, "FF0000", "quadTextures", 0, white},
        {3, 2, "FF0000", "nukeTextures", 2, white},
        {10, 9, "", "zbr600Textures", 9, white},
        {0, 15, "FF0000", nullptr, 0, white},          // past the list: plain, and no crash
        {0, -1, "", nullptr, 0, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("model {} wrap {}", c.model, c.wrap));
        Record(fmt::format(R"({{"bikeTypeNo":{},"bodyWrapsTexNo":{},"bodyWrapClr":"{}"}})", c.model, c.wrap, c.clr));
        EXPECT_EQ(loder->tankMat()->texture, c.list ? Entry(c.list, c.index) : nullptr);
        EXPECT_TRUE(Near(loder->tankMat()->color, c.body));
        EXPECT_EQ(loder->bodyWrapsNO, c.wrap);
    }
    // The print spans the bodywork of its model, seen from the side.
    const auto& body = loder->tankMat();
    EXPECT_EQ(body->printSpace.get(), Model(0));
    EXPECT_GT(body->printRect.width, 0.5f);
    EXPECT_GT(body->printRect.height, 0.2f);
}

TEST_F(BikePaintTest, RimDesignsByModel) {
    struct Case {
        int model, rim;
        const char* list;
        int index;
    };
    const Case cases[] = {{0, 5, "rcRimTexture", 5},   {3, 13, "rcRimTexture", 13},   {1, 2, "ninjaRimTexture", 2},
                          {7, 0, "ninjaRimTexture", 0}, {4, 12, "ninjaRimTexture", 12}, {4, 13, "ArRimTexture", 0},
                          {4, 21, "ArRimTexture", 8},   {11, 3, "ArRimTexture", 3},     {8, 5, nullptr, 0},
                          {9, 5, nullptr, 0},           {2, 40, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("model {} rim {}", c.model, c.rim));
        Record(fmt::format(R"({{"bikeTypeNo":{},"rimWrapsTexNo":{}}})", c.model, c.rim));
        EXPECT_EQ(loder->RimMat()->texture, c.list ? Entry(c.list, c.index) : nullptr);
        EXPECT_EQ(loder->graphicsPartsSelected, 1) << "the load leaves the rim addressed";
    }
    // The quad's rims keep their plain look and take the record's rim colour.
    Record(R"({"bikeTypeNo":8,"rimPaintColor":"00FF00FF"})");
    EXPECT_TRUE(Near(loder->RimMat()->color, {0, 1, 0, 1}));
}

TEST_F(BikePaintTest, TyreDiscAndSprocketPictures) {
    Record(R"({"bikeTypeNo":0,"tireNo":2,"diskRoterNo":4,"sprocketNo":9})");
    auto tyre = Named(0, "tyre");
    EXPECT_EQ(tyre->texture, Entry("RctireTexture", 2));
    EXPECT_EQ(tyre->specMap, Entry("RctireSpectexture", 2));
    EXPECT_EQ(tyre->bumpMap, Entry("RctireNormalTexture", 2));
    EXPECT_EQ(Named(0, "disk")->texture, Entry("diskTextures", 4));
    EXPECT_EQ(Named(0, "sprocket")->texture, Entry("sprocketTextures", 9));
    // Other models wear the other tyre set; their disc sits in the wheel's own list on some.
    Record(R"({"bikeTypeNo":9,"tireNo":1,"diskRoterNo":7})");
    EXPECT_EQ(Named(9, "tyre")->texture, Entry("NinjatireTexture", 1));
    EXPECT_EQ(Named(9, "disk")->texture, Entry("diskTextures", 7));
    Record(R"({"bikeTypeNo":6,"tireNo":3})");
    EXPECT_EQ(Named(6, "tyre")->texture, Entry("NinjatireTexture", 3));
    // Numbers past the lists leave the parts plain.
    Record(R"({"bikeTypeNo":1,"tireNo":4,"diskRoterNo":8,"sprocketNo":15})");
    EXPECT_EQ(Named(1, "tyre")->texture, nullptr);
    EXPECT_EQ(Named(1, "disk")->texture, nullptr);
    EXPECT_EQ(Named(1, "sprocket")->texture, nullptr);
    EXPECT_EQ(loder->tireNo, 4);
}

TEST(BikeTexturesTest, ListsReadFromTheirFileAndPaintOnce) {
    auto textures = BikeTextures::FromJson(nlohmann::json::parse(R"({
        "body": {"a": [{"style": "stripes", "c": ["FF0000", "FFFFFF", "000000"]}, {"style": "nonsense"}]},
        "tyres": {"t": {"lists": ["tMain", "tSpec", "tBump"], "recipes": [{"style": "knobby"}]},
                  "bad": {"lists": ["only one"]}}})"));
    const auto& a = textures.List("a");
    ASSERT_EQ(a.size(), 2);
    auto first = a.At(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(a.At(0), first) << "painted once, the same picture after";
    EXPECT_NE(a.At(1), nullptr) << "an unknown style still paints a plain print";
    EXPECT_EQ(a.At(2), nullptr);
    EXPECT_EQ(a.At(-1), nullptr);
    EXPECT_EQ(textures.List("tSpec").size(), 1);
    EXPECT_EQ(textures.List("only one").size(), 0);
    EXPECT_EQ(textures.List("missing").size(), 0);
    // The stripes are there: red, white and black all appear.
    auto px = [&](float u, float v) { return first->PixelAt(u, v); };
    bool red = false, white = false;
    for (float v = 0.05f; v < 1; v += 0.05f) {
        auto c = px(0.5f, v);
        red |= c.r > 0.9f && c.g < 0.1f;
        white |= c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

}  // namespace
