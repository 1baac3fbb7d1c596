// The cut scenes: the shot handlers (next shot, extras, movies, ways out), the camera that holds
// the opening view, and each of the three scenes played from its file to where it leads.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"
#include "anim/Timeline.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "render/Camera.h"
#include "ride/CutSceneManager.h"
#include "ride/ShotsAnimationEvents.h"
#include "ride/TimelineWait.h"
#include "ride/scenes/CutScene.h"
#include "services/fakes/FakeServices.h"

namespace {

using engine::GameObject;

// The fixture swaps in a fake movie player, records the name of each scene that loads, and gives
// the tests a build list whose other scenes are empty. Scenes() must run before MakeChain(),
// because the chain's objects belong in the scene that is active by then. A test then calls a
// handler and steps frames, and reads the result from active flags, the fake player, the
// preferences and the static fields of MainmenuManager.
class CutSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto fake = std::make_unique<engine::services::fakes::FakeMoviePlayer>();
        // The raw pointer is taken before the move: the hub owns the player from the next line on,
        // and the local unique_ptr is empty after it.
        movies = fake.get();
        hub().Set(std::move(fake));
        // Loads made by the fixture itself land in this list too, so a test has to clear it or cut
        // it with After() before comparing.
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    // A build list whose scenes are empty but for the one under test.
    void Scenes(const std::string& name, engine::SceneBuilder builder) {
        auto empty = [](engine::Scene&) {};
        // Loading is an empty scene here, so nothing in it reads scnName and moves on. A way out
        // that passes through it therefore stops there, and the tests can look at both the active
        // scene and the target it was given.
        engine::SceneManager::SetBuildList({{0, "Loading", empty}, {1, "Mainmenu", empty}, {2, "Garage", empty},
                                            {3, name, std::move(builder)}});
        engine::SceneManager::LoadScene(name);
        // The load takes effect at the end of a frame; without this step the objects a test makes
        // next would go into the scene being left.
        Step();
    }
    // Three shots in a row with their handlers, and an extra object for each side.
    struct Chain {
        GameObject *first, *second, *extra, *earlier;
        ShotsAnimationEvents* events;
    };
    // The handlers sit on the child "Rig" and not on Shot1 itself, so a test can tell hiding the
    // whole shot from hiding just the handler's own object. The second shot and the extra start
    // hidden and the earlier object starts shown, so each swap is a visible change. The two extras
    // are handed back without being assigned to the handlers, which leaves that choice to the
    // test.
    Chain MakeChain() {
        Chain c{};
        c.first = GameObject::Create("Shot1");
        GameObject::Create("Rig", c.first->transform());
        c.second = GameObject::Create("Shot2");
        c.second->SetActive(false);
        c.extra = GameObject::Create("Extra");
        c.extra->SetActive(false);
        c.earlier = GameObject::Create("Earlier");
        c.events = c.first->transform()->Find("Rig")->gameObject()->AddComponent<ShotsAnimationEvents>();
        c.events->nextShot = c.second;
        return c;
    }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    engine::services::fakes::FakeMoviePlayer* movies = nullptr;
    std::vector<std::string> loaded;
};

// AnimationEnd hides the shot's root and shows the next shot. AnimationEnd2 hides just the
// handler's own object, and whether the next shot follows depends on the scene: it does in
// verrin_conv and does not in tobran. The extras swap in all the cases that assign them, even in
// the tobran one where the next shot stays hidden.
TEST_F(CutSceneTest, AShotsEndSwapsToTheNextAndItsExtras) {
    struct Case {
        const char* scene;
        bool endTwo;  // AnimationEnd2 rather than AnimationEnd
        bool withExtras;
        bool rootHidden, ownHidden, nextShown;
    };
    const Case cases[] = {
        {"tobran", false, true, true, false, true},       {"tobran", false, false, true, false, true},
        {"verrin_conv", true, true, false, true, true},   {"tobran", true, true, false, true, false},
        {"verrin_conv", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << (c.endTwo ? " AnimationEnd2" : " AnimationEnd")
                                        << (c.withExtras ? " with extras" : ""));
        // Loading again for each case gives it fresh objects; the case before has left its shots
        // and extras swapped.
        Scenes(c.scene, [](engine::Scene&) {});
        Chain chain = MakeChain();
        // Without this block both fields stay unassigned, so the handlers must also run with no
        // extras, and the earlier object then stays shown.
        if (c.withExtras) {
            chain.events->extra = chain.extra;
            chain.events->prvextra = chain.earlier;
        }
        Step();
        if (c.endTwo) chain.events->AnimationEnd2();
        else chain.events->AnimationEnd();
        EXPECT_EQ(!chain.first->activeSelf(), c.rootHidden);
        // activeSelf reads the object's own flag and ignores its parents. That is why the
        // AnimationEnd rows expect the rig not to be hidden although its root is.
        EXPECT_EQ(!chain.events->gameObject()->activeSelf(), c.ownHidden);
        EXPECT_EQ(chain.second->activeSelf(), c.nextShown);
        EXPECT_EQ(chain.extra->activeSelf(), c.withExtras) << "the extra shows in every scene";
        EXPECT_EQ(chain.earlier->activeSelf(), !c.withExtras);
    }
}

