// The right-hand column of the garage: one sub-menu per part of the engine and extra tabs (each a
// list of variant tiles calling a selector), and the wrap lists of every bike family under
// "Tank" and "Rim". Tiles are named as the story's unlock list names the items.
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "bike/BikeTextures.h"
#include "bike/LoderClass.h"
#include "garage/GarageIcons.h"
#include "garage/GaragePriceList.h"
#include "garage/GarageWrapFamilies.h"
#include "garage/scenes/GarageSceneParts.h"
#include "ride/StoryModeScript.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace garagescene {

namespace {

// The column leaves a margin of 10 on either side of a tile: 10 + 244 + 10 = 264. Tiles and
// WrapTiles place their tiles at x 10 by hand, so a change to either width has to keep that sum.
constexpr float kColumnW = 264, kColumnH = 630;
constexpr float kTileW = 244;

// A tile's picture, painted when its list is first shown rather than when the scene is built.
class TilePicture : public Component {
public:
    std::string list;
    int index = 0;
    Handle<ui::Image> image;
    // Does its work once: after the first showing the sprite is set and later showings fall
    // through. LazyPicture fills the fields after adding the component, so the test of the handle
    // also covers an enable that comes before there is an image to paint.
    void OnEnable() override {
        if (image && !image->sprite) image->sprite = BikeTextures::Get().List(list).At(index);
    }
};

// The match is exact, letter case and digits included, so renaming a tile also changes whether
// Tile puts a padlock on it.
bool StoryLocks(const std::string& name) {
    const auto& items = StoryModeScript::unlockItemes;
    return std::find(items.begin(), items.end(), name) != items.end();
}

// `name` becomes the tile's object name, `caption` is what the player reads, and `n` is the
// argument the selector gets. The number in the name need not equal `n`: ECU0 carries 1 and
// MOTOHELMET3 carries 23.
struct Variant {
    std::string name, caption;
    int n;
};

// A sub-menu: a titled card with a scrolling list of tiles; the list's content is named
// `contentName` (the cage list's is "CageWindow").
Transform* SubMenu(const std::string& name, Transform* parent, const char* titleKey, float tileH, size_t tiles,
                   const std::string& contentName = "Content") {
    // Returns the scroll content that the tiles go into, not the card. The card itself is left
    // hidden, so whoever shows the list has to activate the content's ancestor that bears `name`.
    auto* card = ui::CreateImage(name, parent, TL(0, 0, kColumnW, kColumnH), Theme::panel);
    card->cornerRadius = 16;
    ui::CreateImage("TitleStripe", card->transform(), TL(14, 14, 6, 28), Theme::accent)->cornerRadius = 3;
    KeyLabel("Title", card->transform(), TL(28, 0, kColumnW - 36, 56), titleKey, 22, Theme::text, ui::TextAnchor::MiddleLeft);
    // The content's height follows the rows, each with a gap of 6. Fifteen tiles of 58 give 64 *
    // 15 + 4 = 964, which scrolls in the 564 high view, while four give 260 and fit. The floor of
    // 10 keeps a list without tiles from shrinking to 4.
    auto* view = ui::CreateScrollView("List", card->transform(), TL(0, 58, kColumnW, kColumnH - 66),
                                      {kColumnW, std::max(10.0f, (tileH + 6) * static_cast<float>(tiles) + 4)});
    // The view's own image is made fully transparent so that the card's panel colour shows behind
    // the tiles.
    view->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    view->horizontal = false;
    view->content->gameObject()->SetName(contentName);
    card->gameObject()->SetActive(false);
    return view->content->transform();
}

// Lays a picture of `list` over a tile, painted when the tile is first shown.
void LazyPicture(Transform* tile, const Place& place, const std::string& list, int index, bool keepAspect = false) {
    // The picture lies over the tile's button, so it must not take the pointer, or presses on it
    // would miss the button.
    auto* img = ui::CreateImage("Picture", tile, place, Color::white());
    img->raycastTarget = false;
    img->preserveAspect = keepAspect;
    auto* lazy = img->gameObject()->AddComponent<TilePicture>();
    lazy->list = list;
    lazy->index = index;
    lazy->image = img;
}

// `pictures` names the picture list whose entry n shows on the tile of variant n (disc, sprocket
// and tyre prints), or none.
void Tiles(Transform* content, GarageController* g, const std::string& method, const std::vector<Variant>& variants,
           const char* pictures = nullptr) {
    // The step of 64 is the tile's height of 58 and a gap of 6, the same sum SubMenu uses for the
    // content's height when it is given 58. Tiles are added in the order of `variants`, which
    // SwatchTiles relies on.
    float y = 2;
    for (const Variant& v : variants) {
        // The test of `pictures` comes first so that a null name never reaches the texture store.
        // A variant without an entry in the list gets neither backing nor indented caption, and
        // looks like a tile of a list without pictures.
        const bool pictured = pictures && BikeTextures::Get().List(pictures).Has(v.n);
        auto* tile = Tile(v.name, content, TL(10, y, kTileW, 58), v.caption, g, method, v.n, nullptr, {}, pictured);
        if (pictured) {
            // Made before the picture so that the picture is drawn over it. A radius of 23 on a
            // side of 46 makes the backing a full circle.
            auto* backing = ui::CreateImage("Backing", tile->transform(), TL(8, 6, 46, 46), {0.08f, 0.08f, 0.09f, 1});
            backing->cornerRadius = 23;
            backing->raycastTarget = false;
            LazyPicture(tile->transform(), TL(8, 6, 46, 46), pictures, v.n, true);
        }
        y += 64;
    }
}

// Names and captions count from 0 while the argument counts from `first`. Numbered("EX",
// "EXHAUST", 9) gives EX0 "STOCK" with 0, EX1 "EXHAUST 1" with 1, and so on to EX8 with 8. A null
// `stock` gives the first entry a numbered caption like the others.
std::vector<Variant> Numbered(const std::string& stem, const std::string& caption, int count, int first = 0,
                              const char* stock = "STOCK") {
    std::vector<Variant> out;
    for (int k = 0; k < count; ++k) {
        int n = first + k;
        out.push_back({fmt::format("{}{}", stem, k), n == first && stock ? stock : fmt::format("{} {}", caption, k), n});
    }
    return out;
}

// SubMenu is told a tile height of 58 because that is the height Tiles draws. If the two differed,
// the scroll range would no longer match the rows.
void PartMenu(Transform* parent, const std::string& name, const char* titleKey, GarageController* g,
              const std::string& method, const std::vector<Variant>& variants, const std::string& contentName = "Content",
              const char* pictures = nullptr) {
    Tiles(SubMenu(name, parent, titleKey, 58, variants.size(), contentName), g, method, variants, pictures);
}

// The place is measured from the option strip, which stands at (116, 142) on the canvas. The
// column therefore begins at x 116 + 892 = 1008 and y 142 - 70 = 72, and ends at 1272 by 702,
// inside the 1280 x 720 layout. The extra, gear and wrap columns share this place, so they are
// meant to show one at a time.
void BuildEngineParts(Transform* parent, GarageController* g) {
    auto* list = ui::CreateRect("engineParts", parent, TL(892, -70, kColumnW, kColumnH));
    g->engineParts = list->gameObject();
    Transform* p = list->transform();
    // Stock takes argument 0, so the numbered tiles run one ahead of their names: ECU2 reads
    // "STAGE 3 ECU" and passes 3.
    std::vector<Variant> ecu = {{"ECUSTOCK", "STOCK ECU", 0}};
    for (int k = 0; k < 7; ++k) ecu.push_back({fmt::format("ECU{}", k), fmt::format("STAGE {} ECU", k + 1), k + 1});
    PartMenu(p, "ECU", LocKey("garage_part_ecu"), g, "EcuSelect", ecu);
    // BuildGarageStore looks up AIT6 and AIT7 by these names to attach the store's product choice,
    // so a renamed tile would lose it without any error.
    PartMenu(p, "AIR INTAKE", LocKey("garage_part_airintake"), g, "AirIntakeSelect",
             {{"AIT0", "STOCK", 0}, {"AIT1", "SPORT FILTER", 1}, {"AIT2", "RACE FILTER", 2}, {"AIT3", "RAM AIR", 3},
              {"AIT4", "TURBO", 4}, {"AIT5", "BIG TURBO", 5}, {"AIT6", "SUPERCHARGER", 6}, {"AIT7", "TWIN CHARGERS", 7}});
    PartMenu(p, "EXHAUST", LocKey("garage_part_exhaust"), g, "changeExhoust", Numbered("EX", "EXHAUST", 9));
    PartMenu(p, "TIRE", LocKey("garage_part_tyre"), g, "changeTire",
             {{"TIRE0", "STOCK TYRES", 0}, {"TIRE1", "SPORT", 1}, {"TIRE2", "KNOBBY", 2}, {"TIRE3", "SLICK", 3}},
             "Content", "NinjatireTexture");
    PartMenu(p, "SPROCKET DIAMETER", LocKey("garage_part_sprocket_size"), g, "changeSprocketDiameter",
             {{"SMALL", "SMALL", 0}, {"MEDIUM", "MEDIUM", 1}, {"LARGE", "LARGE", 2}});
    list->gameObject()->SetActive(false);
}

// The sub-menus stand in the same order as the entries of extraPanel, whose row number goes to
// ExtraPartsSelect: row 8, "FAIRING CROP", answers to the ninth sub-menu, "Fairing". Keep both
// orders in step when adding a part.
void BuildExtraParts(Transform* parent, GarageController* g) {
    auto* list = ui::CreateRect("extraParts", parent, TL(892, -70, kColumnW, kColumnH));
    g->extraParts = list->gameObject();
    Transform* p = list->transform();
    PartMenu(p, "Cages", LocKey("garage_part_cage"), g, "changeCage",
             {{"CAGE0", "STOCK", 0}, {"CAGE1", "CAGE 1", 1}, {"CAGE2", "CAGE 2", 2}, {"CAGE3", "CAGE 3", 3},
              {"CAGE4", "CAGE 4", 4}, {"CAGE5", "CAGE 5", 5}, {"CAGE6", "KEVTEK", 6}, {"CAGE7", "905 CAGE", 7},
              {"CAGE8", "SICK INNOVATION", 8}, {"CAGE9", "STUNTER X", 9}},
             "CageWindow");
    PartMenu(p, "12sBar", LocKey("garage_part_12sbar"), g, "changeTwelsBar", Numbered("12sBar", "BAR", 10));
    PartMenu(p, "SubCage", LocKey("garage_part_subcage"), g, "changeSubCage",
             {{"SUBCAGE0", "STOCK", 0}, {"STUNTSUBCAGE1", "STUNT", 1}, {"STUNTSUBCAGE2", "STUNT PLUS", 2},
              {"SUBCAGESIC", "SICK", 3}});
    PartMenu(p, "HandBrake", LocKey("garage_part_handbrake"), g, "changeHandBrake", Numbered("HANDBRAKE", "SET", 6));
    PartMenu(p, "Handle", LocKey("garage_part_handle"), g, "changeHandle", {{"HANDLE0", "STOCK BARS", 0}, {"HANDLE1", "STUNT BARS", 1}});
    PartMenu(p, "TailCrop", LocKey("garage_part_tail"), g, "changeTail",
             {{"FULLTAIL", "FULL TAIL", 0}, {"HALFTAIL", "HALF TAIL", 1}, {"NOTAIL", "NO TAIL", 2}});
    PartMenu(p, "Frame", LocKey("garage_part_frame"), g, "changeFrame", Numbered("FRAME", "FRAME", 14));
    PartMenu(p, "Tank", LocKey("garage_part_tank"), g, "changeTank", {{"TANK0", "STOCK TANK", 0}, {"TANK1", "STUNT TANK", 1}});
    // Built by hand because the card holds two sets of tiles. Its scroll height is sized for the
    // larger set, the five normal cuts.
    Transform* fairing = SubMenu("Fairing", p, LocKey("garage_part_fairing"), 58, 5);
    auto* normal = ui::CreateRect("NormalFairing", fairing, TL(0, 0, kColumnW, 5 * 64));
    Tiles(normal->transform(), g, "changeFairing",
          {{"Fairing Full", "FULL FAIRING", 0}, {"Fairing Top", "VISOR CUT", 1}, {"Fairing Mid", "HEADLIGHT CUT", 2},
           {"Fairing Bottom", "HALF CUT", 3}, {"No Fairing", "NO FAIRING", 4}});
    // Lies at the same spot as NormalFairing, so just one of the two groups may be active, and
    // this one starts hidden. Its tiles pass 0 and 1 to the same changeFairing as the normal cuts,
    // so the number alone does not tell which set was pressed.
    auto* chopper = ui::CreateRect("ChopperFairing", fairing, TL(0, 0, kColumnW, 2 * 64));
    Tiles(chopper->transform(), g, "changeFairing", {{"ChopperScreen", "SCREEN", 0}, {"ChopperBare", "NO SCREEN", 1}});
    chopper->gameObject()->SetActive(false);
    PartMenu(p, "DiskRotter", LocKey("garage_part_disc"), g, "changeDisk", Numbered("DISK", "DISC", 8), "Content",
             "diskTextures");
    PartMenu(p, "Radiator", LocKey("garage_part_radiator"), g, "changeRadiator",
             {{"RADIATOR0", "STOCK", 0}, {"RADIATOR1", "RACE RADIATOR", 1}});
    PartMenu(p, "Sprocket", LocKey("garage_part_sprocket_print"), g, "changeSprocket", Numbered("SPROCKET", "SPROCKET", 15),
             "Content", "sprocketTextures");
    // AERO1 is another tile that BuildGarageStore finds by its name.
    PartMenu(p, "Aero", LocKey("garage_part_aero"), g, "ChangeAero", {{"AERO0", "STOCK", 0}, {"AERO1", "AERO KIT", 1}});
    PartMenu(p, "SwingArm", LocKey("garage_part_swingarm"), g, "ChangeSwingArm",
             {{"SWINGARM0", "STOCK", 0}, {"SWINGARM1", "EXTENDED", 1}});
    list->gameObject()->SetActive(false);
}

// A tile with a swatch of the look it puts on the rider.
void SwatchTiles(Transform* content, GarageController* g, const std::string& method, const std::vector<Variant>& variants,
                 const std::vector<Color>& looks, int firstLook) {
    // The content has to be empty beforehand: the loop below takes child k for the tile of variant
    // k.
    Tiles(content, g, method, variants);
    for (size_t k = 0; k < variants.size(); ++k) {
        // Turns the selector's argument into an index of `looks`. For the moto helmets, with
        // `firstLook` 20, argument 23 takes looks[3]. A variant outside the list keeps its tile
        // and just lacks a swatch, which is also what happens to all of them when `looks` is
        // empty.
        const int look = variants[k].n - firstLook;
        if (look < 0 || look >= static_cast<int>(looks.size())) continue;
        auto* tile = content->GetChild(static_cast<int>(k));
        auto* swatch = ui::CreateImage("Swatch", tile, TR(10, 12, 34, 34), looks[static_cast<size_t>(look)]);
        swatch->cornerRadius = 17;
        swatch->raycastTarget = false;
    }
}

void BuildGearParts(Transform* parent, GarageController* g) {
    auto* list = ui::CreateRect("gearParts", parent, TL(892, -70, kColumnW, kColumnH));
    g->gearParts = list->gameObject();
    Transform* p = list->transform();
    // BuildWorkshop sets the loder, so it has to run before the interface is built. Without one
    // the lists are still complete, but carry no swatches.
    const LoderClass* loder = g->loder.get();
    const std::vector<Color> none;
    auto attachments = [](const std::string& stem) {
        return std::vector<Variant>{{stem + "0", "NONE", 0}, {stem + "1", "VISOR PEAK", 1}, {stem + "2", "CAMERA", 2},
                                    {stem + "3", "MOHAWK", 3}};
    };
    PartMenu(p, "HelmetFullFaceAttachment", LocKey("garage_part_ff_attach"), g, "ChangeHelmetFFAttachment",
             attachments("FFATTACH"));
    std::vector<Variant> ff;
    for (int n = 0; n < 20; ++n) ff.push_back({fmt::format("FFHELMET{}", n), n == 0 ? "PLAIN" : fmt::format("DESIGN {}", n), n});
    SwatchTiles(SubMenu("HelmetFullFaceDesign", p, LocKey("garage_part_ff_design"), 58, ff.size()), g, "ChangeHelmet", ff,
                loder ? loder->FFTextures : none, 0);
    PartMenu(p, "HelmetMotoAttachment", LocKey("garage_part_moto_attach"), g, "ChangeHelmetMotoAttachment",
             attachments("MOTOATTACH"));
    std::vector<Variant> moto;
    // Both kinds of helmet go through ChangeHelmet and share one range of numbers: 0 to 19 are
    // full-face designs and 20 to 28 moto designs. Names and captions start again from 0, so 23 is
    // MOTOHELMET3, "DESIGN 3".
    for (int n = 20; n < 29; ++n)
        moto.push_back({fmt::format("MOTOHELMET{}", n - 20), n == 20 ? "PLAIN" : fmt::format("DESIGN {}", n - 20), n});
    SwatchTiles(SubMenu("HelmetMotDesign", p, LocKey("garage_part_moto_design"), 58, moto.size()), g, "ChangeHelmet", moto,
                loder ? loder->MotoTextures : none, 20);
    std::vector<Variant> suits;
    for (int n = 0; n < 14; ++n) suits.push_back({fmt::format("OUTFIT{}", n), n == 0 ? "STOCK SUIT" : fmt::format("SUIT {}", n), n});
    SwatchTiles(SubMenu("RidingGears", p, LocKey("garage_part_outfit"), 58, suits.size()), g, "ChangeOutFit", suits,
                loder ? loder->outFitTextures : none, 0);
    list->gameObject()->SetActive(false);
}

// The tile names of a wrap list: the family word that the story's unlock list uses for it.
struct WrapList {
    // Becomes the object name of the sub-menu that holds this family's tiles.
    const char* list;
    int type;         // the bike type whose pictures and prices the list shows
    // The tile's number is appended to it. RCTank and NukeTank share a stem, so a tile name such
    // as Rc_Wraps1 can occur under both, and a lookup has to start from the family's own list.
    const char* stem;
};

void WrapTiles(Transform* group, const WrapList& w, bool rims, GarageController* g) {
    const int count = rims ? GarageWrapFamilies::RimCount(w.type) : GarageWrapFamilies::BodyCount(w.type);
    // The heights also pick the caption's indent in Tile. At 86 it is 146, clear of the 130 wide
    // picture at x 8; at 72 it is 76, clear of the 60 wide rim at x 8.
    const float tileH = rims ? 72 : 86;
    Transform* content = SubMenu(w.list, group, rims ? LocKey("garage_part_rim_wraps") : LocKey("garage_part_body_wraps"),
                                 tileH, static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        auto price = rims ? GarageWrapFamilies::RimPrice(w.type, n) : GarageWrapFamilies::BodyPrice(w.type, n);
        // Stays empty when the wrap has no price entry or its key is not in the price list, and
        // Tile then draws no price line.
        std::string priceText;
        if (price && price->free) priceText = price->freeText;
        else if (price)
            if (auto p = GaragePriceList::Get().Find(price->key)) priceText = std::to_string(*p);
        auto picture = rims ? LoderClass::RimWrapPicture(w.type, n) : LoderClass::BodyWrapPicture(w.type, n);
        auto* tile = Tile(fmt::format("{}{}", w.stem, n), content, TL(10, 2 + (tileH + 6) * static_cast<float>(n), kTileW, tileH),
                          n == 0 ? "STOCK" : fmt::format("#{}", n), g, "GraphicsChange", n, nullptr, priceText);
        // A wrap without a picture still has its caption indented, since Tile makes the room for
        // any GraphicsChange tile.
        if (!picture.list) continue;
        Place place = rims ? TL(8, 6, tileH - 12, tileH - 12) : TL(8, 6, 130, tileH - 12);
        if (rims) {
            auto* disc = ui::CreateImage("Backing", tile->transform(), place, {0.08f, 0.08f, 0.09f, 1});
            disc->cornerRadius = (tileH - 12) / 2;
            disc->raycastTarget = false;
        }
        LazyPicture(tile->transform(), place, picture.list, picture.index);
    }
}

void BuildWrapLists(Transform* parent, GarageController* g) {
    auto* selecter = ui::CreateRect("graphicSelecter", parent, TL(892, -70, kColumnW, kColumnH));
    g->graphicSelecter = selecter->gameObject();
    // extraParts has a child called "Tank" as well, so a search by that name should start from
    // graphicSelecter.
    auto* tank = ui::CreateStretched("Tank", selecter->transform());
    // The type is written out because it does not follow from the position: R1MTank is at index 5
    // but shows type 6.
    const WrapList bodies[] = {{"RCTank", 0, "Rc_Wraps"},        {"NinjaTank", 1, "Vudi_Wraps"},  {"R6Tank", 2, "Ar_Wraps"},
                               {"NukeTank", 3, "Rc_Wraps"},      {"S800Tank", 4, "S800_Wraps"}, {"R1MTank", 6, "Ve1v_Wraps"},
                               {"MotoTank", 7, "Moto_Wraps"},    {"QuadTank", 8, "Quad_Wraps"}, {"ChoperTank", 9, "Chopper_Wraps"},
                               {"ZbrTank", 10, "Zbr_Wraps"}};
    for (const WrapList& w : bodies) WrapTiles(tank->transform(), w, false, g);
    auto* rim = ui::CreateStretched("Rim", selecter->transform());
    const WrapList rims[] = {{"RcRim", 0, "Rc_RimWraps"}, {"NinjaRim", 1, "Vudi_RimWraps"}, {"R6Rim", 2, "Ar_RimWraps"},
                             {"NukeRim", 3, "Rc_RimWraps"}, {"S800Rim", 4, "S800_RimWraps"}};
    for (const WrapList& w : rims) WrapTiles(rim->transform(), w, true, g);
    // A wrap list is visible when three levels are active together: its own card, the Tank or Rim
    // group around it, and graphicSelecter.
    tank->gameObject()->SetActive(false);
    rim->gameObject()->SetActive(false);
    selecter->gameObject()->SetActive(false);
}

}  // namespace

