/*
 * Builds the rider under a player object from a JSON file: a ragdoll of kinematic bones with
 * shapes, colliders and joints, then the head gear and the animator. Build turns the skeleton
 * section into Dimensions, lets RiderPose::Solve find the angles that fit the bike's targets, and
 * creates parents before children, because each bone is placed in its parent's space. Joints
 * follow once both of their bodies exist. The same Dimensions and targets go to RiderController,
 * so the clips fit the bones that were built. The smaller loaders read single sections of the same
 * file without building anything.
 */
#include "bike/RiderBuilder.h"

#include <map>

#include "anim/AnimationLibrary.h"
#include "anim/Animator.h"
#include "bike/BikeLayers.h"
#include "bike/ColorText.h"
#include "bike/NodeBuilder.h"
#include "bike/PlayerAnimatorEventSystem.h"
#include "bike/RiderTrickPoses.h"
#include "device/Folders.h"
#include "physics/ConfigurableJoint.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::json;

namespace {

// Missing keys, wrong types and a j that is no object all end in the fallback, so a partial rider
// file still loads.
float Num(const Json& j, const char* key, float fallback) {
    auto it = j.is_object() ? j.find(key) : j.end();
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Gives a reference into j or to the static empty object, so calls can be chained without a check.
// The result is valid only as long as j itself lives.
const Json& Sub(const Json& j, const char* key) {
    static const Json empty = Json::object();
    auto it = j.is_object() ? j.find(key) : j.end();
    return it != j.end() && it->is_object() ? *it : empty;
}

Vector2 Vec2(const Json& j, Vector2 fallback) {
    Vector3 v = NodeBuilder::Vec3(j, {fallback.x, fallback.y, 0});
    return {v.x, v.y};
}

// The function Limb further down hides this name; after it the type can be named only as struct
// Limb.
struct Limb {
    float length, radius, mass;
};

Limb ReadLimb(const Json& skeleton, const char* key, Limb fallback) {
    const Json& j = Sub(skeleton, key);
    return {Num(j, "length", fallback.length), Num(j, "radius", fallback.radius), Num(j, "mass", fallback.mass)};
}

struct Dimensions {
    RiderSkeleton bones;
    float hipRadius, hipWidth, hipMass;
    float torsoRadius, torsoMass;
    float headRadius, neck, headMass;
    float shoulderWidth;
    Limb upperArm, lowerArm, upperLeg, lowerLeg;
};

Dimensions ReadDimensions(const Json& skeleton) {
    // The plain floats start with no value, so a field added to Dimensions must be assigned here
    // as well.
    Dimensions d;
    const Json& hips = Sub(skeleton, "hips");
    d.hipRadius = Num(hips, "radius", 0.11f);
    d.hipWidth = Num(hips, "width", 0.22f);
    d.hipMass = Num(hips, "mass", 2.5f);
    const Json& torso = Sub(skeleton, "torso");
    d.bones.torsoLift = Num(torso, "lift", 0.05f);
    d.bones.torsoLength = Num(torso, "length", 0.52f);
    d.torsoRadius = Num(torso, "radius", 0.13f);
    d.torsoMass = Num(torso, "mass", 5);
    const Json& head = Sub(skeleton, "head");
    d.headRadius = Num(head, "radius", 0.11f);
    d.neck = Num(head, "neck", 0.1f);
    d.headMass = Num(head, "mass", 1.2f);
    d.shoulderWidth = Num(skeleton, "shoulderWidth", 0.34f);
    d.bones.shoulderDrop = Num(skeleton, "shoulderDrop", 0.07f);
    d.upperArm = ReadLimb(skeleton, "upperArm", {0.28f, 0.048f, 0.8f});
    d.lowerArm = ReadLimb(skeleton, "lowerArm", {0.28f, 0.042f, 0.6f});
    d.upperLeg = ReadLimb(skeleton, "upperLeg", {0.42f, 0.068f, 1.6f});
    d.lowerLeg = ReadLimb(skeleton, "lowerLeg", {0.44f, 0.055f, 1.2f});
    // The limb lengths exist twice: the solver and the clips read bones, the shapes read the Limb
    // values. Copying them keeps hands and feet where the solver puts them.
    d.bones.upperArm = d.upperArm.length;
    d.bones.lowerArm = d.lowerArm.length;
    d.bones.upperLeg = d.upperLeg.length;
    d.bones.lowerLeg = d.lowerLeg.length;
    return d;
}

// One bone: an object on the ragdoll layer with its capsule, collider and a body that follows the
// animation until the crash.
GameObject* Bone(const std::string& name, GameObject* parent, Vector3 at, float angle, float mass) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetLayer(BikeLayers::Ragdoll);
    go->transform()->SetLocalPosition(at);
    // The angle is relative to the parent, so callers subtract the parent's angle first.
    go->transform()->SetLocalEulerAngles({0, 0, angle});
    auto* rb = go->AddComponent<engine::physics::Rigidbody>();
    rb->SetMass(mass);
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    rb->SetDetectCollisions(false);
    return go;
}

void Capsule(GameObject* go, NodeBuilder& nb, const char* material, float radius, float length, Vector3 center, int axis,
             bool collider, const std::string& visualName = {}) {
    GameObject* holder = go;
    if (!visualName.empty()) {
        holder = GameObject::Create(visualName, go->transform());
        holder->SetLayer(BikeLayers::Ragdoll);
    }
    auto* r = holder->AddComponent<engine::render::ShapeRenderer>();
    r->shape = engine::render::Shape::Capsule;
    r->size = {2 * radius, length, 0};
    r->center = center;
    r->axis = axis;
    r->segments = 16;
    r->SetSharedMaterial(nb.Material(material));
    if (collider) {
        auto* c = go->AddComponent<engine::physics::CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(length);
        c->SetCenter(center);
        c->SetDirection(axis);
    }
}

// A limb hanging along -y from its joint: one collider on the bone, and its look in two halves.
// Short pieces sort in front of the bike's parts where the rider's leg and arm cover them.
void Limb(GameObject* bone, NodeBuilder& nb, float radius, float length) {
    auto* c = bone->AddComponent<engine::physics::CapsuleCollider>();
    c->SetRadius(radius);
    // The collider is one radius longer than the limb: an upper leg of 0.42 with radius 0.068 gets
    // a height of 0.488.
    c->SetHeight(length + radius);
    c->SetCenter({0, -length / 2, 0});
    c->SetDirection(1);
    for (int half = 0; half < 2; ++half) {
        GameObject* piece = GameObject::Create(half == 0 ? "limb_upper" : "limb_lower", bone->transform());
        piece->SetLayer(BikeLayers::Ragdoll);
        auto* r = piece->AddComponent<engine::render::ShapeRenderer>();
        r->shape = engine::render::Shape::Capsule;
        // Each half is lengthened by a full diameter, so the two overlap in the middle and cover
        // the joints: for an upper leg of 0.42 and radius 0.068, pieces 0.346 long sit 0.21 apart.
        r->size = {2 * radius, length / 2 + 2 * radius, 0};
        r->center = {0, -length * (half == 0 ? 0.25f : 0.75f), 0};
        r->axis = 1;
        r->segments = 16;
        r->SetSharedMaterial(nb.Material("suit"));
    }
}

void Ball(GameObject* go, NodeBuilder& nb, const char* material, float radius, Vector3 center) {
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    r->shape = engine::render::Shape::Sphere;
    r->size = {2 * radius, 2 * radius, 2 * radius};
    r->center = center;
    r->segments = 16;
    r->SetSharedMaterial(nb.Material(material));
}

// Like Bone but without a body, for pieces that ride rigidly on a bone, such as gloves and boots.
GameObject* Part(const std::string& name, GameObject* parent, Vector3 at, float angle) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetLayer(BikeLayers::Ragdoll);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, 0, angle});
    return go;
}

