/*
 * Dresses a ride map with sunlight, groups of spectators, street lamps and billboards, all built
 * from plain coloured shapes. Build seeds the shared look generator from the track's name, then
 * places everything along the track at heights read from it. Each fan takes its colours and size
 * from that generator and shares one set of looping clips, whose curve paths must match the object
 * names used in Fan. BuildCrowd can also be called by itself; it then goes on from whatever state
 * the generator is in.
 */
#include "ride/scenes/RideScenery.h"

#include <memory>
#include <random>
#include <string>

#include "anim/Animation.h"
#include "anim/AnimationClip.h"
#include "render/Light.h"
#include "render/ShapeRenderer.h"
#include "ride/Audience.h"
#include "ride/LightManger.h"
#include "ride/RandomEnableChild.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::ClipProperty;
using engine::anim::Curve;

namespace RideScenery {

namespace {

// The looks of the fans come from a generator of their own, seeded by the map, so the same map
// looks the same each time and the game's own random draws are left as they were.
std::minstd_rand& Looks() {
    static std::minstd_rand gen;
    return gen;
}
// Gives 0 to n - 1. n must be above zero, and callers indexing a table must pass its exact length.
int Pick(int n) { return static_cast<int>(Looks()() % static_cast<unsigned>(n)); }
// Moves in 10000 steps from a up to just short of b: a draw ending in 5000 gives the midpoint, so
// 0.9 and 1.1 give 1.0.
float Between(float a, float b) { return a + (b - a) * static_cast<float>(Looks()() % 10000) / 10000.0f; }

// Behind the track from the camera's side, in front of the skylines.
constexpr float kCrowdZ = 5.5f;
// Larger z is farther from the camera: lamps at 4.2 stand before the fans' rows at 5.5 and 6.1,
// with billboards behind at 9.
constexpr float kLampZ = 4.2f;
constexpr float kBillboardZ = 9;
constexpr float kLampSpacing = 55;
constexpr float kBillboardSpacing = 420;

// A swing of an arm about the side axis: from `a` to `b` degrees and back over `period` seconds.
Curve ArmSwing(const char* path, float a, float b, float period) {
    Curve c;
    c.path = path;
    c.property = ClipProperty::LocalRotation;
    c.times = {0, period / 2, period};
    // First and last keys are equal, so the loop closes without a jerk.
    c.rotations = {Quaternion::Euler({0, 0, a}), Quaternion::Euler({0, 0, b}), Quaternion::Euler({0, 0, a})};
    return c;
}

// The figure's hop: up by `height` and down again.
Curve Hop(float height, float period) {
    Curve c;
    // Keys are offsets from the fan's own spot, because "figure" sits at its parent's origin; the
    // hop therefore never moves the fan along the track.
    c.path = "figure";
    c.property = ClipProperty::LocalPosition;
    c.times = {0, period / 2, period};
    c.values = {{0, 0, 0}, {0, height, 0}, {0, 0, 0}};
    return c;
}

std::shared_ptr<const AnimationClip> Clip(const char* name, std::vector<Curve> curves) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = true;
    clip->curves = std::move(curves);
    return clip;
}

// The crowd's six clips; the arms hang at 0 degrees and point up at 180.
const std::vector<std::shared_ptr<const AnimationClip>>& CrowdClips() {
    // Built on first use and then shared as const by every fan, so a crowd adds no clip copies.
    // Left and right arms get angles of opposite sign, which mirrors the swing.
    static const std::vector<std::shared_ptr<const AnimationClip>> clips{
        Clip("idle", {ArmSwing("figure/armL", 8, 14, 2.4f), ArmSwing("figure/armR", -8, -14, 2.4f), Hop(0.03f, 2.4f)}),
        Clip("applause", {ArmSwing("figure/armL", 60, 85, 0.35f), ArmSwing("figure/armR", -60, -85, 0.35f)}),
        Clip("applause2", {ArmSwing("figure/armL", 100, 130, 0.3f), ArmSwing("figure/armR", -100, -130, 0.3f), Hop(0.05f, 0.6f)}),
        Clip("celebration", {ArmSwing("figure/armL", 150, 175, 0.5f), ArmSwing("figure/armR", -150, -175, 0.5f), Hop(0.35f, 0.5f)}),
        Clip("celebration2", {ArmSwing("figure/armL", 120, 175, 0.4f), ArmSwing("figure/armR", -20, -40, 0.8f), Hop(0.2f, 0.8f)}),
        Clip("celebration3", {ArmSwing("figure/armL", 170, 175, 1.0f), ArmSwing("figure/armR", -170, -175, 1.0f), Hop(0.5f, 0.7f)}),
    };
    return clips;
}

engine::render::ShapeRenderer* Solid(GameObject* parent, const char* name, Vector3 at, Vector3 size, Color c,
                                     engine::render::Shape shape = engine::render::Shape::Box) {
    // Shapes are centred on `at`: something standing on the ground needs a y of half its height,
    // like the legs at 0.45h with height 0.9h.
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    r->shape = shape;
    r->size = size;
    r->SetColor(c);
    return r;
}

const Color kShirts[] = {{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.2f, 1},
                         {0.25f, 0.7f, 0.35f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.6f, 0.3f, 0.75f, 1}};
const Color kSkins[] = {{0.96f, 0.8f, 0.66f, 1}, {0.78f, 0.57f, 0.42f, 1}, {0.5f, 0.34f, 0.24f, 1}};

// One fan: legs, shirt, head and two arms hung from the shoulders, under "figure" (which hops).
GameObject* Fan(GameObject* crowd, int k, Vector3 at) {
    auto* fan = GameObject::Create("fan" + std::to_string(k), crowd->transform());
    fan->transform()->SetPosition(at);
    auto* figure = GameObject::Create("figure", fan->transform());
    // The order of draws is part of the map's look. A fan uses four: its x jitter in BuildCrowd,
    // then shirt, skin and height here. One more draw would change every fan after it.
    const Color shirt = kShirts[Pick(6)];
    const Color skin = kSkins[Pick(3)];
    const float h = Between(0.9f, 1.1f);
    Solid(figure, "legs", {0, 0.45f * h, 0}, {0.32f, 0.9f * h, 0.25f}, {0.18f, 0.2f, 0.3f, 1});
    Solid(figure, "shirt", {0, 1.2f * h, 0}, {0.42f, 0.62f * h, 0.28f}, shirt);
    Solid(figure, "head", {0, 1.66f * h, 0}, {0.3f, 0.3f, 0.3f}, skin, engine::render::Shape::Sphere);
    for (int side = 0; side < 2; ++side) {
        auto* arm = GameObject::Create(side ? "armR" : "armL", figure->transform());
        arm->transform()->SetLocalPosition({side ? 0.26f : -0.26f, 1.46f * h, 0});
        // The sleeve hangs down from the shoulder, so the arm turns about its top.
        Solid(arm, "sleeve", {0, -0.3f, 0}, {0.12f, 0.6f, 0.12f}, shirt);
        Solid(arm, "hand", {0, -0.62f, 0}, {0.12f, 0.12f, 0.12f}, skin, engine::render::Shape::Sphere);
    }
    auto* anim = fan->AddComponent<engine::anim::Animation>();
    for (const auto& clip : CrowdClips()) anim->AddClip(clip);
    anim->SetClip("idle");
    anim->SetWrapMode(engine::anim::WrapMode::Loop);
    return fan;
}

void LampPost(GameObject* parent, float x, float ground) {
    auto* lamp = GameObject::Create("lamp", parent->transform());
    lamp->transform()->SetPosition({x, ground, kLampZ});
    // The foot goes below the ground line, where the ground in front hides it.
    Solid(lamp, "pole", {0, 2.5f, 0}, {0.14f, 7, 0.14f}, {0.3f, 0.32f, 0.36f, 1});
    Solid(lamp, "arm", {-0.5f, 5.9f, 0}, {1.1f, 0.1f, 0.1f}, {0.3f, 0.32f, 0.36f, 1});
    Solid(lamp, "head", {-1.0f, 5.8f, 0}, {0.5f, 0.18f, 0.3f}, {1.0f, 0.92f, 0.6f, 1});
}

const Color kAds[] = {{0.9f, 0.25f, 0.2f, 1},  {0.2f, 0.5f, 0.9f, 1},  {0.95f, 0.75f, 0.15f, 1}, {0.25f, 0.7f, 0.4f, 1},
                      {0.6f, 0.3f, 0.8f, 1},   {0.95f, 0.5f, 0.1f, 1}, {0.1f, 0.7f, 0.75f, 1},   {0.85f, 0.3f, 0.55f, 1},
                      {0.4f, 0.4f, 0.45f, 1},  {0.95f, 0.95f, 0.9f, 1}};

// A billboard on two legs with ten faces; RandomEnableChild shows one at a time.
void Billboard(GameObject* parent, float x, float ground) {
    auto* board = GameObject::Create("billboard", parent->transform());
    board->transform()->SetPosition({x, ground, kBillboardZ});
    for (float lx : {-2.6f, 2.6f}) Solid(board, "leg", {lx, 2.0f, 0.1f}, {0.25f, 6, 0.25f}, {0.25f, 0.25f, 0.28f, 1});
    auto* faces = GameObject::Create("faces", board->transform());
    for (int k = 0; k < RandomEnableChild::kChoices; ++k) {
        auto* face = GameObject::Create("ad" + std::to_string(k), faces->transform());
        face->transform()->SetLocalPosition({0, 5.2f, 0});
        // kAds has ten entries and k indexes it directly, so kChoices must not exceed ten. The
        // offsets 3 and 6 wrap round and keep the three colours of a face different: face 8 uses
        // entries 8, 1 and 4.
        Solid(face, "panel", {0, 0, 0}, {7, 3.2f, 0.1f}, kAds[k]);
        // The small negative z brings stripe and badge out in front of the panel, whose front is
        // at -0.05.
        Solid(face, "stripe", {0, -0.6f - 0.1f * (k % 4), -0.06f}, {6.2f, 0.45f, 0.05f}, kAds[(k + 3) % 10]);
        Solid(face, "badge", {-2.2f + 0.45f * k, 0.7f, -0.06f}, {0.9f, 0.9f, 0.05f}, kAds[(k + 6) % 10],
              engine::render::Shape::Sphere);
        face->SetActive(false);
    }
    // Added once all the faces exist and are hidden.
    faces->AddComponent<RandomEnableChild>();
}

}  // namespace

