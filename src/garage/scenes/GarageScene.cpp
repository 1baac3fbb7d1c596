// The garage scene: the controller object, the workshop with the bike on its lift table and the
// rider beside it, the orbit camera, and the interface (GarageSceneUi.cpp, GarageSceneLists.cpp).
#include "garage/scenes/GarageScene.h"

#include "anim/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "bike/BikeModelLoader.h"
#include "bike/LoderClass.h"
#include "bike/RiderBuilder.h"
#include "garage/GarageIcons.h"
#include "garage/scenes/GarageSceneParts.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/PersistentServices.h"
#include "physics/Rigidbody.h"
#include "render/Camera.h"
#include "render/ShapeRenderer.h"

using namespace engine;

namespace garagescene {

namespace {

// The lift table's top, on which the models stand, and the point the camera turns about.
constexpr float kLiftTop = 0.33f;
const Vector3 kPivot{0, kLiftTop + 0.5f, 0};
constexpr float kCameraDistance = 3.8f;
constexpr float kRoom = 6;  // half the workshop's width and depth

render::ShapeRenderer* Solid(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color,
                             render::Shape shape = render::Shape::Box) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<render::ShapeRenderer>();
    r->shape = shape;
    r->size = size;
    r->SetColor(color);
    return r;
}

render::ShapeRenderer* Picture(const std::string& name, Transform* parent, Vector3 at, Vector3 size, render::Sprite s) {
    auto* r = Solid(name, parent, at, size, Color::white());
    r->SetTexture(std::move(s));
    return r;
}

// A stack of spare tyres lying on their side.
void TyreStack(const std::string& name, Transform* parent, Vector3 at, int count) {
    for (int k = 0; k < count; ++k) {
        auto* t = Solid(name + std::to_string(k), parent, at + Vector3{0, 0.08f + 0.16f * static_cast<float>(k), 0},
                        {0.62f, 0.15f, 0}, {0.11f, 0.11f, 0.12f, 1}, render::Shape::Cylinder);
        t->axis = 1;
        t->segments = 28;
    }
}

// Floor, walls and what stands against them: the bike is the brightest thing in the room.
void BuildRoom(Transform* room) {
    Solid("Floor", room, {0, -0.1f, 0}, {2 * kRoom, 0.2f, 2 * kRoom}, {0.13f, 0.14f, 0.17f, 1});
    // The bay painted round the lift.
    const Color bay{0.95f, 0.72f, 0.12f, 1};
    Solid("BayFront", room, {0, 0.002f, -1.0f}, {3.2f, 0.004f, 0.06f}, bay);
    Solid("BayBack", room, {0, 0.002f, 1.0f}, {3.2f, 0.004f, 0.06f}, bay);
    Solid("BayLeft", room, {-1.6f, 0.002f, 0}, {0.06f, 0.004f, 2.0f}, bay);
    Solid("BayRight", room, {1.6f, 0.002f, 0}, {0.06f, 0.004f, 2.0f}, bay);
    auto* pool = Solid("LightPool", room, {0, 0.006f, 0}, {3.8f, 0.004f, 0}, Color::white(), render::Shape::Cylinder);
    pool->axis = 1;
    pool->segments = 40;
    pool->SetTexture(GarageIcons::LightPool());

    const Color wall{0.10f, 0.115f, 0.155f, 1}, trim{0.07f, 0.08f, 0.11f, 1};
    Solid("BackWall", room, {0, 2.5f, kRoom}, {2 * kRoom, 5, 0.2f}, wall);
    Solid("FrontWall", room, {0, 2.5f, -kRoom}, {2 * kRoom, 5, 0.2f}, wall);
    Solid("LeftWall", room, {-kRoom, 2.5f, 0}, {0.2f, 5, 2 * kRoom}, wall);
    Solid("RightWall", room, {kRoom, 2.5f, 0}, {0.2f, 5, 2 * kRoom}, wall);
    const float in = kRoom - 0.13f;
    // Back wall: the sign, the tool board, a shelf of tyres, the light strips.
    Picture("Sign", room, {0, 2.95f, in}, {3.4f, 0.85f, 0.04f}, GarageIcons::WallSign());
    Picture("ToolBoard", room, {-3.2f, 1.6f, in}, {2.4f, 1.2f, 0.04f}, GarageIcons::Pegboard());
    Solid("Shelf", room, {3.2f, 1.2f, in - 0.25f}, {2.2f, 0.06f, 0.5f}, {0.30f, 0.32f, 0.36f, 1});
    TyreStack("ShelfTyre", room, {2.6f, 1.23f, in - 0.25f}, 2);
    TyreStack("ShelfTyreB", room, {3.5f, 1.23f, in - 0.25f}, 3);
    Solid("StripHigh", room, {0, 3.55f, in}, {2 * kRoom, 0.07f, 0.05f}, {1.0f, 0.58f, 0.10f, 1});
    Solid("StripLow", room, {0, 0.45f, in}, {2 * kRoom, 0.04f, 0.05f}, {0.22f, 0.45f, 0.85f, 1});
    Solid("Skirting", room, {0, 0.1f, in}, {2 * kRoom, 0.2f, 0.05f}, trim);
    // Side walls: roller doors, a workbench, a tool chest.
    Picture("DoorRight", room, {in, 1.4f, 1.5f}, {0.04f, 2.8f, 3.0f}, GarageIcons::RollerDoor());
    Solid("Bench", room, {in - 0.35f, 0.45f, -2.6f}, {0.7f, 0.9f, 2.0f}, {0.26f, 0.28f, 0.32f, 1});
    Solid("BenchTop", room, {in - 0.35f, 0.92f, -2.6f}, {0.78f, 0.06f, 2.1f}, {0.45f, 0.32f, 0.2f, 1});
    Picture("ToolBoardLeft", room, {-in, 1.7f, -2.0f}, {0.04f, 1.2f, 2.4f}, GarageIcons::Pegboard());
    Solid("ToolChest", room, {-in + 0.35f, 0.5f, 2.2f}, {0.6f, 1.0f, 1.1f}, {0.78f, 0.14f, 0.12f, 1});
    for (int k = 0; k < 4; ++k)
        Solid("ChestDrawer" + std::to_string(k), room, {-in + 0.64f, 0.2f + 0.22f * static_cast<float>(k), 2.2f},
              {0.02f, 0.03f, 0.9f}, {0.85f, 0.86f, 0.9f, 1});
    TyreStack("FloorTyre", room, {-in + 0.6f, 0, -0.4f}, 4);
    Picture("DoorFront", room, {2.5f, 1.4f, -in}, {3.0f, 2.8f, 0.04f}, GarageIcons::RollerDoor());
    Picture("SignFront", room, {-2.5f, 2.7f, -in}, {3.2f, 0.8f, 0.04f}, GarageIcons::WallSign());
    for (const char* side : {"Left", "Right"})
        Solid(std::string("Strip") + side, room, {side[0] == 'L' ? -in : in, 3.55f, 0}, {0.05f, 0.07f, 2 * kRoom},
              {1.0f, 0.58f, 0.10f, 1});
}

// A scissor lift: the bike stands on its top plate.
void BuildLift(Transform* parent) {
    auto* lift = GameObject::Create("LiftTable", parent)->transform();
    const Color steel{0.24f, 0.26f, 0.30f, 1}, dark{0.12f, 0.13f, 0.15f, 1}, accent{1.0f, 0.58f, 0.10f, 1};
    Solid("Base", lift, {0, 0.025f, 0}, {1.7f, 0.05f, 0.56f}, dark);
    for (float z : {-0.24f, 0.24f})
        for (float sign : {-1.0f, 1.0f}) {
            auto* arm = Solid(sign < 0 ? "ArmA" : "ArmB", lift, {0, 0.17f, z}, {1.5f, 0.05f, 0.04f}, steel);
            arm->transform()->SetLocalEulerAngles({0, 0, sign * 10.0f});
        }
    Solid("Top", lift, {0, kLiftTop - 0.035f, 0}, {1.9f, 0.07f, 0.62f}, steel);
    Solid("EdgeFront", lift, {0, kLiftTop - 0.035f, -0.315f}, {1.9f, 0.05f, 0.012f}, accent);
    Solid("EdgeBack", lift, {0, kLiftTop - 0.035f, 0.315f}, {1.9f, 0.05f, 0.012f}, accent);
    Solid("Chock", lift, {1.0f, kLiftTop + 0.07f, 0}, {0.12f, 0.14f, 0.3f}, dark);
}

// The rider stands on the floor beside the bike in the player's gear: a figure built like the
// riders on the bikes, in a standing pose and without the animation of riding.
GameObject* BuildRider(Transform* anchor) {
    auto* player = GameObject::Create("Player", anchor);
    RiderTargets standing;
    standing.grip = {0.04f, -0.02f};
    standing.peg = {0.0f, -0.86f};
    standing.lean = 0;
    standing.headTilt = 0;
    if (!RiderBuilder::Build(player, standing)) return player;
    if (auto* animator = player->GetComponent<anim::Animator>()) animator->SetEnabled(false);
    return player;
}

}  // namespace

