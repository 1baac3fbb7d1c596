/*
 * Turns a JSON node tree into scene objects in two passes. Build first runs BuildNode, which
 * merges templates into a node, creates its object, adds the components and recurses into the
 * children, while joints are only queued in pendingJoints_. Once the tree stands, the queue goes
 * to AddJoint, which looks connected bodies up by name. Paints and templates come from this
 * builder's maps during the walk, so AddMaterials, AddTemplates and SetExtension have to run
 * before the Build that needs them. Parsed files are shared between builders through the cache in
 * ReadFile.
 */
#include "bike/NodeBuilder.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "bike/ColorText.h"
#include "bike/MaterialList.h"
#include "menu/ChildLookup.h"
#include "physics/ConfigurableJoint.h"
#include "physics/FixedJoint.h"
#include "physics/HingeJoint.h"
#include "physics/LayerMask.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"
#include "render/ParticleEmitter.h"

using engine::GameObject;
using engine::Vector3;
using Json = nlohmann::json;

namespace {

// A template may itself use a template, so two that use each other would make Resolve recurse
// forever without this cap.
constexpr int kMaxTemplateDepth = 16;

// Integers count as numbers, so 1 reads as 1.0; a missing key or another type, such as the string
// "1", gives the fallback.
float Num(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Only true and false are taken; 1 or "true" gives the fallback.
bool Flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A missing key, a non-string and an empty string all come back empty, so callers test empty() for
// "not given".
std::string Str(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Two numbers under the key, as [a, b].
bool Pair(const Json& j, const char* key, float& a, float& b) {
    auto it = j.find(key);
    // The outputs are written only on success: [1500] or [1500, "x"] leaves them untouched, so
    // callers read them only after a true result.
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    a = (*it)[0].get<float>();
    b = (*it)[1].get<float>();
    return true;
}

// The match is exact, so "Locked" with a capital gives the fallback.
engine::physics::JointMotion Motion(const Json& j, engine::physics::JointMotion fallback) {
    if (!j.is_string()) return fallback;
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "locked") return engine::physics::JointMotion::Locked;
    if (s == "limited") return engine::physics::JointMotion::Limited;
    if (s == "free") return engine::physics::JointMotion::Free;
    return fallback;
}

}  // namespace

std::shared_ptr<const Json> NodeBuilder::ReadFile(const std::filesystem::path& path) {
    // Every bike of a showroom reads the same part library and rider file: each is parsed once
    // and kept until the file changes on disk.
    struct Kept {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        std::shared_ptr<const Json> json;
    };
    static std::mutex lock;
    static std::unordered_map<std::string, Kept> kept;
    std::error_code ec;
    // The stamp is taken before the content is read. If the file changes in between, the entry
    // carries the older stamp, and the next call sees the difference and parses again.
    const auto written = std::filesystem::last_write_time(path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    // The path is the key as it is spelled, so two spellings of one file make two entries.
    const std::string key = path.string();
    // Held through reading and parsing, so two threads that ask for the same new file do not both
    // parse it.
    std::lock_guard guard(lock);
    if (!ec)
        if (auto it = kept.find(key); it != kept.end() && it->second.written == written && it->second.size == size)
            return it->second.json;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::Error("cannot open {}", key);
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last argument turns exceptions off: bad text comes back as a discarded value, which is
    // tested next.
    auto j = std::make_shared<Json>(Json::parse(text, nullptr, false));
    if (j->is_discarded()) {
        engine::log::Error("{} is not valid JSON", key);
        // Drops the parse of the earlier content. Callers that still hold it keep it alive through
        // their own shared pointer.
        kept.erase(key);
        return nullptr;
    }
    // Without a stamp nothing could tell when the entry is outdated, so the result is returned but
    // not kept.
    if (!ec) kept[key] = Kept{written, size, j};
    return j;
}

// Each component falls back on its own: [2] over {1, 1, 1} gives (2, 1, 1), and elements past the
// third are ignored. A null value gives the whole fallback, which is why callers can pass
// value(key, Json()) for an optional key.
Vector3 NodeBuilder::Vec3(const Json& j, Vector3 fallback) {
    if (!j.is_array()) return fallback;
    Vector3 v = fallback;
    for (size_t i = 0; i < 3 && i < j.size(); ++i)
        if (j[i].is_number()) v[static_cast<int>(i)] = j[i].get<float>();
    return v;
}

// A single number turns about z only: 24 gives (0, 0, 24).
Vector3 NodeBuilder::Euler(const Json& j) {
    if (j.is_number()) return {0, 0, j.get<float>()};
    return Vec3(j);
}

void NodeBuilder::AddMaterials(const Json& definitions) {
    if (!definitions.is_object()) return;
    for (auto& [name, value] : definitions.items()) {
        auto colour = value.is_string() ? ReadColorText(value.get<std::string>()) : std::nullopt;
        // A skipped entry leaves an earlier paint of the same name in place.
        if (!colour) {
            engine::log::Warn("{}: material '{}' has no readable colour", source_, name);
            continue;
        }
        // A new object takes over the name; a Material handed out before is not recoloured by
        // this.
        auto m = std::make_shared<engine::render::Material>();
        m->name = name;
        m->color = *colour;
        materials_[name] = std::move(m);
    }
}

std::shared_ptr<engine::render::Material> NodeBuilder::Material(std::string_view name) {
    if (auto it = materials_.find(name); it != materials_.end()) return it->second;
    engine::log::Warn("{}: no material '{}'; it is drawn grey", source_, name);
    auto m = std::make_shared<engine::render::Material>();
    m->name = std::string(name);
    m->color = {0.5f, 0.5f, 0.5f, 1};
    // Keeping the grey paint makes later requests for the name share it, and the warning appears
    // once per name.
    materials_[m->name] = m;
    return m;
}

void NodeBuilder::AddTemplates(const Json& library, std::string_view librarySource) {
    auto it = library.find("templates");
    if (it == library.end() || !it->is_object()) {
        engine::log::Warn("{}: no templates", librarySource);
        return;
    }
    // Calls add up: a repeated name replaces the older template, the rest stay. Nodes are stored
    // unresolved, so a template may use one that is added later.
    for (auto& [name, node] : it->items()) templates_[name] = node;
}

// Flattens the node's chain of templates into one object. Only the node itself is resolved; its
// children are resolved when BuildNode reaches them.
Json NodeBuilder::Resolve(const Json& node, int depth) const {
    auto use = node.find("use");
    if (use == node.end()) return node;
    if (!use->is_string() || depth > kMaxTemplateDepth) {
        engine::log::Warn("{}: node '{}' uses no readable template", source_, Str(node, "name"));
        return node;
    }
    auto t = templates_.find(use->get_ref<const std::string&>());
    if (t == templates_.end()) {
        engine::log::Warn("{}: node '{}' uses unknown template '{}'", source_, Str(node, "name"), use->get<std::string>());
        // The node is still built from its own keys.
        Json copy = node;
        copy.erase("use");
        return copy;
    }
    // The template comes first, with its own template already merged in, so the keys nearest to
    // the use win.
    Json merged = Resolve(t->second, depth + 1);
    // The overlay is one level deep: a template shape of type "cylinder" and radius 0.31, under a
    // node whose shape holds only radius 0.2, leaves just the radius, and the type is lost.
    for (auto& [key, value] : node.items())
        if (key != "use") merged[key] = value;
    return merged;
}

GameObject* NodeBuilder::Build(const Json& node, engine::Transform* parent, GameObject* jointRoot) {
    // The top node inherits the layer of the parent it is hung under, or 0 without one.
    int layer = parent ? parent->gameObject()->layer() : 0;
    GameObject* go = BuildNode(node, parent, layer, 0);
    if (!go) return nullptr;
    GameObject* root = jointRoot ? jointRoot : go;
    // The queue is emptied before the joints are made, so the next Build starts with none left
    // over.
    auto joints = std::move(pendingJoints_);
    pendingJoints_.clear();
    // Joints wait for the whole tree because a node may name a body that comes later in the JSON,
    // such as a frame listed before its wheel.
    for (auto& [owner, j] : joints) AddJoint(owner, j, root);
    return go;
}

// The layer is passed by value, so a node that names one changes it for itself and its
// descendants, not for its siblings.
GameObject* NodeBuilder::BuildNode(const Json& raw, engine::Transform* parent, int layer, int depth) {
    if (!raw.is_object()) {
        engine::log::Warn("{}: a node is not an object", source_);
        return nullptr;
    }
    // A template whose children use it again gets past the cap in Resolve, which starts at 0 for
    // each node; this limit ends that nesting.
    if (depth > 64) {
        engine::log::Warn("{}: nodes nest too deep", source_);
        return nullptr;
    }
    Json node = Resolve(raw, 0);
    std::string name = Str(node, "name");
    if (name.empty()) engine::log::Warn("{}: a node has no name", source_);
    GameObject* go = GameObject::Create(name, parent);
    engine::Transform* t = go->transform();
    t->SetLocalPosition(Vec3(node.value("position", Json())));
    if (node.contains("rotation")) t->SetLocalEulerAngles(Euler(node["rotation"]));
    if (node.contains("scale")) t->SetLocalScale(Vec3(node["scale"], {1, 1, 1}));
    if (std::string tag = Str(node, "tag"); !tag.empty()) go->SetTag(tag);
    if (std::string layerName = Str(node, "layer"); !layerName.empty()) {
        int l = engine::physics::LayerMask::NameToLayer(layerName);
        // An unknown name keeps the inherited layer.
        if (l < 0) engine::log::Warn("{}: node '{}' names unknown layer '{}'", source_, name, layerName);
        else layer = l;
    }
    go->SetLayer(layer);

    if (auto s = node.find("shape"); s != node.end() && s->is_object()) AddShape(go, *s);
    if (auto m = node.find("materials"); m != node.end() && m->is_array()) {
        auto* list = go->AddComponent<MaterialList>();
        // An entry that is not a string still takes a slot, so the names after it keep their
        // index.
        for (const Json& name : *m) list->materials.push_back(Material(name.is_string() ? name.get<std::string>() : "default"));
    }
    if (auto c = node.find("colliders"); c != node.end()) AddColliders(go, *c);
    if (auto b = node.find("body"); b != node.end() && b->is_object()) AddBody(go, *b);
    if (auto p = node.find("particles"); p != node.end() && p->is_object()) AddParticles(go, *p);
    // The joint's JSON is copied into the queue, since node is a local that is gone by the time
    // Build makes the joints.
    if (auto j = node.find("joints"); j != node.end() && j->is_array())
        for (const Json& joint : *j) pendingJoints_.emplace_back(go, joint);
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const Json& child : *ch) BuildNode(child, t, layer, depth + 1);
    // The extension gets the resolved node, so its keys may come from a template too.
    if (extension_) extension_(go, node);
    // Deactivation comes last, after the components, the children and the extension have been
    // handled.
    if (!Flag(node, "active", true)) go->SetActive(false);
    return go;
}

void NodeBuilder::AddShape(GameObject* go, const Json& s) {
    using engine::render::Shape;
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    std::string type = Str(s, "type");
    if (type == "box" || type.empty()) r->shape = Shape::Box;
    else if (type == "cylinder") r->shape = Shape::Cylinder;
    else if (type == "sphere") r->shape = Shape::Sphere;
    else if (type == "capsule") r->shape = Shape::Capsule;
    else engine::log::Warn("{}: '{}' has unknown shape '{}'; drawn as a box", source_, go->name(), type);
    r->size = Vec3(s.value("size", Json()), {1, 1, 1});
    // Radius and length overwrite parts of size: radius 0.31 makes size.x 0.62 and length 0.14
    // makes size.y 0.14, while size.z stays as read.
    if (s.contains("radius")) r->size.x = 2 * Num(s, "radius", 0.5f);
    if (s.contains("length")) r->size.y = Num(s, "length", 1);
    r->center = Vec3(s.value("center", Json()));
    // Cylinders default to axis 2, the other shapes to 1. The cast drops fractions.
    r->axis = static_cast<int>(Num(s, "axis", r->shape == Shape::Cylinder ? 2 : 1));
    r->spokes = static_cast<int>(Num(s, "spokes", 0));
    r->segments = static_cast<int>(Num(s, "segments", 24));
    // A colour of the shape's own wins over a material name; with neither, the shape takes the
    // paint called "default".
    if (std::string colour = Str(s, "color"); !colour.empty()) r->SetColor(HexToColor(colour));
    else r->SetSharedMaterial(Material(s.contains("material") ? Str(s, "material") : std::string("default")));
    if (!Flag(s, "visible", true)) r->SetVisible(false);
}

void NodeBuilder::AddColliders(GameObject* go, const Json& list) {
    using namespace engine::physics;
    if (!list.is_array()) return;
    // Every readable entry adds a component of its own, so one object can carry several colliders.
    for (const Json& c : list) {
        if (!c.is_object()) continue;
        std::string type = Str(c, "type");
        Collider* col = nullptr;
        if (type == "box") {
            auto* b = go->AddComponent<BoxCollider>();
            b->SetSize(Vec3(c.value("size", Json()), {1, 1, 1}));
            b->SetCenter(Vec3(c.value("center", Json())));
            col = b;
        } else if (type == "sphere") {
            auto* s = go->AddComponent<SphereCollider>();
            s->SetRadius(Num(c, "radius", 0.5f));
            s->SetCenter(Vec3(c.value("center", Json())));
            col = s;
        } else if (type == "capsule") {
            auto* s = go->AddComponent<CapsuleCollider>();
            s->SetRadius(Num(c, "radius", 0.5f));
            s->SetHeight(Num(c, "height", 2));
            s->SetDirection(static_cast<int>(Num(c, "direction", 1)));
            s->SetCenter(Vec3(c.value("center", Json())));
            col = s;
        } else if (type == "cylinder") {
            auto* s = go->AddComponent<CylinderCollider>();
            s->SetRadius(Num(c, "radius", 0.5f));
            s->SetHeight(Num(c, "height", 0.2f));
            s->SetDirection(static_cast<int>(Num(c, "direction", 2)));
            s->SetCenter(Vec3(c.value("center", Json())));
            col = s;
        } else {
            engine::log::Warn("{}: '{}' has a collider of unknown type '{}'", source_, go->name(), type);
            continue;
        }
        // Without the key the collider keeps its own friction; the 0.6 applies only when the key
        // holds something other than a number.
        if (c.contains("friction")) col->SetFriction(Num(c, "friction", 0.6f));
        if (c.contains("bounciness")) col->SetBounciness(Num(c, "bounciness", 0));
        if (Flag(c, "trigger", false)) col->SetIsTrigger(true);
    }
}

void NodeBuilder::AddBody(GameObject* go, const Json& b) {
    using namespace engine::physics;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(Num(b, "mass", 1));
    rb->SetDrag(Num(b, "drag", 0));
    rb->SetAngularDrag(Num(b, "angularDrag", 0.05f));
    if (b.contains("maxAngularVelocity")) rb->SetMaxAngularVelocity(Num(b, "maxAngularVelocity", 7));
    if (b.contains("centerOfMass")) rb->SetCenterOfMass(Vec3(b["centerOfMass"]));
    if (b.contains("inertia")) rb->SetInertiaTensor(Vec3(b["inertia"], {1, 1, 1}));
    // Planar leaves movement in x and y and rotation about z.
    if (Flag(b, "planar", false))
        rb->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                           RigidbodyConstraints::FreezeRotationY);
    rb->SetIsKinematic(Flag(b, "kinematic", false));
    rb->SetUseGravity(Flag(b, "gravity", true));
    rb->SetDetectCollisions(Flag(b, "collisions", true));
}

