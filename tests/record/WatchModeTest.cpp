// The watched runs on the real ride scenes: each challenger's ghost file is a skilled rider's
// run and, launched as the menu launches a challenger, plays on its bike to the challenger
// panel; the opponent's run of a tournament ends in the player's own ride, the result panel or
// the way back to the tournament page.
#include <gtest/gtest.h>

#include <set>

#include "bike/BikeEngineSound.h"
#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "record/RideText.h"
#include "record/RideUploads.h"
#include "ride/StoryMapData.h"
#include "ride/TimerScript.h"
#include "menu/ChildLookup.h"
#include "menu/ClassState.h"
#include "store/AtomicFile.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace {

using MM = MainmenuManager;

// The numbers must stay in ascending order, because the story map's races are compared with them
// element by element. A gap such as 3 belongs to a challenger marked as a crash test, there the
// one numbered 4.
const int kGhosts[] = {0, 2, 5, 7, 11, 14, 15, 16, 17, 18};

// A file that is absent or can't be parsed fails the test but still yields an empty ride. Callers
// must therefore check that there are samples before they use the first or the last one.
RideText::Ride Ghost(int n) {
    auto text = engine::store::AtomicFile::Read(ReadRecorder::GhostPath(n));
    auto ride = text ? RideText::Parse(*text) : std::nullopt;
    EXPECT_TRUE(ride) << "no ghost file " << n;
    return ride ? *ride : RideText::Ride{};
}

// Turns an angle of 0 to 360 degrees into a signed one, so that a wheelie is positive and a
// stoppie negative: 330 becomes -30, while 30 stays 30. Without this a slight dip would count as a
// huge wheelie. Only the first of the sample's five parts is read.
float Pitch(const RideText::Sample& s) { return s.euler[0].z > 180 ? s.euler[0].z - 360 : s.euler[0].z; }

// The story map offers challenger c once c - 1 are beaten, and his run is ghost c - 1; the
// crash-test challengers have no run to watch.
TEST(GhostFilesTest, EveryRaceOfTheStoryMapHasItsGhost) {
    std::vector<int> raced;
    for (const StoryChallenger& c : StoryMapData::Get().challengers)
        if (!c.crashTest) raced.push_back(c.number - 1);
    EXPECT_EQ(raced, std::vector<int>(std::begin(kGhosts), std::end(kGhosts)));
}

TEST(GhostFilesTest, EachChallengerRidesLikeASkilledRider) {
    for (int n : kGhosts) {
        SCOPED_TRACE("Levels" + std::to_string(n) + ".json");
        const auto ride = Ghost(n);
        EXPECT_FALSE(ride.problems.any()) << ride.problems.Describe();
        // A sample stands for 0.035 s, so the limits of 30 and 60 s allow rides of 858 to 1714
        // samples.
        const double seconds = static_cast<double>(ride.samples.size()) * 0.035;
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 60);
        float up = 0, down = 0;
        for (const auto& s : ride.samples) {
            up = std::max(up, Pitch(s));
            down = std::min(down, Pitch(s));
        }
        EXPECT_GT(up, 55) << "a wheelie";
        EXPECT_LT(up, 100) << "never over the top";
        EXPECT_LT(down, -35) << "a stoppie";
        std::set<int> tricks;
        for (const auto& m : ride.marks) {
            EXPECT_NE(m.recordFun, -10) << "no crash";
            // Marks above zero are tricks, and 6 is left out of the count. The set keeps different
            // tricks only, so the same one done three times counts once.
            if (m.recordFun > 0 && m.recordFun != 6) tricks.insert(m.recordFun);
        }
        EXPECT_GE(tricks.size(), 3u) << "tricks";
        ASSERT_FALSE(ride.samples.empty());
        EXPECT_NEAR(ride.samples.front().position[0].x, BodyTrigger::kStartLine, 2) << "from the start line";
        EXPECT_GT(ride.samples.back().position[0].x, BodyTrigger::kStartLine + 400) << "a run along the map";
    }
}

