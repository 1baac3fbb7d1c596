// The development recorders: the numbered ride files with the controller's marks, the best of
// three stoppie attempts, and the old recorder's upload to the development server and download.
#include <gtest/gtest.h>

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "record/FakeBike.h"
#include "record/JsonRecorder.h"
#include "record/Recorder.h"
#include "record/RideText.h"

namespace {

using fakebike::kFrame;
using MC = Motorcycle_Controller;
using MM = MainmenuManager;

class DevRecordersTest : public fakebike::FakeBikeTest {
protected:
    void SetUp() override {
        FakeBikeTest::SetUp();
        Load();
    }
    void TearDown() override {
        FakeBikeTest::TearDown();  // the engine's HTTP client goes before the server
        server.reset();
    }
    std::unique_ptr<testserver::LocalServer> server;
    JsonRecorder* StartJsonRecorder() {
        mover->SetEnabled(true);
        auto* r = body->AddComponent<JsonRecorder>();
        Step(1, kFrame);
        return r;
    }
    // A finish as the ride raises it, held for a while.
    void Finish(int frames = 10) {
        BodyTrigger::finish = true;
        Step(frames, kFrame);
    }
    static RideText::Ride ReadFile(const std::filesystem::path& file) {
        auto ride = RideText::Parse(TempDir::Read(file));
        EXPECT_TRUE(ride) << file;
        return ride ? *ride : RideText::Ride{};
    }
};

TEST_F(DevRecordersTest, EachRideGoesToTheNextNumberedFileWithTheControllersMarks) {
    MM::gameMode = 10;
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        Load();
        auto* rec = StartJsonRecorder();
        Step(30, kFrame);
        MC().MarkWith(4);  // the controller, at a trick change
        Step(30, kFrame);
        Finish(20);  // the flag stays up: the ride is written once
        const auto file = dir.path() / ("Levels" + std::to_string(n) + ".json");
        EXPECT_EQ(rec->writtenFile, file);
        EXPECT_EQ(prefs().GetInt("JsonFileNo", -1), n + 1);
        auto ride = ReadFile(file);
        EXPECT_NEAR(static_cast<double>(ride.samples.size()), 61 * kFrame / 0.035, 2);
        ASSERT_EQ(ride.marks.size(), 2u);
        EXPECT_EQ(ride.marks[0].recordFun, -1);
        EXPECT_EQ(ride.marks[1].recordFun, 4);
        EXPECT_NEAR(ride.marks[1].time, 30 * kFrame, 2 * kFrame);
        EXPECT_FALSE(MC::recordtStarted);
        BodyTrigger::finish = false;
    }
}

TEST_F(DevRecordersTest, TheStoppieChallengeKeepsTheBestOfThreeAttempts) {
    MM::gameMode = 12;
    struct Challenge {
        std::vector<int> stoppies;
        int written;  // the attempt written
    };
    // The second challenge's stoppies are all shorter than the first's best: its own best still counts.
    const Challenge challenges[] = {{{40, 55, 50}, 1}, {{30, 20, 25}, 0}};
    for (const Challenge& c : challenges) {
        Load();
        BodyTrigger::stoppieModeCountr = 0;
        auto* rec = StartJsonRecorder();
        rec->outputFile = dir.path() / "best.json";
        for (size_t a = 0; a < c.stoppies.size(); ++a) {
            mover->offset = 1000.0f * static_cast<float>(a);  // each attempt rides somewhere else
            Step(20, kFrame);
            MC::currentStoppieVal = c.stoppies[a];
            BodyTrigger::stoppieModeCountr = static_cast<int>(a) + 1;
            Finish(5);
            BodyTrigger::finish = false;
            Step(1, kFrame);
            if (a + 1 < c.stoppies.size()) {
                EXPECT_TRUE(rec->writtenFile.empty()) << "attempt " << a << " is not the last";
            }
        }
        ASSERT_FALSE(rec->writtenFile.empty());
        auto ride = ReadFile(rec->writtenFile);
        ASSERT_FALSE(ride.samples.empty());
        EXPECT_NEAR(ride.samples.back().position[0].x, 1000.0f * static_cast<float>(c.written), 500)
            << "the attempt of the longest stoppie";
        EXPECT_EQ(BodyTrigger::stoppieModeCountr, 0);
    }
}

TEST_F(DevRecordersTest, TheOldRecorderSendsTheSamplesBeforeItsSixtiethSecondAndFetchesThemBack) {
    server = std::make_unique<testserver::LocalServer>(testserver::LocalServer::Options{.devRoutes = true});
    auto settings = server->WriteGameSettings(dir.path(), {{"dev_server_url", server->baseUrl() + "dev"}});
    ASSERT_TRUE(engine::device::LoadSettings(settings.string()).ok);
    mover->SetEnabled(true);
    auto* rec = body->AddComponent<Recorder>();
    rec->FrontWheel = parts[1];
    Step(1, kFrame);
    rec->recordButtonPressed();
    Step(static_cast<int>(60 / kFrame), kFrame);  // a minute of riding
    std::string sent;
    ASSERT_TRUE(StepUntil(
        [&] {
            sent = server->Client().Get("/dev/")->body;
            return !sent.empty();
        }));
    auto ride = RideText::Parse(sent);
    ASSERT_TRUE(ride);
    EXPECT_TRUE(ride->marks.empty());
    const size_t ticks = rec->iList.size() / 5;
    EXPECT_NEAR(static_cast<double>(ticks), 60 / 0.04, 2);
    EXPECT_EQ(ride->samples.size(), ticks - 1) << "the tick that sends is not in the text";

    // Another bike fetches it: stripped of its physics, the samples in its lists.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Recorder>();
    other->StartCoroutine(other->Playback());
    ASSERT_TRUE(StepUntil([&] { return !other->iList.empty(); }));
    EXPECT_EQ(other->iList.size(), 5 * (ticks - 1));
    EXPECT_EQ(other->rotation.size(), other->iList.size());
    EXPECT_EQ(other->readValue, static_cast<int>(10 * (ticks - 1)));
    EXPECT_FLOAT_EQ(other->iList[5].x, ride->samples[1].position[0].x);
}

}  // namespace
