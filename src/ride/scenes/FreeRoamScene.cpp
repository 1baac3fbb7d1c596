#include "ride/scenes/FreeRoamScene.h"

#include <limits>
#include <string>

#include "bike/BikeLayers.h"
#include "bike/Motorcycle_Controller.h"
#include "core/Core.h"
#include "physics/GroundCollider.h"
#include "physics/LayerMask.h"
#include "physics/Physics.h"
#include "physics/PrimitiveColliders.h"
#include "render/ShapeRenderer.h"
#include "ride/CheckBikePassThrough.h"
#include "ride/MapGenerationMap.h"
#include "ride/Track.h"
#include "ride/scenes/RideSceneParts.h"
#include "ride/scenes/RideScenery.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace FreeRoamScene {

namespace {

constexpr const char* kSceneName = "FreeRoam";

// Where a piece's tunnel stands inside the piece, and where its trigger is: just before the
// piece ends, so that after the jump the rider is at the start of the first piece again, with
// the same tunnel ahead of him and no trigger under him.
constexpr float kTunnelFrom = 4, kTunnelTo = 60;
constexpr float kTriggerAt = kPieceLength - 1;
// The floor reaches two pieces behind the stretch and one past it, so the rider always has
// ground under him wherever the stretch stands.
constexpr float kFloorFrom = -2 * kPieceLength, kFloorTo = 4 * kPieceLength;

const Color kConcrete{0.42f, 0.43f, 0.47f, 1};
const Color kConcreteDark{0.30f, 0.31f, 0.35f, 1};
const Color kLamp{1.0f, 0.86f, 0.45f, 1};
const Color kStripe{0.95f, 0.75f, 0.1f, 1};

engine::render::ShapeRenderer* Box(GameObject* parent, const char* name, Vector3 at, Vector3 size, Color c) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    r->size = size;
    r->SetColor(c);
    return r;
}

// One tunnel piece: a cut-away tunnel (the far wall, the roof, the far portal pillars and lamps;
// the near side is left open so the camera sees the rider inside) and its trigger.
GameObject* BuildPiece(GameObject* parent, const char* name, float x) {
    auto* piece = GameObject::Create(name, parent->transform());
    piece->transform()->SetLocalPosition({x, 0, 0});
    const float mid = (kTunnelFrom + kTunnelTo) / 2, len = kTunnelTo - kTunnelFrom;
    // The far wall and the portals reach below the ground line, which hides their feet.
    Box(piece, "backWall", {mid, 2.7f, 3.4f}, {len, 7.4f, 0.5f}, kConcreteDark);
    Box(piece, "roof", {mid, 6.8f, 0.3f}, {len + 1, 0.8f, 7.4f}, kConcrete);
    Box(piece, "stripe", {mid, 1.0f, 3.1f}, {len, 0.25f, 0.1f}, kStripe);
    for (float px : {kTunnelFrom, kTunnelTo}) Box(piece, "portal", {px, 2.9f, 3.0f}, {1.2f, 7.8f, 0.9f}, kConcrete);
    for (float lx = kTunnelFrom + 4; lx < kTunnelTo - 1; lx += 8) Box(piece, "lamp", {lx, 6.3f, 2.2f}, {1.6f, 0.2f, 0.6f}, kLamp);

    auto* trigger = GameObject::Create("PassThrough", piece->transform());
    trigger->SetLayer(kTunnelLayer);
    trigger->transform()->SetLocalPosition({kTriggerAt, 3, 0});
    auto* box = trigger->AddComponent<engine::physics::BoxCollider>();
    box->SetSize({1, 6, 6});
    box->SetIsTrigger(true);
    trigger->AddComponent<CheckBikePassThrough>();

    // The portal's top is walled off by a trigger of its own that reacts to nothing.
    auto* wall = GameObject::Create("Wall", piece->transform());
    wall->SetLayer(kTunnelLayer);
    wall->transform()->SetLocalPosition({kTunnelFrom, 8.5f, 0});
    auto* wallBox = wall->AddComponent<engine::physics::BoxCollider>();
    wallBox->SetSize({1, 2, 6});
    wallBox->SetIsTrigger(true);
    wall->AddComponent<MoveWall>();
    return piece;
}

}  // namespace

MapGenerationMap* BuildGenerator(float startX, float groundY) {
    engine::physics::LayerMask::SetLayerName(kTunnelLayer, "Tunnel");
    engine::physics::Physics::IgnoreLayerCollision(kTunnelLayer, BikeLayers::Ragdoll, true);
    auto* root = GameObject::Create("MapGenerationMap");
    auto* gen = root->AddComponent<MapGenerationMap>();
    if (gen->isDuplicate()) return gen;

    auto* stretch = GameObject::Create("TunnelTrack", root->transform());
    stretch->transform()->SetPosition({startX, groundY, 0});
    gen->parent = stretch;

    auto* floor = GameObject::Create("Floor", stretch->transform());
    floor->SetTag("Ground");
    const std::vector<engine::Vector2> line{{kFloorFrom, 0}, {kFloorTo, 0}};
    auto* col = floor->AddComponent<engine::physics::GroundCollider>();
    col->SetPoints(line);
    col->SetThickness(4);
    auto* look = floor->AddComponent<engine::render::ShapeRenderer>();
    look->shape = engine::render::Shape::Ground;
    look->points = line;
    look->SetColor({0.27f, 0.27f, 0.30f, 1});
    look->edgeColor = {0.48f, 0.48f, 0.52f, 1};
    look->edgeWidth = 0.3f;

    gen->tunnel1 = BuildPiece(stretch, "tunnel1", 0);
    gen->tunnel2 = BuildPiece(stretch, "tunnel2", kPieceLength);
    gen->tunnel3 = BuildPiece(stretch, "tunnel3", 2 * kPieceLength);

    // The restart point of the ride: the rider's head passing it moves the restart there.
    auto* cp = GameObject::Create("FreeRoamCheckpoint", stretch->transform());
    cp->SetTag("Checkpoint");
    cp->transform()->SetPosition({startX, MapGenerationMap::kCheckpointY, MapGenerationMap::kCheckpointZ});
    auto* cpBox = cp->AddComponent<engine::physics::BoxCollider>();
    cpBox->SetSize({1.5f, 10, 10});
    cpBox->SetIsTrigger(true);
    Box(cp, "post", {0, 1.2f, 0}, {0.15f, 4.5f, 0.15f}, {0.85f, 0.85f, 0.88f, 1});
    Box(cp, "flag", {0.6f, 3.1f, 0}, {1.2f, 0.8f, 0.05f}, {0.2f, 0.8f, 0.3f, 1});
    gen->lastCheckPoint = cp;
    return gen;
}

void Build(engine::Scene&) {
    std::string error;
    auto track = TrackData::Load(kSceneName, &error);
    if (!track) {
        engine::log::Error("free roam: {}", error);
        return;
    }
    RideSceneParts::Built built = RideSceneParts::Build(*track, true);
    if (Motorcycle_Controller* mc = built.controller) {
        mc->freeRoamEnabled = true;
        mc->mapLength = std::numeric_limits<int>::max();
    }
    BuildGenerator(track->startX, track->HeightAt(track->startX));
    RideScenery::Build(*track);
}

}  // namespace FreeRoamScene
