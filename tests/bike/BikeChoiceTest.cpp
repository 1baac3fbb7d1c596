// The bike a scene builds for the game mode, where a ride puts it, what watched and recorded runs
// switch on, and the menu's browsing through shop, owned and quick-ride bikes.
#include <memory>
#include <set>

#include "GameFixture.h"
#include "ServerCommunication/WebServices.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "ui/UI.h"

namespace {

using MM = MainmenuManager;

TEST(BikeChoiceRules, ShopEntriesMapToTheirCodesAndRecords) {
    // Entry numbers start at 1, so entry n is found at index n - 1: entry 2 has code 22, which the
    // second table turns into record 3.
    const int codes[] = {0, 22, 26, 30, 27, 1, 2, 23, 24, 25, 28, 3, 5, 8, 10, 14, 17, 18, 19, 20, 21, 31};
    for (int entry = 1; entry <= 22; ++entry) EXPECT_EQ(LoderClass::ShopBikeCode(entry), codes[entry - 1]) << entry;
    // The entries just below and just above the catalogue give -1 instead of a code.
    EXPECT_EQ(LoderClass::ShopBikeCode(0), -1);
    EXPECT_EQ(LoderClass::ShopBikeCode(23), -1);
    using R = LoderClass::BuiltInRecord;
    // For the sampled codes whose record starts with true, the number is the code less 3: 5 gives
    // 2 and 31 gives 28. Codes 0 to 2 keep their own number.
    struct Case {
        int code;
        R record;
    } cases[] = {{0, {false, 0}},  {1, {false, 1}},  {2, {false, 2}},  {22, {false, 3}}, {26, {false, 7}},
                 {28, {false, 9}}, {30, {false, 10}}, {3, {true, 0}},  {5, {true, 2}},   {21, {true, 18}},
                 {31, {true, 28}}};
    for (const auto& c : cases) EXPECT_EQ(LoderClass::ShopBikeRecord(c.code), c.record) << "code " << c.code;
}

// Loads real scenes and lets the assembler choose its record itself, which BikeTest switches off.
// The choice depends on static fields of MainmenuManager, so a test must set them before it loads
// the scene.
class BikeChoiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterGameScenes();
        MM::shopBikeSelected = 3;  // a menu has shown the stand before
    }
    // Owned bikes of these models, as the sign-in reply leaves them.
    void Own(std::initializer_list<int> models) {
        // The list is replaced, not extended, so the position of a model in the call is its index
        // in the purchase list.
        MM::bikePurchaseList.clear();
        for (int t : models) {
            // The entries are shared objects. Comparing pointers therefore tells whether the
            // assembler uses the owned entry itself or a record with the same contents.
            auto bike = std::make_shared<BikeObject>();
            bike->bikeTypeNo = t;
            MM::bikePurchaseList.push_back(bike);
        }
    }
    LoderClass* Loder() { return eng().FindObjectOfType<LoderClass>(); }
    void Ride(const char* map = "scene1") {
        engine::SceneManager::LoadScene(map);
        Step(2);
        // A fatal failure in a helper leaves the helper and not the calling test.
        ASSERT_NE(Loder(), nullptr);
    }
    std::vector<int> ShownModels() {
        std::vector<int> shown;
        // A slot without a model is passed over. The result is in ascending order, and comparing
        // it with a list of one proves also that no second model is shown.
        for (int k = 0; k < LoderClass::kModelCount; ++k)
            if (auto* m = Loder()->bikeList[static_cast<size_t>(k)]; m && m->activeSelf()) shown.push_back(k);
        return shown;
    }
    engine::GameObject* Find(const char* name) {
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == name) return root;
        return nullptr;
    }
};

