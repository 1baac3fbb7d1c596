// Track descriptions: the ground line from features, checkpoints over the map length, bad files.
#include <gtest/gtest.h>

#include "ride/Track.h"
#include "platform/core/EngineFixture.h"

namespace {

TEST(TrackTest, FeaturesBuildAContinuousGroundLine) {
    // The line starts at -160, so the flat ends at -60, the table (10+5+10) at -35, the hill at 5
    // and the slope at 25. The heights below are read at offsets from these joints.
    auto t = TrackData::Parse(R"({"name":"t","mapLength":1300,"features":[
        {"type":"flat","length":100},{"type":"table","up":10,"top":5,"down":10,"height":2},
        {"type":"hill","length":40,"height":3},{"type":"slope","length":20,"rise":-1}]})");
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->HeightAt(-100), 0);
    EXPECT_FLOAT_EQ(t->HeightAt(-60 + 10), 2) << "top of the table";
    // x is -40: the way down starts at -45, so half of its 10 units are done and the height is 1
    // of 2.
    EXPECT_FLOAT_EQ(t->HeightAt(-60 + 20), 1) << "half way down";
    EXPECT_NEAR(t->HeightAt(-35 + 20), 3, 1e-4) << "the crest of the hill";
    EXPECT_NEAR(t->HeightAt(5 + 20), -1, 1e-4);
    // x must rise strictly, without duplicate points at the joints between features.
    for (size_t i = 1; i < t->points.size(); ++i) EXPECT_GT(t->points[i].x, t->points[i - 1].x);
    EXPECT_GE(t->points.back().x, t->FinishX() + 120) << "a run-out past the finish";
    EXPECT_FLOAT_EQ(t->CheckpointX(13), t->FinishX());
    // The finish is 1300 past -92.5, at 1207.5, and coincides with checkpoint 13.
    EXPECT_FLOAT_EQ(t->FinishX(), -92.5f + 1300);
}

TEST(TrackTest, BadDescriptionsAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(TrackData::Parse("{not json", &error));
    EXPECT_FALSE(TrackData::Parse(R"({"features":[{"type":"loop"}]})", &error));
    // The reason must name the unknown feature type.
    EXPECT_NE(error.find("loop"), std::string::npos);
    EXPECT_FALSE(TrackData::Parse(R"({"name":"x"})", &error));
}

using TrackBuildTest = EngineTest;

TEST_F(TrackBuildTest, EveryShippedMapBuildsWithItsMarkers) {
    for (int n = 1; n <= 7; ++n) {
        // Without the reset, the tag lookup could find the ground of the previous map.
        engine::Engine::Reset();
        std::string error;
        auto t = TrackData::Load("scene" + std::to_string(n), &error);
        ASSERT_TRUE(t) << error;
        auto* cps = BuildTrack(*t);
        // This stops the test before the children are read by index; index 12 is the thirteenth
        // and last checkpoint, the finish.
        ASSERT_EQ(cps->transform()->childCount(), 13);
        EXPECT_EQ(cps->transform()->GetChild(12)->gameObject()->tag(), "Finish");
        EXPECT_EQ(cps->transform()->GetChild(0)->gameObject()->name(), "checkpont1");
        EXPECT_EQ(engine::GameObject::FindWithTag("Ground")->name(), "Ground");
        // Starting line and finish are on level ground so rides begin and end cleanly.
        EXPECT_NEAR(t->HeightAt(t->startX - 5), t->HeightAt(t->startX + 5), 1e-3);
    }
}

}  // namespace
