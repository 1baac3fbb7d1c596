#pragma once
// Builds a tree of scene objects from its JSON description: the common reader of the bike
// models and the rider. One node is one object:
//
//   {"name": "FrontWheel", "position": [0.69, 0.31, 0], "rotation": 24,   // z degrees, or [x, y, z]
//    "scale": [1, 1, 1], "active": true, "tag": "Untagged", "layer": "Motorcycle",  // layer: inherited
//    "shape": {"type": "cylinder", "radius": 0.31, "length": 0.14, "axis": 2, "spokes": 8,
//              "center": [0, 0, 0], "material": "rim"},      // or "color": "RRGGBB"; "visible": false
//    "colliders": [{"type": "cylinder", "radius": 0.31, "height": 0.14, "direction": 2,
//                   "friction": 1.2, "bounciness": 0, "trigger": false}],   // box: "size", "center"
//    "body": {"mass": 3.5, "drag": 0, "angularDrag": 0.05, "maxAngularVelocity": 7,
//             "centerOfMass": [0, 0, 0], "inertia": [ix, iy, iz], "planar": true, "kinematic": false, "gravity": true,
//             "collisions": true},
//    "joints": [{"type": "hinge", "connectedBody": "FrontFork", "anchor": [0, 0, 0], "axis": [0, 0, 1],
//                "limits": [-10, 10]},
//               {"type": "configurable", "connectedBody": "Body", "anchor": [0, 0.68, 0],
//                "axis": [0, 0, 1], "secondaryAxis": [0, 1, 0],
//                "linear": ["locked", "limited", "locked"], "angular": ["locked", "locked", "locked"],
//                "linearLimit": 0, "spring": [1500, 230],
//                "angularXLimits": [-30, 30], "angularYLimit": 10, "angularZLimit": 10},
//               {"type": "fixed", "connectedBody": "Body"}],
//    "particles": {"look": "smoke", "emitting": false, "rate": 40, "direction": [0, 1, 0]},
//    "materials": ["tank", "engine", "frame"],    // the part's material list (MaterialList.h)
//    "children": [ ...nodes... ],
//    "use": "template name"}
//
// "use" starts the node from a template of the part library and lays the node's own keys over it
// (so a template is placed, renamed or hidden where it is used). Shapes name a material of the
// set they are built with: renderers that name the same material share it, so one paint colours
// them all. Joints name their connected body by object name, found anywhere under the root the
// build began at. What does not read is logged and skipped; the rest of the tree is still built.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core.h"
#include "render/ShapeRenderer.h"

class NodeBuilder {
public:
    using Json = nlohmann::json;
    using Materials = std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>>;
    // Called for every node after its components and children, for keys this reader does not know.
    using Extension = std::function<void(engine::GameObject*, const Json&)>;

    explicit NodeBuilder(std::string source) : source_(std::move(source)) {}

    // Named paints: name -> "RRGGBB". Later definitions replace earlier ones.
    void AddMaterials(const Json& definitions);
    const Materials& materials() const { return materials_; }
    // A named paint, made (grey, with a log line) when the set lacks it.
    std::shared_ptr<engine::render::Material> Material(std::string_view name);

    // Templates: {"templates": {"name": node, ...}}.
    void AddTemplates(const Json& library, std::string_view librarySource);
    void SetExtension(Extension e) { extension_ = std::move(e); }

    // Builds the node and its children under parent, then the joints of everything built since
    // the last Build, resolving connected bodies under `jointRoot` (the built object if null).
    engine::GameObject* Build(const Json& node, engine::Transform* parent, engine::GameObject* jointRoot = nullptr);

    const std::string& source() const { return source_; }

    // A JSON file of the assets; nothing (with a log line) when it is missing or does not parse.
    // Parsed once and shared until the file changes.
    static std::shared_ptr<const Json> ReadFile(const std::filesystem::path& path);
    // Small readers shared with the model and rider loaders.
    static engine::Vector3 Vec3(const Json& j, engine::Vector3 fallback = {});
    static engine::Vector3 Euler(const Json& j);

private:
    Json Resolve(const Json& node, int depth) const;
    engine::GameObject* BuildNode(const Json& node, engine::Transform* parent, int layer, int depth);
    void AddShape(engine::GameObject* go, const Json& shape);
    void AddColliders(engine::GameObject* go, const Json& list);
    void AddBody(engine::GameObject* go, const Json& body);
    void AddParticles(engine::GameObject* go, const Json& p);
    void AddJoint(engine::GameObject* go, const Json& joint, engine::GameObject* root);

    std::string source_;
    Materials materials_;
    std::map<std::string, Json, std::less<>> templates_;
    Extension extension_;
    std::vector<std::pair<engine::GameObject*, Json>> pendingJoints_;
};