TEST_F(BikeChoiceTest, EachGameModeRidesItsRecord) {
    // The owned bikes are models 3, 5 and 7, so index 0, 1 or 2 leads to one of these. A model 1
    // in the table can therefore come only from a rented record.
    struct Case {
        const char* what;
        int mode, rented, storyModeBike;
        int model;       // the model built and shown
        bool ownedEntry;  // the current record is the owned entry itself
        int ownedIndexAfter;
    } cases[] = {
        {"story, own bike", 10, 0, 1, 5, true, 1},
        {"story, rented bike 2", 10, 2, 1, 1, false, 1},
        {"stoppie, rented bike 1", 12, 1, 0, 1, false, 0},
        {"tournament ignores the rented bike", 15, 2, 2, 7, true, 2},
        {"challenger battle", 11, 1, 0, 3, true, 0},
        {"series step", 30, 1, 0, 3, true, 0},
        {"selection past the list falls back to the last bike", 10, 0, 5, 7, true, 2},
        {"event ride", 100, 0, 0, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a clean start, for the case before has changed the static fields. What
        // SetUp did for the scenes and for shopBikeSelected has to be repeated after the reset.
        engine::Engine::Reset();
        ResetAllClassState();
        RegisterGameScenes();
        MM::shopBikeSelected = 3;
        Own({3, 5, 7});
        MM::gameMode = c.mode;
        MM::rentedBike = c.rented;
        MM::storyModeBike = c.storyModeBike;
        Ride();
        EXPECT_EQ(ShownModels(), std::vector<int>{c.model});
        ASSERT_TRUE(LoderClass::bikeObj);
        EXPECT_EQ(LoderClass::bikeObj->bikeTypeNo, c.model);
        // For a rented bike the comparison must be false: the current record is then not the owned
        // entry, though storyModeBike still points at that entry.
        EXPECT_EQ(LoderClass::bikeObj == MM::bikePurchaseList[static_cast<size_t>(c.ownedIndexAfter)], c.ownedEntry);
        EXPECT_EQ(MM::storyModeBike, c.ownedIndexAfter);
        // Applies to the case with selection 5: three owned bikes end at index 2, so model 7 is
        // ridden and the 2 is stored for the next run.
        if (c.storyModeBike != c.ownedIndexAfter) {
            EXPECT_EQ(prefs().GetInt("storyModeBike"), c.ownedIndexAfter) << "the fallback is stored";
        }
        auto* body = Loder()->bikeList[static_cast<size_t>(c.model)]->transform()->Find("Body")->gameObject();
        EXPECT_EQ(body->GetComponent<RecordJson>()->enabled(), c.mode == 15) << "only a tournament ride records";
        EXPECT_FALSE(body->GetComponent<ReadRecorder>()->enabled());
    }
}

TEST_F(BikeChoiceTest, QuickRidesTakeTheShopBikeOrTheExtraBike) {
    MM::gameMode = 1;
    MM::bikeSelected = 4;
    Ride();
    EXPECT_EQ(ShownModels(), std::vector<int>{4});
    // The model number alone would not show which list the record came from, so its speed is
    // compared with that of the shop record.
    EXPECT_EQ(LoderClass::bikeObj->bikeSpeed, LoderClass::ParseRecord(Loder()->shopbike, 4)->bikeSpeed);

    engine::Engine::Reset();
    // Engine::Reset leaves the static fields of the game classes alone, so just the two that
    // differ for the second ride are set anew.
    RegisterGameScenes();
    MM::bikeSelected = 0;
    MM::gameMode = 2;
    Ride();
    EXPECT_EQ(ShownModels(), std::vector<int>{0}) << "the extra bike is of model 0";
    // ParseRecord is called here once more and gives a record of its own, so the contents are
    // compared as text and not by pointer.
    EXPECT_EQ(LoderClass::bikeObj->ToJsonText(), LoderClass::ParseRecord(Loder()->extraBike, 0)->ToJsonText());
}

TEST_F(BikeChoiceTest, TheRideStartsAtTheLastCheckpointPassed) {
    Own({2});
    MM::gameMode = 10;
    Ride();
    auto* model = Loder()->bikeList[2];
    // The assembler's own position can be compared exactly; the model has already been through two
    // frames of physics and gets half a unit of room.
    EXPECT_FLOAT_EQ(Loder()->position.x, BodyTrigger::kStartLine);
    EXPECT_NEAR(model->transform()->position().x, BodyTrigger::kStartLine, 0.5f) << "physics may move it a little";
    EXPECT_EQ(Loder()->playerObj, model->transform()->Find("Body/Player")->gameObject());

    engine::Engine::Reset();
    RegisterGameScenes();
    // Must be set before the scene loads, because the start position is chosen then. The owned
    // bike and the game mode are still those set before the reset.
    BodyTrigger::checkPointFineshed = 310;
    Ride();
    EXPECT_FLOAT_EQ(Loder()->position.x, 310);
    EXPECT_NEAR(Loder()->bikeList[2]->transform()->position().x, 310, 0.5f);
}

TEST_F(BikeChoiceTest, WatchedRunsBuildTheChallengerAndSwitchOnTheReplay) {
    Own({3});
    MM::gameMode = 14;
    // This number picks the record from the challengers' list. The owned bike of model 3 must not
    // be the one that is built.
    MM::chalengeComplete = 10;
    Ride("scene3");
    auto* loder = Loder();
    EXPECT_EQ(LoderClass::bikeObj->ToJsonText(), LoderClass::ParseRecord(loder->challengersList, 10)->ToJsonText());
    EXPECT_NE(LoderClass::bikeObj, MM::bikePurchaseList[0]) << "a challenger's record is its own";
    ASSERT_TRUE(loder->introCam && loder->Challengercam);
    EXPECT_TRUE(loder->introCam->activeSelf());
    EXPECT_FALSE(loder->Challengercam->activeSelf());
    auto* body = engine::GameObject::Find("Body");
    ASSERT_NE(body, nullptr);
    // The replay has to wait for the intro: the reader is off now and goes on together with the
    // change of camera.
    EXPECT_FALSE(body->GetComponent<ReadRecorder>()->enabled());
    // Sixty frames a second for five seconds, and ten frames to spare: 310 in all.
    Step(60 * 5 + 10);
    EXPECT_FALSE(loder->introCam->activeSelf()) << "5 s later the replay camera takes over";
    EXPECT_TRUE(loder->Challengercam->activeSelf());
    EXPECT_TRUE(body->GetComponent<ReadRecorder>()->enabled());

    // Second-series watch modes: the owned bike takes the start, then challenger 7 is built.
    engine::Engine::Reset();
    RegisterGameScenes();
    MM::gameMode = 48;
    Ride("scene3");
    EXPECT_EQ(LoderClass::bikeObj->ToJsonText(), LoderClass::ParseRecord(Loder()->challengersList, 7)->ToJsonText());

    // The online opponent's recorded run.
    engine::Engine::Reset();
    RegisterGameScenes();
    MM::gameMode = 17;
    // The opponent's record has to be in place before the scene loads, for the assembler reads it
    // at the start. There is no intro to wait for in this mode, so the checks follow directly.
    MM::lastMultiBikeString = R"({"bikeTypeNo": 6, "bikeSpeed": 190})";
    Ride("scene5");
    EXPECT_EQ(LoderClass::bikeObj->bikeTypeNo, 6);
    EXPECT_TRUE(Loder()->Challengercam->activeSelf());
    EXPECT_TRUE(engine::GameObject::Find("Body")->GetComponent<ReadRecorder>()->enabled()) << "at once in mode 17";
}

// --- In the menu ---------------------------------------------------------------------------------

class MenuBikesTest : public BikeChoiceTest {
protected:
    // Can be called several times in one test. The engine starts afresh, while owned bikes,
    // selections and game mode stay as the test set them. The sign-in state is set before the
    // scene so that its start-up sees it.
    void Menu(bool signedIn = true) {
        engine::Engine::Reset();
        RegisterGameScenes();
        WebServices::login_status = signedIn;
        engine::SceneManager::LoadScene("Mainmenu");
        Step(2);
        menu = MM::Instance;
        ASSERT_TRUE(menu);
    }
    // Looks at the whole chain of parents, so a button that is on inside a closed panel counts as
    // not shown, and so does an empty handle.
    bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    engine::Handle<MainmenuManager> menu;
};

TEST_F(MenuBikesTest, TheFirstMenuOfARunShowsARandomShopBikeAmongTheFirstFifteen) {
    // 0 stands for a run in which no menu has shown a shop bike yet; SetUp had put 3 there.
    MM::shopBikeSelected = 0;
    Menu();
    EXPECT_GE(MM::shopBikeSelected, 1);
    EXPECT_LE(MM::shopBikeSelected, 15);
    EXPECT_EQ(ShownModels().size(), 1u);
    std::set<int> drawn;
    // If the fifteen entries are equally likely, a given one is missed in 300 draws about once in
    // a thousand million runs, so both ends of the range can be expected to turn up.
    for (int i = 0; i < 300; ++i) {
        Loder()->RandomShopBikeShow();
        drawn.insert(MM::shopBikeSelected);
    }
    // A std::set is sorted, so its first and last elements are the smallest and the largest entry
    // drawn.
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 15) << "never 16 to 22";

    MM::shopBikeSelected = 21;
    Loder()->UpShopBike();
    EXPECT_EQ(MM::shopBikeSelected, 21) << "the steps stop at entry 21";
    MM::shopBikeSelected = 1;
    Loder()->DownShopBike();
    EXPECT_EQ(MM::shopBikeSelected, 1);
    Loder()->UpShopBike();
    EXPECT_EQ(MM::shopBikeSelected, 2);
    EXPECT_EQ(ShownModels(), std::vector<int>{3}) << "entry 2 is shop record 3";
    // Holds on to the current record, so the comparison below tells whether it was exchanged, even
    // for one with equal contents.
    auto before = LoderClass::bikeObj;
    MM::shopBikeSelected = 30;
    Loder()->ShopBikeCase();
    EXPECT_EQ(LoderClass::bikeObj, before) << "an entry outside the catalogue changes nothing";
}

