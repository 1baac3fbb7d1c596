// The paint side of the assembler: which material of each model each paint slot is, the body
// wraps and rim designs, the record's colours, and the tyre, disc and sprocket pictures.
#include <fmt/format.h>

#include "bike/BikePaints.h"
#include "bike/BikeTextures.h"
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "bike/MaterialList.h"
#include "menu/ChildLookup.h"
#include "render/ShapeMesh.h"

using engine::GameObject;
using engine::render::Material;

namespace {

bool In(int t, std::initializer_list<int> models) {
    for (int m : models)
        if (m == t) return true;
    return false;
}

// The side-view bounds, in the model's own space, of every solid that wears the material: the
// area a body print covers.
engine::Rect PrintBounds(GameObject* model, const Material* material) {
    // Each point goes from its renderer's space to world space and back into the model's space, so
    // the bounds do not depend on where the bike stands or how it is turned.
    engine::Transform* space = model->transform();
    // The box starts inside out, so the first matching point sets both ends of each axis. With no
    // match it stays inside out, which the test after the loop relies on.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto* r : model->GetComponentsInChildren<engine::render::ShapeRenderer>(true)) {
        if (r->sharedMaterial().get() != material) continue;
        for (const auto& tri : engine::render::BuildShapeMesh(*r))
            for (const auto& p : tri.p) {
                engine::Vector3 l = space->InverseTransformPoint(r->transform()->TransformPoint(p));
                x0 = std::min(x0, l.x), x1 = std::max(x1, l.x);
                y0 = std::min(y0, l.y), y1 = std::max(y1, l.y);
            }
    }
    // No solid wore the material: x0 is still 1e9 and x1 still -1e9. A unit rectangle is returned
    // in place of a huge negative size.
    if (x0 > x1) return {0, 0, 1, 1};
    // The size is floored at 0.001, so a flat solid cannot give a zero width or height. Points
    // from x 0.2 to 1.4 give x 0.2 and width 1.2.
    return {x0, y0, std::max(1e-3f, x1 - x0), std::max(1e-3f, y1 - y0)};
}

}  // namespace

// --- binding ---------------------------------------------------------------------------------

LoderClass::SlotPath LoderClass::PaintSlotPath(int t, int slot) {
    // An empty path means the model has no such slot, and SlotMaterial answers it with null. A
    // model number outside the table ends the same way instead of reading past it.
    if (t < 0 || t >= kModelCount) return {};
    constexpr const char* BM = "Body_mesh";
    // Per model: body, rim, frame, spring, handle, visor glass.
    static const SlotPath kTable[kModelCount][6] = {
        {{BM, 0}, {"Rear_Wheel", 1}, {BM, 7}, {BM, 8}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 1}, {BM, 7}, {BM, 5}, {"handel_0", 0}, {"fairing_top", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 1}, {BM, 5}, {BM, 0}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{BM, 8}, {"Rear_Wheel", 1}, {BM, 0}, {BM, 4}, {"handel_0", 0}, {"fairing_visor", 1}},
        {{BM, 7}, {"Rear_Wheel", 1}, {BM, 4}, {BM, 6}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 0}, {BM, 11}, {BM, 2}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 0}, {BM, 11}, {BM, 2}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{BM, 12}, {"Rear_Wheel", 0}, {BM, 1}, {BM, 5}, {BM, 10}, {"fairing_visor", 0}},
        {{BM, 0}, {"Rear_Wheel", 1}, {BM, 9}, {BM, 7}, {BM, 1}, {BM, 10}},
        {{BM, 5}, {"Rear_Wheel", 1}, {BM, 6}, {BM, 0}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 1}, {"Frame_0", 0}, {BM, 6}, {"handel_0", 0}, {"fairing_visor", 0}},
        {{"tank_0", 0}, {"Rear_Wheel", 0}, {BM, 11}, {BM, 2}, {"handel_0", 0}, {"fairing_visor", 0}},
    };
    // The number beside each name is an element of that object's material list, not a child index:
    // the frame of model 0 is element 7 of Body_mesh. Rows follow the model number, so a new model
    // needs its row at the matching place and its cases in the switch below checked.
    const auto& row = kTable[t];
    switch (slot) {
        case kTank: return row[0];
        case kRim: return row[1];
        case kFrame: return row[2];
        case kSpring: return row[3];
        case kHandle: return row[4];
        case kVisorGlass: return row[5];
        case kSwingArm: return {"swing_arm", 0};
        case kCage: return {"Cage_1", 0};
        case kTwelsBar: return {"12s_bar_1", 0};
        // Models 7 and 9 have no subcage slot. ApplyColours leaves out the same two, so the lists
        // have to change together.
        case kSubcage: return t == 7 || t == 9 ? SlotPath{} : SlotPath{"stunt_sub_cage", 0};
        case kMidFairing: return t == 0 ? SlotPath{"fairing_bottom", 1} : SlotPath{};
        // Models 0, 7 and 9 have no radiator slot; ApplyColours paints the mid fairing on model 0
        // instead and neither on 7 and 9.
        case kRadiator: return In(t, {0, 7, 9}) ? SlotPath{} : SlotPath{"radiator_1", 0};
        default: return {};
    }
}