// The joint that ties a bone to its parent bone: a ball joint that bends mostly in the side plane.
void Tie(GameObject* bone, GameObject* parent, const Json& spec) {
    auto* j = bone->AddComponent<engine::physics::ConfigurableJoint>();
    using engine::physics::JointMotion;
    // The joint's first axis is z, across the riding plane, so its angular X limits are the bend
    // seen from the side; the other two angles share the twist limit.
    j->SetAxis({0, 0, 1});
    j->SetSecondaryAxis({0, 1, 0});
    j->SetXMotion(JointMotion::Locked);
    j->SetYMotion(JointMotion::Locked);
    j->SetZMotion(JointMotion::Locked);
    j->SetAngularXMotion(JointMotion::Limited);
    j->SetAngularYMotion(JointMotion::Limited);
    j->SetAngularZMotion(JointMotion::Limited);
    // This range stands unless bend is an array of exactly two numbers; one bad entry drops the
    // pair.
    float lo = -60, hi = 60;
    if (auto it = spec.find("bend"); it != spec.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                     (*it)[1].is_number()) {
        lo = (*it)[0].get<float>();
        hi = (*it)[1].get<float>();
    }
    j->SetAngularXLimits(lo, hi);
    float twist = Num(spec, "twist", 15);
    j->SetAngularYLimit(twist);
    j->SetAngularZLimit(twist);
    // The parent must already have its Rigidbody, so it has to come from Bone, not from Part.
    j->SetConnectedBody(parent->GetComponent<engine::physics::Rigidbody>());
}