TEST_F(MenuBikesTest, TheStoryArrowsStepThroughTheOwnedBikes) {
    // The models are deliberately out of order, so an index cannot be mistaken for a model number:
    // index 1 is model 3.
    Own({11, 3, 8});
    Menu();
    ASSERT_TRUE(engine::ui::Click("StoryButton"));
    Step(40);
    EXPECT_EQ(LoderClass::bikeObj, MM::bikePurchaseList[0]);
    EXPECT_EQ(ShownModels(), std::vector<int>{11});
    EXPECT_FALSE(Shown(menu->downButton));
    EXPECT_TRUE(Shown(menu->upButton));

    ASSERT_TRUE(engine::ui::Click("upButton"));
    EXPECT_EQ(MM::storyModeBike, 1);
    EXPECT_EQ(ShownModels(), std::vector<int>{3}) << "model 11 goes before model 3 is built";
    EXPECT_EQ(prefs().GetInt("storyModeBike"), 1);
    EXPECT_TRUE(Shown(menu->downButton));
    ASSERT_TRUE(engine::ui::Click("upButton"));
    EXPECT_EQ(MM::storyModeBike, 2);
    EXPECT_FALSE(Shown(menu->upButton)) << "the last owned bike";
    // Goes past the hidden button straight to the assembler, which has to stop at the last owned
    // bike by itself.
    Loder()->UpMyBike();
    EXPECT_EQ(MM::storyModeBike, 2);
    ASSERT_TRUE(engine::ui::Click("downButton"));
    ASSERT_TRUE(engine::ui::Click("downButton"));
    EXPECT_EQ(MM::storyModeBike, 0);
    EXPECT_FALSE(Shown(menu->downButton));
    EXPECT_EQ(LoderClass::bikeObj, MM::bikePurchaseList[0]);

    // On the tournament page the arrows step the bikes but stay as they are.
    menu->TournamentPanelSelect();
    // Both arrows are switched off by hand. On the story page a step to the middle one of three
    // bikes would show them both, so their staying off proves that this page leaves them alone.
    menu->upButton->SetActive(false);
    menu->downButton->SetActive(false);
    menu->UpBike();
    EXPECT_EQ(MM::storyModeBike, 1);
    EXPECT_FALSE(menu->upButton->activeSelf());
    EXPECT_FALSE(menu->downButton->activeSelf());
}

