/*
 * Builds a display scene in code: a camera, three shelves, and the bikes in rows of four with a
 * label each. Build sets up the camera and shelves first, then takes each loaded model through
 * placing, stock record, assembly and rider; the order matters, as LoadBikeObject and DressRider
 * follow the LoderClass fields set just before them. StandOf places both bikes and labels, so the
 * two stay together.
 */
#include "bike/scenes/BikeShowroom.h"

#include <fmt/format.h>

#include "bike/BikeLayers.h"
#include "bike/BikeModelLoader.h"
#include "bike/LoderClass.h"
#include "physics/GroundCollider.h"
#include "physics/PrimitiveColliders.h"
#include "render/Camera.h"
#include "render/ShapeRenderer.h"
#include "ui/WidgetFactory.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kColumns = 4;
constexpr float kColumnSpacing = 3.1f;
constexpr float kShelfSpacing = 2.25f;
constexpr float kShelfWidth = 15.0f;
// Each bike is let down this far above its shelf, so the test of settling starts with a drop.
constexpr float kDrop = 0.03f;

float ShelfHeight(int row) { return row * kShelfSpacing; }

void Shelf(int row) {
    auto* go = GameObject::Create(fmt::format("Shelf_{}", row));
    go->SetTag("Ground");
    const float top = ShelfHeight(row);
    if (row == 0) {
        go->AddComponent<engine::physics::GroundCollider>()->SetPoints({{-kShelfWidth, 0}, {kShelfWidth, 0}});
        auto* r = go->AddComponent<engine::render::ShapeRenderer>();
        r->shape = engine::render::Shape::Ground;
        r->points = {{-kShelfWidth, 0}, {kShelfWidth, 0}};
        r->SetColor({0.30f, 0.31f, 0.34f, 1});
        r->edgeColor = {0.52f, 0.54f, 0.58f, 1};
        return;
    }
    // The box is 0.3 thick and centred 0.15 below its top, so row 1's upper face lies at 2.25, the
    // height ShelfUnder gives. Centred at z 0.2 and 2.4 deep, it has its front edge at z -1, which
    // the labels rely on.
    go->transform()->SetPosition({0, top - 0.15f, 0.2f});
    auto* c = go->AddComponent<engine::physics::BoxCollider>();
    c->SetSize({2 * kShelfWidth, 0.3f, 2.4f});
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    r->size = {2 * kShelfWidth, 0.3f, 2.4f};
    r->SetColor({0.44f, 0.46f, 0.50f, 1});
}

}  // namespace

namespace BikeShowroom {

// Columns are centred on x = 0. Bike 5 is in column 1 of row 1: x = (1 - 1.5) * 3.1 = -1.55, y =
// 2.25 + 0.03 = 2.28.
Vector3 StandOf(int k) {
    int column = k % kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnSpacing, ShelfUnder(k) + kDrop, 0};
}

// Rows fill from the top: bikes 0 to 3 stand at 4.5, 8 to 11 on the ground at 0. An index of 12
// would give row -1.
float ShelfUnder(int k) { return ShelfHeight(2 - k / kColumns); }

Vector3 CameraPosition() { return {0, 2.92f, -9.6f}; }

void Build(engine::Scene&) {
    BikeLayers::ApplyRideCollisionRules();
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition(CameraPosition());
    auto* cam = camGo->AddComponent<engine::render::Camera>();
    cam->fieldOfView = kCameraFov;
    cam->backgroundColor = {0.80f, 0.84f, 0.90f, 1};
    for (int row = 0; row < 3; ++row) Shelf(row);

    auto* loder = GameObject::Create("LoderClass")->AddComponent<LoderClass>();
    loder->chooseAtSceneStart = false;  // every model shows here, each with its stock record
    auto* bikes = GameObject::Create("Bikes");
    loder->bikeList = BikeModelLoader::LoadAll(bikes->transform());
    auto* canvas = engine::ui::CreateCanvas("ShowroomCanvas");
    for (int k = 0; k < LoderClass::kModelCount; ++k) {
        GameObject* model = loder->bikeList[static_cast<size_t>(k)];
        if (!model) continue;
        model->transform()->SetPosition(StandOf(k));
        LoderClass::bikeObj = LoderClass::ParseRecord(loder->shopbike, k);
        loder->LoadBikeObject();
        engine::Transform* player = model->transform()->Find("Body/Player");
        loder->playerObj = player ? player->gameObject() : nullptr;
        // A different outfit and helmet on each rider, to show the gear.
        loder->DressRider(k, (k * 7 + 3) % 39, k % 4, (k + 2) % 4);

        // Under the bike, on the shelf's front edge.
        Vector3 label = cam->WorldToScreenPoint(StandOf(k), 1280, 720);
        // Only y comes from the front edge: that point is nearer the camera, so in perspective its
        // x would drift away from the bike's.
        label.y = cam->WorldToScreenPoint(StandOf(k) + Vector3{0, -0.2f, -1.0f}, 1280, 720).y;
        std::string name = BikeModelLoader::ModelName(k);
        engine::ui::CreateText(fmt::format("Label_{}", k), canvas->transform(),
                               {{300, 30}, {label.x, 720 - label.y}, {0, 0}, {0.5f, 0.5f}},
                               fmt::format("{}  {}", k, name), 22, {0.95f, 0.95f, 0.97f, 1});
    }
    // The assembler shows one model at a time; the showroom shows them all.
    for (GameObject* model : loder->bikeList)
        if (model) model->SetActive(true);
}

}  // namespace BikeShowroom
