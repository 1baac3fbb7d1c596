// The small camera components of the rides: the dolly's turn and its return, the orbit, the
// replay follows, the canvas that moves into camera space and the camera target finder.
#include "bike/CanvasWhenNotFocusedOnCam.h"
#include "bike/ChallengerSmoothFollow.h"
#include "bike/DolyPosition.h"
#include "bike/RevolvingAroundMain.h"
#include "bike/SmoothFollow2.h"
#include "bike/VirtualCamTarget.h"
#include "cameras/CameraBrain.h"
#include "platform/core/EngineFixture.h"
#include "render/Camera.h"

using namespace engine;
using engine::cameras::VirtualCamera;

namespace {

class CameraCompanionsTest : public EngineTest {
protected:
    GameObject* Bike(Vector3 at) {
        auto* body = GameObject::Create("Body");
        body->transform()->SetPosition(at);
        GameObject::Create("Body_mesh", body->transform());
        return body;
    }
    static float Facing(const Transform* t, Vector3 point) {
        return Vector3::Dot(t->forward(), (point - t->position()).normalized());
    }
};

TEST_F(CameraCompanionsTest, TheDollyTurnsAboutTheBikeAndGoesBackWhenItsCameraIsOff) {
    Bike({10, 2, 0});
    auto* real = GameObject::Create("Main Camera");
    real->AddComponent<render::Camera>();
    auto* brain = real->AddComponent<cameras::CameraBrain>();
    brain->defaultBlend = {cameras::BlendStyle::Cut, 0};
    auto* dolly = GameObject::Create("BurnoutDolly");
    dolly->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    dolly->AddComponent<DolyPosition>();
    auto* burnout = GameObject::Create("BurnIOutCam", dolly->transform())->AddComponent<VirtualCamera>();
    burnout->transform()->SetLocalPosition({5, 1, 0});
    burnout->SetPriority(10);
    Step(1, 0.1);
    Step(10, 0.1);  // 1.1 s at 25 degrees a second
    // Placed beside the bike every frame, then turned by that frame's share about it.
    EXPECT_NEAR(dolly->transform()->position().x, 10 - 0.5f * std::cos(2.5f * kDeg2Rad), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(dolly->transform()->rotation(), Quaternion::Euler(0, 90 + 27.5f, 0)), 0, 0.2f)
        << "the turn accumulates while the burnout camera is on";
    burnout->SetPriority(0);
    Step(1, 0.1);
    EXPECT_LT(Quaternion::Angle(dolly->transform()->localRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(CameraCompanionsTest, ReplayCamerasFollowAndFaceTheBike) {
    GameObject* bike = Bike({100, 6, 0});
    // The orbit keeps its distance and faces the bike.
    auto* orbit = GameObject::Create("introCam");
    orbit->transform()->SetPosition({103, 7, -4});
    orbit->AddComponent<RevolvingAroundMain>()->degreesPerSecond = 30;
    // The challenger follow stands `distance` behind along its heading, at its own height.
    auto* follow = GameObject::Create("Challengercam");
    follow->transform()->SetPosition({0, 3, 0});
    follow->AddComponent<ChallengerSmoothFollow>()->distance = 10;
    // The locked follow takes the bike's orientation and stands behind it along its forward.
    bike->transform()->SetRotation(Quaternion::Euler(0, 0, 20));
    auto* locked = GameObject::Create("locked")->AddComponent<SmoothFollow2>();
    locked->target = bike;
    Step(30, 1.0 / 60);
    const Vector3 at = bike->transform()->position();
    EXPECT_NEAR((orbit->transform()->position() - at).magnitude(), std::sqrt(9.0f + 1 + 16), 1e-3f);
    EXPECT_GT(Facing(orbit->transform(), at), 0.9999f);
    EXPECT_NEAR(follow->transform()->position().y, 3, 1e-4f);
    EXPECT_NEAR(follow->transform()->position().x, 100, 1e-3f);
    EXPECT_NEAR(follow->transform()->position().z, -10, 1e-2f);
    EXPECT_GT(Facing(follow->transform(), at), 0.9999f);
    EXPECT_NEAR(Quaternion::Angle(locked->transform()->rotation(), bike->transform()->rotation()), 0, 0.01f);
    EXPECT_NEAR((locked->transform()->position() - (at - Vector3{0, 0, 5})).magnitude(), 0, 1e-3f);
}

TEST_F(CameraCompanionsTest, ACanvasMovesIntoCameraSpaceWhileTheProfileIsThere) {
    auto* real = GameObject::Create("Main Camera");
    auto* camera = real->AddComponent<render::Camera>();
    real->AddComponent<cameras::CameraBrain>();
    auto* canvasGo = GameObject::Create("BikeCanvas");
    auto* canvas = canvasGo->AddComponent<ui::Canvas>();
    canvasGo->AddComponent<CanvasWhenNotFocusedOnCam>();
    Step(2);
    EXPECT_EQ(canvas->renderMode, ui::RenderMode::ScreenSpaceOverlay);
    auto* profile = GameObject::Create("ProfilePanel");
    Step(1);
    EXPECT_EQ(canvas->renderMode, ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.get(), camera);
    GameObject::Destroy(profile);
    Step(2);
    EXPECT_EQ(canvas->renderMode, ui::RenderMode::ScreenSpaceOverlay);
    // Without a canvas it does nothing (and says so once).
    GameObject::Create("bare")->AddComponent<CanvasWhenNotFocusedOnCam>();
    Step(3);
}

TEST_F(CameraCompanionsTest, TheTargetFinderStartsTheCameraOnTheBikeOnceItIsThere) {
    auto* cam = GameObject::Create("MainCam")->AddComponent<VirtualCamera>();
    cam->SetFollowOffset({0, 1, -9});
    cam->transform()->SetPosition({-500, 0, 0});
    cam->gameObject()->AddComponent<VirtualCamTarget>();
    Step(3);
    EXPECT_EQ(cam->follow(), nullptr);
    GameObject* bike = Bike({40, 2, 0});
    Step(1);
    EXPECT_EQ(cam->follow(), bike->transform());
    EXPECT_EQ(cam->lookAt(), bike->transform());
    EXPECT_NEAR(cam->transform()->position().x, 40, 1e-4f) << "from the bike, not swept in from where it stood";
}

}  // namespace
