// The main menu's scene: the controller object "MainmenuManager" and what it refers to, the menu
// camera looking at the bike stand, the panels (MainmenuScenePanels.cpp, MainmenuSceneScreens.cpp)
// and the services that live for the whole run.
#include "menu/scenes/MainmenuScene.h"

#include <memory>

#include "InApp/FreeRewards.h"
#include "bike/BgMusicController.h"
#include "bike/BikeModelLoader.h"
#include "bike/LoderClass.h"
#include "anim/Animation.h"
#include "anim/AnimationClip.h"
#include "anim/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "menu/LowAndHighSettings.h"
#include "menu/MenuUIEffect.h"
#include "menu/PersistentServices.h"
#include "menu/SmallMenuComponents.h"
#include "menu/push_link_script.h"
#include "menu/scenes/MainmenuSceneParts.h"
#include "render/Camera.h"
#include "physics/Rigidbody.h"
#include "render/ShapeRenderer.h"

using namespace engine;
using menuscene::MenuBuild;

namespace {

// Where the menu camera rests, and the stand it looks at (right of the menu's buttons).
const Vector3 kCameraRest{33.2f, -33.3f, 143.3f};
const Vector3 kStandAt{35.05f, -34.55f, 150.3f};

std::shared_ptr<anim::AnimationClip> PositionClip(std::string name, std::vector<std::pair<float, Vector3>> keys,
                                                  bool loop = false) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = std::move(name);
    clip->loop = loop;
    anim::Curve c;
    c.property = anim::ClipProperty::LocalPosition;
    for (auto& [t, v] : keys) {
        c.times.push_back(t);
        c.values.push_back(v);
    }
    clip->curves.push_back(std::move(c));
    return clip;
}

render::ShapeRenderer* Box(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* r = go->AddComponent<render::ShapeRenderer>();
    r->shape = render::Shape::Box;
    r->size = size;
    r->SetColor(color);
    return r;
}

// The menu camera with its shop moves (a closer look at the stand and back), and the preview
// camera of the tournament page.
void BuildCameras(MainmenuManager* m) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(kCameraRest);
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->fieldOfView = 40;
    cam->backgroundColor = {0.055f, 0.065f, 0.105f, 1};

    const Vector3 closer = kCameraRest + Vector3{0.9f, -0.2f, 2.2f};
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->name = "MenuCamera";
    anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Idle", nullptr},
                    {"shopOpen", PositionClip("shopOpen", {{0, kCameraRest}, {0.6f, closer}})},
                    {"shopClose", PositionClip("shopClose", {{0, closer}, {0.5f, kCameraRest}})}};
    controller->layers.push_back(std::move(layer));
    auto* animator = camGo->AddComponent<anim::Animator>();
    animator->SetController(std::move(controller));
    animator->SetEnabled(false);  // the shop switches it on
    camGo->AddComponent<MainCamAnimationController>();
    m->mainCam = camGo;

    auto* preview = GameObject::Create("renderCam");
    preview->transform()->SetPosition(kStandAt + Vector3{0, 1.0f, -5});
    auto* previewCam = preview->AddComponent<render::Camera>();
    previewCam->depth = 1;
    previewCam->fieldOfView = 35;
    preview->SetActive(false);
    m->renderCam = preview;
}