ui::Button* Tile(const std::string& name, Transform* parent, const Place& place, const std::string& caption,
                 GarageController* g, const std::string& method, int n, render::Sprite picture, const std::string& price,
                 bool pictureLater) {
    // The button's built-in text is left empty and switched off, because the tile lays out its own
    // caption and price.
    auto* tile = ui::CreateButton(name, parent, place, "", Theme::card);
    tile->GetComponent<ui::Image>()->cornerRadius = 12;
    tile->transform()->Find("Text")->gameObject()->SetActive(false);
    // The controller's method is bound by its name as text, so the spelling, odd or not, has to
    // match the name the controller answers to.
    tile->onClick.AddCall(g, method, n);
    const bool pictured = picture || pictureLater || method == "GraphicsChange";
    // Without a picture the caption starts at 16. With one it starts past the square picture, at
    // 62 for a tile of 58, or at 146 for tiles higher than 80, whose picture is wide.
    const float textX = pictured ? (place.size.y > 80 ? 146 : place.size.y + 4) : 16;
    const bool tall = place.size.y > 64;
    PlainLabel("Label", tile->transform(), TL(textX, 0, place.size.x - textX - 40, price.empty() ? place.size.y : place.size.y * 0.55f),
               caption, 19, Theme::text, ui::TextAnchor::MiddleLeft, true);
    // "FREE" and "0" are shown as they are and other texts get a "$ " in front. With a price the
    // caption keeps the upper 55 percent of the tile, and without one it is centred on the full
    // height.
    if (!price.empty())
        PlainLabel("Price", tile->transform(), TL(textX, place.size.y * 0.5f, place.size.x - textX - 6, place.size.y * 0.45f),
                   price == "FREE" || price == "0" ? price : "$ " + price, 16, Theme::gold, ui::TextAnchor::MiddleLeft, false);
    if (picture) {
        auto* img = ui::CreateImage("Picture", tile->transform(), TL(8, 6, place.size.y - 12, place.size.y - 12), Color::white());
        img->sprite = std::move(picture);
        img->raycastTarget = false;
    }
    if (StoryLocks(name)) {
        // Story items wait for the garage's start-up to be offered, and keep a padlock until the
        // story reaches them.
        tile->SetInteractable(false);
        // On a tile of 58 the padlock is centred at (58 - 26) / 2 = 16 from the top; on a tall one
        // it sits in the corner. It takes up 36 from the right edge, within the 40 the caption
        // leaves free.
        auto* lock = ui::CreateImage("Locked", tile->transform(), TR(10, tall ? 10 : (place.size.y - 26) / 2, 26, 26),
                                     Theme::textDim);
        lock->sprite = GarageIcons::Glyph("lock");
        lock->preserveAspect = true;
        lock->raycastTarget = false;
    }
    return tile;
}

// `parent` has to be the option strip, since the columns' places are measured from it and they
// vanish together with it.
void BuildPartLists(GarageBuild& b, Transform* parent) {
    BuildWrapLists(parent, b.g);
    BuildEngineParts(parent, b.g);
    BuildExtraParts(parent, b.g);
    BuildGearParts(parent, b.g);
}

}  // namespace garagescene
