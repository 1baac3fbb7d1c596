// The poses a moving body shows between two fixed steps: the cameras and the picture see the body
// part of the way from one step to the next; everything else sees where the steps left it.
#include "platform/physics/PhysicsFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Notes what a body's transform reads in LateUpdate, and may move it there.
class LateReader : public Component {
public:
    Handle<GameObject> body;
    Vector3 seen{};
    bool move = false;
    void LateUpdate() override {
        if (!body) return;
        seen = body->transform()->position();
        if (move) body->transform()->SetPosition({50, 5, 0});
    }
};

TEST_F(PhysicsTest, LateUpdateSeesTheBodyBetweenItsStepsAndTheRestSeesTheSteps) {
    auto* rb = MakeBall("ball", {0, 10, 0});
    rb->SetUseGravity(false);
    rb->SetVelocity({6, 0, 0});  // 0.12 a step
    auto* reader = GameObject::Create("reader")->AddComponent<LateReader>();
    reader->body = rb->gameObject();
    // 60 frames a second against 50 steps: a frame ends 0, 1/6, 2/6 ... of a step after one.
    Step(1, 0.02);
    float stepped = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step(1, 1.0 / 60);
        const float x = rb->transform()->position().x;
        const float alpha = static_cast<float>(Engine::Get().clock.accumulator / 0.02);
        EXPECT_NEAR(x, rb->position().x, 1e-4f) << "after the frame the transform is where the last step left it";
        EXPECT_NEAR(reader->seen.x, x - 0.12f * (1 - alpha), 1e-4f) << "frame " << frame;
        EXPECT_LE(reader->seen.x, x + 1e-5f);
        stepped = x;
    }
    EXPECT_GT(stepped, 1.0f);

    // A body moved by code in LateUpdate stays where it was put, and the physics takes the move.
    reader->move = true;
    Step(1, 1.0 / 60);
    EXPECT_EQ(rb->transform()->position(), Vector3(50, 5, 0));
    reader->move = false;
    StepPhysics();
    EXPECT_NEAR(rb->transform()->position().x, 50.12f, 1e-3f);
}

}  // namespace