// A dark showroom: floor, back wall with light strips, and the turntable the bike stands on.
void BuildShowroom(MainmenuManager* m) {
    auto* room = GameObject::Create("Showroom");
    auto* floor = GameObject::Create("Floor", room->transform())->AddComponent<render::ShapeRenderer>();
    floor->transform()->SetLocalPosition({0, kStandAt.y, kStandAt.z});
    floor->shape = render::Shape::Ground;
    floor->points = {{0, 0}, {80, 0}};
    floor->groundDepth = 10;
    floor->SetColor({0.09f, 0.10f, 0.14f, 1});
    floor->edgeColor = {1.0f, 0.58f, 0.10f, 1};
    floor->edgeWidth = 0.04f;

    const float wallZ = kStandAt.z + 6;
    Box("BackWall", room->transform(), {kStandAt.x, kStandAt.y + 4, wallZ}, {40, 10, 0.4f}, {0.11f, 0.13f, 0.19f, 1});
    for (int i = 0; i < 7; ++i) {
        float x = kStandAt.x - 9 + static_cast<float>(i) * 3;
        Box("Pillar" + std::to_string(i), room->transform(), {x, kStandAt.y + 4, wallZ - 0.3f}, {0.35f, 10, 0.2f},
            {0.08f, 0.09f, 0.13f, 1});
    }
    Box("LightStrip", room->transform(), {kStandAt.x, kStandAt.y + 3.4f, wallZ - 0.45f}, {40, 0.06f, 0.05f},
        {0.62f, 0.34f, 0.07f, 1});
    Box("LightStripLow", room->transform(), {kStandAt.x, kStandAt.y + 0.5f, wallZ - 0.45f}, {40, 0.03f, 0.05f},
        {0.20f, 0.36f, 0.62f, 1});

    // The stand turns the bike gently to and fro; the tournament page stops that.
    auto* stand = GameObject::Create("bikePanel");
    stand->transform()->SetPosition(kStandAt);
    auto* disc = GameObject::Create("Turntable", stand->transform())->AddComponent<render::ShapeRenderer>();
    disc->shape = render::Shape::Cylinder;
    disc->axis = 1;
    disc->size = {3.2f, 0.22f, 0};
    disc->center = {0, 0.11f, 0};
    disc->segments = 40;
    disc->SetColor({0.20f, 0.23f, 0.31f, 1});
    auto* rim = GameObject::Create("TurntableRim", stand->transform())->AddComponent<render::ShapeRenderer>();
    rim->shape = render::Shape::Cylinder;
    rim->axis = 1;
    rim->size = {3.3f, 0.05f, 0};
    rim->center = {0, 0.2f, 0};
    rim->segments = 40;
    rim->SetColor({1.0f, 0.58f, 0.10f, 1});
    auto* models = GameObject::Create("BikeModels", stand->transform());
    models->transform()->SetLocalPosition({0, 0.22f, 0});

    auto sway = std::make_shared<anim::AnimationClip>();
    sway->name = "StandSway";
    sway->loop = true;
    anim::Curve turn;
    turn.property = anim::ClipProperty::LocalRotation;
    for (auto [t, yaw] : {std::pair{0.0f, -18.0f}, {4.0f, 18.0f}, {8.0f, -18.0f}}) {
        turn.times.push_back(t);
        turn.rotations.push_back(Quaternion::Euler(0, yaw, 0));
    }
    sway->curves.push_back(std::move(turn));
    auto* standAnimation = stand->AddComponent<anim::Animation>();
    standAnimation->AddClip(sway, "StandSway");
    standAnimation->SetClip("StandSway");
    m->bikePanel = stand;

    // The twelve models stand on the turntable for show: the turntable moves them, not physics.
    if (m->loderClass) {
        m->loderClass->bikeList = BikeModelLoader::LoadAll(models->transform());
        for (auto* body : models->GetComponentsInChildren<physics::Rigidbody>(true)) body->SetIsKinematic(true);
        for (GameObject* model : m->loderClass->bikeList)
            if (model) model->SetActive(false);
    }

    auto* trickBike = GameObject::Create("bikeFroTrickDemo");
    trickBike->transform()->SetPosition(kStandAt + Vector3{0, 0.22f, 0});
    trickBike->SetActive(false);
    m->bikeFroTrickDemo = trickBike;
}

audio::AudioSource* ClickSource(const std::string& name) {
    auto* source = GameObject::Create(name)->AddComponent<audio::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(audio::AudioClip::Find(name));
    return source;
}

}  // namespace

void BuildMainmenuScene(Scene&) {
    BuildPersistentServices();
    BgMusicController::Build();

    // The assembler starts before the controller: its choice of record sees the mode the last
    // ride left, before the menu's start-up sets it back to 0.
    auto* assembler = GameObject::Create("LoderClass")->AddComponent<LoderClass>();
    auto* controller = GameObject::Create("MainmenuManager");
    MenuBuild b;
    b.m = controller->AddComponent<MainmenuManager>();
    MainmenuManager* m = b.m;
    m->loderClass = assembler;
    b.effect = GameObject::Create("MenuUIEffect")->AddComponent<MenuUIEffect>();
    m->menuEffect = b.effect;
    m->button_audio = ClickSource("button_audio");
    m->start_button_audio = ClickSource("start_button_audio");
    m->pushLinkScript = GameObject::Create("push_link_script")->AddComponent<push_link_script>();
    m->pushLinkScript->mmObj = m;
    GameObject::Create("services_updation")->AddComponent<services_updation>();
    auto* coins = GameObject::Create("RandomCoinGenerator")->AddComponent<RandomCoinGenerator>();
    coins->SetEnabled(false);
    m->adScript1 = coins;
    auto* coupons = GameObject::Create("RandomCoupenGenerator")->AddComponent<RandomCoupenGenerator>();
    coupons->SetEnabled(false);
    m->adScript2 = coupons;
    // Always active, so the chosen quality is applied and the settings control comes back even
    // while the options panel is closed.
    b.quality = GameObject::Create("LowAndHighSettings")->AddComponent<LowAndHighSettings>();

    BuildCameras(m);
    BuildShowroom(m);
    menuscene::BuildMainCanvas(b);
    menuscene::BuildScreens(b);
    menuscene::BuildPopups(b);
    menuscene::BuildUnlockNotice(b);
}