void NodeBuilder::AddParticles(GameObject* go, const Json& p) {
    auto* e = go->AddComponent<engine::render::ParticleEmitter>();
    // The look has to be set first, because the reads below use the emitter's current values as
    // fallbacks; set later, it could overwrite what the JSON gave.
    if (Str(p, "look") == "sparks") e->SetSparks();
    else e->SetSmoke();
    e->emitting = Flag(p, "emitting", false);
    e->rate = Num(p, "rate", e->rate);
    e->lifetime = Num(p, "lifetime", e->lifetime);
    e->speed = Num(p, "speed", e->speed);
    e->spread = Num(p, "spread", e->spread);
    e->startSize = Num(p, "startSize", e->startSize);
    e->endSize = Num(p, "endSize", e->endSize);
    if (p.contains("direction")) e->direction = Vec3(p["direction"], e->direction);
    if (std::string c = Str(p, "startColor"); !c.empty()) e->startColor = HexToColor(c);
}

// Needs the bodies of the tree to exist already, since it attaches to a Rigidbody found by name.
void NodeBuilder::AddJoint(GameObject* go, const Json& j, GameObject* root) {
    using namespace engine::physics;
    if (!j.is_object()) return;
    std::string type = Str(j, "type");
    Joint* joint = nullptr;
    if (type == "hinge") {
        auto* h = go->AddComponent<HingeJoint>();
        // Limits are switched on only when both numbers read; otherwise the hinge's settings stay
        // untouched.
        if (float lo, hi; Pair(j, "limits", lo, hi)) {
            h->SetLimits(lo, hi);
            h->SetUseLimits(true);
        }
        joint = h;
    } else if (type == "configurable") {
        auto* c = go->AddComponent<ConfigurableJoint>();
        if (j.contains("secondaryAxis")) c->SetSecondaryAxis(Vec3(j["secondaryAxis"], {0, 1, 0}));
        // Serves as the null that lin and ang refer to when their key is absent, so it has to
        // outlive both references.
        const Json none;
        const Json& lin = j.contains("linear") ? j["linear"] : none;
        const Json& ang = j.contains("angular") ? j["angular"] : none;
        auto at = [](const Json& a, size_t i) -> const Json& {
            // Static, so the returned reference stays valid after the lambda ends.
            static const Json empty;
            return a.is_array() && i < a.size() ? a[i] : empty;
        };
        // An axis that is missing or unreadable is free: "linear" of ["locked", "limited"] locks
        // x, limits y and leaves z free.
        c->SetXMotion(Motion(at(lin, 0), JointMotion::Free));
        c->SetYMotion(Motion(at(lin, 1), JointMotion::Free));
        c->SetZMotion(Motion(at(lin, 2), JointMotion::Free));
        c->SetAngularXMotion(Motion(at(ang, 0), JointMotion::Free));
        c->SetAngularYMotion(Motion(at(ang, 1), JointMotion::Free));
        c->SetAngularZMotion(Motion(at(ang, 2), JointMotion::Free));
        c->SetLinearLimit(Num(j, "linearLimit", 0));
        if (float k, d; Pair(j, "spring", k, d)) c->SetLinearLimitSpring({k, d});
        if (float lo, hi; Pair(j, "angularXLimits", lo, hi)) c->SetAngularXLimits(lo, hi);
        c->SetAngularYLimit(Num(j, "angularYLimit", 0));
        c->SetAngularZLimit(Num(j, "angularZLimit", 0));
        joint = c;
    } else if (type == "fixed") {
        joint = go->AddComponent<FixedJoint>();
    } else {
        engine::log::Warn("{}: '{}' has a joint of unknown type '{}'", source_, go->name(), type);
        return;
    }
    joint->SetAnchor(Vec3(j.value("anchor", Json())));
    joint->SetAxis(Vec3(j.value("axis", Json()), {1, 0, 0}));
    if (std::string other = Str(j, "connectedBody"); !other.empty()) {
        // The search starts at root rather than at go, so siblings and parents of the owner can be
        // found.
        GameObject* target = getChildObject(root, other);
        auto* rb = target ? target->GetComponent<Rigidbody>() : nullptr;
        // When the name finds no body, the joint component stays on the object with no connected
        // body set here.
        if (!rb) engine::log::Warn("{}: joint on '{}' names '{}', which has no body", source_, go->name(), other);
        else joint->SetConnectedBody(rb);
    }
}
