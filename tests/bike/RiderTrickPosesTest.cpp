// The rider's trick poses: every trick number has its state and pose, the poses fit every bike
// (hands that hold the bars reach them, feet that stand on a peg or the seat stand there, the
// hips never sink into the seat), and the poses file reads what it can and reports the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "anim/AnimationLibrary.h"
#include "bike/BikeModelLoader.h"
#include "bike/NodeBuilder.h"
#include "bike/RiderBuilder.h"
#include "bike/RiderTrickPoses.h"
#include "device/Folders.h"

using engine::Vector2;
using Json = nlohmann::json;

namespace {

// The model file's rider targets: the node that carries "rider".
std::optional<RiderTargets> TargetsOf(const Json& node) {
    if (!node.is_object()) return std::nullopt;
    if (auto r = node.find("rider"); r != node.end()) return RiderBuilder::TargetsFromJson(*r);
    for (const char* list : {"nodes", "children"})
        if (auto c = node.find(list); c != node.end() && c->is_array())
            for (const Json& child : *c)
                if (auto t = TargetsOf(child)) return t;
    return std::nullopt;
}

// Only an anchor of weight 1 and a small offset: the limb is meant to be on that point.
bool On(const PoseTarget& p, float PoseTarget::*anchor) {
    const float total = p.seat + p.grip + p.peg + p.hips + p.shoulder;
    return p.*anchor == 1 && total == 1 && p.at.magnitude() < 0.08f;
}

float Dist(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

TEST(RiderTrickPosesTest, EveryTrickNumberLeadsToItsOwnStateWithAPose) {
    engine::anim::AnimationLibrary::LoadFile((engine::device::Folders::AssetsFolder() / "rider/rider_anim.json").string());
    auto ctl = engine::anim::AnimationLibrary::FindController("Rider");
    ASSERT_NE(ctl, nullptr);
    ASSERT_EQ(ctl->layers.size(), 1u);
    const auto& layer = ctl->layers[0];
    const RiderTrickPoses& poses = RiderTrickPoses::Shared(RiderBuilder::PosesFile());
    std::set<int> seenStates;
    for (int trick = -1; trick <= 23; ++trick) {
        SCOPED_TRACE("TrickNo " + std::to_string(trick));
        int to = -1;
        for (const auto& t : layer.transitions)
            if (t.from == engine::anim::AnimatorTransition::kAnyState && t.conditions.size() == 1 &&
                t.conditions[0].parameter == "TrickNo" && t.conditions[0].threshold == trick &&
                t.conditions[0].mode == engine::anim::TransitionCondition::Mode::Equals) {
                EXPECT_EQ(to, -1) << "one transition per trick";
                to = t.to;
            }
        ASSERT_GE(to, 0);
        EXPECT_TRUE(seenStates.insert(to).second) << "a state of its own";
        EXPECT_NE(poses.Find(layer.states[static_cast<size_t>(to)].name), nullptr) << layer.states[static_cast<size_t>(to)].name;
    }
    EXPECT_EQ(layer.states[static_cast<size_t>(layer.defaultState)].name, "neutral");
    ASSERT_GE(layer.FindState("jumpToSeatStander"), 0);
    EXPECT_NE(poses.Find("jumpToSeatStander"), nullptr);
}

TEST(RiderTrickPosesTest, PosesHoldTheBarsAndStandOnPegsOrSeatOnEveryBike) {
    const RiderSkeleton s = RiderBuilder::LoadSkeleton();
    const RiderTrickPoses& poses = RiderTrickPoses::Shared(RiderBuilder::PosesFile());
    ASSERT_GT(poses.sequences().size(), 25u);
    constexpr float kTolerance = 0.03f;
    for (int k = 0; k < 12; ++k) {
        auto file = NodeBuilder::ReadFile(BikeModelLoader::ModelFile(k));
        ASSERT_TRUE(file) << k;
        auto targets = TargetsOf(*file);
        ASSERT_TRUE(targets) << "model " << k << " has no rider";
        // A bike whose own seated pose falls short of its bars or pegs is judged against that.
        const RiderAngles seated = RiderPose::Solve(s, *targets);
        const float gripSlack = kTolerance + Dist(seated.hand, targets->grip);
        const float pegSlack = kTolerance + Dist(seated.foot, targets->peg);
        for (const auto& [name, seq] : poses.sequences()) {
            for (const RiderPoseKey& key : seq.keys) {
                SCOPED_TRACE("model " + std::to_string(k) + " " + name + " at " + std::to_string(key.time));
                const RiderFigure f = poses.FigureAt(seq, s, *targets, key.time);
                const RiderGoals g = RiderPose::Resolve(s, *targets, key);
                for (size_t side = 0; side < 2; ++side) {
                    if (On(key.hands[side], &PoseTarget::grip)) {
                        EXPECT_LT(Dist(f.arms[side].end, targets->grip), gripSlack) << "hand " << side << " on the bars";
                    }
                    if (On(key.feet[side], &PoseTarget::peg)) {
                        EXPECT_LT(Dist(f.legs[side].end, targets->peg), pegSlack) << "foot " << side << " on the peg";
                    }
                    if (On(key.feet[side], &PoseTarget::seat)) {
                        EXPECT_LT(Dist(f.legs[side].end, g.feet[side]), kTolerance) << "foot " << side << " on the seat";
                    }
                }
                if (key.hips.seat == 1) {
                    EXPECT_GT(f.hips.y, -0.02f) << "the hips stay on or above the seat";
                }
            }
        }
    }
}

TEST(RiderTrickPosesTest, PosesThatDoNotReadAreSkippedAndTheRestLoad) {
    RiderTrickPoses poses;
    EXPECT_FALSE(poses.Load(Json::parse(R"({"sampling": 4})"), "test")) << "no states at all";
    ASSERT_TRUE(poses.Load(Json::parse(R"({"states": {
        "good": {"loop": true, "keys": [{"t": 0, "hands": {"shoulder": 1, "at": [0, 0.5]}}, {"t": 1, "leanBy": 10}]},
        "backwards": {"keys": [{"t": 1}, {"t": 0.5}]},
        "toes": {"keys": [{"t": 0, "toes": "curled"}]},
        "at": {"keys": [{"t": 0, "footL": {"peg": 1, "at": [1]}}]},
        "untimed": {"keys": [{"lean": 4}]},
        "event": {"keys": [{"t": 0}], "events": [{"time": 0.2}]},
        "plain": 3}})"), "test"));
    EXPECT_EQ(poses.sequences().size(), 1u);
    const auto* good = poses.Find("good");
    ASSERT_NE(good, nullptr);
    ASSERT_EQ(good->keys.size(), 2u);
    // The second key carries the first one's hands over and adds its lean.
    EXPECT_EQ(good->keys[1].hands[0].shoulder, 1);
    EXPECT_EQ(good->keys[1].leanBy, 10);
    EXPECT_EQ(good->keys[1].feet[0].peg, 1) << "feet stay on the pegs by default";
}

}  // namespace