void BuildWorkshop(GarageBuild& b) {
    GarageController* g = b.g;
    auto* room = GameObject::Create("Workshop");
    BuildRoom(room->transform());
    BuildLift(room->transform());

    auto* loder = GameObject::Create("LoderClass")->AddComponent<LoderClass>();
    loder->chooseAtSceneStart = false;  // the garage chooses what stands on the lift
    auto* models = GameObject::Create("BikeModels");
    models->transform()->SetPosition({0, kLiftTop, 0});
    loder->bikeList = BikeModelLoader::LoadAll(models->transform());
    // On the lift the models are for show: nothing moves them but the selectors.
    for (auto* body : models->GetComponentsInChildren<physics::Rigidbody>(true)) body->SetIsKinematic(true);
    for (size_t k = 0; k < loder->bikeList.size(); ++k) {
        GameObject* model = loder->bikeList[k];
        if (!model) continue;
        model->SetActive(false);
        if (Transform* seated = model->transform()->Find("Body/Player")) seated->gameObject()->SetActive(false);
    }
    g->loder = loder;
    g->bikeList = loder->bikeList;

    auto* pivot = GameObject::Create("CameraPivot");
    pivot->transform()->SetPosition(kPivot);
    auto* camGo = GameObject::Create("Main Camera", pivot->transform());
    camGo->SetTag("MainCamera");
    camGo->transform()->SetLocalPosition({0, GarageController::kCameraHeight, -kCameraDistance});
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->fieldOfView = 34;
    cam->backgroundColor = {0.05f, 0.055f, 0.08f, 1};
    auto* orbit = camGo->AddComponent<MouseOrbitImproved>();
    orbit->pivotPoint = pivot;
    g->mainCamera = camGo;
    g->mouseController = orbit;

    // The rider's place is measured from a point above the bike's middle, as the gear tab's
    // positions are.
    auto* anchor = GameObject::Create("RiderAnchor");
    anchor->transform()->SetPosition({-0.2f, 1.45f, 0});
    g->riderRestPosition = {2.35f, -0.54f, 1.05f};
    g->riderRestAngles = {0, 70, 0};
    GameObject* rider = BuildRider(anchor->transform());
    g->playerObj = rider;
    loder->playerObj = rider;
    g->PlaceRider(false);

    auto* click = GameObject::Create("button_cick")->AddComponent<audio::AudioSource>();
    click->SetPlayOnAwake(false);
    click->SetClip(audio::AudioClip::Find("button_audio"));
    g->button_cick = click;
}

}  // namespace garagescene

void BuildGarageScene(Scene&) {
    BuildPersistentServices();
    garagescene::GarageBuild b;
    b.g = GameObject::Create("GarageController")->AddComponent<GarageController>();
    garagescene::BuildWorkshop(b);
    garagescene::BuildInterface(b);
}
