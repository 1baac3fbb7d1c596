// Every bike model ridden on the test track with the controls a player uses: throttle alone
// rides forward, leaning back pops a wheelie that the balance hold keeps up and that comes down
// when let go, the front brake at speed tips the bike into a stoppie that stays between 30 and 65
// degrees nose down, and a minute of random riding keeps every body a number in the track plane.
#include <random>

#include "bike/RideFixture.h"
#include "bike/SparkController.h"
#include "menu/ChildLookup.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"

namespace {

class RideModelsTest : public RideTest, public ::testing::WithParamInterface<int> {
protected:
    bool InBand() const { return Pitch() > 58 && Pitch() < 120; }
    // Nose down by this many degrees.
    float Down() const { return -Pitch(); }
    bool Crashed() const { return Motorcycle_Controller::crash; }
    // One frame; false (a test failure) when the attempt crashed or the scene went.
    bool Frame() {
        Step(1, kFrame);
        mc = Controller();
        return mc && !Crashed();
    }
};

std::string ModelName(const ::testing::TestParamInfo<int>& info) { return fmt::format("model_{:02}", info.param); }

TEST_P(RideModelsTest, ThrottleAloneRidesForwardWithoutFlipping) {
    Ride(GetParam());
    const float x0 = X();
    Throttle(true);
    float steepest = 0;
    for (int i = 0; i < 360; ++i) {
        ASSERT_TRUE(Frame()) << "crashed at " << i * kFrame << " s";
        steepest = std::max(steepest, std::fabs(Pitch()));
    }
    EXPECT_LT(steepest, 20) << "the front stays down";
    EXPECT_GT(X() - x0, 25) << "six seconds of throttle go somewhere";
    EXPECT_GT(Speed(), 8);
}

TEST_P(RideModelsTest, LeaningBackPopsAWheelieThatTheHoldKeepsUpUntilLetGo) {
    Ride(GetParam());
    Throttle(true);
    Seconds(1);
    Lean(-1);
    int frames = 0;
    while (!InBand()) {
        ASSERT_TRUE(Frame());
        ASSERT_LT(++frames, 90) << "no wheelie within 1.5 s; pitch " << Pitch();
    }
    // The balance hold: the bike stays in the band with the throttle and the lean held.
    for (int i = 0; i < 72; ++i) {
        ASSERT_TRUE(Frame());
        ASSERT_TRUE(InBand()) << "left the band after " << i * kFrame << " s at " << Pitch();
    }
    // Let go: the auto-brake and the weight bring the front down.
    Throttle(false);
    Lean(0);
    frames = 0;
    while (!mc->frontWheelDown) {
        ASSERT_TRUE(Frame()) << "crashed coming down";
        ASSERT_LT(++frames, 240) << "the front is still up after 4 s at " << Pitch();
    }
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Frame());
    EXPECT_LT(std::fabs(Pitch()), 15);
}

TEST_P(RideModelsTest, FrontBrakeAtSpeedTipsIntoAStoppieThatStaysBetween30And65DegreesDown) {
    Ride(GetParam());
    Throttle(true);
    Seconds(2.5);
    ASSERT_GT(Speed(), 5);
    Throttle(false);
    Lean(1);
    FrontBrake(true);
    int frames = 0;
    while (Down() <= 30) {
        ASSERT_TRUE(Frame());
        ASSERT_LT(++frames, 90) << "no stoppie within 1.5 s; deepest pitch " << Pitch();
    }
    EXPECT_TRUE(mc->onStoppie);
    // Braking at speed: the drag-20 hold keeps the nose from going over.
    int inBand = 0;
    for (frames = 0; mc->frontWheel->velocity().x > 1 && frames < 300; ++frames) {
        ASSERT_TRUE(Frame());
        ASSERT_LT(Down(), 65) << "over the nose after " << frames * kFrame << " s";
        if (Down() > 30) ++inBand;
    }
    EXPECT_GE(inBand * kFrame, 0.3) << "held in the band for a moment at least";
    // Off the brake the rear wheel comes back down and the stoppie ends.
    FrontBrake(false);
    Lean(0);
    for (frames = 0; !mc->onGround; ++frames) {
        ASSERT_TRUE(Frame());
        ASSERT_LT(frames, 180) << "the rear wheel stays up at " << Pitch();
    }
    Step(5, kFrame);
    EXPECT_FALSE(mc->onStoppie);
}

