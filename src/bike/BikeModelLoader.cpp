/*
 * Turns a model's JSON into a tree of game objects under the given parent. LoadFile and LoadText
 * differ only in where the JSON comes from; both end in Build, which readies layer names, part
 * templates, materials and the rider hook before NodeBuilder builds the nodes, then adds the
 * paints and the ConnectToMotorCycle to the root.
 */
#include "bike/BikeModelLoader.h"

#include <fmt/format.h>

#include "bike/BikeLayers.h"
#include "bike/BikePaints.h"
#include "bike/ConnectToMotorCycle.h"
#include "bike/NodeBuilder.h"
#include "bike/RiderBuilder.h"
#include "device/Folders.h"

using Json = nlohmann::json;

namespace {

std::filesystem::path BikesFolder() { return engine::device::Folders::AssetsFolder() / "bikes"; }

engine::GameObject* Build(const Json& model, const std::string& source, engine::Transform* parent) {
    if (!model.is_object()) {
        engine::log::Error("{}: a bike model is a JSON object", source);
        return nullptr;
    }
    // The root below gives its layer by name, so the names are registered before the build.
    BikeLayers::Register();
    NodeBuilder nb(source);
    if (auto libs = model.find("library"); libs != model.end() && libs->is_array())
        for (const Json& lib : *libs) {
            // Entries that are not strings, and libraries that cannot be read, are passed over and
            // the build goes on.
            if (!lib.is_string()) continue;
            auto path = BikesFolder() / lib.get<std::string>();
            if (auto text = NodeBuilder::ReadFile(path)) nb.AddTemplates(*text, path.string());
        }
    nb.AddMaterials(model.value("materials", Json()));
    // The hook returns nothing, so a failed rider is logged without stopping the build.
    nb.SetExtension([](engine::GameObject* go, const Json& node) {
        if (auto r = node.find("rider"); r != node.end())
            if (!RiderBuilder::Build(go, RiderBuilder::TargetsFromJson(*r)))
                engine::log::Error("bike part '{}' has no rider", go->name());
    });
    // The file lists only the parts; this wrapper gives them a common root, called "Bike" if the
    // file names none.
    Json root = {{"name", model.value("root", std::string("Bike"))},
                 {"layer", "Motorcycle"},
                 {"children", model.value("nodes", Json::array())}};
    engine::GameObject* go = nb.Build(root, parent);
    if (!go) return nullptr;
    // SetMaterials records the current colours as the factory look, so it has to run before
    // anything repaints the bike.
    go->AddComponent<BikePaints>()->SetMaterials(nb.materials());
    auto* connect = go->AddComponent<ConnectToMotorCycle>();
    if (auto g = model.find("groundedWeightFactor"); g != model.end() && g->is_number())
        connect->groundedWeightFactor = g->get<float>();
    else
        engine::log::Warn("{}: no groundedWeightFactor; the bike keeps {}", source, connect->groundedWeightFactor);
    return go;
}

}  // namespace

std::filesystem::path BikeModelLoader::ModelFile(int bikeTypeNo) {
    // Padded to two digits: 3 gives model_03.json and 11 gives model_11.json.
    return BikesFolder() / "models" / fmt::format("model_{:02}.json", bikeTypeNo);
}

engine::GameObject* BikeModelLoader::LoadFile(const std::filesystem::path& file, engine::Transform* parent) {
    auto j = NodeBuilder::ReadFile(file);
    return j ? Build(*j, file.string(), parent) : nullptr;
}

engine::GameObject* BikeModelLoader::LoadText(std::string_view json, std::string_view source, engine::Transform* parent) {
    // The false turns parse exceptions off: malformed text comes back as a discarded value, tested
    // next.
    Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        engine::log::Error("{}: not valid JSON", source);
        return nullptr;
    }
    return Build(j, std::string(source), parent);
}

std::array<engine::GameObject*, BikeModelLoader::kModelCount> BikeModelLoader::LoadAll(engine::Transform* parent) {
    std::array<engine::GameObject*, kModelCount> out{};
    for (int i = 0; i < kModelCount; ++i) out[static_cast<size_t>(i)] = LoadFile(ModelFile(i), parent);
    return out;
}

// Reads the whole file again on each call but builds no objects.
std::string BikeModelLoader::ModelName(int bikeTypeNo) {
    auto j = NodeBuilder::ReadFile(ModelFile(bikeTypeNo));
    return j && j->is_object() ? j->value("name", std::string()) : std::string();
}
