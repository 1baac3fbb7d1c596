/*
 * Builds the jointed figures of the cut scenes from simple solids, and the looping clips that pose
 * them. The two halves meet through names alone: BuildPerson and Limb name the parts, and the
 * clips reach them by paths made of the same names, so a renamed part needs its path changed too.
 * Each joint is an object of its own whose children follow its turn. ActClip makes a clip when it
 * is first asked for and then shares it among all figures.
 */
#include "ride/scenes/CutSceneCast.h"

#include <cmath>
#include <map>
#include <mutex>

#include "render/ShapeRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::ClipProperty;
using engine::anim::Curve;

namespace {

// Sizes in metres, after the rider's own proportions.
constexpr float kHipHeight = 0.90f;
// The two leg pieces add up to the hip height, 0.45 + 0.45 = 0.90, so a change to one needs a
// change to the other or the feet leave the ground.
constexpr float kUpperLeg = 0.45f, kLowerLeg = 0.45f;
constexpr float kTorso = 0.56f;
constexpr float kUpperArm = 0.30f, kLowerArm = 0.28f;
constexpr float kHalfWidth = 0.11f;  // limbs either side of the middle (z)

// The offset `center` moves the solid and not the object, so a part turns about its joint instead
// of its own middle.
engine::render::ShapeRenderer* Solid(GameObject* go, engine::render::Shape shape, Vector3 size, Vector3 center, Color c) {
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    r->shape = shape;
    r->size = size;
    r->center = center;
    r->segments = 16;
    r->SetColor(c);
    return r;
}

GameObject* Part(const std::string& name, engine::Transform* parent, Vector3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A limb of two pieces hanging from its joint, ending in a hand or a boot.
void Limb(engine::Transform* parent, const std::string& upperName, const std::string& lowerName,
          const std::string& endName, Vector3 joint, float upper, float lower, float radius, Color upperColor,
          Color lowerColor, Color endColor, bool boot) {
    using engine::render::Shape;
    GameObject* a = Part(upperName, parent, joint);
    // Each piece is longer than its bone by one radius and so reaches past both joints, which
    // fills the gap at a bent elbow or knee. An upper arm of 0.30 with radius 0.05 is 0.35 long,
    // from 0.025 above the shoulder to 0.025 below the elbow.
    Solid(a, Shape::Capsule, {2 * radius, upper + radius, 0}, {0, -upper / 2, 0}, upperColor);
    GameObject* b = Part(lowerName, a->transform(), {0, -upper, 0});
    Solid(b, Shape::Capsule, {1.8f * radius, lower + radius, 0}, {0, -lower / 2, 0}, lowerColor);
    GameObject* end = Part(endName, b->transform(), {0, -lower, 0});
    // The boot sits 0.06 toward +x, the way a figure faces, so it has a toe and a heel.
    if (boot) Solid(end, Shape::Box, {0.26f, 0.1f, 0.12f}, {0.06f, -0.02f, 0}, endColor);
    else Solid(end, Shape::Sphere, {0.1f, 0.1f, 0.1f}, {0, -0.03f, 0}, endColor);
}

// One joint's swing about z over the cycle, in degrees: a constant plus a wave.
struct Swing {
    std::string path;
    float base = 0, amplitude = 0, phase = 0;  // phase in cycles
    // Must be a whole number, or the last key would differ from the first and the loop would jump.
    float cycles = 1;                         // waves per cycle
};

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, const std::vector<Swing>& swings,
                                        float bob = 0) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = true;
    constexpr int kKeys = 16;
    for (const Swing& s : swings) {
        Curve c;
        c.path = s.path;
        c.property = ClipProperty::LocalRotation;
        // Seventeen keys: the last falls on the clip's full length and repeats the pose of the
        // first, so the loop closes.
        for (int k = 0; k <= kKeys; ++k) {
            float t = length * static_cast<float>(k) / kKeys;
            // The angle stays within base plus or minus amplitude. The talking head, with 2 and 4
            // and two waves, nods between -2 and 6 degrees twice per loop.
            float angle = s.base + s.amplitude * std::sin(2 * engine::kPi * (s.cycles * t / length + s.phase));
            c.times.push_back(t);
            c.rotations.push_back(Quaternion::Euler(0, 0, angle));
        }
        clip->curves.push_back(std::move(c));
    }
    {
        // The hips rise and fall twice a cycle (each step); still, they stay at their height.
        Curve c;
        c.path = "Hips";
        for (int k = 0; k <= kKeys; ++k) {
            float t = length * static_cast<float>(k) / kKeys;
            c.times.push_back(t);
            // This replaces the height BuildPerson gave the hips, hence the same constant. In the
            // walk, with a bob of 0.03 over 1 second, the hips are at 0.93 at 0.25 and 0.75 and at
            // 0.90 at 0, 0.5 and 1.
            c.values.push_back({0, kHipHeight + bob * std::fabs(std::sin(2 * engine::kPi * t / length)), 0});
        }
        clip->curves.push_back(std::move(c));
    }
    clip->SetLength(length);
    return clip;
}

