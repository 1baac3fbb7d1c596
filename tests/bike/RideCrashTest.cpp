// Crashes, restarts and the finish on the test track, ridden with a player's controls: a
// nose-over answers once with a ragdoll and a bike freed of its plane, the scene comes back
// 1.5 s of game time later with the bike at the last checkpoint passed (except in the modes
// that keep the wreck), the wear follows the ride's mode, and the finish line finishes once.
#include "bike/BgMusicController.h"
#include "bike/Checkpoint.h"
#include "bike/RideFixture.h"
#include "menu/MainmenuManager.h"
#include "physics/Rigidbody.h"
#include "render/ShapeRenderer.h"
#include "ride/StoryModeScript.h"

namespace {

using engine::physics::RigidbodyConstraints;

class RideCrashTest : public RideTest {
protected:
    static bool Crashed() { return Motorcycle_Controller::crashed; }

    // Off the throttle, leaning forward on the front brake until the bike goes over its nose.
    // Returns the frames it took (a test failure when it never does).
    int NoseOver() {
        Throttle(false);
        Lean(1);
        FrontBrake(true);
        int frames = 0;
        while (!Motorcycle_Controller::crash) {
            Step(1, kFrame);
            if (++frames > 480) {
                ADD_FAILURE() << "no crash within 8 s; pitch " << Pitch();
                break;
            }
        }
        return frames;
    }
    void LetGo() {
        FrontBrake(false);
        Lean(0);
    }
};

// The first checkpoint is passed after 40 of the track's 520 units.
constexpr float kFirstCheckpoint = -92.5f + 40;

struct ReloadCase {
    int mode;
    bool reloads;
    bool progressFromRestart;  // the mode measures progress from where the attempt starts
};

class RideCrashReloadTest : public RideCrashTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(RideCrashReloadTest, NoseOverCrashesOnceIntoARagdollAndRestartsAtTheLastCheckpoint) {
    const ReloadCase c = GetParam();
    MainmenuManager::gameMode = c.mode;
    Ride(0);
    Throttle(true);
    Seconds(7);
    ASSERT_GT(X(), kFirstCheckpoint + 5) << "the first checkpoint is behind the bike";
    EXPECT_FLOAT_EQ(BodyTrigger::checkPointFineshed, kFirstCheckpoint);
    engine::GameObject* cp1 = engine::GameObject::Find("checkpont1");
    ASSERT_NE(cp1, nullptr);
    EXPECT_EQ(cp1->transform()->Find("flag")->gameObject()->GetComponent<engine::render::ShapeRenderer>()->color(),
              cp1->GetComponent<Checkpoint>()->activatedColor)
        << "a passed checkpoint shows it";

    // The ride's own state that a restart keeps.
    Motorcycle_Controller::score = 321;
    Motorcycle_Controller::highCombo = 3;
    Motorcycle_Controller::longStoppie = 12;
    const float startHealth = Motorcycle_Controller::startBikeHealth;

    NoseOver();
    ASSERT_TRUE(Motorcycle_Controller::crash);
    // The stoppie may carry the bike past another checkpoint before it goes over.
    const float restartX = BodyTrigger::checkPointFineshed;
    EXPECT_GE(restartX, kFirstCheckpoint);
    Step(1, kFrame);  // the response runs in the next frame
    ASSERT_TRUE(Crashed());
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(mc->_crash);
    // The rider as a ragdoll; the bike off its plane.
    ASSERT_NE(mc->playerAnimator, nullptr);
    EXPECT_FALSE(mc->playerAnimator->enabled());
    ASSERT_FALSE(mc->playerRigid.empty());
    for (auto* rb : mc->playerRigid) {
        EXPECT_FALSE(rb->isKinematic()) << rb->name();
        EXPECT_TRUE(rb->useGravity()) << rb->name();
        EXPECT_TRUE(rb->detectCollisions()) << rb->name();
    }
    for (auto* rb : {mc->body, mc->frontFork, mc->rearFork, mc->frontWheel, mc->rearWheel})
        EXPECT_EQ(rb->constraints(), RigidbodyConstraints::None) << rb->name();
    const float healthAtCrash = mc->bikeHealth;

