#include "ride/scenes/RideCameras.h"

#include <functional>
#include <memory>

#include "anim/Timeline.h"
#include "bike/CameraControl.h"
#include "bike/ChallengerSmoothFollow.h"
#include "bike/DolyPosition.h"
#include "bike/NonVirtualCam.h"
#include "bike/RevolvingAroundMain.h"
#include "bike/VirtualCamTarget.h"
#include "cameras/CameraBrain.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/WidgetFactory.h"

using engine::GameObject;
using engine::Vector3;
using engine::cameras::VirtualCamera;

namespace {

// How a view follows the frame. The side of the track the player sees is -z.
struct Lens {
    Vector3 offset;        // from the frame
    Vector3 aim;           // looked at, from the frame
    float fov;             // vertical, degrees
    float verticalDamping; // seconds; sideways and depth follow rigidly, so the bike never shakes in the picture
    float verticalLimit;   // the most the view trails a jump or a drop
    float lead;            // seconds of the frame's speed looked ahead
    Vector3 maxLead;
};

// 1: the ride camera; 2: wide, for the big jumps; 3: close and low.
constexpr Lens kMain{{0, 1.15f, -9.5f}, {0, 0.35f, 0}, 45, 0.22f, 1.4f, 0.24f, {4.2f, 0.9f, 0}};
constexpr Lens kWide{{0, 2.4f, -17}, {0, 0.6f, 0}, 45, 0.35f, 2.6f, 0.32f, {7, 1.4f, 0}};
constexpr Lens kNext{{0, 0.55f, -5.6f}, {0, 0.4f, 0}, 50, 0.14f, 0.9f, 0.16f, {2.2f, 0.5f, 0}};
// Setting 3's second shot: low by the front wheel, turned a little toward the rider.
constexpr Lens kNextFront{{2.4f, 0.3f, -4.6f}, {0.6f, 0.45f, 0}, 52, 0.12f, 0.8f, 0.1f, {1.2f, 0.4f, 0}};

// The burnout shot starts ahead of the bike on the near side and circles round toward its back;
// a burnout of a few seconds sees it from the front three-quarters to the rear three-quarters.
constexpr float kBurnoutStartYaw = -50;
constexpr Vector3 kBurnoutSideOffset{0, 1.0f, -6.4f};

// Setting 3's loop: the close camera, then a few seconds by the front wheel.
constexpr float kNextShot = 9, kFrontShot = 4.5f;

VirtualCamera* FollowCam(const char* name, engine::Transform* parent, const Lens& lens, GameObject* frame) {
    auto* go = GameObject::Create(name, parent);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->SetFollowOffset(lens.offset);
    cam->SetLookAtOffset(lens.aim);
    cam->SetFieldOfView(lens.fov);
    cam->SetFollowDamping(Vector3{0, lens.verticalDamping, 0});
    cam->SetFollowSoftLimit({0, lens.verticalLimit, 0});
    cam->SetLookahead(lens.lead, 0.6f, lens.maxLead);
    go->AddComponent<VirtualCamTarget>();
    if (frame) go->transform()->SetPosition(frame->transform()->position() + lens.offset);
    return cam;
}

// Hands the ridden frame to a camera that takes it as scene data, once the bike is chosen (at the
// scene start in the modes that choose it then).
class FrameFinder : public engine::Component {
public:
    std::function<void(GameObject*)> found;
    void Update() override {
        if (!found) return;
        if (GameObject* body = GameObject::Find("Body")) {
            found(body);
            found = nullptr;
        }
    }
};

FrameFinder* OnFrame(GameObject* go, std::function<void(GameObject*)> found) {
    auto* f = go->AddComponent<FrameFinder>();
    f->found = std::move(found);
    return f;
}

std::shared_ptr<const engine::anim::TimelineAsset> NextCamTimeline() {
    auto asset = std::make_shared<engine::anim::TimelineAsset>();
    asset->name = "NextCamTimeline";
    asset->duration = kNextShot + kFrontShot;
    asset->wrap = engine::anim::TimelineWrap::Loop;
    asset->activations.push_back({"NextCam", {{0, kNextShot}}, engine::anim::PostPlayback::LeaveAsIs});
    asset->activations.push_back({"NextFrontCam", {{kNextShot, kNextShot + kFrontShot}}, engine::anim::PostPlayback::LeaveAsIs});
    return asset;
}

}  // namespace