TEST_P(RideModelsTest, AMinuteOfRandomRidingKeepsEveryBodyANumberInTheTrackPlane) {
    Ride(GetParam());
    std::mt19937 rng(1234u + static_cast<unsigned>(GetParam()));
    std::uniform_real_distribution<float> unit(0, 1);
    using engine::input::Key;
    const Key actions[] = {Key::I, Key::L, Key::J};
    int crashes = 0;
    bool wasCrashed = false;
    for (int frame = 0; frame < 3600;) {
        // A new hand every 0.15 to 0.9 s.
        Throttle(unit(rng) < 0.65f);
        FrontBrake(unit(rng) < 0.15f);
        RearBrake(unit(rng) < 0.12f);
        Clutch(unit(rng) < 0.08f);
        const float lean = unit(rng);
        Lean(lean < 0.25f ? -1.0f : lean > 0.85f ? 1.0f : 0.0f);
        for (Key a : actions) SetKey(a, unit(rng) < 0.1f);
        const int hold = 9 + static_cast<int>(unit(rng) * 45);
        for (int i = 0; i < hold && frame < 3600; ++i, ++frame) {
            Step(1, kFrame);
            mc = Controller();
            ASSERT_NE(mc, nullptr);
            if (!mc->body) continue;  // a reload's first frame: the binder has not run yet
            if (Crashed()) {
                if (!wasCrashed) ++crashes;
                wasCrashed = true;
                continue;
            }
            wasCrashed = false;
            for (auto* rb : {mc->body, mc->frontFork, mc->rearFork, mc->frontWheel, mc->rearWheel}) {
                const engine::Vector3 p = rb->position(), v = rb->velocity(), w = rb->angularVelocity();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y) &&
                            std::isfinite(w.z))
                    << rb->name() << " at frame " << frame;
                ASSERT_NEAR(p.z, 0, 1e-3) << rb->name() << " left the track plane at frame " << frame;
            }
        }
    }
    RecordProperty("crashes", crashes);
}

TEST_P(RideModelsTest, TheBellyScrapesWhereItMeetsTheGroundAndNowhereElse) {
    Ride(GetParam());
    engine::GameObject* model = mc->body->transform()->parent()->gameObject();
    engine::GameObject* belly = getChildObject(model, "bike_col");
    ASSERT_NE(belly, nullptr);
    auto* scrape = belly->GetComponent<SparkController>();
    ASSERT_NE(scrape, nullptr);
    const auto* box = belly->GetComponent<engine::physics::BoxCollider>();
    ASSERT_NE(box, nullptr);

    // A rock under the standing bike's belly, between the wheels, reaching just past its bottom.
    const engine::Vector3 at = belly->transform()->position();
    const float bottom = at.y - box->size().y / 2;
    auto* rock = engine::GameObject::Create("rock");
    rock->SetTag("Ground");
    rock->AddComponent<engine::physics::BoxCollider>()->SetSize({0.2f, 0.2f, 0.6f});
    rock->transform()->SetPosition({at.x, bottom + 0.01f - 0.1f, 0});
    SparkController::twelvcounter = 0;
    Seconds(0.5);
    EXPECT_TRUE(scrape->onTwelsBar);
    EXPECT_EQ(SparkController::twelvcounter, 2) << "a belly scrape counts double";
    rock->transform()->SetPosition({at.x, -50, 0});  // taken away: the scrape ends
    Step(2, kFrame);
    EXPECT_FALSE(scrape->onTwelsBar);

    // Riding on, it never touches.
    Throttle(true);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(Frame());
        ASSERT_FALSE(scrape->onTwelsBar) << "the belly touched while riding, at " << i * kFrame << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, RideModelsTest, ::testing::Range(0, 12), ModelName);

}  // namespace