class WatchModeTest : public RideTest {
protected:
    // Looks the component up anew on each call, since the object belongs to the loaded scene. A
    // pointer from before a LoadScene must not be used after it.
    ReadRecorder* Replay() {
        engine::GameObject* body = engine::GameObject::Find("Body");
        return body ? body->GetComponent<ReadRecorder>() : nullptr;
    }
    // Gives null for an object that exists but is hidden, itself or through a parent. The result
    // serves both as a test of visibility and as the starting point for finding its children.
    engine::GameObject* Shown(const char* name) {
        engine::GameObject* go = FindSceneObject(name);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
};

class GhostWatchTest : public WatchModeTest, public ::testing::WithParamInterface<int> {};

// As the story's challenger launch leaves it: mode 14, the challenger's score to beat, scene3.
TEST_P(GhostWatchTest, TheChallengersRunPlaysToTheChallengerPanel) {
    const int n = GetParam();
    const auto ghost = Ghost(n);
    ASSERT_FALSE(ghost.samples.empty());
    MM::gameMode = 14;
    MM::chalengeComplete = n;
    // The score differs for each ghost, 40005 for ghost 5, so the text on the panel proves that it
    // belongs to this challenger.
    MM::challengerScore = 40000 + n;
    engine::SceneManager::LoadScene("scene3");
    Step(2, kFrame);
    ReadRecorder* replay = Replay();
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(replay->enabled()) << "the intro first";
    // The replay is still disabled during the intro of about five seconds; the extra tenth steps
    // past its end.
    Seconds(5.1);
    ASSERT_TRUE(replay->enabled());
    EXPECT_EQ(replay->path, ReadRecorder::GhostPath(n));
    EXPECT_TRUE(ReadRecorder::soundOff);

    std::set<int> tricksShown;
    engine::anim::Animator* rider = replay->playerAnimator;
    ASSERT_NE(rider, nullptr);
    // The time the samples need plus two seconds of slack: 1000 samples give 35 + 2 = 37 s. The
    // loop ends as soon as the panel shows, so the budget matters only when a run never finishes.
    const double budget = static_cast<double>(ghost.samples.size()) * 0.035 + 2;
    float fastest = 0;
    for (double t = 0; t < budget && !Shown("ChallengerUI"); t += kFrame) {
        Step(1, kFrame);
        // The animator shows just the present trick, so it is read after every frame and the
        // numbers are gathered in a set.
        if (rider->GetInteger("TrickNo") > 0) tricksShown.insert(rider->GetInteger("TrickNo"));
        fastest = std::max(fastest, BikeEngineSound::rivalSpeed());
    }
    ASSERT_TRUE(Shown("ChallengerUI")) << "the run ends with the challenger panel";
    // The read position moves on by ten for each sample, so 1000 samples end at 10000. A lower
    // value would mean that the panel came before the run was played out.
    EXPECT_EQ(replay->readValue, static_cast<int>(10 * ghost.samples.size()));
    EXPECT_GE(tricksShown.size(), 3u) << "the rider did the challenger's tricks";
    EXPECT_NEAR(replay->transform()->position().x, ghost.samples.back().position[0].x, 1e-3);
    EXPECT_TRUE(replay->playerObj->activeSelf());
    auto* score = getChildObject(Shown("ChallengerUI"), "ChallengerScoreText")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(score->text, std::to_string(40000 + n));
    // The game stands still behind the panel. The ride started from here must set the scale back
    // to 1, which is checked after the click.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(ReadRecorder::soundOff);
    EXPECT_GT(fastest, 12) << "the rival's engine heard the rival's speed";
    EXPECT_LT(fastest, 60);
    EXPECT_LT(BikeEngineSound::rivalSpeed(), 0) << "and nothing once the run is over";

    // RIDE NOW: the same map again, ridden against the challenger.
    ASSERT_TRUE(engine::ui::Click("RideNow"));
    Step(2, kFrame);
    EXPECT_EQ(MM::gameMode, 11);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "scene3");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Makes one separate test of each ghost, named after its file, such as Levels7, so a failure
// points at the file to look into.
INSTANTIATE_TEST_SUITE_P(Ghosts, GhostWatchTest, ::testing::ValuesIn(kGhosts),
                         [](const auto& info) { return "Levels" + std::to_string(info.param); });

TEST_F(WatchModeTest, EachWatchModePlaysItsGhostAndTheWayBackReopensItsPanel) {
    struct Case {
        int mode, challenger, ghost;
        bool* flag;  // the menu panel the way back reopens
    };
    // Challenger 3 is a crash-test challenger: there is no run of his, so the panel comes at once.
    const Case cases[] = {{14, 3, 3, &MM::willBackToStory},
                          {14, 5, 5, &MM::willBackToStory},
                          {24, 3, 18, &MM::willBackToChallengeSeries},
                          {34, 3, 18, &MM::willBackToChallengeSeries},
                          {48, 3, 7, &MM::willBackToChopperSeries}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clears the static state between cases. Two cases in a row expect willBackToStory, and a
        // flag left up by the first would let the second pass without doing anything.
        ResetAllClassState();
        MM::gameMode = c.mode;
        MM::chalengeComplete = c.challenger;
        engine::SceneManager::LoadScene("scene3");
        Step(1, kFrame);
        // Long enough for the intro to end and the replay to start, yet far shorter than a ghost's
        // run, so the panel can't be up already unless there is no run to play.
        Seconds(6);
        ReadRecorder* replay = Replay();
        ASSERT_TRUE(replay && replay->enabled());
        EXPECT_EQ(replay->path, ReadRecorder::GhostPath(c.ghost));
        if (c.ghost == 3) {
            ASSERT_TRUE(Shown("ChallengerUI"));
            ASSERT_TRUE(engine::ui::Click("WatchBack"));
        } else {
            EXPECT_GT(replay->readValue, 0) << "playing";
            EXPECT_FALSE(Shown("ChallengerUI"));
            // In the middle of a run there is no panel to click, so the way back is called
            // directly.
            ReadRecorder::BackFromWatch();
        }
        Step(2, kFrame);
        EXPECT_TRUE(*c.flag);
        // The return goes through the Loading scene, and scnName holds the scene that is to follow
        // it.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
        EXPECT_EQ(MM::scnName, "Mainmenu");
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

// Takes the n-th entry of the list, counted from zero. The entry is itself a string, the form in
// which lastMultiBikeString receives it.
std::string ChallengerRecord(int n) {
    std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
    return nlohmann::json::parse(in)["challengersList"][static_cast<size_t>(n)].get<std::string>();
}

// The first samples of a ghost, as an opponent's short ride.
nlohmann::json ShortRide(size_t samples) {
    // The ride is written as flat lists with five entries for each sample, so 90 samples become
    // 450 positions and 450 rotations. The order of the parts within a sample must be kept, or
    // they would swap places in the replay.
    const auto ghost = Ghost(0);
    std::vector<engine::Vector3> pos, rot;
    for (size_t k = 0; k < samples && k < ghost.samples.size(); ++k)
        for (size_t p = 0; p < 5; ++p) {
            pos.push_back(ghost.samples[k].position[p]);
            rot.push_back(ghost.samples[k].euler[p]);
        }
    return nlohmann::json::parse(RideText::Write({{0, -1}, {0.5f, 1}}, pos, rot));
}

TEST_F(WatchModeTest, TheOpponentsRunEndsInTheMatchsNextStep) {
    struct Case {
        const char* name;
        int mode, whosTurn;
        bool emptyDownload;
    };
    // With whosTurn 1 the opponent's run leads to the player's ride, and with 2 to the result. An
    // empty download must still reach the same next step, and mode 18 goes back to the menu
    // although whosTurn is 1.
    const Case cases[] = {{"the player rides second", 17, 1, false},
                          {"the player rode first", 17, 2, false},
                          {"a failed download", 17, 1, true},
                          {"the second watch variant", 18, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllClassState();
        MM::gameMode = c.mode;
        MM::whosTurn = c.whosTurn;
        MM::opponentDetails = {{"score", "777"}, {"dispname", "rival"}};
        MM::nickName = "rider42";
        MM::loadRecord = c.emptyDownload ? nlohmann::json("") : ShortRide(90);
        MM::lastMultiBikeString = ChallengerRecord(7);  // the opponent's bike
        // When the player rode first, a finished ride is waiting already. Only then is there
        // something to upload when the opponent's run begins.
        if (c.whosTurn == 2) MM::onlineRecordData = "{\"jsondata\" :[[],[]],\"mode\" :0}";
        MM::bikePurchaseList.push_back(ShopRecord(0));
        MM::shopBikeSelected = 1;
        engine::SceneManager::LoadScene("scene5");
        Step(2, kFrame);
        ReadRecorder* replay = Replay();
        ASSERT_TRUE(replay && replay->enabled()) << "at once in the tournament";
        if (c.whosTurn == 2) {
            EXPECT_EQ(RideUploads::PendingFiles().size(), 1u) << "the player's ride goes up as the opponent's starts";
        }
        // 90 samples last 3.15 s, and a tenth is added to reach the finish. The failed download
        // has nothing to play, so its panel must be there after 0.2 s.
        Seconds(c.emptyDownload ? 0.2 : 90 * 0.035 + 0.1);
        ASSERT_TRUE(Shown("oppfinish"));
        EXPECT_EQ(getChildObject(Shown("oppfinish"), "oppScore")->GetComponent<engine::ui::Text>()->text, "777");
        EXPECT_TRUE(Shown("CountDown"));
        // Steps past the countdown of three seconds, after which the match moves on by itself.
        Seconds(3.1);
        // Asked before whosTurn, because this case also has whosTurn 1 but doesn't lead to a ride.
        if (c.mode == 18) {
            Step(5, kFrame);
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Mainmenu") << "back to the tournament page";
        } else if (c.whosTurn == 1) {
            Step(2, kFrame);
            EXPECT_EQ(MM::gameMode, 15);
            EXPECT_EQ(TimerScript::timeLeftMax, 30);
            // Read after only a few frames of the new ride, and before Settle, which would use up
            // more of the time.
            EXPECT_GT(TimerScript::timeLeft, 29) << "a fresh 30 s countdown";
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "scene5");
            Settle();
            EXPECT_TRUE(Motorcycle_Controller::recordtStarted) << "the player's ride is recorded";
        } else {
            ASSERT_TRUE(Shown("OnlinePlayFinishUI"));
            EXPECT_EQ(getChildObject(Shown("OnlinePlayFinishUI"), "PlayerNickName")->GetComponent<engine::ui::Text>()->text, "rider42");
            EXPECT_FALSE(Shown("oppfinish"));
        }
    }
}

}  // namespace