// The tyre is the element of Rear_Wheel that the rim does not use. Models 5, 6, 7 and 11 have the
// rim at 0 and the tyre at 1, the others the reverse, so this list must agree with the rim column
// of PaintSlotPath.
LoderClass::SlotPath LoderClass::TyrePath(int t) { return {"Rear_Wheel", In(t, {5, 6, 7, 11}) ? 1 : 0}; }

// On models 5, 6, 7 and 11 the disc follows rim 0 and tyre 1 as element 2 of the wheel, and on
// model 9 it is element 3. The remaining models have it as an object of its own.
LoderClass::SlotPath LoderClass::DiskPath(int t) {
    if (In(t, {5, 6, 7, 11})) return {"Rear_Wheel", 2};
    if (t == 9) return {"Rear_Wheel", 3};
    return {"Disk_Rottor_Rear", 0};
}

// The result is the material the part itself holds, so a change to its colour or texture shows on
// everything that shares it. An empty path or an absent object gives null; an object without that
// element is also passed to MissingOnce, since there the table and the model file disagree.
std::shared_ptr<Material> LoderClass::SlotMaterial(GameObject* model, SlotPath path) {
    if (!model || !path.object) return nullptr;
    GameObject* holder = Find(model, path.object);
    if (!holder) return nullptr;
    auto m = MaterialList::Of(holder, path.index);
    if (!m) MissingOnce(model, fmt::format("{}[{}]", path.object, path.index));
    return m;
}

void LoderClass::BindPaintSlots(GameObject* model, int t) {
    // The record is laid over the model as it came, not over the last bike shown on it.
    if (auto* paints = model->GetComponent<BikePaints>()) paints->ResetToFactory();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto& m = paintSlots[static_cast<size_t>(slot)];
        // Slots are filled only after the factory reset above, so the colours and textures
        // remembered here are the model's own and not a previous record's. A slot the model lacks
        // holds null and remembers white.
        m = SlotMaterial(model, PaintSlotPath(t, slot));
        prevColors[static_cast<size_t>(slot)] = m ? m->color : engine::Color::white();
    }
    // GraphicsChange puts these textures back when a wrap or rim number has no picture.
    prevTankTexture = tankMat() ? tankMat()->texture : nullptr;
    prevRimTexture = RimMat() ? RimMat()->texture : nullptr;
    // A body print spans the whole bodywork of the model.
    if (const auto& body = tankMat(); body && body->printSpace.get() != model) {
        // The measurement builds the mesh of every solid that wears the material, so it is made
        // only when the material is not yet tied to this model. Later binds of the same model keep
        // the stored rectangle.
        body->printSpace = model;
        body->printRect = PrintBounds(model, body.get());
    }
}

// --- colours ---------------------------------------------------------------------------------

void LoderClass::ColorPicker(const engine::Color& color) {
    // Does nothing when the selected number is not a slot or the model has no material for it, so
    // callers need not know which slots a model has.
    if (partsSelectedNum < 0 || partsSelectedNum >= kSlotCount) return;
    if (auto& m = paintSlots[static_cast<size_t>(partsSelectedNum)]) m->color = color;
}

