// The tricks as a player sees them: two quite different bikes (a sport bike and the chopper)
// tipped to the pitch each trick is ridden at, the rider's state machine set to the trick, and a
// picture taken mid-pose. Each trick's figure must stand apart from the plain riding figure at
// the same pitch, on both bikes. The window is SDL's off-screen one, so the test shares no X
// display with the other window tests and draws the same picture however busy the machine is.
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "GameFixture.h"
#include "anim/Animator.h"
#include "bike/LoderClass.h"
#include "bike/scenes/BikeShowroom.h"
#include "physics/Rigidbody.h"
#include "platform/render/TestPictures.h"
#include "render/Camera.h"
#include "render/Window.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBikes[] = {0, 9};
const Vector3 kStage[] = {{-1.9f, 0, 0}, {1.9f, 0, 0}};

struct Shot {
    int trick;
    float pitch;      // the bike's nose-up angle while the trick is ridden
    int reference;    // the figure it is told apart from
};

// Wheelie tricks beside the plain wheelie, stoppie tricks beside the plain stoppie, rolling
// tricks beside the neutral seat.
constexpr Shot kShots[] = {
    {2, 63, 0},  {3, 63, 0},  {4, 63, 0},   {5, 63, 0},   {7, 63, 0},  {8, 63, 0},  {12, 63, 0}, {13, 63, 0},
    {14, 63, 0}, {16, 63, 0}, {17, 63, 0},  {18, 63, 0},  {23, 63, 0}, {10, -45, 6}, {11, -45, 6}, {20, 0, -1},
    {21, 0, -1}, {22, 0, -1},
};

class TrickPicturesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // SDL reads the driver when the window opens: the off-screen one needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = eng().AddSystem<render::Window>("kestrine trick pictures", kWidth, kHeight,
                                                     render::WindowOptions{true, false});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no off-screen window: " << e.what();
        }
        SceneManager::SetBuildList({{BikeShowroom::kBuildIndex, BikeShowroom::kSceneName, BikeShowroom::Build}});
        SceneManager::LoadScene(BikeShowroom::kSceneName);
        Step(1, 0.02);
        auto* loder = eng().FindObjectOfType<LoderClass>();
        ASSERT_NE(loder, nullptr);
        for (size_t k = 0; k < loder->bikeList.size(); ++k)
            if (loder->bikeList[k]) loder->bikeList[k]->SetActive(false);
        for (size_t i = 0; i < std::size(kBikes); ++i) {
            GameObject* model = loder->bikeList[static_cast<size_t>(kBikes[i])];
            ASSERT_NE(model, nullptr);
            model->SetActive(true);
            for (auto* body : model->GetComponentsInChildren<physics::Rigidbody>(true)) body->SetIsKinematic(true);
            bikes[i] = model;
            Transform* player = model->transform()->Find("Body/Player");
            ASSERT_NE(player, nullptr);
            riders[i] = player->gameObject()->GetComponent<anim::Animator>();
            ASSERT_NE(riders[i], nullptr);
            Transform* wheel = model->transform()->Find("RearWheel");
            ASSERT_NE(wheel, nullptr);
            rearWheel[i] = model->transform()->InverseTransformPoint(wheel->position());
        }
        if (GameObject* labels = GameObject::Find("ShowroomCanvas")) labels->SetActive(false);
        cam = render::Camera::main();
        ASSERT_NE(cam, nullptr);
        cam->transform()->SetPosition({0, 1.25f, -7.6f});
        cam->cullingMask = 1u << 8 | 1u << 9;  // bikes and riders only: the figures stand out clean
        cam->backgroundColor = {0.93f, 0.94f, 0.96f, 1};
    }

    // Both bikes at this pitch about their rear wheel's contact, the riders in this trick,
    // a second on for the change to settle; then the picture.
    std::shared_ptr<render::Texture> Take(int trick, float pitch) {
        for (size_t i = 0; i < std::size(kBikes); ++i) {
            const Quaternion turn = Quaternion::Euler(0, 0, pitch);
            bikes[i]->transform()->SetPositionAndRotation(kStage[i] - turn * rearWheel[i] + Vector3{-0.6f, 0.3f, 0}, turn);
            riders[i]->SetInteger("TrickNo", trick);
        }
        Step(5, 0.25);
        return testpictures::Take(*window, fmt::format("kestrine-trick-{}-{}", trick, static_cast<int>(pitch)));
    }

    // The share of the pixels around bike i whose colour differs between the two pictures.
    double Changed(const render::Texture& a, const render::Texture& b, size_t i) const {
        const Vector3 lo = cam->WorldToScreenPoint(kStage[i] + Vector3{-1.9f, -0.6f, 0}, kWidth, kHeight);
        const Vector3 hi = cam->WorldToScreenPoint(kStage[i] + Vector3{1.9f, 3.2f, 0}, kWidth, kHeight);
        int changed = 0, total = 0;
        for (int y = std::max(0, static_cast<int>(hi.y)); y < std::min(kHeight, static_cast<int>(lo.y)); y += 2)
            for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(kWidth, static_cast<int>(hi.x)); x += 2) {
                const float u = (x + 0.5f) / kWidth, v = (y + 0.5f) / kHeight;
                const Color p = a.PixelAt(u, v), q = b.PixelAt(u, v);
                ++total;
                changed += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
            }
        return total ? static_cast<double>(changed) / total : 0;
    }

    render::Window* window = nullptr;
    render::Camera* cam = nullptr;
    GameObject* bikes[std::size(kBikes)]{};
    anim::Animator* riders[std::size(kBikes)]{};
    Vector3 rearWheel[std::size(kBikes)];
};

TEST_F(TrickPicturesTest, EveryTrickReadsApartFromThePlainFigureOnBothBikes) {
    std::map<std::pair<int, float>, std::shared_ptr<render::Texture>> references;
    for (const Shot& s : kShots) {
        SCOPED_TRACE(fmt::format("trick {}", s.trick));
        auto& reference = references[{s.reference, s.pitch}];
        if (!reference) reference = Take(s.reference, s.pitch);
        ASSERT_TRUE(reference);
        auto shot = Take(s.trick, s.pitch);
        ASSERT_TRUE(shot);
        for (size_t i = 0; i < std::size(kBikes); ++i) {
            EXPECT_EQ(riders[i]->GetCurrentAnimatorStateInfo(0).name, riders[0]->GetCurrentAnimatorStateInfo(0).name);
            // A few hundredths of the box is a limb or the whole body moved well clear of the
            // seat; a pose that never took hold changes nothing.
            EXPECT_GT(Changed(*shot, *reference, i), 0.015) << "bike " << kBikes[i];
        }
    }
}

}  // namespace