TEST_F(MenuBikesTest, TheQuickRideArrowsStepThroughTheExtraAndShopBikes) {
    Own({3});
    Menu();
    ASSERT_TRUE(engine::ui::Click("QuickRideButton"));
    Step(40);
    EXPECT_EQ(MM::bikeSelected, 0);
    EXPECT_EQ(ShownModels(), std::vector<int>{0});
    // Number 0 is the extra bike and 1 to 11 are shop records, whose model equals the number.
    // Eleven steps therefore reach the end of the list.
    for (int k = 1; k <= 11; ++k) {
        menu->UpBike();
        EXPECT_EQ(MM::bikeSelected, k);
        EXPECT_EQ(ShownModels(), std::vector<int>{k});
    }
    EXPECT_FALSE(Shown(menu->upButton)) << "the last quick-ride bike";
    menu->UpBike();
    EXPECT_EQ(MM::bikeSelected, 11);
    // Counts from 10 down to 0 inclusive, which makes the eleven steps needed to get from 11 back
    // to 0.
    for (int k = 10; k >= 0; --k) menu->DownBike();
    EXPECT_EQ(MM::bikeSelected, 0);
    EXPECT_FALSE(Shown(menu->downButton));
    EXPECT_TRUE(Shown(menu->upButton));
}

TEST_F(MenuBikesTest, TheMenuBuildsTheOwnedBikeOnlyForAReturnFromTheTournament) {
    Own({5, 9});
    MM::storyModeBike = 1;
    // With this flag the menu builds the selected owned bike, here index 1, instead of a shop
    // bike.
    MM::willBackToOnline = 1;
    Menu();
    EXPECT_EQ(LoderClass::bikeObj, MM::bikePurchaseList[1]);

    // The opponent's bike of a watched tournament run is built even in the menu.
    MM::gameMode = 17;
    // Cleared so that the owned bike is no reason to build any more and the opponent's record
    // decides.
    MM::willBackToOnline = 0;
    MM::lastMultiBikeString = R"({"bikeTypeNo": 6})";
    Menu();
    EXPECT_EQ(LoderClass::bikeObj->bikeTypeNo, 6);
    // The order is essential: the assembler has to see mode 17 before the menu sets the mode back
    // to 0, or the opponent's bike would not be built.
    EXPECT_EQ(MM::gameMode, 0) << "the menu's start-up comes after the assembler";

    // Not signed in, the owned bikes are not offered.
    LoderClass::bikeObj.reset();
    Menu(false);
    // bikeObj was emptied before the menu loaded, so the owned record could get there only through
    // the menu's start or this call.
    Loder()->MultiPanelBikes();
    EXPECT_NE(LoderClass::bikeObj, MM::bikePurchaseList[1]);
}

}  // namespace
