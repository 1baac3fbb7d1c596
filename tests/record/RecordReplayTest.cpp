// Recording and replay on a bike of five plain objects that a script swings around: what the
// recorder samples is what the replay shows, step by step, and how the marks drive the rider.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "record/FakeBike.h"
#include "anim/Animator.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "record/RideText.h"
#include "ui/Text.h"
#include "ui/WidgetFactory.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MC = Motorcycle_Controller;
using MM = MainmenuManager;

using fakebike::kFrame;

// Records a ride of the fake bike, plays the resulting text back as a ghost file and compares the
// poses, then feeds the replay hand-written ghosts to check marks, file choice and unreadable
// texts. Recorder and replay sit on the same body and stay disabled until a test switches one on:
// Record runs the first and returns its text, WriteGhost stores a text in the assets folder and
// Watch starts the second. Settings and results pass through static members of the game classes,
// which a test must set before the step that uses them. Each Load builds a new bike and refreshes
// the fixture's pointers.
struct Pose {
    std::array<Vector3, 5> position, euler;
};

// Takes the shorter way round the circle, since angles wrap at 360. For 359.9 and 0.1 the plain
// difference is 359.8, and the result is 360 - 359.8 = 0.2.
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

class RecordReplayTest : public fakebike::FakeBikeTest {
protected:
    void SetUp() override {
        FakeBikeTest::SetUp();
        // Has to be set before Load, because the scene builder calls it right after building the
        // bike. It runs again on later loads, so recorder and replay always point into the current
        // scene.
        addToScene = [this] { AddRecorders(); };
        Load();
    }

    void AddRecorders() {
        recorder = body->AddComponent<RecordJson>();
        replay = body->AddComponent<ReadRecorder>();
        // Both act on the same five parts, so neither may run until a test enables it.
        for (auto* c : {static_cast<engine::Component*>(recorder), static_cast<engine::Component*>(replay)}) c->SetEnabled(false);
        // The indices follow BuildBike: 1 front wheel, 2 rear wheel, 3 rear fork, 4 front fork.
        // The body, 0, is the object the components are on.
        recorder->FrontWheel = replay->FrontWheel = parts[1];
        recorder->BackWheel = replay->BackWheel = parts[2];
        recorder->Backfork = replay->Backfork = parts[3];
        recorder->Frontfork = replay->Frontfork = parts[4];
        replay->playerAnimator = animator;
        auto* canvas = engine::ui::CreateCanvas("ChallengerCanvas");
        panel = GameObject::Create("ChallengerUI", canvas->transform());
        score = engine::ui::CreateText("ChallengerScoreText", panel->transform(), {}, "");
        // Hidden from the start, so the tests can take its appearance as the end of a replay.
        panel->SetActive(false);
        replay->challengerUI = panel;
    }

    Pose Now() const {
        Pose p;
        for (size_t i = 0; i < 5; ++i) {
            p.position[i] = parts[i]->position();
            p.euler[i] = parts[i]->eulerAngles();
        }
        return p;
    }

    void WriteGhost(int number, const std::string& text) { std::ofstream(assets / ("Levels" + std::to_string(number) + ".json")) << text; }

    // Records `seconds` of the path and returns the ride text, with the pose at every sample.
    std::string Record(double seconds, std::vector<Pose>& poses) {
        MM::whosTurn = 2;  // the player rides first: the wrapper waits for the opponent's run
        MM::opponentDetails = {{"score", "500"}};
        mover->SetEnabled(true);
        recorder->SetEnabled(true);
        MC markSource;
        for (double t = 0; t < seconds; t += kFrame) {
            const size_t before = MC::iList.size();
            Step(1, kFrame);
            // A sample is due every 0.035 s and a frame lasts about 0.0167 s, so some frames take
            // none. Only a grown list means this frame was sampled, which keeps poses in line with
            // the samples one to one.
            if (MC::iList.size() > before) poses.push_back(Now());
            // t is a running sum of frame times and may miss 0.5 by a rounding error. Half a frame
            // either way picks out the one nearest frame.
            if (std::fabs(t - 0.5) < kFrame / 2) markSource.MarkWith(-9);
            if (std::fabs(t - 0.9) < kFrame / 2) markSource.MarkWith(4);
        }
        // Flag and score are both in place before the step in which the recorder notices the
        // finish and builds the wrapper.
        BodyTrigger::finish = true;
        MM::myOnlineScore = 250;
        Step(1, kFrame);
        mover->SetEnabled(false);
        // With exceptions off, a text that is not JSON gives a discarded value, which is no
        // object, so the expectation fails and an empty string is returned.
        auto wrapper = nlohmann::json::parse(MM::onlineRecordData, nullptr, false);
        EXPECT_TRUE(wrapper.is_object()) << "the finish handed over the wrapper";
        // Ghost files hold the bare ride, so it is taken out of its wrapper here.
        return wrapper.is_object() ? wrapper["jsondata"].dump() : std::string();
    }