// The state machine of the rider file, each state with the clip of its pose sequence solved
// onto this bike.
std::shared_ptr<const engine::anim::AnimatorController> RiderController(const Json& animation, const Dimensions& d,
                                                                        const RiderTargets& targets) {
    using namespace engine::anim;
    // value() falls back only for a missing key; a present key of another type throws, unlike Num.
    std::string name = animation.value("controller", std::string("Rider"));
    // The library is asked first, and the file is loaded only when the controller is not there
    // yet; the second lookup then decides.
    auto base = AnimationLibrary::FindController(name);
    if (!base) {
        std::string file = animation.value("file", std::string("rider/rider_anim.json"));
        AnimationLibrary::LoadFile((engine::device::Folders::AssetsFolder() / file).string());
        base = AnimationLibrary::FindController(name);
    }
    if (!base) {
        engine::log::Error("the rider's state machine '{}' is missing; the rider holds its pose", name);
        return nullptr;
    }
    // A copy, because the clips filled in below fit this bike's targets; writing them into the
    // library's controller would hand them to other bikes.
    auto ctl = std::make_shared<AnimatorController>(*base);
    const std::string posesFile = animation.value("poses", std::string("rider/poses.json"));
    const RiderTrickPoses& poses =
        RiderTrickPoses::Shared((engine::device::Folders::AssetsFolder() / posesFile).string());
    for (AnimatorLayer& layer : ctl->layers)
        for (AnimatorState& state : layer.states)
            if (!state.clip) {
                state.clip = poses.Clip(state.name, d.bones, targets);
                if (!state.clip) engine::log::Warn("the rider's state '{}' has no pose; it holds the pose before it", state.name);
            }
    return ctl;
}

std::vector<engine::Color> Colours(const Json& list) {
    std::vector<engine::Color> out;
    if (!list.is_array()) return out;
    // An entry that is no string becomes white instead of being skipped, so the later colours keep
    // their index.
    for (const Json& c : list) out.push_back(c.is_string() ? HexToColor(c.get<std::string>()) : engine::Color::white());
    return out;
}

}  // namespace

std::string RiderBuilder::RiderFile() { return (engine::device::Folders::AssetsFolder() / "rider" / "rider.json").string(); }