// These strings are built from one another, so a parent's path has to be defined above its
// child's.
const std::string kArmN = "Hips/Torso/UpperArm_N", kArmF = "Hips/Torso/UpperArm_F";
const std::string kForeN = kArmN + "/LowerArm_N", kForeF = kArmF + "/LowerArm_F";
const std::string kLegN = "Hips/UpperLeg_N", kLegF = "Hips/UpperLeg_F";
const std::string kKneeN = kLegN + "/LowerLeg_N", kKneeF = kLegF + "/LowerLeg_F";
const std::string kHead = "Hips/Torso/Head", kTorsoPath = "Hips/Torso";

std::shared_ptr<AnimationClip> Build(const std::string& act) {
    // Every clip sets every joint, so one act follows another without a leftover pose.
    auto still = [](std::vector<Swing> s) {
        auto has = [&](const std::string& p) {
            for (const Swing& w : s)
                if (w.path == p) return true;
            return false;
        };
        // Joints an act does not list are held still at 0 degrees, forearms at a slight bend of
        // 12. Clapping, for example, lists no legs, and gets them straight.
        for (const std::string& p : {kArmN, kArmF, kForeN, kForeF, kLegN, kLegF, kKneeN, kKneeF, kHead, kTorsoPath})
            if (!has(p)) s.push_back({p, p == kForeN || p == kForeF ? 12.0f : 0.0f, 0, 0});
        return s;
    };
    if (act == "talk")
        return MakeClip(act, 1.6f,
                        still({{kHead, 2, 4, 0, 2}, {kArmN, 18, 8, 0}, {kForeN, 55, 22, 0.1f, 2}, {kArmF, 4, 2, 0.5f},
                               {kTorsoPath, 2, 1.5f, 0}}));
    // Each arm swings with the opposite leg: the near leg and far arm share phase 0, the other
    // pair is half a cycle later. The knees move between -42 and -2 degrees, so they bend one way
    // and do not pass straight.
    if (act == "walk")
        return MakeClip(act, 1.0f,
                        still({{kLegN, 0, 26, 0}, {kLegF, 0, 26, 0.5f}, {kKneeN, -22, 20, 0.25f},
                               {kKneeF, -22, 20, 0.75f}, {kArmN, 0, 22, 0.5f}, {kArmF, 0, 22, 0}, {kForeN, 18, 6, 0.5f},
                               {kForeF, 18, 6, 0}, {kTorsoPath, 4, 0, 0}}),
                        0.03f);
    // An arm at 0 degrees hangs down, so 160 holds it almost straight up while the forearm does
    // the waving, from -3 to 53 degrees.
    if (act == "wave")
        return MakeClip(act, 0.8f, still({{kArmN, 160, 6, 0}, {kForeN, 25, 28, 0}, {kHead, 4, 2, 0}}));
    if (act == "point") return MakeClip(act, 2.0f, still({{kArmN, 84, 2, 0}, {kForeN, 4, 2, 0.3f}, {kHead, 3, 1, 0}}));
    if (act == "cross")
        return MakeClip(act, 3.0f, still({{kArmN, 24, 0, 0}, {kArmF, 24, 0, 0}, {kForeN, 105, 0, 0},
                                          {kForeF, 105, 0, 0}, {kHead, -4, 3, 0}, {kTorsoPath, -3, 0, 0}}));
    if (act == "clap")
        return MakeClip(act, 0.5f, still({{kArmN, 50, 5, 0}, {kArmF, 50, 5, 0}, {kForeN, 60, 20, 0},
                                          {kForeF, 60, 20, 0.5f}, {kHead, 4, 2, 0}}));
    if (act == "cheer")
        return MakeClip(act, 0.7f, still({{kArmN, 165, 10, 0}, {kArmF, 165, 10, 0.5f}, {kForeN, 10, 8, 0},
                                          {kForeF, 10, 8, 0.5f}, {kHead, 8, 3, 0}}),
                        0.02f);
    // Standing: a slow breath and a glance.
    return MakeClip("stand", 3.0f, still({{kTorsoPath, 0, 1.2f, 0}, {kArmN, -4, 2, 0}, {kArmF, -4, 2, 0.5f},
                                          {kHead, 0, 3, 0.2f}}));
}

}  // namespace

