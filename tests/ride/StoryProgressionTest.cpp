// The story step after a ride: the unlock list and what each run opens, the notices (only when
// the ride raised the run), the next scene with one trip through "Loading", the hand-brake
// control of the first rides, and the menu's unlock notice that shows the pending kinds.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "anim/Animation.h"
#include "input/Input.h"
#include "menu/ItemUnloackShow.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ui/UI.h"
#include "ui/WidgetFactory.h"

namespace {

using Notices = ItemUnloackShow;

// The scenes are replaced by empty ones, so a test sees which scene the story asks for without any
// content running. StepAfterRide drives the story step, and the listener set up here collects the
// names of the scenes it loads.
class StoryProgressionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto empty = [](engine::Scene&) {};
        engine::SceneManager::SetBuildList({
            {0, "Loading", empty}, {1, "Mainmenu", empty}, {2, "verrin_conv", empty}, {3, "tobran", empty}});
        // Names are kept in load order and add up over a whole test; a test that compares the list
        // has to clear it between cases.
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    // A story step after a ride that began at `from` and ended at `run`.
    void StepAfterRide(int from, int run) {
        // The two run numbers together describe the ride: run above from means that the ride
        // raised the run, equal means that it did not. Both must be set before Story(), which
        // decides on the notices from them.
        StoryModeScript::runNoAtRideStart = from;
        StoryModeScript::runNo = run;
        StoryModeScript::Story();
        Step(2);
    }
    std::vector<std::string> loaded;
};

TEST_F(StoryProgressionTest, TheUnlockListHoldsItsNamesInRunOrderAndTheTableOpensThemGroupByGroup) {
    const auto& list = StoryModeScript::unlockItemes;
    ASSERT_EQ(list.size(), 215u);
    // Names may occur twice: "HALFTAIL" stands at 22 and at 117. An entry is therefore identified
    // by its position, and inserting or removing a name shifts the meaning of every count behind
    // it.
    EXPECT_EQ(list[0], "HANDBRAKE1");
    EXPECT_EQ(list[22], "HALFTAIL");
    EXPECT_EQ(list[117], "HALFTAIL");
    EXPECT_EQ(list[82], "MID FAIRING_PAINT");
    EXPECT_EQ(list[175], "SUBCAGESIC");
    EXPECT_EQ(list[202], "Zbr_Wraps6");
    EXPECT_EQ(list[214], "Ar_RimWraps9");
    // Each run that opens items opens exactly its group: the table's count is the group's end.
    int end = 0;
    // A count says how many names from the front of the list are open, so it must equal the summed
    // sizes of the groups up to that run. A count going from 5 to 8, for example, opens the three
    // names at positions 5 to 7.
    for (const auto& group : StoryUnlocks::Groups()) {
        end += static_cast<int>(group.names.size());
        auto row = StoryUnlocks::RowFor(group.run);
        // The row's own count is passed on, or -1 if the row is absent or sets none, so that
        // LateCount can supply it. If neither did, the -1 could not match end and the test would
        // fail for that run.
        int count = StoryUnlocks::LateCount(group.run, row && row->unlockCount ? *row->unlockCount : -1);
        EXPECT_EQ(count, end) << "run " << group.run;
    }
}

TEST_F(StoryProgressionTest, EachRunSetsItsCountNoticesAndChallenger) {
    struct Case {
        int run, count, trick, upgrade, challenger;
    };
    // Before each step the sign-in left count 7 and challenger 9.
    const Case cases[] = {
        {0, 7, 0, 0, 9},      {1, 1, 1, 0, 9},      {2, 5, 1, 1, 9},     {8, 40, 0, 1, 2},    {9, 40, 0, 0, 9},
        {23, 83, 0, 1, 9},    {24, 83, 0, 0, 9},    {63, 203, 0, 0, 14}, {70, 211, 0, 0, 16}, {71, 211, 0, 0, 9},
        {100, 211, 0, 0, 17}, {135, 212, 0, 0, 9},  {144, 212, 0, 0, 9}, {145, 215, 0, 0, 9}, {150, 215, 0, 0, 19},
        {-1, 7, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.run);
        // Counts, notices and challenger are static and would carry over from the previous case.
        // The reset must come before the seeding, or it would wipe the 7 and 9.
        ResetAllClassState();
        StoryModeScript::unlockListCount = 7;
        MainmenuManager::chalengerNumber = 9;
        StepAfterRide(c.run - 1, c.run);
        EXPECT_EQ(StoryModeScript::unlockListCount, c.count);
        EXPECT_EQ(Notices::unlock_notification_trick, c.trick);
        EXPECT_EQ(Notices::unlock_notification_ugrade, c.upgrade);
        EXPECT_EQ(Notices::unlock_notification_spot + Notices::unlock_notification_bike, 0);
        EXPECT_EQ(MainmenuManager::chalengerNumber, c.challenger);
        EXPECT_TRUE(MainmenuManager::willBackToStory);
    }
}

