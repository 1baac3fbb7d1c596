// The story map in the menu scene: what stands open, framed and popped up for a player's
// progress, the info area per selected stop, and the ways into the next run or challenger.
#include <algorithm>

#include "menu/MenuSceneFixture.h"
#include "ride/StoryMapData.h"
#include "ride/StoryModeScript.h"
#include "ride/StroryProgressScript.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"

namespace {

// Loads the menu scene for a given player progress, opens the story map through the continue
// button and compares what the map shows with tables of expected values. Progress lives in static
// fields, so a test sets it by calling OpenMap, which also fills the pointer that the checks read.
// Stops are looked up by tag and number, tapped through Select, and the map's fields then tell
// what the tap did. The tests on the map data at the end need no scene: they check the parsed
// table and the parser that the screen's expectations rest on.
class StoryMapTest : public MenuSceneTest {
protected:
    // The menu with the story map opened once, for a player at this progress.
    void OpenMap(int runNo, int challengerNumber, int beaten) {
        // The run number is in place before the menu loads. The two challenger values are written
        // after the load and before ContinueButton, so the map opens with the case's numbers
        // whatever the load left in them.
        StoryModeScript::runNo = runNo;
        LoadMenu();
        MainmenuManager::chalengerNumber = challengerNumber;
        MainmenuManager::chalengeComplete = beaten;
        menu->ContinueButton();
        Settle();
        map = eng().FindObjectOfType<StroryProgressScript>();
        ASSERT_NE(map, nullptr) << "the story map did not open";
    }
    // Levels and challengers are both named by their bare number, so only the tag tells level 3
    // from challenger 3. Gives null when no object with the tag has that name.
    static engine::GameObject* Stop(const char* tag, int n) {
        for (auto* go : engine::GameObject::FindGameObjectsWithTag(tag))
            if (go->name() == std::to_string(n)) return go;
        return nullptr;
    }
    static engine::GameObject* Level(int n) { return Stop("levels_button_tag", n); }
    static engine::GameObject* Challenger(int n) { return Stop("challengers_button_tag", n); }
    // Reads the child's own active flag, not whether its parents are shown. A child that does not
    // exist counts as hidden.
    static bool ChildShown(engine::GameObject* go, const char* child) {
        auto* c = getChildObject(go, child);
        return c && c->activeSelf();
    }
    // A level is open when its "lock" child is off or absent. The level itself must exist, since
    // the lookup is not checked here.
    static bool Open(int level) { return !ChildShown(Level(level), "lock"); }
    // A tap on a stop: it becomes the selection and its click handlers run.
    void Select(engine::GameObject* stop) {
        ASSERT_NE(stop, nullptr);
        // Set before Click, so a handler that asks the event system for the current selection gets
        // this stop.
        engine::ui::EventSystem::SetSelectedGameObject(stop);
        stop->GetComponent<engine::ui::Button>()->Click();
    }
    // A level without a "frame" child counts as unframed, the same as one whose frame is off.
    bool Framed(int level) {
        auto* frame = getChildObject(Level(level), "frame");
        return frame && frame->activeSelf();
    }
    // Null until OpenMap runs. Each OpenMap call loads the menu again and looks the script up
    // anew, so a pointer kept from an earlier opening must not be used.
    StroryProgressScript* map = nullptr;
};

// Row {5, 1, 0, 6, 1, 1} traced: after run 5, level 6 is open and framed, 7 is locked and 5 can no
// longer be tapped. Challenger 1 stands after level 5, so he pops up, and he is the only one
// without a lock.
TEST_F(StoryMapTest, ProgressOpensLevelsFramesTheNextAndPopsUpTheChallengerBeforeIt) {
    struct Case {
        int runNo, challenger, beaten;
        int framed;      // 0: none (past the last level)
        int popUp;       // the challenger popped up, 0: none
        int lastOpenChallenger;
    };
    // The row for run 40 has challenger 13 open and unbeaten but expects no pop-up: he stands
    // after level 39, and the player is already past it. The last row has every level run and
    // every challenger beaten, so nothing is framed.
    const Case cases[] = {
        {0, 0, 0, 1, 0, 0},     {5, 1, 0, 6, 1, 1},      {8, 2, 1, 9, 2, 2},
        {40, 13, 12, 41, 0, 13}, {150, 19, 19, 0, 0, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.runNo << " challenger " << c.challenger << " beaten " << c.beaten);
        OpenMap(c.runNo, c.challenger, c.beaten);
        // The highest open level is the one after the last run, capped at the end of the map: run
        // 40 gives 41, run 150 stays at 150.
        const int last = std::min(c.runNo + 1, 150);
        EXPECT_TRUE(Open(last));
        // The left side must come first: at 150 it ends the test before level 151, which the map
        // does not have, is looked up.
        EXPECT_TRUE(last == 150 || !Open(last + 1));
        EXPECT_EQ(map->currentLevel, c.framed);
        if (c.framed) {
            EXPECT_TRUE(Framed(c.framed));
            EXPECT_EQ(Level(c.framed)->GetComponent<engine::ui::Image>()->color, (engine::Color{1, 0, 0, 1}));
            EXPECT_TRUE(Level(c.framed)->GetComponent<engine::ui::Selectable>()->interactable());
            // Level 1 has no level before it to check.
            if (c.framed > 1) {
                EXPECT_FALSE(Level(c.framed - 1)->GetComponent<engine::ui::Selectable>()->interactable()) << "done";
            }
            EXPECT_EQ(map->title->text, "LEVEL" + std::to_string(c.framed));
        }
        EXPECT_EQ(Shown(map->ChallengerPopUp), c.popUp != 0);
        if (c.popUp) {
            EXPECT_EQ(map->CurrentChallengeLevel, c.popUp);
            EXPECT_EQ(map->challengerImage->sprite->name(), "challenger_" + std::to_string(c.popUp));
        }
        for (int n = 1; n <= 19; ++n) {
            SCOPED_TRACE(n);
            // Both edges are covered for each row. With challenger 2 open and 1 beaten, 1 shows
            // the beaten mark and no lock, 2 shows neither, and 3 to 19 show the lock alone.
            EXPECT_EQ(ChildShown(Challenger(n), "locked"), n > c.lastOpenChallenger);
            EXPECT_EQ(ChildShown(Challenger(n), "defeted"), n <= c.beaten);
        }
    }
}

TEST_F(StoryMapTest, TheInfoAreaPerSelectedStop) {
    // Run 12 makes 13 the next level, and two beaten challengers make 3 the one to face, although
    // 4 is open already.
    OpenMap(12, 4, 2);
    struct LevelCase {
        int level;
        const char* text;
        bool stunt;
    };
    // The texts are compared character for character, trailing spaces and line breaks included.
    // Only 13, the next level, offers the stunt control; 9 and 2 are done, and 41 is still locked
    // and has no unlocks entry, hence the empty text.
    const LevelCase levels[] = {{13, "1 New Exhoust \n# New Spring paint \n1 New Full Face Helmet\n# New Remove All Faring \n", true},
                                {9, "$", false},
                                {2, "2 New Cages \n1 New Exhust \n1 New Full face helmet \n", false},
                                {41, "", false}};
    for (const LevelCase& c : levels) {
        SCOPED_TRACE(c.level);
        Select(Level(c.level));
        EXPECT_EQ(map->title->text, "LEVEL" + std::to_string(c.level));
        EXPECT_EQ(map->showUnlocksText->text, c.text);
        EXPECT_EQ(Shown(map->stuntButton), c.stunt);
        // Checked for each level, even where the control that carries the text is hidden.
        EXPECT_EQ(map->stuntText->text, "   STUNT   >");
        EXPECT_FALSE(Shown(map->challengerDetails->gameObject()));
    }

    // start tells whether the GO control is offered, prompt whether the map asks for an earlier
    // challenger first. A beaten or locked challenger gives neither.
    struct ChallengerCase {
        int n;
        bool start, prompt;
    };
    // 1 and 2 beaten, 3 the next, 4 open but after 3, 5 still locked.
    const ChallengerCase challengers[] = {{1, false, false}, {3, true, false}, {4, false, true}, {5, false, false}};
    for (const ChallengerCase& c : challengers) {
        SCOPED_TRACE(c.n);
        // Challenger 4 brings the prompt up, and the same map serves the next case, so it is taken
        // down by hand before each tap. Otherwise challenger 5 would find it still showing.
        map->GoPrevChallenge->SetActive(false);
        Select(Challenger(c.n));
        EXPECT_EQ(map->title->text, "NEW CHALLENGER");
        EXPECT_EQ(map->showUnlocksText->text, "New Trick \nNew Bike");
        // The expected text comes from the same formatter that the data test below pins to literal
        // strings.
        EXPECT_EQ(map->challengerDetails->text, StoryMapData::DetailsText(*StoryMapData::Get().Challenger(c.n)));
        EXPECT_EQ(map->challengeType->sprite->name(), "challenger_" + std::to_string(c.n));
        EXPECT_EQ(Shown(map->stuntButton), c.start);
        EXPECT_EQ(Shown(map->GoPrevChallenge), c.prompt);
        EXPECT_EQ(map->stuntText->text, "   GO   >");
        EXPECT_FALSE(Shown(map->current_level_indicator));
    }
}

TEST_F(StoryMapTest, GoStartsACrashTestOrWatchesARiderAsTheMapSays) {
    struct Case {
        int runNo, challenger, beaten;
        int mode;
    };
    // Challenger 1 is a rider, 2 a crash test: each pops up right after his level.
    const Case cases[] = {{5, 1, 0, 14}, {8, 2, 1, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenger);
        OpenMap(c.runNo, c.challenger, c.beaten);
        ASSERT_TRUE(Shown(map->ChallengerPopUp));
        // A value that neither row expects, so a mode left over from the case before cannot pass
        // for a start.
        MainmenuManager::gameMode = 10;
        map->ChallengerGo();
        EXPECT_EQ(MainmenuManager::gameMode, c.mode);
        // An unset scene name becomes an empty string and fails the comparison instead of being
        // read as a value.
        EXPECT_EQ(MainmenuManager::scnName.value_or(""), "scene3");
    }
}

TEST_F(StoryMapTest, AChallengerNotYetDueSendsThePlayerBackToTheOneToBeatFirst) {
    OpenMap(8, 2, 0);  // challenger 2 pops up, but 1 is not beaten yet
    ASSERT_EQ(map->CurrentChallengeLevel, 2);
    // The marker value has to survive the call: a start would turn it into 13 or 14.
    MainmenuManager::gameMode = 10;
    map->ChallengerGo();
    EXPECT_EQ(MainmenuManager::gameMode, 10) << "nothing started";
    EXPECT_FALSE(Shown(map->ChallengerPopUp));
    ASSERT_TRUE(Shown(map->GoPrevChallenge));

    // The prompt's button does more than close it: the checks below expect challenger 1 selected,
    // scrolled to and shown in the info area, as if the player had tapped him.
    ASSERT_TRUE(Click("GoPrevChallengeButton"));
    EXPECT_FALSE(Shown(map->GoPrevChallenge));
    EXPECT_EQ(engine::ui::EventSystem::currentSelectedGameObject(), Challenger(1));
    EXPECT_NE(Object("GoPrevChallengeButton"), nullptr) << "the prompt's control keeps its name";
    // Stops are found by their names, so the jump must leave the names of other objects alone.
    EXPECT_EQ(Level(1)->name(), "1");
    // The position is taken from the parent that holds the stop, not from the stop itself. With a
    // prevChallengeScroll of 200 and a slot at x = 500, the panel would stand at -300.
    auto* slot = Challenger(1)->transform()->parent()->gameObject()->GetComponent<engine::ui::WidgetRect>();
    EXPECT_FLOAT_EQ(map->contentPanel->anchoredPosition().x, map->prevChallengeScroll - slot->anchoredPosition().x);
    EXPECT_EQ(map->title->text, "NEW CHALLENGER");
    EXPECT_TRUE(Shown(map->stuntButton)) << "challenger 1 is the one to face";

    // The selection made by the prompt is what gets started: challenger 1 is a rider, so the mode
    // is 14, as in the table of the test before.
    map->StuntPressed();
    EXPECT_EQ(MainmenuManager::gameMode, 14);
}

TEST_F(StoryMapTest, TheStuntControlOfTheNextLevelStartsTheStoryRun) {
    OpenMap(3, 0, 0);
    // No stop is tapped here. Opening the map after run 3 has already put level 4 in the info
    // area, so its control is on offer.
    ASSERT_TRUE(Shown(map->stuntButton));
    ASSERT_TRUE(Click("stuntButton"));
    EXPECT_EQ(MainmenuManager::gameMode, 10);
}

TEST(StoryMapDataTest, EveryChallengerStandsAfterHisLevelAndTheCrashTestsAreThoseTitled) {
    const StoryMapData& data = StoryMapData::Get();
    EXPECT_EQ(data.levels, 150);
    ASSERT_EQ(data.challengers.size(), 19u);
    // Entry n - 1 belongs to challenger n. The pop-up cases above depend on these numbers: 5 and 8
    // are the runs after which challengers 1 and 2 appear.
    const int after[] = {5, 8, 11, 12, 16, 19, 21, 26, 27, 29, 35, 37, 39, 63, 65, 70, 100, 125, 150};
    int crashTests = 0;
    for (int n = 1; n <= 19; ++n) {
        const StoryChallenger* c = data.Challenger(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(c->afterLevel, after[n - 1]) << n;
        // The launch's own test of a challenger's text must agree with the map.
        EXPECT_EQ(c->crashTest, c->title.find("CRASH") != std::string::npos) << c->title;
        // The flag adds 0 or 1, so the sum is the number of crash tests.
        crashTests += c->crashTest;
    }
    EXPECT_EQ(crashTests, 9);
    EXPECT_EQ(StoryMapData::DetailsText(*data.Challenger(1)),
              "<color=white><size=30>MILO RASK</size></color> \n\n Not sure if he knows what he is doing, this should be "
              "easy for you");
    // A crash test has one line break after its title, where the rider above has a blank line.
    EXPECT_EQ(StoryMapData::DetailsText(*data.Challenger(4)),
              "<color=white><size=30>RA VOZIV CRASH TEST</size></color> \n Let the bike Tumble");
    EXPECT_EQ(data.unlocks.at("9"), "$");
    // A level without unlocks has no entry at all, which is why the info area for 41 is empty.
    EXPECT_EQ(data.unlocks.count("41"), 0u);
}

TEST(StoryMapDataTest, AMapFileWithABrokenChallengerIsRefused) {
    std::string error;
    // The challenger would stand after level 12 on a map of 10 levels. This is the one refusal
    // whose message is checked too.
    EXPECT_FALSE(StoryMapData::Parse(R"({"levels": 10, "challengers": [{"number": 1, "afterLevel": 12, "title": "X"}]})",
                                     &error));
    EXPECT_NE(error.find("not on the map"), std::string::npos) << error;
    // The number is a string and there is no title. Only the refusal is checked, not which of the
    // two caused it.
    EXPECT_FALSE(StoryMapData::Parse(R"({"levels": 10, "challengers": [{"number": "1", "afterLevel": 2}]})", &error));
    EXPECT_FALSE(StoryMapData::Parse("[]", &error));
    // An empty challenger list is accepted, and the error argument may be left out.
    EXPECT_TRUE(StoryMapData::Parse(R"({"levels": 3, "unlocks": {"1": "a"}, "challengers": []})"));
}

}  // namespace
