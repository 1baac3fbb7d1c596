// The twelve bike models as bodies: what the bike controller and the crash will find on them.
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <set>
#include <unistd.h>

#include "anim/Animator.h"
#include "bike/BikeFixture.h"
#include "bike/BikeLayers.h"
#include "bike/ConnectToMotorCycle.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/NodeBuilder.h"
#include "bike/RiderBuilder.h"
#include "bike/RiderPose.h"
#include "physics/ConfigurableJoint.h"
#include "physics/GroundCollider.h"
#include "physics/HingeJoint.h"
#include "physics/Physics.h"
#include "physics/PrimitiveColliders.h"
#include "physics/Rigidbody.h"

using engine::GameObject;
using engine::Vector3;
using namespace engine::physics;

namespace {

// Checks the loaded models themselves, mostly without a ride. Tests that need running scripts
// first show a model with AssembleShop and then step the engine, because a hidden model does not
// start its components.
class BikeModelsTest : public BikeTest {
protected:
    // Returns null both for a missing object and for one without a rigid body, so callers assert
    // before they use it.
    Rigidbody* Body(int k, const char* name) {
        GameObject* go = Part(k, name);
        return go ? go->GetComponent<Rigidbody>() : nullptr;
    }
};

// What remains free is movement along x and y and rotation about z, which keeps the bike in the
// plane of the track.
constexpr RigidbodyConstraints kPlanar =
    RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;

TEST_F(BikeModelsTest, EveryModelIsAPlanarBikeOfFiveBodies) {
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(fmt::format("model {}", k));
        for (const char* name : {"Body", "FrontFork", "RearFork", "FrontWheel", "RearWheel"}) {
            Rigidbody* rb = Body(k, name);
            ASSERT_NE(rb, nullptr) << name;
            // Compared for equality, so one constraint too many fails as well as one too few.
            EXPECT_EQ(rb->constraints(), kPlanar) << name;
            EXPECT_FALSE(rb->isKinematic()) << name;
            EXPECT_FLOAT_EQ(rb->angularDrag(), 0.05f) << name;
            EXPECT_EQ(rb->gameObject()->layer(), BikeLayers::Motorcycle) << name;
            // The bodies are siblings held together by joints and not by the hierarchy. The
            // lookups by path in the binder test below, such as Find("FrontFork"), rely on this
            // too.
            EXPECT_EQ(rb->transform()->parent(), Model(k)->transform()) << name << " is a child of the model itself";
        }
        // The ground rays are 0.4 long from the wheel's centre along the frame's down.
        for (const char* wheel : {"FrontWheel", "RearWheel"}) {
            auto* tyre = Part(k, wheel)->GetComponent<SphereCollider>();
            ASSERT_NE(tyre, nullptr) << wheel;
            EXPECT_GT(tyre->radius(), 0.25f);
            // A ray of 0.4 from the centre leaves at least 0.02 below a tyre of this size. With a
            // radius of 0.4 or more it would end inside the tyre and never touch the ground.
            EXPECT_LT(tyre->radius(), 0.38f) << wheel << ": the ground ray must reach past the tyre";
            auto* axle = Part(k, wheel)->GetComponent<HingeJoint>();
            ASSERT_NE(axle, nullptr);
            // The conversion to std::string makes == compare the text; on two char pointers it
            // would compare addresses.
            EXPECT_EQ(axle->connectedBody(), Body(k, std::string(wheel) == "FrontWheel" ? "FrontFork" : "RearFork"));
        }
        // The front suspension is the linear-limit spring of the fork's configurable joint.
        auto* fork = Part(k, "FrontFork")->GetComponent<ConfigurableJoint>();
        ASSERT_NE(fork, nullptr);
        EXPECT_EQ(fork->connectedBody(), Body(k, "Body"));
        // With y limited and x and z locked, the fork can slide along one axis of its joint only,
        // and the spring acts on that travel.
        EXPECT_EQ(fork->yMotion(), JointMotion::Limited);
        EXPECT_EQ(fork->xMotion(), JointMotion::Locked);
        EXPECT_EQ(fork->zMotion(), JointMotion::Locked);
        EXPECT_FLOAT_EQ(fork->linearLimitSpring().spring, 1500);
        EXPECT_FLOAT_EQ(fork->linearLimitSpring().damper, 230);
        EXPECT_NE(Part(k, "RearFork")->GetComponent<HingeJoint>(), nullptr);
        // The binder copies this factor to the controller, so a model whose factor was left at
        // zero would carry it into the ride.
        EXPECT_GT(Model(k)->GetComponent<ConnectToMotorCycle>()->groundedWeightFactor, 0);
    }
}