TEST_F(StoryProgressionTest, ARideThatDidNotRaiseTheRunAnnouncesNothingAgain) {
    StepAfterRide(2, 3);
    EXPECT_EQ(Notices::unlock_notification_trick, 1);
    // The notices are cleared and the count set to 0 by hand, so whatever is there after the
    // second step was written by that step: 8 again for the count, nothing for the notices.
    Notices::ResetClassState();
    StoryModeScript::unlockListCount = 0;
    StepAfterRide(3, 3);  // failed: the server kept run 3
    EXPECT_EQ(StoryModeScript::unlockListCount, 8) << "the count still follows the run";
    EXPECT_EQ(Notices::unlock_notification_trick + Notices::unlock_notification_ugrade, 0);
}

TEST_F(StoryProgressionTest, TheNextSceneByRunAndToGarageWithOneTripThroughLoading) {
    struct Case {
        int run;
        int toGarage;  // -1: never written
        const char* next;
    };
    // Runs 1 and 4 have a scene of their own; the others listed go to "Mainmenu". A toGarage above
    // 0 diverts run 1 to the menu but has no effect on run 4, and an absent key acts like 0.
    const Case cases[] = {{1, -1, "verrin_conv"}, {1, 0, "verrin_conv"}, {1, 1, "Mainmenu"}, {1, 2, "Mainmenu"},
                          {4, -1, "tobran"},      {4, 1, "tobran"},      {0, -1, "Mainmenu"}, {2, -1, "Mainmenu"},
                          {5, 0, "Mainmenu"},     {-3, -1, "Mainmenu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.run << " toGarage " << c.toGarage);
        prefs().DeleteKey("toGarage");
        if (c.toGarage >= 0) prefs().SetInt("toGarage", c.toGarage);
        loaded.clear();
        StepAfterRide(c.run - 1, c.run);
        EXPECT_EQ(MainmenuManager::scnName.value_or(""), c.next);
        // Story() loads "Loading" alone and leaves the real target in scnName. The "Loading" scene
        // is empty here, so nothing carries on to the target and the list stays at one name.
        EXPECT_EQ(loaded, std::vector<std::string>{"Loading"});
    }
}

TEST_F(StoryProgressionTest, TheHandBrakeHidesForTheLessonAndShowsAfterIt) {
    struct Case {
        int mode, run;
        bool shownBefore, shownAfter;
    };
    // In modes 10 and 11 run 0 hides the control, and in mode 10 run 1 shows it. Run 2 and the
    // other modes leave it as it was, which is why they are tested with differing start states.
    const Case cases[] = {{10, 0, true, false}, {10, 1, false, true}, {11, 0, true, false}, {10, 2, false, false},
                          {10, 2, true, true},  {1, 0, true, true},   {-1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " run " << c.run);
        MainmenuManager::gameMode = c.mode;
        StoryModeScript::runNo = c.run;
        auto* brake = engine::GameObject::Create("FRONT");
        brake->SetActive(c.shownBefore);
        auto* story = engine::GameObject::Create("StoryModeScript")->AddComponent<StoryModeScript>();
        story->handBrakeUi = brake;
        // Mode, run and handBrakeUi have to be set before this first step, in which the component
        // acts on them.
        Step();
        EXPECT_EQ(brake->activeSelf(), c.shownAfter);
        EXPECT_EQ(StoryModeScript::runNoAtRideStart, c.run) << "the ride's first run is noted";
        engine::GameObject::Destroy(brake);
        engine::GameObject::Destroy(story->gameObject());
        // A frame after the two Destroy calls lets the removal finish before the next case creates
        // objects with the same names.
        Step();
    }
}

class UnlockNoticeTest : public GameTest {
protected:
    // The notice as the menu has it: a tagged object with its picture, four pictures and the
    // entrance clip; inactive until the menu shows it.
    void SetUp() override {
        GameTest::SetUp();
        notice = engine::GameObject::Create("unlock_notification");
        notice->SetTag("notification");
        // The notice must be inactive before the component is added, because activating it is what
        // makes it look for pending kinds.
        notice->SetActive(false);
        auto* canvas = engine::ui::CreateCanvas("NoticeCanvas", 0, notice->transform());
        image = engine::ui::CreateImage("picture", canvas->transform(), {});
        show = notice->AddComponent<ItemUnloackShow>();
        // The order of the pictures ties each kind to its slot: spot, trick, upgrade, bike.
        // Reordering them would show the wrong picture for a kind.
        for (const char* name : {"spot", "trick", "upgrade", "bike"})
            show->unlock_notification_item_list.push_back(engine::render::Texture::StandIn(name));
        show->unlock_notification_item = image;
        auto clip = std::make_shared<engine::anim::AnimationClip>();
        clip->name = "item_unlock";
        clip->curves.push_back({"", engine::anim::ClipProperty::LocalScale, {0, 0.3f}, {{0.5f, 0.5f, 1}, {1, 1, 1}}, {}});
        animation = notice->AddComponent<engine::anim::Animation>();
        animation->AddClip(clip);
        // With automatic play off, the clip runs only if the component starts it, so IsPlaying
        // below really tests the entrance.
        animation->SetPlayAutomatically(false);
    }
    // Press and release get a frame each, so that both are seen as separate events.
    void Tap() {
        engine::input::Input::PointerDown(0, {640, 360});
        Step();
        engine::input::Input::PointerUp(0, {640, 360});
        Step();
    }
    std::string Picture() { return notice->activeSelf() ? image->sprite->name() : "hidden"; }
    engine::GameObject* notice = nullptr;
    engine::ui::Image* image = nullptr;
    ItemUnloackShow* show = nullptr;
    engine::anim::Animation* animation = nullptr;
};

TEST_F(UnlockNoticeTest, ShowsThePendingKindsInOrderOnePerTapThenHides) {
    for (int run : {2, 3, 4}) {
        SCOPED_TRACE(run);
        ItemUnloackShow::ResetClassState();
        StoryModeScript::runNoAtRideStart = run - 1;
        StoryModeScript::runNo = run;
        // Each of these runs is one above the ride's start, so a trick and an upgrade become
        // pending together.
        StoryModeScript::UnlockStory();
        notice->SetActive(true);  // the menu's start-up
        Step();
        EXPECT_EQ(Picture(), "trick");
        EXPECT_EQ(ItemUnloackShow::unlock_notification_trick, 0) << "shown means no longer pending";
        Tap();
        EXPECT_EQ(Picture(), "upgrade");
        EXPECT_TRUE(animation->IsPlaying("item_unlock")) << "each kind makes its entrance";
        Tap();
        // With nothing left, the second tap deactivates the notice. That also makes
        // SetActive(true) a real activation in the next pass.
        EXPECT_EQ(Picture(), "hidden");
    }
}

TEST_F(UnlockNoticeTest, NothingPendingHidesAtOnceAndAnUntaggedNoticeIgnoresTaps) {
    notice->SetActive(true);
    // No Step lies between, so the notice must hide during the activation itself.
    EXPECT_FALSE(notice->activeSelf());

    // Bike is set first but spot is shown first: the order comes from the kinds, not from the
    // order of writing.
    ItemUnloackShow::unlock_notification_bike = 2;
    ItemUnloackShow::unlock_notification_spot = 1;
    notice->SetTag("Untagged");
    notice->SetActive(true);
    Step();
    EXPECT_EQ(Picture(), "spot");
    Tap();
    EXPECT_EQ(Picture(), "spot");
    notice->SetTag("notification");
    Tap();
    EXPECT_EQ(Picture(), "bike");
}

}  // namespace