namespace CutSceneCast {

// Has to list the same acts as Build. One that is missing here is replaced by standing in ActClip,
// even if Build could make it.
bool KnownAct(const std::string& act) {
    for (const char* a : {"stand", "talk", "walk", "wave", "point", "cross", "clap", "cheer"})
        if (act == a) return true;
    return false;
}

std::shared_ptr<const AnimationClip> ActClip(const std::string& act) {
    // Built once per act: every figure shares the clips.
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    // Held while the clip is built as well, so two callers asking for the same act do not both
    // build it.
    std::lock_guard lock(m);
    // Unknown acts share the standing clip's entry, which keeps the map to the known names.
    const std::string key = KnownAct(act) ? act : "stand";
    auto& clip = clips[key];
    if (!clip) clip = Build(key);
    return clip;
}

// The root's origin is on the ground between the feet, and the front looks toward +x. The pose
// clips leave the root alone, so a shot can move and turn it freely.
GameObject* BuildPerson(const std::string& name, const PersonLook& look, engine::Transform* parent) {
    using engine::render::Shape;
    GameObject* root = GameObject::Create(name, parent);
    GameObject* hips = Part("Hips", root->transform(), {0, kHipHeight, 0});
    Solid(hips, Shape::Box, {0.26f, 0.16f, 0.34f}, {0, 0, 0}, look.pants);
    GameObject* torso = Part("Torso", hips->transform(), {0, 0.04f, 0});
    Solid(torso, Shape::Box, {0.27f, kTorso, 0.36f}, {0, kTorso / 2, 0}, look.jacket);
    // A stripe down the jacket's near side, so the front reads at a glance.
    Solid(Part("Stripe", torso->transform(), {0.06f, kTorso / 2, -0.185f}), Shape::Box, {0.05f, kTorso * 0.9f, 0.01f},
          {0, 0, 0}, look.trim);
    Solid(Part("Collar", torso->transform(), {0, kTorso, 0}), Shape::Capsule, {0.12f, 0.1f, 0}, {0, 0.02f, 0}, look.skin);

    GameObject* head = Part("Head", torso->transform(), {0, kTorso + 0.17f, 0});
    // A helmet takes the place of the whole face, so a hair color given along with it is not used.
    if (look.helmet) {
        Solid(Part("Helmet", head->transform(), {0, 0, 0}), Shape::Sphere, {0.3f, 0.3f, 0.3f}, {0, 0.01f, 0},
              *look.helmet);
        Solid(Part("Visor", head->transform(), {0.1f, 0.03f, 0}), Shape::Box, {0.09f, 0.09f, 0.25f}, {0, 0, 0}, look.visor);
    } else {
        Solid(Part("Face", head->transform(), {0, 0, 0}), Shape::Sphere, {0.24f, 0.26f, 0.24f}, {0, 0, 0}, look.skin);
        Solid(Part("Nose", head->transform(), {0.115f, -0.005f, -0.02f}), Shape::Box, {0.05f, 0.05f, 0.04f}, {0, 0, 0},
              look.skin);
        Solid(Part("Eye", head->transform(), {0.095f, 0.04f, -0.07f}), Shape::Sphere, {0.035f, 0.035f, 0.035f},
              {0, 0, 0}, {0.08f, 0.08f, 0.1f, 1});
        if (look.hair)
            Solid(Part("Hair", head->transform(), {-0.025f, 0.06f, 0}), Shape::Sphere, {0.25f, 0.2f, 0.25f}, {0, 0, 0},
                  *look.hair);
    }

    const Color gloves{0.12f, 0.12f, 0.13f, 1};
    for (const char* side : {"F", "N"}) {
        // N is the side toward the camera, at negative z. The arms hang at 0.20 from the middle,
        // just outside the torso's half width of 0.18, while the legs at 0.11 stay under the hips.
        const float z = side[0] == 'N' ? -kHalfWidth - 0.09f : kHalfWidth + 0.09f;
        std::string s = side;
        Limb(torso->transform(), "UpperArm_" + s, "LowerArm_" + s, "Hand_" + s, {0, kTorso - 0.06f, z}, kUpperArm,
             kLowerArm, 0.05f, look.jacket, look.jacket, look.helmet ? gloves : look.skin, false);
        Limb(hips->transform(), "UpperLeg_" + s, "LowerLeg_" + s, "Boot_" + s, {0, -0.03f, side[0] == 'N' ? -kHalfWidth : kHalfWidth},
             kUpperLeg, kLowerLeg, 0.07f, look.pants, look.pants, look.boots, true);
    }
    return root;
}

}  // namespace CutSceneCast
