// A recorded ride on the test track, replayed headless, ends exactly as it ended when it was
// recorded: the frame's pose and speeds bit for bit, the score, the trick and the progress. Any
// change to the ride's physics, rules or tuning shows here; when the change is meant, rewrite
// the expected ending and commit it with the change:
//   KESTRINE_REWRITE_GOLDEN=1 build/debug/tests/tests --gtest_filter='GoldenRideTest.*'
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "bike/RideFixture.h"
#include "input/InputScript.h"
#include "physics/Rigidbody.h"

namespace {

const std::string kDir = std::string(KESTRINE_TEST_FIXTURES) + "/golden_ride/";
constexpr int kFrames = 1400;

// The float's bits as text, with the value beside them for the reader.
nlohmann::json Bits(float v) {
    return {{"bits", fmt::format("{:08x}", std::bit_cast<uint32_t>(v))}, {"value", v}};
}

class GoldenRideTest : public RideTest {};

TEST_F(GoldenRideTest, ReplayedRideEndsBitForBitAsRecorded) {
    std::string error;
    auto script = engine::input::InputScript::LoadFile(kDir + "input.json", &error);
    ASSERT_TRUE(script) << error;
    Ride(0);
    engine::input::Input::Play(std::move(*script));
    Step(kFrames, kFrame);
    mc = Controller();
    ASSERT_NE(mc, nullptr);
    ASSERT_NE(mc->body, nullptr);

    const auto* b = mc->body;
    const engine::Vector3 p = b->position(), v = b->velocity(), w = b->angularVelocity();
    const engine::Quaternion q = b->rotation();
    nlohmann::json got = {
        {"frames", kFrames},
        {"position", {Bits(p.x), Bits(p.y), Bits(p.z)}},
        {"rotation", {Bits(q.x), Bits(q.y), Bits(q.z), Bits(q.w)}},
        {"velocity", {Bits(v.x), Bits(v.y), Bits(v.z)}},
        {"angularVelocity", {Bits(w.x), Bits(w.y), Bits(w.z)}},
        {"rearWheelSpin", Bits(mc->rearWheel->angularVelocity().z)},
        {"score", Motorcycle_Controller::score},
        {"trick", mc->TrickNo()},
        {"progress", mc->mapPrgressValue},
        {"crashed", Motorcycle_Controller::crashed},
    };

    const std::string expectedPath = kDir + "expected.json";
    if (const char* rewrite = std::getenv("KESTRINE_REWRITE_GOLDEN"); rewrite && *rewrite && *rewrite != '0') {
        std::ofstream(expectedPath) << got.dump(1) << "\n";
        GTEST_SKIP() << "rewrote " << expectedPath << ": score " << Motorcycle_Controller::score << ", x " << p.x;
    }
    std::ifstream in(expectedPath);
    ASSERT_TRUE(in) << "no " << expectedPath << " (KESTRINE_REWRITE_GOLDEN=1 writes it)";
    const auto expected = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(expected.is_discarded()) << expectedPath << " is not JSON";
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(got[key], value) << key;
    EXPECT_EQ(got.size(), expected.size());
}

}  // namespace
