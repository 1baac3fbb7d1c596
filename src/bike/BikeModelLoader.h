#pragma once
// The twelve bike models are data: assets/bikes/models/model_NN.json (NN = bikeTypeNo), each a
// tree of parts in the node format of NodeBuilder.h, with the part library of
// assets/bikes/parts.json for the variant sets every model carries:
//
//   {"bikeTypeNo": 0, "name": "RZ 369", "root": "Bike_RZ369",
//    "library": ["parts.json"],                       // templates, relative to assets/bikes/
//    "materials": {"frame": "FF6400", "tank": "FFFFFF", ...},   // the model's paints
//    "groundedWeightFactor": 20,                      // put on the model's ConnectToMotorCycle
//    "nodes": [ {"name": "Body", ...}, {"name": "FrontFork", ...}, ... ]}
//
// A node with a "rider" entry ({"grip": [x, y], "peg": [x, y], "lean": deg}, positions in the
// node's own space) gets the rider (RiderBuilder) built into it; the models put it on
// "Body/Player" at the hip point of the seat. Every mass, drag, joint, spring, collider and the
// weight factor of a model stand in its file; nothing of a model's tuning is in code.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Core.h"

class BikeModelLoader {
public:
    static constexpr int kModelCount = 12;

    // assets/bikes/models/model_NN.json
    static std::filesystem::path ModelFile(int bikeTypeNo);
    // Builds the model under parent; null (with a log line) when the file cannot be read.
    static engine::GameObject* LoadFile(const std::filesystem::path& file, engine::Transform* parent = nullptr);
    static engine::GameObject* LoadText(std::string_view json, std::string_view source, engine::Transform* parent = nullptr);
    // All twelve, index = bikeTypeNo; an entry is null where its file failed.
    static std::array<engine::GameObject*, kModelCount> LoadAll(engine::Transform* parent = nullptr);
    // The display name in a model file ("RZ 369"), empty when unreadable.
    static std::string ModelName(int bikeTypeNo);
};