TEST_F(BikeModelsTest, TheNamesTheAssemblerLooksForAreUniqueInEachModel) {
    // Parts are looked up by name in the whole model, so a second object of the same name would
    // make the result depend on the search order. Names such as caliper_5 are absent because the
    // normal and the extented group each have one.
    const char* names[] = {"Body", "Body_mesh", "Player", "FrontFork", "RearFork", "FrontWheel", "RearWheel", "Rear_Wheel",
                           "swing_arm", "Cages", "Cage_1", "Subcages", "Exhaust", "12sbar", "12s_bar_1", "12sbarCol", "bike_col",
                           "Frames", "Tanks", "tank_0", "Handles", "handel_0", "sprocket", "sprocket_0", "Chain",
                           "Chain_extented", "hos", "bracket", "caliper", "hos_extented", "bracket_extented",
                           "caliper_extented", "radiator_1", "full_tail", "tail_tip", "fairing_visor", "fairing_top",
                           "fairing_mid", "fairing_bottom", "aero_fairing", "rear_fork", "rear_fork_extented",
                           "rear_wheel_normal_position", "rear_wheel_extented_position", "turbo1", "turbo2", "Inner_body",
                           "Frame_half", "Frame_rear", "exaust_pipe_double", "Disk_Rottor_Rear", "engine_damage_smoke",
                           "damaged_damage_smoke", "tyre_burnout_smoke", "Tyre_skid_smoke", "PlayerTexture", "Helmets",
                           "glass", "FFAttachmets", "MotoAttachmets"};
    for (int k = 0; k < 12; ++k)
        for (const char* name : names) EXPECT_LE(getAllChildObject(Model(k), name).size(), 1u) << "model " << k << " " << name;
}

TEST_F(BikeModelsTest, EveryModelHasItsOwnNameAndARiderWhoReachesBarsAndPegs) {
    const RiderSkeleton skeleton = RiderBuilder::Skeleton();
    std::set<std::string> names;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(fmt::format("model {}", k));
        const std::string name = BikeModelLoader::ModelName(k);
        EXPECT_FALSE(name.empty());
        // insert reports false in `second` when the name is already there, which catches two
        // models sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        std::ifstream in(BikeModelLoader::ModelFile(k));
        const auto file = nlohmann::json::parse(in, nullptr, false);
        // Points into `file`, which lives until the end of the round, so the pointer stays valid
        // for the solver below.
        const nlohmann::json* rider = nullptr;
        // A std::function and not a plain lambda, because the search calls itself by name for the
        // children. It walks the whole tree, and if several nodes had a rider the last one visited
        // would count.
        std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& nodes) {
            for (const auto& n : nodes) {
                if (n.contains("rider")) rider = &n["rider"];
                if (n.contains("children")) find(n["children"]);
            }
        };
        find(file["nodes"]);
        ASSERT_NE(rider, nullptr);
        // Solves the pose from the targets in the model file. The two flags tell whether the arms
        // and legs of this skeleton are long enough for the bars and pegs the file asks for.
        const RiderAngles pose = RiderPose::Solve(skeleton, RiderBuilder::TargetsFromJson(*rider));
        EXPECT_TRUE(pose.armReaches) << "the bars are out of reach";
        EXPECT_TRUE(pose.legReaches) << "the pegs are out of reach";
    }
}