const std::vector<std::string>& RiderBuilder::BoneNames() {
    // These must match the names Build gives its bones, with _L and _R coming from the side loop.
    static const std::vector<std::string> names = {"Hips",       "Torso",      "Head",       "UpperArm_L", "LowerArm_L",
                                                   "UpperArm_R", "LowerArm_R", "UpperLeg_L", "LowerLeg_L", "UpperLeg_R",
                                                   "LowerLeg_R"};
    return names;
}

RiderSkeleton RiderBuilder::LoadSkeleton() {
    auto file = NodeBuilder::ReadFile(RiderFile());
    // Without a file the numbers come from the fallbacks in ReadDimensions, whereas Skeleton
    // returns a default RiderSkeleton.
    return ReadDimensions(file ? Sub(*file, "skeleton") : Json::object()).bones;
}

std::string RiderBuilder::PosesFile() {
    auto file = NodeBuilder::ReadFile(RiderFile());
    // Both branches give a temporary, and the const reference keeps it alive to the end of the
    // function.
    const Json& animation = file ? Sub(*file, "animation") : Json::object();
    // The default path has to stay the same as the one in RiderController.
    return (engine::device::Folders::AssetsFolder() / animation.value("poses", std::string("rider/poses.json"))).string();
}

RiderTargets RiderBuilder::TargetsFromJson(const Json& j) {
    // Starts from the defaults and replaces them key by key, so a bike lists only what differs.
    RiderTargets t;
    if (!j.is_object()) return t;
    t.grip = Vec2(j.value("grip", Json()), t.grip);
    t.peg = Vec2(j.value("peg", Json()), t.peg);
    t.lean = Num(j, "lean", t.lean);
    t.headTilt = Num(j, "headTilt", t.headTilt);
    return t;
}

RiderSkeleton RiderBuilder::Skeleton() {
    auto file = NodeBuilder::ReadFile(RiderFile());
    return file && file->is_object() ? ReadDimensions(Sub(*file, "skeleton")).bones : RiderSkeleton{};
}

RiderGearLooks RiderBuilder::LoadGearLooks() {
    RiderGearLooks looks;
    auto file = NodeBuilder::ReadFile(RiderFile());
    if (!file) return looks;
    const Json& gear = Sub(*file, "gear");
    looks.outfits = Colours(gear.value("outfits", Json()));
    looks.fullFace = Colours(gear.value("fullFace", Json()));
    looks.moto = Colours(gear.value("moto", Json()));
    return looks;
}

