/*
 * Checks movies in two modes: headless, where one ends at the next frame, and windowed, where a
 * title card stays until its length has passed or a permitted touch ends it. Play returns a
 * playback that a test can poll or a coroutine can await, and the finished signal gives the name
 * of a movie that ended. Step advances the hub's player, while a player built by hand needs Tick.
 */
#include "platform/services/ServicesFixture.h"
#include "services/LocalMoviePlayer.h"

using namespace engine;
using namespace engine::services;

namespace {

using MoviePlayerTest = ServicesTest;

class Boot : public Component {
public:
    std::vector<std::string> trail;
    Routine PlayLogo() {
        trail.push_back("logo");
        co_await Services::Get().movies().Play("LOGO.mp4");
        trail.push_back("loading");
    }
};

TEST_F(MoviePlayerTest, HeadlessMoviesEndAtTheNextFrameAndWakeTheRoutine) {
    auto* boot = GameObject::Create("boot")->AddComponent<Boot>();
    std::vector<std::string> finished;
    Connection c = hub().movies().finished.Connect([&](const std::string& n) { finished.push_back(n); });
    boot->StartCoroutine(boot->PlayLogo());
    // StartCoroutine runs the routine up to its await at once, so the movie shows before a frame
    // has passed.
    ASSERT_TRUE(hub().movies().showing());
    EXPECT_EQ(hub().movies().showing()->name, "LOGO.mp4");
    Step();
    EXPECT_FALSE(hub().movies().showing());
    EXPECT_EQ(finished, std::vector<std::string>{"LOGO.mp4"});
    EXPECT_EQ(boot->trail, (std::vector<std::string>{"logo", "loading"}));
}

TEST_F(MoviePlayerTest, InTheWindowTheTitleCardStaysForTheNominalLength) {
    Application::isHeadless = false;
    LocalMoviePlayer player;
    EXPECT_DOUBLE_EQ(player.NominalLength("LOGO.mp4"), 3.0);
    EXPECT_DOUBLE_EQ(player.NominalLength("unknown.mp4"), LocalMoviePlayer::kDefaultLength);

    MoviePlayback logo = player.Play("LOGO.mp4");
    int ticks = 0;
    // 3.0 seconds at 0.25 a tick make 12 ticks; the cap of 100 stops a movie that never ends from
    // hanging the test.
    while (!logo.done() && ticks < 100) {
        player.Touch();  // touches do not end the logo
        player.Tick(0.25);
        ++ticks;
    }
    EXPECT_EQ(ticks, 12);

    MoviePlayback news = player.Play("whats_new.mp4", {.touchEnds = true});
    player.Tick(0.25);
    EXPECT_FALSE(news.done());
    EXPECT_DOUBLE_EQ(player.showing()->elapsed, 0.25);
    EXPECT_DOUBLE_EQ(player.showing()->length, 20.0);
    player.Touch();
    EXPECT_TRUE(news.done());
    EXPECT_FALSE(player.showing());
}

TEST_F(MoviePlayerTest, ANewMovieEndsTheOneOnScreen) {
    std::vector<std::string> finished;
    Connection c = hub().movies().finished.Connect([&](const std::string& n) { finished.push_back(n); });
    MoviePlayback first = hub().movies().Play("intro_clip.mp4");
    MoviePlayback second = hub().movies().Play("tobran_entry.mp4");
    // Ended inside the second Play call, before any frame.
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(second.done());
    Step();
    EXPECT_EQ(finished, (std::vector<std::string>{"intro_clip.mp4", "tobran_entry.mp4"}));
}

}  // namespace