// ColorPicker paints whichever slot is selected, so the selection has to come first. Text that
// cannot be read as a colour changes neither the selection nor the paint.
void LoderClass::PaintSlot(int slot, const std::string& text) {
    if (auto colour = ReadColorText(text)) {
        PaintPartsSelect(slot);
        ColorPicker(*colour);
    }
}

void LoderClass::ApplyColours(const BikeObject& r) {
    const int t = r.bikeTypeNo;
    PaintSlot(kFrame, r.frameClr);
    PaintSlot(kCage, r.cageClr);
    if (t != 7 && t != 9) PaintSlot(kSubcage, r.subcageClr);
    if (t != 9) PaintSlot(kSpring, r.springClr);
    PaintSlot(kHandle, r.handleClr);
    PaintSlot(kTwelsBar, r.twelsBarClr);
    if (t != 9) PaintSlot(kVisorGlass, r.visorGlassClr);
    PaintSlot(kSwingArm, r.swingArmColor);
    // The body colour shows under the plain print only; a wrap carries its own colours.
    const bool plainBody = t == 8 ? r.bodyWrapsTexNo == 4 : r.bodyWrapsTexNo == 0;
    // A record without a usable body colour gets the fixed FFFFFFFF, so the body does not keep
    // whatever tint it had. The plain print is number 4 on model 8 and number 0 on the others.
    if (plainBody) PaintSlot(kTank, IsUsableColorText(r.bodyWrapClr) ? r.bodyWrapClr : std::string("FFFFFFFF"));
    // This must stay after the line above because the last write to the body slot wins. Model 6
    // with wrap 0 first takes the record's colour and then FFFFFFFF.
    if ((t == 3 && r.bodyWrapsTexNo != 0) || t == 6 || t == 11) PaintSlot(kTank, "FFFFFFFF");
    if (t == 0) PaintSlot(kMidFairing, r.midFairingClr);
    else if (t != 7 && t != 9) PaintSlot(kRadiator, r.radiatorClr);
    // Model 8 has no rim designs in RimWrapPicture, so its rim is varied by colour alone.
    if (t == 8) PaintSlot(kRim, r.rimPaintColor);
}

// --- wraps -----------------------------------------------------------------------------------

LoderClass::WrapPicture LoderClass::BodyWrapPicture(int t, int n) {
    switch (t) {
        case 0: return {"rcTextures", n};
        case 1: return {"NinjaTextures", n};
        case 2: case 5: return {"ArTextures", n};
        case 3: return {"nukeTextures", n};
        // Model 4 draws on three lists. Numbers 0 and 22 are tested first, so they keep their
        // meaning however long s800Wraps is. With 10 own wraps, numbers 1 to 10 become entries 0
        // to 9, and 11 falls through to entry 11 of NinjaTextures.
        case 4: {
            if (n == 0) return {"NinjaTextures", 0};
            if (n == 22) return {"s800StockWrap", 0};
            const int own = BikeTextures::Get().List("s800Wraps").size();
            if (n >= 1 && n <= own) return {"s800Wraps", n - 1};
            return {"NinjaTextures", n};
        }
        case 6: case 11: return {"Ve1VTextures", n};
        case 7: return {"MotoradTextures", n};
        case 8: return {"quadTextures", n};
        case 9: return {"choperTextures", n};
        case 10: return {"zbr600Textures", n};
        default: return {};
    }
}

LoderClass::WrapPicture LoderClass::RimWrapPicture(int t, int n) {
    switch (t) {
        case 0: case 3: return {"rcRimTexture", n};
        case 1: case 7: return {"ninjaRimTexture", n};
        // Model 4 runs two lists together: 12 is entry 12 of ninjaRimTexture, and 13 is entry 0 of
        // ArRimTexture.
        case 4: return n <= 12 ? WrapPicture{"ninjaRimTexture", n} : WrapPicture{"ArRimTexture", n - 13};
        case 2: case 5: case 6: case 10: case 11: return {"ArRimTexture", n};
        default: return {};  // models 8 and 9 keep their rims
    }
}

