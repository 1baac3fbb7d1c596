// The notice box: whatever a handler puts into the notice slot opens the box with that text, in
// the menu and in a ride, and its close control empties the slot.
#include <functional>

#include "InApp/Purchaser.h"
#include "Localisation/LocalisationSystem.h"
#include "MenuSceneFixture.h"
#include "menu/Notices.h"
#include "ui/Text.h"

namespace {

// Fills CheckNotification::notiMsg, through menu handlers or directly, and checks the box that
// appears. The table test takes each case from a full reset through loading the menu, the action
// and a settling wait to the box's text, then closes it. The ride test writes the slot itself in a
// game scene. Both helpers look their objects up by name on every call, so no pointer outlives a
// reset or a scene change.
class NoticeBoxTest : public MenuSceneTest {
protected:
    engine::GameObject* Box() { return engine::GameObject::Find("NoticeBox"); }  // active only
    std::string BoxText() {
        auto* text = engine::GameObject::Find("NoticeText");
        return text ? text->GetComponent<engine::ui::Text>()->text : "<no box>";
    }
};

TEST_F(NoticeBoxTest, EveryNoticeOpensTheBoxWithItsTextUntilClosed) {
    // The texts are looked up while the table is built and kept as std::string copies, so the
    // resets in the loop cannot disturb them.
    auto L = [](const char* key) { return LocalisationSystem::GetLocalisedString(key); };
    struct Case {
        const char* what;
        bool signedIn;
        std::function<void(MainmenuManager*)> act;  // null menu: before the menu loads
        std::string text;
    } cases[] = {
        {"the sign-in cannot reach the server", false,
         [](MainmenuManager*) {
             // A stored name: the start-up signs in, and with no server the request fails.
             MainmenuManager::StoreAccountName("rider42");
         },
         L("cant_connect")},
        {"a worn-out bike for the stoppie challenge", true,
         [](MainmenuManager* m) {
             m->StoppiChallengePanelSelect();
             MainmenuManager::gyroValue = 50;
             MainmenuManager::bikePurchaseList[0]->bikeHealth = 1;
             m->AcceptStoppiChallenge();
         },
         L("bike_requires")},
        {"a worn-out bike for a series step", true,
         [](MainmenuManager* m) {
             MainmenuManager::bikePurchaseList[0]->bikeHealth = 1;
             m->GoToChallengeSeries(30);
         },
         L("service_requires")},
        {"a big bike for the small-bike step", true,
         [](MainmenuManager* m) {
             MainmenuManager::bikePurchaseList[0]->bikeTypeNo = 1;
             MainmenuManager::gameMode = 57;
             m->LetsGoToChallenge();
         },
         "USE BIKE UNDER 400cc "},
        {"leaving the store while a purchase is recorded", true,
         [](MainmenuManager* m) {
             // Raised just around the call: BackButton(6) has to decide on the notice while the
             // flag is up, and it is down again before the menu settles.
             Purchaser::sendToServer = true;
             m->BackButton(6);
             Purchaser::sendToServer = false;
         },
         L("wait_purchase_process")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::Reset();
        // Player state is static and outlives the engine reset. Without this, a bike worn down to
        // a health of 1 in one case would carry over into the next.
        ResetAllClassState();
        // The signed-out case acts between the reset and the load: earlier, its stored name could
        // be wiped, and later, the start-up sign-in would already have run without it.
        if (!c.signedIn) c.act(nullptr);
        LoadMenu(c.signedIn);
        if (c.signedIn) {
            ASSERT_TRUE(Click("StoryButton"));
            c.act(menu.get());
        }
        Settle();
        ASSERT_NE(Box(), nullptr) << "the notice box is open";
        EXPECT_EQ(BoxText(), c.text);
        EXPECT_NE(c.text, c.what) << "a text for the player, not a key";
        ASSERT_TRUE(Click("NoticeClose"));
        EXPECT_EQ(Box(), nullptr);
        EXPECT_TRUE(CheckNotification::notiMsg.empty());
    }
}

TEST_F(NoticeBoxTest, ARideOpenedFirstHasItsOwnNoticeBox) {
    RegisterGameScenes();
    // The menu has not been loaded in this test, so the box found here cannot be one left over
    // from it.
    engine::SceneManager::LoadScene("scene1");
    Step(3);
    EXPECT_EQ(Box(), nullptr);
    CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
    Step();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), LocalisationSystem::GetLocalisedString("cant_connect"));
    // A later notice replaces the text; emptied by its handler, the box goes.
    CheckNotification::notiMsg = "Tournament under maintenance !!! ";
    Step();
    EXPECT_EQ(BoxText(), "Tournament under maintenance !!! ");
    // Emptying the slot is enough to close the box; no click is involved, and the next frame picks
    // it up.
    CheckNotification::notiMsg.clear();
    Step();
    EXPECT_EQ(Box(), nullptr);
}

}  // namespace