TEST_F(CutSceneTest, TheRivalsMovieHoldsTheGameThenTheNextShotFollows) {
    Scenes("tobran", [](engine::Scene&) {});
    Chain chain = MakeChain();
    Step();
    chain.events->AnimationEndWithVideo();
    Step(3);
    EXPECT_FALSE(chain.first->activeSelf());
    EXPECT_EQ(movies->played, std::vector<std::string>{"tobran_entry.mp4"});
    EXPECT_FALSE(chain.second->activeSelf()) << "the next shot waits for the movie";
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game holds while it plays";
    // Frames still run at time scale 0 while game time stands still, so the handler has to notice
    // the end of the movie without counting game time. Two frames are enough for it to show the
    // next shot and restore the scale.
    movies->Finish();
    Step(2);
    EXPECT_TRUE(chain.second->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CutSceneTest, TheIntroEndsWithItsMovieTheVoiceOverAndFiveSecondsLaterTheMenu) {
    Scenes("Story", [](engine::Scene&) {});
    Chain chain = MakeChain();
    auto* voice = GameObject::Create("Voice");
    voice->SetActive(false);
    chain.events->voice = voice;
    Step();
    chain.events->AnimationEndWithIntro();
    Step();
    EXPECT_FALSE(chain.events->gameObject()->activeSelf());
    EXPECT_TRUE(chain.first->activeSelf()) << "only the shot's own object hides";
    EXPECT_EQ(movies->played, std::vector<std::string>{"intro_clip.mp4"});
    // Two seconds of frames with the movie still showing prove that the voice-over waits for the
    // movie's end and not for a delay.
    Step(120);
    EXPECT_FALSE(voice->activeSelf()) << "the movie is still on";
    movies->Finish();
    Step();
    EXPECT_TRUE(voice->activeSelf());
    // At 60 frames a second this is 290 frames, about 4.8 s after the voice-over appeared. The 20
    // frames further down make it 310, just past the 300 that five seconds take.
    Step(60 * 4 + 50);
    EXPECT_EQ(MainmenuManager::storyStart, 0) << "not yet: five seconds after the voice-over began";
    Step(20);
    EXPECT_EQ(MainmenuManager::storyStart, 2);
    EXPECT_EQ(prefs().GetInt("storyStart"), 2);
    // The flag is written first and the scene changes at the end of a frame, so the active scene
    // is checked one step later.
    Step();
    EXPECT_EQ(MainmenuManager::scnName.value_or(""), "Mainmenu");
    EXPECT_EQ(Scene(), "Loading");
}

// CutSceneOver belongs to the manager, loads the menu directly and stores 2 as storyStart, both in
// the static field and in the preferences. The other two belong to the shot events and go through
// Loading with their target in scnName, and ToGarage also sets the toGarage preference.
TEST_F(CutSceneTest, TheWaysOutRecordWhatWasSeenAndGoThroughLoadingOrStraightToTheMenu) {
    struct Case {
        const char* how;
        const char* scene;       // where the first load goes
        const char* next;        // scnName for the loading scene
        int storyStart, toGarage;
    };
    const Case cases[] = {{"CutSceneOver", "Mainmenu", "", 2, 0},
                          {"toMainMenu", "Loading", "Mainmenu", 0, 0},
                          {"ToGarage", "Loading", "Garage", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Static fields and preferences outlive a scene load. Without both resets the 2 stored by
        // CutSceneOver would still be there when the toMainMenu case expects 0.
        ResetAllClassState();
        prefs().DeleteAll();
        Scenes("verrin_conv", [](engine::Scene&) {});
        auto* go = GameObject::Create("Exit");
        auto* events = go->AddComponent<ShotsAnimationEvents>();
        auto* manager = go->AddComponent<CutSceneManager>();
        Step();
        // This drops the load of verrin_conv itself, so the first entry left is where the way out
        // leads.
        loaded.clear();
        EXPECT_TRUE(std::string(c.how) == "CutSceneOver" ? manager->CallMethod(c.how) : events->CallMethod(c.how));
        Step();
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.front(), c.scene);
        // value_or makes an unset name and an empty one look the same, which is what the
        // CutSceneOver row expects.
        EXPECT_EQ(MainmenuManager::scnName.value_or(""), c.next);
        EXPECT_EQ(MainmenuManager::storyStart, c.storyStart);
        EXPECT_EQ(prefs().GetInt("storyStart"), c.storyStart);
        EXPECT_EQ(prefs().GetInt("toGarage"), c.toGarage);
    }
}

// The length of 120 is counted in frames at 60 a second. After 110 frames of running time the
// camera is still on, and 12 more bring the total to 122, past the end. The 300 frames at time
// scale 0 before that must not count, or the view would be over before the first check.
TEST_F(CutSceneTest, TheHeldViewLastsItsTimelineInGameTimeAndEachSceneGetsItsOwn) {
    Scenes("Story", [](engine::Scene&) {
        auto* cam = GameObject::Create("IntroCam");
        cam->AddComponent<engine::render::Camera>();
        cam->AddComponent<TimelineWait>()->animationLength = 120;
    });
    auto* wait = eng().FindObjectOfType<TimelineWait>();
    ASSERT_NE(wait, nullptr);
    auto* cam = wait->GetComponent<engine::render::Camera>();
    engine::Time::SetTimeScale(0);
    Step(300);
    EXPECT_TRUE(cam->enabled()) << "paused, it never runs out";
    engine::Time::SetTimeScale(1);
    Step(110);
    EXPECT_TRUE(cam->enabled());
    EXPECT_FALSE(wait->canMove);
    Step(12);
    EXPECT_FALSE(cam->enabled()) << "two seconds of game time";
    EXPECT_TRUE(wait->canMove);

    // It outlives its scene; the scene opened again brings one that holds its own view, and the
    // earlier one makes way for it.
    engine::Handle<GameObject> first(wait->gameObject());
    engine::SceneManager::LoadScene("Loading");
    Step(2);
    // The handle tests false once its object is destroyed, which a plain pointer could not tell,
    // so it can be asked safely after the scene changes.
    EXPECT_TRUE(first);
    engine::SceneManager::LoadScene("Story");
    Step(2);
    EXPECT_FALSE(first);
    // The assertion guards the lookup below: with two of them alive, the one found could be the
    // old one, whose camera is already off.
    ASSERT_EQ(eng().FindObjectsOfType<TimelineWait>().size(), 1u);
    auto* again = eng().FindObjectOfType<TimelineWait>();
    EXPECT_TRUE(again->GetComponent<engine::render::Camera>()->enabled()) << "the second viewing holds too";
    Step(125);
    EXPECT_FALSE(again->GetComponent<engine::render::Camera>()->enabled());

    // A menu scene sends it away.
    engine::Handle<GameObject> second(again->gameObject());
    engine::SceneManager::LoadScene("Mainmenu");
    Step(2);
    EXPECT_FALSE(second);
}

class CutScenePlayTest : public CutSceneTest {
protected:
    // Plays a cut scene from the game's build list, each movie ended as it starts.
    void Play(const std::string& name) {
        // This puts the game's own scenes in place of the fixture's short list, so the scene is
        // built from its file and Loading is the real one.
        RegisterGameScenes();
        engine::SceneManager::LoadScene(name);
        Step();
        // The loop ends as soon as another scene becomes active, which is why the recorded loads
        // stop at Loading. The limit of 2400 frames, 40 seconds, lets a scene that hangs fail its
        // test's checks and not block the run.
        for (int i = 0; i < 60 * 40 && Scene() == name; ++i) {
            if (movies->showing()) movies->Finish();
            Step();
        }
    }
    // Returns the loads from the first one of that name on, with the name itself included. A scene
    // that was not loaded gives an empty list, so the comparison fails.
    std::vector<std::string> After(const std::string& name) {
        auto at = std::find(loaded.begin(), loaded.end(), name);
        return at == loaded.end() ? std::vector<std::string>{} : std::vector<std::string>(at, loaded.end());
    }
};

TEST_F(CutScenePlayTest, EachCutSceneFileReadsAndEveryCaptionHasItsThreeLanguages) {
    LocalisationSystem::Init();
    for (const char* name : {"Story", "verrin_conv", "tobran"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_TRUE(CutScene::Check(name, &error)) << error;
        auto text = engine::store::AtomicFile::Read(engine::device::Folders::AssetsFolder() / "cutscenes" /
                                                    (std::string(name) + ".json"));
        ASSERT_TRUE(text);
        auto j = nlohmann::json::parse(*text);
        std::vector<nlohmann::json> lines;
        // A shot may have no "lines" and a scene no "voice"; both count as having no captions, so
        // the two sources can be gathered into one list.
        for (const auto& shot : j["shots"])
            for (const auto& l : shot.value("lines", nlohmann::json::array())) lines.push_back(l);
        if (j.contains("voice"))
            for (const auto& l : j["voice"]["lines"]) lines.push_back(l);
        for (const auto& l : lines)
            for (size_t k : {2u, 3u}) {
                // Entries 2 and 3 of a line are text keys, and each one that is not empty must be
                // found in the English, French and Portuguese tables alike.
                const std::string key = l[k].get<std::string>();
                if (key.empty()) continue;  // a line nobody speaks
                for (const auto* table : {&LocalisationSystem::localisedEN, &LocalisationSystem::localisedFR,
                                          &LocalisationSystem::localisedPO})
                    EXPECT_TRUE(table->count(key)) << key;
            }
    }
}

TEST_F(CutScenePlayTest, TheIntroPlaysItsShotsMovieAndVoiceOverAndReturnsToTheMenu) {
    Play("Story");
    EXPECT_EQ(movies->played, std::vector<std::string>{"intro_clip.mp4"});
    EXPECT_EQ(MainmenuManager::storyStart, 2);
    EXPECT_EQ(MainmenuManager::scnName.value_or(""), "Mainmenu");
    EXPECT_EQ(After("Story"), (std::vector<std::string>{"Story", "Loading"}));
}

TEST_F(CutScenePlayTest, TheConversationEndsInTheGarageWithItsFlag) {
    Play("verrin_conv");
    EXPECT_TRUE(movies->played.empty());
    EXPECT_EQ(prefs().GetInt("toGarage"), 1);
    EXPECT_EQ(MainmenuManager::scnName.value_or(""), "Garage");
    EXPECT_EQ(After("verrin_conv"), (std::vector<std::string>{"verrin_conv", "Loading"}));
}

TEST_F(CutScenePlayTest, TheRivalsEntranceShowsItsMovieAndGoesBackToTheMenu) {
    Play("tobran");
    EXPECT_EQ(movies->played, std::vector<std::string>{"tobran_entry.mp4"});
    EXPECT_EQ(MainmenuManager::scnName.value_or(""), "Mainmenu");
    EXPECT_EQ(MainmenuManager::storyStart, 0) << "the rival's scene records nothing about the intro";
    EXPECT_EQ(After("tobran"), (std::vector<std::string>{"tobran", "Loading"}));
}

// The plain fixture is used because the made-up name has to be put into the build list by hand,
// which Play() would replace with the game's own.
TEST_F(CutSceneTest, ACutSceneWithoutItsFileStillLeadsOn) {
    // The shots of a scene that has no file: its way out runs at once.
    Scenes("verrin_conv_missing", CutScene::Builder("verrin_conv_missing"));
    Step(2);
    EXPECT_EQ(MainmenuManager::scnName.value_or(""), "Mainmenu");
    EXPECT_EQ(Scene(), "Loading");
}

}  // namespace
