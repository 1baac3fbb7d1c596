/*
 * Fills the built-in tables and the gear looks at construction, and later turns record text or the
 * current bikeObj into a visible bike. LoadBikeFromString parses into a fresh record, makes it the
 * class-wide bikeObj and calls LoadBikeObject, which picks the model by bikeTypeNo, paints it,
 * runs the part selectors that apply to that model and then shows it alone. Lookups of children go
 * through Find, so an absent one is logged and its step skipped.
 */
#include "bike/LoderClass.h"

#include "bike/NodeBuilder.h"
#include "device/Folders.h"
#include "menu/ChildLookup.h"

using engine::GameObject;
using Json = nlohmann::json;

namespace {

std::vector<std::string> Texts(const Json& file, const char* key) {
    std::vector<std::string> out;
    auto it = file.find(key);
    if (it == file.end() || !it->is_array()) {
        engine::log::Error("built-in bike tables: '{}' is missing", key);
        return out;
    }
    // An entry that is not a string becomes an empty one instead of being dropped, so the entries
    // after it keep the index that callers use.
    for (const Json& t : *it) out.push_back(t.is_string() ? t.get<std::string>() : std::string());
    return out;
}

}  // namespace

LoderClass::LoderClass() {
    // The tables are built with the assembler, once per scene that holds one.
    auto file = NodeBuilder::ReadFile(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
    // Without a readable JSON object the tables stay empty and testBikeId keeps its default; the
    // range checks at each use then refuse every index.
    if (file && file->is_object()) {
        if (auto id = file->find("testBikeId"); id != file->end() && id->is_number_integer()) testBikeId = id->get<int>();
        challngerOutFits = Texts(*file, "challngerOutFits");
        shopbike = Texts(*file, "shopbike");
        RentBikeList = Texts(*file, "RentBikeList");
        extraBike = Texts(*file, "extraBike");
        challengersList = Texts(*file, "challengersList");
    }
    RiderGearLooks looks = RiderBuilder::LoadGearLooks();
    outFitTextures = std::move(looks.outfits);
    FFTextures = std::move(looks.fullFace);
    MotoTextures = std::move(looks.moto);
}

std::shared_ptr<BikeObject> LoderClass::ParseRecord(const std::vector<std::string>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::log::Error("no built-in bike record {} (the table has {})", index, table.size());
        return nullptr;
    }
    auto record = std::make_shared<BikeObject>();
    if (!BikeObject::TryParse(table[static_cast<size_t>(index)], *record)) {
        engine::log::Error("built-in bike record {} does not parse", index);
        return nullptr;
    }
    return record;
}

void LoderClass::LoadBikeFromString(const std::string& bikedata) {
    // Parsed into a record of its own, because bikeObj may be an owned bike's entry and parsing in
    // place would overwrite that bike.
    auto record = std::make_shared<BikeObject>();
    if (!BikeObject::TryParse(bikedata, *record)) {
        engine::log::Error("bike record text is not a JSON object; the bike stays as it was");
        return;
    }
    bikeObj = std::move(record);
    LoadBikeObject();
}

void LoderClass::MissingOnce(const GameObject* where, std::string_view name) {
    // The set's emplace reports true only for the first insertion of a model and name pair, which
    // is what limits the warning to one.
    if (reported_.emplace(where, std::string(name)).second)
        engine::log::Warn("bike model '{}' has no part '{}'", where ? where->name() : "?", name);
}

GameObject* LoderClass::CurrentModel(const char* step) {
    if (!bikeObj) {
        engine::log::Warn("{}: there is no bike record", step);
        return nullptr;
    }
    int t = bikeObj->bikeTypeNo;
    if (t < 0 || t >= kModelCount || !bikeList[static_cast<size_t>(t)]) {
        engine::log::Error("{}: there is no bike model {}", step, t);
        return nullptr;
    }
    return bikeList[static_cast<size_t>(t)];
}

GameObject* LoderClass::Find(GameObject* model, std::string_view name) {
    if (!model) return nullptr;
    GameObject* go = getChildObject(model, name);
    if (!go) MissingOnce(model, name);
    return go;
}

void LoderClass::SetActive(GameObject* model, std::string_view name, bool active) {
    if (GameObject* go = Find(model, name)) go->SetActive(active);
}

void LoderClass::Switch(GameObject* model, std::string_view parent, std::string_view child) {
    if (GameObject* p = Find(model, parent)) switchChildObjects(p, child);
}

void LoderClass::LoadBikeObject() {
    GameObject* model = CurrentModel("LoadBikeObject");
    if (!model) return;
    // Held for the whole assembly, whatever a step might do to the class-level field.
    const std::shared_ptr<BikeObject> record = bikeObj;
    const BikeObject& r = *record;
    const int t = r.bikeTypeNo;
    auto on = [t](std::initializer_list<int> models) {
        for (int m : models)
            if (m == t) return true;
        return false;
    };

    // Binding comes first: it puts the model's paints back as they came, so a wrap or colour
    // applied before it would be lost.
    BindPaintSlots(model, t);
    // GraphicsChange acts on whatever graphicsPartsSelected says, so the field is set before each
    // of the two calls and is left at 1, the rim.
    graphicsPartsSelected = 0;
    GraphicsChange(r.bodyWrapsTexNo);
    graphicsPartsSelected = 1;
    GraphicsChange(r.rimWrapsTexNo);
    ApplyColours(r);

    // From here each selector runs only for the models that have the part, and a skipped one keeps
    // the number of an earlier bike. Model 9, for example, gets only the fairing, tyre, disc, 12's
    // bar, hand brake, exhaust and air intake steps.
    if (on({1, 2, 5, 6, 10, 11})) {
        changeFrame(r.frameNo);
        changeTank(r.tankNo);
    }
    if (on({1, 2, 3, 4, 5, 6, 8, 10, 11})) changeRadiator(r.radiatorNo);
    if (t != 8) {
        changeFairing(r.visorGlassNo);
        changeTire(r.tireNo);
    }
    if (t != 9) changeCage(r.cageNo);
    changeDisk(r.diskRoterNo);
    if (on({0, 1, 2, 3, 4, 8, 10, 11})) changeSubCage(r.subcageNo);
    changeTwelsBar(r.twelsBarNo);
    changeHandBrake(r.handBrakeNo);
    if (on({0, 1, 2, 3, 5, 6, 7, 10, 11})) changeTail(r.tailNo);
    if (on({0, 1, 2, 3, 5, 6, 10, 11})) changeHandle(r.handleNo);
    if (t != 4 && t != 9) {
        changeSprocket(r.sprocketNo);
        changeSprocketDiameter(r.sprocketsDiameterNo);
    }
    changeExhoust(r.exhaustNo);
    AirIntakeSelect(r.airIntakeNo);
    ecuNo = r.ecuNo;
    if (on({1, 2, 10})) {
        ChangeAero(r.aeroNo);
        ChangeSwingArm(r.swingArmNo);
    }

    // Runs after the selectors because showing a model starts its controller binding. Places in
    // bikeList without a model are passed over.
    for (int i = 0; i < kModelCount; ++i)
        if (GameObject* m = bikeList[static_cast<size_t>(i)]) m->SetActive(i == t);

    // Model 4 shows its double pipe only while exhaust_4 is switched off or absent, so this has to
    // read the state after the exhaust step.
    if (t == 4) {
        GameObject* exhaust4 = Find(model, "exhaust_4");
        if (GameObject* doublePipe = Find(model, "exaust_pipe_double")) doublePipe->SetActive(!(exhaust4 && exhaust4->activeSelf()));
    }
}