    // Watches ghost `number` in mode 14: the replay starts when switched on.
    void Watch(int number) {
        MM::gameMode = 14;
        MM::chalengeComplete = number;
        MM::challengerScore = 12345;
        // Comes last, because the run starts here with the mode and ghost number set above.
        replay->SetEnabled(true);
    }

    GameObject* panel = nullptr;
    engine::ui::Text* score = nullptr;
    RecordJson* recorder = nullptr;
    ReadRecorder* replay = nullptr;
};

TEST_F(RecordReplayTest, TheReplayShowsEachRecordedSampleOnceAndEndsOneStepAfterTheLast) {
    std::vector<Pose> poses;
    const std::string text = Record(1.2, poses);
    // 1.2 / 0.035 is about 34 samples, so 30 leaves some slack.
    ASSERT_GE(poses.size(), 30u) << "a sample every 0.035 s";
    EXPECT_TRUE(MC::iList.empty() && MC::rotation.empty() && MC::recordInputList.empty()) << "the lists are emptied";
    EXPECT_FALSE(MC::recordtStarted);
    auto ride = RideText::Parse(text);
    ASSERT_TRUE(ride);
    ASSERT_EQ(ride->samples.size(), poses.size());
    // The opening mark -1, which the recorder sets itself, and the two made in Record.
    ASSERT_EQ(ride->marks.size(), 3u);
    EXPECT_EQ(ride->marks[0].recordFun, -1);
    EXPECT_EQ(ride->marks[1].recordFun, -9);
    EXPECT_EQ(ride->marks[2].recordFun, 4);

    // Back to the start line, and the run watched.
    for (auto* t : parts) t->SetPosition({-50, 0, 0});
    WriteGhost(3, text);
    Watch(3);
    size_t shown = 0;
    double lastShownAt = 0, endedAt = 0;
    // 200 frames are over 3 s, ample for a ride of 1.2 s, and bound the loop should the panel
    // never come.
    for (int f = 0; f < 200 && endedAt == 0; ++f) {
        const int before = replay->readValue;
        Step(1, kFrame);
        if (replay->readValue != before) {
            // One sample is ten vectors, five positions and five angles, and readValue counts
            // vectors.
            ASSERT_EQ(replay->readValue, before + 10) << "one sample a step, no catching up";
            const Pose& want = poses[shown++];
            const Pose got = Now();
            for (size_t p = 0; p < 5; ++p) {
                EXPECT_NEAR(got.position[p].x, want.position[p].x, 1e-4) << "sample " << shown - 1 << " part " << p;
                EXPECT_NEAR(got.position[p].y, want.position[p].y, 1e-4);
                EXPECT_LT(AngleGap(got.euler[p].z, want.euler[p].z), 1e-2f);
            }
            lastShownAt = engine::Time::timeAsDouble();
            EXPECT_FALSE(panel->activeSelf());
        }
        if (panel->activeSelf()) endedAt = engine::Time::timeAsDouble();
    }
    EXPECT_EQ(shown, poses.size());
    ASSERT_GT(endedAt, 0) << "the challenger panel came up";
    // The replay can only act on a frame, hence the tolerance of one frame.
    EXPECT_NEAR(endedAt - lastShownAt, 0.035, kFrame) << "one step after the last sample";
    EXPECT_EQ(score->text, "12345");
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game clock stops at the panel";
    EXPECT_EQ(replay->path, (assets / "Levels3.json").string());
}