    // The wreck lies for 1.5 s of game time; the rider keeps touching the ground meanwhile.
    Step(static_cast<int>(1.4 / kFrame), kFrame);
    ASSERT_TRUE(Motorcycle_Controller::crash) << "reloaded before 1.5 s";
    EXPECT_FLOAT_EQ(mc->bikeHealth, healthAtCrash) << "one crash response per attempt";
    LetGo();
    Step(static_cast<int>(0.2 / kFrame) + 1, kFrame);
    if (!c.reloads) {
        Step(120, kFrame);
        EXPECT_TRUE(Motorcycle_Controller::crash) << "mode " << c.mode << " keeps the wreck";
        EXPECT_TRUE(Crashed());
        return;
    }
    ASSERT_FALSE(Motorcycle_Controller::crash) << "mode " << c.mode << ": no reload after 1.6 s";
    Settle();
    EXPECT_FALSE(Crashed());
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    EXPECT_NEAR(X(), restartX, 1.5f) << "the restart is at the last checkpoint passed";
    EXPECT_NEAR(Motorcycle_Controller::lastMapProgress, c.progressFromRestart ? (restartX + 92.5f) / 520 : 0, 1e-4f);
    EXPECT_EQ(Motorcycle_Controller::score, 321);
    EXPECT_EQ(Motorcycle_Controller::highCombo, 3);
    EXPECT_EQ(Motorcycle_Controller::longStoppie, 12);
    EXPECT_FLOAT_EQ(Motorcycle_Controller::startBikeHealth, startHealth);
    // And the restarted bike rides.
    Throttle(true);
    Seconds(2);
    EXPECT_GT(X(), restartX + 3);
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

INSTANTIATE_TEST_SUITE_P(Modes, RideCrashReloadTest,
                         ::testing::Values(ReloadCase{0, true, true}, ReloadCase{11, true, false},
                                           ReloadCase{2, false, true}, ReloadCase{13, false, true}),
                         [](const auto& info) { return "mode_" + std::to_string(info.param.mode); });

// Wear: modes above 9 but the crash test, an owned (not rented) bike, before the finish.
TEST_F(RideCrashTest, WearRisesByTheDecayRateOnlyWhereTheRuleSaysSo) {
    struct Case {
        int mode;
        bool rented, finished;
        float health, after;
    };
    const Case cases[] = {
        {-1, false, false, 0, 0},    {0, false, false, 0, 0},     {1, false, false, 0, 0},
        {2, false, false, 0, 0},     {9, false, false, 0, 0},     {10, false, false, 0, 0.25f},
        {11, false, false, 0, 0.25f}, {13, false, false, 0, 0},   {22, false, false, 0.5f, 0.75f},
        {100, false, false, 0, 0.25f}, {11, true, false, 0, 0},   {11, false, true, 0, 0},
        {11, false, false, 0.9f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.rented ? " rented" : "") + (c.finished ? " finished" : ""));
        ResetAllClassState();
        MainmenuManager::gameMode = c.mode;
        MainmenuManager::rentedBike = c.rented ? 1 : 0;
        StoryModeScript::runNo = 5;  // past the first story run's lesson
        LoderClass::bikeObj = ShopRecord(0);
        ASSERT_NE(LoderClass::bikeObj, nullptr);
        LoderClass::bikeObj->bikeHealth = c.health;
        LoderClass::bikeObj->healthDecRate = 0.25f;
        engine::SceneManager::LoadScene(TestRide::kSceneName);
        Step(1, kFrame);
        Settle();
        mc->finishYet = c.finished;
        mc->CrashBike();
        Step(3, kFrame);
        ASSERT_TRUE(Crashed());
        mc->CrashBike();  // asked again: no second response
        Step(3, kFrame);
        EXPECT_FLOAT_EQ(mc->bikeHealth, c.after);
        EXPECT_FLOAT_EQ(LoderClass::bikeObj->bikeHealth, c.after) << "the ride's record carries the wear";
    }
}

TEST_F(RideCrashTest, PassingTheFinishFinishesOnce) {
    // Start at the last checkpoint, 40 short of the line.
    BodyTrigger::checkPointFineshed = -92.5f + 40 * 12;
    Ride(0);
    const int music = BgMusicController::audioStaticIndex;
    Throttle(true);
    int frames = 0;
    while (!BodyTrigger::finish) {
        Step(1, kFrame);
        ASSERT_LT(++frames, 600) << "no finish within 10 s at x " << X();
        ASSERT_FALSE(Motorcycle_Controller::crash);
    }
    EXPECT_GT(X(), 427.5f - 2) << "finished at the line";
    // Riding on through the line and past it.
    Seconds(3);
    EXPECT_TRUE(BodyTrigger::finish);
    EXPECT_EQ(BgMusicController::audioStaticIndex, music + 1) << "the finish ran once";
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_TRUE(mc->rearWheel->freezeRotation());
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

}  // namespace
