// The small rules under the bike models: colour texts, the rider's sitting pose, and the
// reader of the model files.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/ColorText.h"
#include "bike/NodeBuilder.h"
#include "bike/RiderPose.h"
#include "menu/ChildLookup.h"
#include "physics/HingeJoint.h"
#include "physics/Rigidbody.h"
#include "platform/core/EngineFixture.h"

using engine::Color;
using engine::Vector2;

namespace {

// Reading and writing colours are not mirror images. ReadColorText ignores a text's alpha digits
// and gives 1, while ColorToHex writes whatever alpha it is handed, so "0b4f00" comes back as
// "0B4F00FF".
TEST(ColorTextTest, SixDigitsCountAndTheColourIsOpaque) {
    struct Row {
        const char* text;
        bool usable;
        Color colour;
    } rows[] = {
        {"B72E00", true, {0xB7 / 255.0f, 0x2E / 255.0f, 0, 1}},
        {"B72E0000", true, {0xB7 / 255.0f, 0x2E / 255.0f, 0, 1}},  // alpha 00 still opaque
        {"b72e00", true, {0xB7 / 255.0f, 0x2E / 255.0f, 0, 1}},
        {"0066ffXYZ", true, {0, 0x66 / 255.0f, 1, 1}},  // characters after the sixth are ignored
        {"FFFFFFFF", true, {1, 1, 1, 1}},
        {"", false, {}},
        {"null", false, {}},
        {"12345", false, {}},
        {"GG0000", false, {}},
        {"#FF0000", false, {}},
    };
    for (const Row& r : rows) {
        auto c = ReadColorText(r.text);
        ASSERT_EQ(c.has_value(), r.usable) << r.text;
        // ReadColorText reports an unusable text as an empty optional, while HexToColor turns the
        // same text into white, so only the first can tell "no colour" from a real white. The
        // continue keeps the channel checks below off an empty optional.
        if (!c) {
            EXPECT_EQ(HexToColor(r.text), Color::white()) << r.text;
            continue;
        }
        EXPECT_NEAR(c->r, r.colour.r, 1e-6f) << r.text;
        EXPECT_NEAR(c->g, r.colour.g, 1e-6f) << r.text;
        EXPECT_NEAR(c->b, r.colour.b, 1e-6f) << r.text;
        EXPECT_EQ(c->a, 1) << r.text;
    }
    EXPECT_EQ(ColorToHex(Color::white()), "FFFFFFFF");
    EXPECT_EQ(ColorToHex(HexToColor("0b4f00")), "0B4F00FF");
    // Channels are clamped before they become bytes: 2 gives FF and -1 gives 00. 0.5 * 255 = 127.5
    // rounds up to 128, which is 80 in hex, and alpha 0 stays 00.
    EXPECT_EQ(ColorToHex({2, -1, 0.5f, 0}), "FF008000");
}

float Dist(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

// The pose lies in the side plane with the hip at the origin, x forward and y up. A two-bone limb
// can usually bend either way to the same target, so the test pins the side of the elbow and knee
// as well as the distances.
TEST(RiderPoseTest, HandsReachTheGripAndFeetThePegWithElbowsDownAndKneesForward) {
    RiderSkeleton s;
    RiderTargets t;
    t.grip = {0.46f, 0.05f};
    t.peg = {0.1f, -0.6f};
    t.lean = 30;
    RiderAngles a = RiderPose::Solve(s, t);
    ASSERT_TRUE(a.armReaches);
    ASSERT_TRUE(a.legReaches);
    EXPECT_LT(Dist(a.hand, t.grip), 1e-3f);
    EXPECT_LT(Dist(a.foot, t.peg), 1e-3f);
    // The hand and foot must arrive by bending: a solver that stretched a bone would pass the two
    // distance checks above but fail these.
    EXPECT_NEAR(Dist(a.shoulder, a.elbow), s.upperArm, 1e-4f);
    EXPECT_NEAR(Dist(a.knee, {0, 0}), s.upperLeg, 1e-4f);
    // The elbow lies below the line from shoulder to grip, the knee in front of the hip-to-peg line.
    auto side = [](Vector2 from, Vector2 to, Vector2 p) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
    // side() is a cross product, negative when p lies to the right of the direction of travel.
    // Going forward to the grip, right is below. Going down to the peg, left is in front: a knee
    // at (0.3, -0.3) would give 0.1 * -0.3 + 0.6 * 0.3 = 0.15.
    EXPECT_LT(side(a.shoulder, t.grip, a.elbow), 0);
    EXPECT_GT(side({0, 0}, t.peg, a.knee), 0);
    EXPECT_GT(a.knee.x, 0.1f);
    // The torso angle has the opposite sign to the lean. A lean from which both targets can be
    // reached is kept exactly as asked.
    EXPECT_FLOAT_EQ(a.torso, -30);
    // A limb pointing straight down has angle 0, pointing forward 90.
    EXPECT_NEAR(RiderPose::HangingAngle({0, -1}), 0, 1e-5f);
    EXPECT_NEAR(RiderPose::HangingAngle({1, 0}), 90, 1e-4f);
}

TEST(RiderPoseTest, TargetsOutOfReachAreReportedAndPointedAt) {
    RiderSkeleton s;
    RiderGoals g;
    g.hands = {Vector2{2, 0.5f}, Vector2{2, 0.5f}};
    // A target at distance zero gives the leg no direction, and dividing by that distance would
    // yield NaN. It must count as out of reach and still leave finite angles, as checked at the
    // end.
    g.feet = {Vector2{0, 0}, Vector2{0, 0}};  // at the hip itself
    RiderFigure f = RiderPose::Reach(s, g);
    EXPECT_FALSE(f.arms[0].reaches);
    EXPECT_FALSE(f.legs[0].reaches);
    EXPECT_NEAR(Dist(f.shoulder, f.arms[0].end), s.upperArm + s.lowerArm, 1e-3f) << "the arm stretches straight toward the grip";
    EXPECT_TRUE(std::isfinite(f.legs[0].upper) && std::isfinite(f.legs[0].lower));
}

TEST(RiderPoseTest, BarsAndPegsBeyondReachBendTheRiderInThenMoveTheHips) {
    RiderSkeleton s;
    struct Case {
        const char* what;
        Vector2 grip, peg;
        float lean;
        bool hipsMove;
    } cases[] = {
        {"low bars: leaning further in is enough", {0.6f, -0.15f}, {0.1f, -0.55f}, 20, false},
        {"high bars and forward pegs: the hips come forward", {0.56f, 0.64f}, {0.95f, -0.45f}, -10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RiderTargets t;
        t.grip = c.grip;
        t.peg = c.peg;
        t.lean = c.lean;
        RiderAngles a = RiderPose::Solve(s, t);
        EXPECT_TRUE(a.armReaches);
        EXPECT_TRUE(a.legReaches);
        EXPECT_LT(Dist(a.hand, t.grip), 1e-2f);
        // With the sign flipped back, the result may lean further forward than the row asks but
        // not further back. For the lean of -10 that means a torso angle of at most 10.
        EXPECT_GE(-a.torso, c.lean) << "never leaning back further than asked";
        const RiderGoals g = RiderPose::Resolve(s, t, RiderPoseKey{});
        // Both sides are bools, so each row tests its own direction: the low bars fail if the hips
        // shift by more than 0.01, the high bars fail if they do not.
        EXPECT_EQ(g.hips.magnitude() > 0.01f, c.hipsMove);
        EXPECT_GE(g.hips.y, 0) << "not into the seat";
    }
}

// Build creates engine objects, so these tests run on the engine fixture, which the colour and
// pose tests above do without.
class NodeBuilderTest : public EngineTest {};

TEST_F(NodeBuilderTest, TemplatesArePlacedAndOverriddenWhereTheyAreUsed) {
    NodeBuilder nb("test");
    nb.AddMaterials(nlohmann::json::parse(R"({"paint": "FF0000", "bad": 12})"));
    // pegPair itself uses peg, so templates must expand inside templates. The name and active flag
    // given at each use win over those of the template.
    nb.AddTemplates(nlohmann::json::parse(R"({"templates": {
        "peg": {"name": "peg", "shape": {"type": "box", "material": "paint"}, "children": [{"name": "tip"}]},
        "pegPair": {"name": "pair", "children": [{"use": "peg", "name": "left"}, {"use": "peg", "name": "right", "active": false}]}}})"),
                    "lib");
    // The last three children are faulty in different ways: an unknown template, a number where a
    // node belongs, and an unknown paint. None of them may stop the build.
    auto* root = nb.Build(nlohmann::json::parse(R"({"name": "root", "children": [
        {"use": "pegPair", "position": [1, 2, 0]}, {"use": "nothing", "name": "stray"}, 7, {"name": "odd", "shape": {"material": "none"}}]})"),
                          nullptr);
    ASSERT_NE(root, nullptr);
    auto* pair = getChildObject(root, "pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->transform()->localPosition(), engine::Vector3(1, 2, 0));
    auto* left = getChildObject(root, "left");
    auto* right = getChildObject(root, "right");
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_NE(getChildObject(left, "tip"), nullptr);
    // Both pegs wear the one named paint.
    auto* a = left->GetComponent<engine::render::ShapeRenderer>();
    auto* b = right->GetComponent<engine::render::ShapeRenderer>();
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->color(), Color(1, 0, 0, 1));
    // An unknown template and an unknown paint still build, so the rest of the tree is there.
    EXPECT_NE(getChildObject(root, "stray"), nullptr);
    EXPECT_NE(getChildObject(root, "odd"), nullptr);
    // A paint given as a number is not registered at all, so looking up its name finds nothing
    // instead of a default colour.
    EXPECT_EQ(nb.materials().count("bad"), 0u);
}