TEST_F(RecordReplayTest, MarksFireAfterTheirGapsAndShowOrHideTheRider) {
    std::string samples;
    for (int k = 0; k < 120; ++k)  // 4.2 s of a standing bike
        for (int v = 0; v < 10; ++v) samples += std::string(samples.empty() ? "" : ",") + "{\"x\":0,\"y\":0,\"z\":0}";
    WriteGhost(5, "[[{\"time\":0,\"recordFun\":-1},{\"time\":1.5,\"recordFun\":-9},{\"time\":0.5,\"recordFun\":4},"
                  "{\"time\":0.5,\"recordFun\":-10},{\"time\":1,\"recordFun\":-9}],[" + samples + "]]");
    // No check expects 7, so the -1 at 0.1 s must come from the replay. The rider starts hidden so
    // that the first -9 has something to show.
    animator->SetInteger("TrickNo", 7);
    rider->SetActive(false);
    Watch(5);
    const double start = engine::Time::timeAsDouble() + kFrame;
    struct Check {
        double at;
        int trick;
        bool riderShown;
    };
    // The gaps add up to marks at 0, 1.5, 2, 2.5 and 3.5 s. -9 shows the rider, -10 hides it, and
    // 4 sets the trick, which both leave alone. The checks from 1.45 s on lie 0.05 s, three
    // frames, to either side of a mark.
    const Check checks[] = {{0.1, -1, false}, {1.45, -1, false}, {1.55, -1, true}, {1.95, -1, true},
                            {2.05, 4, true},  {2.45, 4, true},   {2.55, 4, false}, {3.45, 4, false}, {3.55, 4, true}};
    // Times must ascend, since the clock only runs forward from one check to the next.
    for (const Check& c : checks) {
        while (engine::Time::timeAsDouble() - start < c.at) Step(1, kFrame);
        SCOPED_TRACE(c.at);
        EXPECT_EQ(animator->GetInteger("TrickNo"), c.trick);
        EXPECT_EQ(rider->activeSelf(), c.riderShown);
    }
}

TEST_F(RecordReplayTest, EachWatchModePlaysItsGhostFile) {
    struct Case {
        int mode, challenger, file;
    };
    // The same challenger, 3, leads to file 3, 18 or 7 depending on the mode. Only number and path
    // are worked out, so no ghost file is needed.
    const Case cases[] = {{14, 3, 3}, {14, 0, 0}, {24, 3, 18}, {34, 3, 18}, {47, 3, 7}, {48, 3, 7}, {49, 3, 7}};
    for (const Case& c : cases) {
        MM::gameMode = c.mode;
        MM::chalengeComplete = c.challenger;
        EXPECT_EQ(ReadRecorder::GhostNumber(c.mode), c.file) << c.mode;
        EXPECT_EQ(ReadRecorder::GhostPath(c.file), (assets / ("Levels" + std::to_string(c.file) + ".json")).string());
    }
    EXPECT_EQ(ReadRecorder::GhostNumber(17), -1) << "the opponent's ride is no ghost";
}

TEST_F(RecordReplayTest, AGhostThatCannotBeReadEndsTheRunAtOnceAndTheSoundPreferenceIsLeftAlone) {
    prefs().SetInt("SoundStatus", 0);
    // In turn: empty, not JSON, cut off, a wrapper where the bare ride belongs, and a well-formed
    // ride without samples.
    for (const char* text : {"", "not json", "[[],[{\"x\":", "{\"jsondata\" :[[],[]]}", "[[],[]]"}) {
        SCOPED_TRACE(text);
        Load();
        WriteGhost(9, text);
        Watch(9);
        Step(3, kFrame);
        EXPECT_TRUE(panel->activeSelf()) << "a way on: ride now or back";
        EXPECT_FALSE(ReadRecorder::soundOff);
        // The panel stops the game clock, and the next text needs it running.
        engine::Time::SetTimeScale(1);
    }

    // A long run left half-way: the sound is off while it plays, and the preference never moved.
    std::string samples;
    for (int k = 0; k < 200; ++k)
        for (int v = 0; v < 10; ++v) samples += std::string(samples.empty() ? "" : ",") + "{\"x\":0,\"y\":0,\"z\":0}";
    WriteGhost(9, "[[],[" + samples + "]]");
    Load();
    Watch(9);
    // 200 samples last 7 s, so after half a second the run is still going.
    Step(30, kFrame);
    EXPECT_TRUE(ReadRecorder::soundOff);
    EXPECT_TRUE(ReadRecorder::SoundOff());
    EXPECT_EQ(prefs().GetInt("SoundStatus", -1), 0);
    Load();
    // The flag is static and outlives the replay component, so leaving the scene mid-run has to
    // clear it.
    EXPECT_FALSE(ReadRecorder::soundOff);
    EXPECT_FALSE(ReadRecorder::SoundOff());
    EXPECT_EQ(prefs().GetInt("SoundStatus", -1), 0);
}

}  // namespace