// Returns true only when the material exists and has received the picture. On false the material
// is untouched, and the caller decides whether to restore an earlier texture.
bool LoderClass::Picture(const std::shared_ptr<Material>& m, WrapPicture w, const char* what, int n) {
    if (!m || !w.list) return false;
    auto picture = BikeTextures::Get().List(w.list).At(w.index);
    // The report is keyed by kind and number with no model, so a missing picture is logged once,
    // however many bikes ask for it.
    if (!picture) {
        // A number past the list (a record from elsewhere): the part keeps its plain look.
        if (reported_.emplace(nullptr, fmt::format("{} {}", what, n)).second)
            engine::log::Warn("there is no {} {} (list '{}' entry {}); the part stays plain", what, n, w.list, w.index);
        return false;
    }
    m->texture = std::move(picture);
    return true;
}

// The number goes to the rim when graphicsPartsSelected is 1 and to the body when it is 0; other
// values change nothing. The slot is bound again first, so the picture lands on the current
// model's material.
void LoderClass::GraphicsChange(int textureNo) {
    GameObject* model = CurrentModel("GraphicsChange");
    if (!model) return;
    const int t = bikeObj->bikeTypeNo;
    const int n = textureNo;
    if (graphicsPartsSelected == 1) {
        paintSlots[kRim] = SlotMaterial(model, PaintSlotPath(t, kRim));
        if (const auto& rim = RimMat(); rim && In(t, {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})) {
            // The colour tints the picture, so white lets a design show as drawn. Without a
            // picture the rim returns to the texture kept by BindPaintSlots.
            if (Picture(rim, RimWrapPicture(t, n), "rim design", n)) rim->color = engine::Color::white();
            else rim->texture = prevRimTexture;
        }
        // The number is kept even for models without rim designs and for numbers without a
        // picture.
        rimWrapsTexNO = n;
    } else if (graphicsPartsSelected == 0) {
        paintSlots[kTank] = SlotMaterial(model, PaintSlotPath(t, kTank));
        if (const auto& body = tankMat()) {
            if (!Picture(body, BodyWrapPicture(t, n), "body wrap", n)) body->texture = prevTankTexture;
            // Wrap 0 keeps the body's colour on most models but not on 4, 6, 8 and 11: on model 1
            // wrap 0 stays tinted, while on model 4 it turns white.
            if (n != 0 || In(t, {4, 6, 8, 11})) body->color = engine::Color::white();
        }
        bodyWrapsNO = n;
    }
}

// --- part pictures ---------------------------------------------------------------------------

void LoderClass::changeTire(int n) {
    tireNo = n;
    GameObject* model = CurrentModel("changeTire");
    if (!model) return;
    const int t = bikeObj->bikeTypeNo;
    auto tyre = SlotMaterial(model, TyrePath(t));
    const auto& textures = BikeTextures::Get();
    const bool rc = t == 0;
    auto main = textures.List(rc ? "RctireTexture" : "NinjatireTexture").At(n);
    // Checked before anything is written, so a number without a main picture leaves the old tyre
    // complete instead of mixing two sets.
    if (!tyre || !main) return;
    tyre->texture = main;
    // The three lists are parallel: entry n of each belongs to the same tyre. These two are
    // assigned without a check, so the maps of the former tyre never stay under the new picture.
    tyre->specMap = textures.List(rc ? "RctireSpectexture" : "NinjatireSpecTexture").At(n);
    tyre->bumpMap = textures.List(rc ? "RctireNormalTexture" : "NinjatireNormalTexture").At(n);
    tyre->color = engine::Color::white();
}

void LoderClass::changeDisk(int n) {
    diskNo = n;
    GameObject* model = CurrentModel("changeDisk");
    if (!model) return;
    auto disk = SlotMaterial(model, DiskPath(bikeObj->bikeTypeNo));
    // Picture gives true only for a material that exists, so the colour can be set without a null
    // test of its own.
    if (Picture(disk, {"diskTextures", n}, "brake disc", n)) disk->color = engine::Color::white();
}

void LoderClass::changeSprocket(int n) {
    sprocketNo = n;
    GameObject* model = CurrentModel("changeSprocket");
    if (!model) return;
    auto sprocket = SlotMaterial(model, {"sprocket_0", 0});
    if (Picture(sprocket, {"sprocketTextures", n}, "sprocket print", n)) sprocket->color = engine::Color::white();
}