TEST_F(BikeModelsTest, TheBinderHandsTheModelToTheScenesController) {
    GameObject* mcParent = GameObject::Create("MCParent");
    GameObject* mcObj = GameObject::Create("MotorcycleController", mcParent->transform());
    auto* mc = mcObj->AddComponent<Motorcycle_Controller>();
    // The controller waits switched off, so the binder has to find it in that state and switch it
    // on itself, which the first check after the step confirms.
    mcObj->SetActive(false);
    AssembleShop(6);  // shows model 6 only: its binder starts with the next frame
    Step(1);
    EXPECT_TRUE(mcObj->activeSelf());
    GameObject* m = Model(6);
    // The expected parts are looked up by their path from the model, so a part of the same name on
    // one of the other models would not pass.
    EXPECT_EQ(mc->body, m->transform()->Find("Body")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_EQ(mc->frontFork, m->transform()->Find("FrontFork")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_EQ(mc->frontJoint, m->transform()->Find("FrontFork")->gameObject()->GetComponent<ConfigurableJoint>());
    EXPECT_EQ(mc->rearFork, m->transform()->Find("RearFork")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_EQ(mc->frontWheel, m->transform()->Find("FrontWheel")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_EQ(mc->rearWheel, m->transform()->Find("RearWheel")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(mc->groundedWeightFactor, m->GetComponent<ConnectToMotorCycle>()->groundedWeightFactor);
    EXPECT_EQ(mc->Player, m->transform()->Find("Body/Player")->gameObject());
    ASSERT_NE(mc->playerAnimator, nullptr);
    // TrickNo -1 is the neutral pose; the animated figure below returns to it with the same
    // number.
    EXPECT_EQ(mc->playerAnimator->GetInteger("TrickNo"), -1);
    EXPECT_EQ(mc->engine_smoke, m->transform()->Find("Body/Body_mesh/engine_damage_smoke")->gameObject());
    EXPECT_EQ(mc->damaged_smoke, m->transform()->Find("Body/Body_mesh/damaged_damage_smoke")->gameObject());
    EXPECT_EQ(mc->burnout_smoke, m->transform()->Find("RearWheel/tyre_burnout_smoke")->gameObject());
    EXPECT_EQ(mc->brake_smoke, m->transform()->Find("RearFork/Tyre_skid_smoke")->gameObject());
    // The hidden models never started their binders.
    EXPECT_EQ(Model(5)->GetComponent<ConnectToMotorCycle>()->mc, nullptr);
}

TEST_F(BikeModelsTest, WithoutAControllerInTheSceneTheBinderIsIdle) {
    AssembleShop(0);
    // The frames give the binder the time to start. Both pointers being null afterwards shows that
    // it looked, found nothing and carried on without a controller.
    Step(2);
    EXPECT_EQ(Model(0)->GetComponent<ConnectToMotorCycle>()->mc, nullptr);
    EXPECT_EQ(Model(0)->GetComponent<ConnectToMotorCycle>()->mcObj, nullptr);
}

TEST_F(BikeModelsTest, TheRiderRidesAsAnAnimatedFigureOnTheRagdollLayer) {
    GameObject* player = Model(3)->transform()->Find("Body/Player")->gameObject();
    for (const std::string& bone : RiderBuilder::BoneNames()) {
        GameObject* go = getChildObject(player, bone);
        ASSERT_NE(go, nullptr) << bone;
        auto* rb = go->GetComponent<Rigidbody>();
        ASSERT_NE(rb, nullptr) << bone;
        EXPECT_EQ(go->layer(), BikeLayers::Ragdoll) << bone;
        // While riding, the animation moves the bones and physics must not: they are kinematic,
        // without gravity and without collisions. The crash test below reverses exactly these
        // three settings.
        EXPECT_TRUE(rb->isKinematic()) << bone;
        EXPECT_FALSE(rb->useGravity()) << bone;
        EXPECT_FALSE(rb->detectCollisions()) << bone;
        // The other bones each need a joint, or the figure would come apart once its bodies fall
        // freely; the hips are the exception.
        if (bone != "Hips") {
            EXPECT_NE(go->GetComponent<ConfigurableJoint>(), nullptr) << bone;
        }
    }
    auto* animator = player->GetComponent<engine::anim::Animator>();
    ASSERT_NE(animator, nullptr);
    AssembleShop(3);
    Step(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "neutral");
    // Taken by value while the figure is in neutral, as the reference for both comparisons that
    // follow.
    const engine::Quaternion neutralTorso = getChildObject(player, "Torso")->transform()->localRotation();
    animator->SetInteger("TrickNo", 0);
    // Thirty frames give the animator time to finish the change of state; the torso is measured
    // only after that.
    Step(30);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "riding");
    EXPECT_GT(engine::Quaternion::Angle(getChildObject(player, "Torso")->transform()->localRotation(), neutralTorso), 3)
        << "the riding position leans further in";
    animator->SetInteger("TrickNo", -1);
    Step(30);
    // Back in neutral, which only breathes by a degree or two.
    EXPECT_LT(engine::Quaternion::Angle(getChildObject(player, "Torso")->transform()->localRotation(), neutralTorso), 2.0f);
}

TEST_F(BikeModelsTest, TheRidersBodiesFollowTheBikeAndFallAsOneFigureAfterACrash) {
    BikeLayers::ApplyRideCollisionRules();
    auto* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    // Flat ground at height 0 and 60 units long, so the heights checked at the end are heights
    // above the ground.
    ground->AddComponent<GroundCollider>()->SetPoints({{-30, 0}, {30, 0}});
    AssembleShop(10);
    GameObject* player = Model(10)->transform()->Find("Body/Player")->gameObject();
    // Ridden forward, the figure keeps its seat: the bones' bodies trail the seat by at most the
    // step the frame has just made.
    Body(10, "Body")->SetVelocity({3, 0, 0});
    Step(60, 0.02);
    // The 60 steps last 1.2 s, in which a speed of 3 would cover 3.6 without any loss. Half a unit
    // proves that the bike moves and leaves room for friction.
    EXPECT_GT(Body(10, "Body")->position().x, 0.5f);
    GameObject* hips = getChildObject(player, "Hips");
    // The allowance grows with the speed: at 3 it is 3 * 0.02 + 0.01 = 0.07.
    EXPECT_LT(Vector3::Distance(hips->GetComponent<Rigidbody>()->position(), player->transform()->position()),
              Body(10, "Body")->velocity().magnitude() * 0.02f + 0.01f);

    // The crash: the animation stops, the bones become bodies with gravity and collisions.
    player->GetComponent<engine::anim::Animator>()->SetEnabled(false);
    // The animator has to be off before this, or it would go on setting the pose of bones that now
    // belong to physics.
    for (auto* rb : player->GetComponentsInChildren<Rigidbody>()) {
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
        rb->SetDetectCollisions(true);
    }
    // From here on the bike is an obstacle for the falling figure; during the ride the two layers
    // ignore each other.
    Physics::IgnoreLayerCollision(BikeLayers::Motorcycle, BikeLayers::Ragdoll, false);
    // Three seconds, enough for the fall and for the bodies to come to rest.
    Step(150, 0.02);
    float lowest = 1e9f;
    for (auto* rb : player->GetComponentsInChildren<Rigidbody>()) {
        Vector3 p = rb->position();
        // Checked before the height is used: std::min would pass over a NaN and keep the former
        // value, so a broken body could go unnoticed in `lowest`.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << rb->name();
        EXPECT_LT(rb->velocity().magnitude(), 3.0f) << rb->name() << " settles";
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, 0.5f) << "the figure has come down from the seat";
    // Jointed: each bone is still where its parent bone holds it.
    GameObject* upper = getChildObject(player, "UpperLeg_L");
    GameObject* lower = getChildObject(player, "LowerLeg_L");
    // The knee is 0.43 below the origin of the upper leg in the leg's own axes. TransformPoint
    // brings it into the world, where the lower leg must begin, however the leg has fallen.
    Vector3 knee = upper->transform()->TransformPoint({0, -0.43f, 0});
    EXPECT_LT(Vector3::Distance(knee, lower->transform()->position()), 0.05f);
}

TEST_F(BikeModelsTest, AModelFileIsReadAgainOnlyWhenItChanges) {
    // The process number keeps test runs at the same time from writing to one another's file.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("kestrine-test-model-{}.json", ::getpid());
    // The stream is a temporary and is closed at the end of the statement, so the text is on file
    // before the next read.
    auto write = [&](const char* text) { std::ofstream(path, std::ios::trunc) << text; };
    write(R"({"name": "first"})");
    auto a = NodeBuilder::ReadFile(path);
    ASSERT_TRUE(a);
    // Compares the pointers and not the contents, since equal contents would also come from a
    // second parse.
    EXPECT_EQ(NodeBuilder::ReadFile(path), a);  // the same document, not parsed again
    // The new text also has another length, so the change shows in the size of the file even if
    // the time of writing were the same.
    write(R"({"name": "second one"})");
    auto b = NodeBuilder::ReadFile(path);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->value("name", ""), "second one");
    EXPECT_EQ(a->value("name", ""), "first");  // what a caller holds stays as it was
    write("{broken");
    // Broken text gives an empty result and not the document read before it.
    EXPECT_FALSE(NodeBuilder::ReadFile(path));
    std::filesystem::remove(path);
    // A file that is gone gives an empty result too, though it has been read successfully earlier.
    EXPECT_FALSE(NodeBuilder::ReadFile(path));
}

}  // namespace