namespace RideCameras {

Built Build(const engine::Color& sky, GameObject* frame) {
    Built out;
    auto* camGo = GameObject::Create("Main Camera");
    auto* real = camGo->AddComponent<engine::render::Camera>();
    real->fieldOfView = kMain.fov;
    real->backgroundColor = sky;
    // The control first: it chooses after the frame's updates, the brain shows its choice.
    auto* control = camGo->AddComponent<CameraControl>();
    auto* brain = camGo->AddComponent<engine::cameras::CameraBrain>();
    brain->defaultBlend = {engine::cameras::BlendStyle::EaseInOut, 0.8f};
    brain->customBlends = {
        {"NextCam", "NextFrontCam", {engine::cameras::BlendStyle::Cut, 0}},
        {"NextFrontCam", "NextCam", {engine::cameras::BlendStyle::Cut, 0}},
        {"", "BurnIOutCam", {engine::cameras::BlendStyle::EaseInOut, 0.5f}},
        {"BurnIOutCam", "", {engine::cameras::BlendStyle::EaseInOut, 0.6f}},
    };

    control->mainCamera = FollowCam("MainCam", nullptr, kMain, frame);
    control->mainWideCamera = FollowCam("MainWideCam", nullptr, kWide, frame);

    auto* timeline = GameObject::Create("NextCamTimeline");
    control->nextCamera = FollowCam("NextCam", timeline->transform(), kNext, frame);
    VirtualCamera* frontCam = FollowCam("NextFrontCam", timeline->transform(), kNextFront, frame);
    GameObject* front = frontCam->gameObject();
    front->SetActive(false);
    timeline->AddComponent<engine::anim::Timeline>()->SetAsset(NextCamTimeline());
    timeline->SetActive(false);
    control->nextFrontCamera = frontCam;
    control->timeline = timeline;

    auto* dolly = GameObject::Create("BurnoutDolly");
    dolly->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    dolly->AddComponent<DolyPosition>();
    auto* burnout = GameObject::Create("BurnIOutCam", dolly->transform());
    // Placed so that at the dolly's start angle it stands kBurnoutStartYaw round from the side view.
    burnout->transform()->SetLocalPosition(engine::Quaternion::Euler(0, -90, 0) *
                                           (engine::Quaternion::Euler(0, kBurnoutStartYaw, 0) * kBurnoutSideOffset));
    auto* burnoutCam = burnout->AddComponent<VirtualCamera>();
    burnoutCam->SetFieldOfView(44);
    burnoutCam->SetLookAtOffset({0.2f, 0.15f, 0});
    if (frame) burnoutCam->SetLookAt(frame->transform());
    control->burnoutCamera = burnoutCam;

    // The shots of setting 3 wait under their inactive timeline, where their own target finders
    // cannot run before the first frame they are shown; and the burnout camera only looks.
    OnFrame(camGo, [next = control->nextCamera.get(), frontCam, burnoutCam](GameObject* body) {
        for (VirtualCamera* c : {next, frontCam}) {
            if (c->follow()) continue;
            c->SetFollow(body->transform());
            c->SetLookAt(body->transform());
            c->transform()->SetPosition(body->transform()->position() + c->followOffset());
        }
        if (!burnoutCam->lookAt()) burnoutCam->SetLookAt(body->transform());
    });

    // The ride's CAM button steps the setting; its corner shows the number.
    if (GameObject* button = GameObject::Find("CameraButton")) {
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->onClick.AddCall(control, "CameraSwitch");
        control->camNumber = engine::ui::CreateText("CamNumber", button->transform(), {{22, 22}, {34, -13}}, "1", 15,
                                                    {1, 0.86f, 0.3f, 1});
        control->camNumber->bold = true;
    }
    out.mainCamera = camGo;
    out.control = control;
    return out;
}

void AddReplayCameras(GameObject* introCam, GameObject* challengerCam, const engine::Color& sky, const Vector3& bikeAt) {
    auto plain = [&](GameObject* go, float fov) {
        auto* c = go->AddComponent<engine::render::Camera>();
        c->fieldOfView = fov;
        c->backgroundColor = sky;
        // Above the ride camera, which the watch modes switch off anyway.
        c->depth = 0.5f;
        go->AddComponent<NonVirtualCam>();
    };
    if (introCam) {
        plain(introCam, 40);
        // Ahead of the waiting bike on the near side; the orbit swings it round to the side.
        introCam->transform()->SetPosition(bikeAt + Vector3{3.2f, 1.3f, -5.2f});
        auto* orbit = introCam->AddComponent<RevolvingAroundMain>();
        orbit->degreesPerSecond = 14;
    }
    if (challengerCam) {
        plain(challengerCam, 45);
        challengerCam->transform()->SetPosition(bikeAt + Vector3{0, 1.9f, -10});
        challengerCam->AddComponent<ChallengerSmoothFollow>()->distance = 10;
    }
}

}  // namespace RideCameras
