#include "ride/scenes/CrashTestScenery.h"

#include <cmath>
#include <string>

#include "bike/BikeLayers.h"
#include "bike/CrashColliders.h"
#include "menu/ChildLookup.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"
#include "render/ShapeRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace CrashTestScenery {

namespace {

const Color kCrate{0.62f, 0.42f, 0.22f, 1};
const Color kCrateDark{0.48f, 0.32f, 0.16f, 1};
const Color kBarrelRed{0.80f, 0.18f, 0.14f, 1};
const Color kBarrelBlue{0.16f, 0.36f, 0.72f, 1};
const Color kPlankWhite{0.94f, 0.94f, 0.92f, 1};
const Color kPlankRed{0.88f, 0.22f, 0.18f, 1};

// Obstacles stand on level ground only, a little apart, so each one is met on its own.
constexpr float kFirstObstacle = 40;   // past the start line: time to get up to speed
constexpr float kObstacleSpacing = 70;
constexpr float kClearOfFinish = 15;

// A loose piece of scenery: a free body on the riding line that the bike knocks over.
GameObject* Piece(GameObject* parent, const std::string& name, Vector3 at, Vector3 size, Color c, float mass, bool barrel) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetPosition(at);
    if (barrel) {
        auto* col = go->AddComponent<engine::physics::CylinderCollider>();
        col->SetRadius(size.x / 2);
        col->SetHeight(size.y);
        col->SetDirection(1);
        col->SetFriction(0.8f);
    } else {
        auto* col = go->AddComponent<engine::physics::BoxCollider>();
        col->SetSize(size);
        col->SetFriction(0.8f);
    }
    auto* rb = go->AddComponent<engine::physics::Rigidbody>();
    rb->SetMass(mass);
    rb->SetAngularDrag(0.3f);
    auto* look = go->AddComponent<engine::render::ShapeRenderer>();
    look->shape = barrel ? engine::render::Shape::Cylinder : engine::render::Shape::Box;
    look->size = size;
    look->SetColor(c);
    return go;
}

// A pyramid of crates: 3, 2, 1.
void CrateStack(GameObject* root, float x, float y) {
    constexpr float s = 0.9f;
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            const float cx = x + (k - (2 - row) * 0.5f) * (s + 0.02f);
            Piece(root, "crate" + std::to_string(n), {cx, y + s / 2 + row * (s + 0.01f), 0}, {s, s, s}, (n % 2) ? kCrateDark : kCrate, 6,
                  false);
            ++n;
        }
}

// Two rows of upright barrels, the second standing on the first.
void BarrelWall(GameObject* root, float x, float y) {
    constexpr float d = 0.7f, h = 0.95f;
    int n = 0;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3 - row; ++k) {
            const float bx = x + (k - (2 - row) * 0.5f) * (d + 0.02f);
            Piece(root, "barrel" + std::to_string(n), {bx, y + h / 2 + row * (h + 0.01f), 0}, {d, h, d}, (n % 2) ? kBarrelBlue : kBarrelRed,
                  5, true);
            ++n;
        }
}

// A fence of tall planks on end, one behind the other along the track.
void PlankFence(GameObject* root, float x, float y) {
    constexpr Vector3 size{0.15f, 2.0f, 1.4f};
    for (int k = 0; k < 5; ++k)
        Piece(root, "plank" + std::to_string(k), {x + k * 0.6f, y + size.y / 2, 0}, size, (k % 2) ? kPlankRed : kPlankWhite, 3, false);
}

bool Level(const TrackData& track, float x) {
    return std::fabs(track.HeightAt(x - 2.5f) - track.HeightAt(x)) < 0.02f &&
           std::fabs(track.HeightAt(x + 2.5f) - track.HeightAt(x)) < 0.02f;
}

// Sized from the part's own collider, a little larger, so a part's hit is seen before the part
// itself stops on what it hit.
bool CopyShapeAsTrigger(const engine::physics::Collider* from, GameObject* to) {
    using namespace engine::physics;
    constexpr float margin = 0.04f;
    Collider* made = nullptr;
    if (auto* b = dynamic_cast<const BoxCollider*>(from)) {
        auto* c = to->AddComponent<BoxCollider>();
        c->SetCenter(b->center());
        c->SetSize(b->size() + Vector3{2 * margin, 2 * margin, 2 * margin});
        made = c;
    } else if (auto* s = dynamic_cast<const SphereCollider*>(from)) {
        auto* c = to->AddComponent<SphereCollider>();
        c->SetCenter(s->center());
        c->SetRadius(s->radius() + margin);
        made = c;
    } else if (auto* k = dynamic_cast<const CapsuleCollider*>(from)) {
        auto* c = to->AddComponent<CapsuleCollider>();
        c->SetCenter(k->center());
        c->SetRadius(k->radius() + margin);
        c->SetHeight(k->height() + 2 * margin);
        c->SetDirection(k->direction());
        made = c;
    } else if (auto* y = dynamic_cast<const CylinderCollider*>(from)) {
        auto* c = to->AddComponent<CylinderCollider>();
        c->SetCenter(y->center());
        c->SetRadius(y->radius() + margin);
        c->SetHeight(y->height() + 2 * margin);
        c->SetDirection(y->direction());
        made = c;
    }
    if (made) made->SetIsTrigger(true);
    return made != nullptr;
}

}  // namespace

GameObject* Build(const TrackData& track, float finishX) {
    auto* root = GameObject::Create("CrashTestScenery");
    using Kind = void (*)(GameObject*, float, float);
    const Kind kinds[] = {CrateStack, BarrelWall, PlankFence};
    int placed = 0;
    for (float x = track.startX + kFirstObstacle; x < finishX - kClearOfFinish; x += 2) {
        if (!Level(track, x)) continue;
        kinds[placed % 3](root, x, track.HeightAt(x));
        ++placed;
        x += kObstacleSpacing;
    }
    return root;
}

void AddCrashParts(GameObject* model) {
    if (!model) return;
    // The wheels roll on the ground from the start; the frame and the forks touch nothing in a
    // clean ride.
    const std::pair<const char*, bool> parts[] = {
        {"Body", false}, {"FrontFork", false}, {"RearFork", false}, {"FrontWheel", true}, {"RearWheel", true}};
    for (auto [name, afterCrash] : parts) {
        GameObject* part = getChildObject(model, name);
        auto* shape = part ? part->GetComponent<engine::physics::Collider>() : nullptr;
        if (!shape) {
            engine::log::Warn("bike model '{}' has no collider on '{}': it scores no crash points", model->name(), name);
            continue;
        }
        auto* go = GameObject::Create("CrashCollider", part->transform());
        go->SetLayer(BikeLayers::Motorcycle);
        if (!CopyShapeAsTrigger(shape, go)) {
            GameObject::DestroyImmediate(go);
            continue;
        }
        go->AddComponent<CrashColliders>()->nonCrashedParts = afterCrash;
    }
}

}  // namespace CrashTestScenery