// Arm comes after Wheel and in another branch, so its body may not exist yet when Wheel is built.
// Joints therefore have to be connected by name once the whole tree stands.
TEST_F(NodeBuilderTest, JointsNameTheirBodiesAnywhereUnderTheRoot) {
    NodeBuilder nb("test");
    auto* root = nb.Build(nlohmann::json::parse(R"({"name": "bike", "children": [
        {"name": "Wheel", "body": {"mass": 3, "planar": true},
         "joints": [{"type": "hinge", "connectedBody": "Arm", "axis": [0, 0, 1], "limits": [-5, 5]},
                    {"type": "hinge", "connectedBody": "Missing"}, {"type": "spring"}]},
        {"name": "Frame", "children": [{"name": "Arm", "body": {"mass": 2}}]}]})"),
                          nullptr);
    ASSERT_NE(root, nullptr);
    auto hinges = getChildObject(root, "Wheel")->GetComponents<engine::physics::HingeJoint>();
    // The hinge naming a missing body is kept, with a null connected body, and the "spring" entry
    // adds no hinge. The assert guards the indexing below.
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_EQ(hinges[0]->connectedBody(), getChildObject(root, "Arm")->GetComponent<engine::physics::Rigidbody>());
    EXPECT_TRUE(hinges[0]->useLimits());
    EXPECT_EQ(hinges[1]->connectedBody(), nullptr);
    EXPECT_FLOAT_EQ(getChildObject(root, "Wheel")->GetComponent<engine::physics::Rigidbody>()->mass(), 3);
}

TEST_F(NodeBuilderTest, ANodeThatIsNoObjectBuildsNothing) {
    NodeBuilder nb("test");
    EXPECT_EQ(nb.Build(nlohmann::json::parse("[1, 2]"), nullptr), nullptr);
    EXPECT_EQ(nb.Build(nlohmann::json(), nullptr), nullptr);
}

}  // namespace