Audience* BuildCrowd(engine::Transform* parent, Vector3 at, int members) {
    auto* crowd = GameObject::Create("Audience", parent);
    // Fans stand 0.75 apart from at.x rightwards, odd ones 0.6 farther back. They share at.y, so
    // the ground height is that of the row's left end.
    for (int k = 0; k < members; ++k)
        Fan(crowd, k, {at.x + 0.75f * static_cast<float>(k) + Between(-0.1f, 0.1f), at.y,
                       at.z + ((k % 2) ? 0.6f : 0.0f)});
    return crowd->AddComponent<Audience>();
}

void Build(const TrackData& track) {
    auto* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles({50, -30, 0});
    light->AddComponent<engine::render::Light>();
    light->AddComponent<LightManger>();

    // Must come before the first crowd, or the fans would depend on earlier draws. The | 1 keeps
    // the seed from being zero.
    Looks().seed(static_cast<std::minstd_rand::result_type>(std::hash<std::string>{}(track.name) | 1));
    auto* root = GameObject::Create("RideScenery");
    auto crowdAt = [&](float x, int members) {
        BuildCrowd(root->transform(), {x, track.HeightAt(x), kCrowdZ}, members);
    };
    // Twelve fans reach from 6 before the start line to about 2 past it.
    crowdAt(track.startX - 6, 12);
    // An endless track gets no crowds at checkpoints or a finish, only the one at the start.
    if (!track.endless) {
        crowdAt(track.CheckpointX(4) - 10, 10);
        crowdAt(track.CheckpointX(7) - 6, 10);
        crowdAt(track.FinishX() - 14, 16);
    }
    // On an endless track scenery stops 300 past the start: lamps at 20, 75, 130, 185, 240 and
    // 295, and a single billboard at 60.
    const float end = track.endless ? track.startX + 300 : track.FinishX() + 60;
    for (float x = track.startX + 20; x < end; x += kLampSpacing) LampPost(root, x, track.HeightAt(x));
    // Lowered by 1, so the legs reach 2 below the ground and the panel's lower edge hangs 2.6
    // above it.
    for (float x = track.startX + 60; x < end; x += kBillboardSpacing) Billboard(root, x, track.HeightAt(x) - 1);
}

}  // namespace RideScenery