bool RiderBuilder::Build(GameObject* player, const RiderTargets& targets) {
    auto file = NodeBuilder::ReadFile(RiderFile());
    // The only return of false, taken before anything is added to player; an unreachable grip or a
    // missing controller is logged and the build goes on.
    if (!file || !file->is_object()) return false;
    const Json& rider = *file;
    NodeBuilder nb(RiderFile());
    // Comes before the bones, whose shapes ask for suit, gloves and boots by name.
    nb.AddMaterials(rider.value("materials", Json()));
    const Dimensions d = ReadDimensions(Sub(rider, "skeleton"));
    const Json& joints = Sub(rider, "joints");
    // Out of reach leads only to a warning: the bones still take the angles the solver returned.
    const RiderAngles a = RiderPose::Solve(d.bones, targets);
    if (!a.armReaches || !a.legReaches)
        engine::log::Warn("rider on '{}': the {} are out of reach",
                          player->transform()->parent() && player->transform()->parent()->parent()
                              ? player->transform()->parent()->parent()->name() : player->name(),
                          !a.armReaches && !a.legReaches ? "bars and pegs" : a.armReaches ? "pegs" : "bars");

    // The hips sit at angle 0, so the solver's torso and upper leg angles serve directly as local
    // ones.
    GameObject* hips = Bone("Hips", player, {}, 0, d.hipMass);
    // Axis 2 lays the capsule across the bike; the fallback width 0.22 plus two radii of 0.11
    // makes 0.44.
    Capsule(hips, nb, "suit", d.hipRadius, d.hipWidth + 2 * d.hipRadius, {}, 2, true);
    GameObject* torso = Bone("Torso", hips, {0, d.bones.torsoLift, 0}, a.torso, d.torsoMass);
    Capsule(torso, nb, "suit", d.torsoRadius, d.bones.torsoLength + d.torsoRadius, {0, d.bones.torsoLength / 2, 0}, 1, true,
            "PlayerTexture");
    // The solver's angles are measured from the hips, a transform's from its parent, so the
    // torso's angle is taken off: torso -30 and head -10 give 20.
    GameObject* head = Bone("Head", torso, {0, d.bones.torsoLength + d.neck, 0}, a.head - a.torso, d.headMass);
    // The head is always under a helmet; only its collider is needed.
    auto* skull = head->AddComponent<engine::physics::SphereCollider>();
    skull->SetRadius(d.headRadius);

    const float shoulderY = d.bones.torsoLength - d.bones.shoulderDrop;
    for (int side = 0; side < 2; ++side) {
        const char* s = side == 0 ? "_L" : "_R";
        // The rider faces +x, so his left side is toward the camera (-z).
        float z = side == 0 ? -1.0f : 1.0f;
        GameObject* upperArm =
            Bone(std::string("UpperArm") + s, torso, {0, shoulderY, z * d.shoulderWidth / 2}, a.upperArm - a.torso, d.upperArm.mass);
        Limb(upperArm, nb, d.upperArm.radius, d.upperArm.length);
        GameObject* lowerArm =
            Bone(std::string("LowerArm") + s, upperArm, {0, -d.upperArm.length, 0}, a.lowerArm - a.upperArm, d.lowerArm.mass);
        Limb(lowerArm, nb, d.lowerArm.radius, d.lowerArm.length);
        Ball(Part("Glove" + std::string(s), lowerArm, {0, -d.lowerArm.length, 0}, 0), nb, "gloves", d.lowerArm.radius * 1.35f, {});

        GameObject* upperLeg = Bone(std::string("UpperLeg") + s, hips, {0, 0, z * d.hipWidth / 2}, a.upperLeg, d.upperLeg.mass);
        Limb(upperLeg, nb, d.upperLeg.radius, d.upperLeg.length);
        GameObject* lowerLeg =
            Bone(std::string("LowerLeg") + s, upperLeg, {0, -d.upperLeg.length, 0}, a.lowerLeg - a.upperLeg, d.lowerLeg.mass);
        Limb(lowerLeg, nb, d.lowerLeg.radius, d.lowerLeg.length);
        // The boot stays level with the peg whatever the shin's angle.
        GameObject* boot = Part("Boot" + std::string(s), lowerLeg, {0, -d.lowerLeg.length, 0}, -a.lowerLeg);
        auto* r = boot->AddComponent<engine::render::ShapeRenderer>();
        r->size = {0.24f, 0.1f, 0.1f};
        r->center = {0.05f, -0.01f, 0};
        r->SetSharedMaterial(nb.Material("boots"));

        // Both bodies of each joint exist by now; left and right share one spec per joint from the
        // file.
        Tie(upperArm, torso, Sub(joints, "shoulder"));
        Tie(lowerArm, upperArm, Sub(joints, "elbow"));
        Tie(upperLeg, hips, Sub(joints, "hip"));
        Tie(lowerLeg, upperLeg, Sub(joints, "knee"));
    }
    Tie(torso, hips, Sub(joints, "waist"));
    Tie(head, torso, Sub(joints, "neck"));

    // Helmets and attachments are parts of the head, described as nodes.
    if (auto gear = rider.find("headGear"); gear != rider.end() && gear->is_array())
        for (const Json& node : *gear) nb.Build(node, head->transform(), player);

    auto* animator = player->AddComponent<engine::anim::Animator>();
    player->AddComponent<PlayerAnimatorEventSystem>();
    // Without a controller the rider keeps the solved pose, and Build still returns true.
    if (auto ctl = RiderController(Sub(rider, "animation"), d, targets)) animator->SetController(ctl);
    return true;
}
