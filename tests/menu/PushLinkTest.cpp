// Push messages opening their panel, dynamic links redeeming their promo code, and the push
// token reaching the game server: the menu scene against the local game server.
#include "GameFixture.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "menu/push_link_script.h"
#include "server/AccountTestHelpers.h"
#include "services/LocalPushMessaging.h"
#include "services/Services.h"
#include "store/EncryptedPreferences.h"

namespace {

using engine::services::LocalDynamicLinks;
using engine::services::LocalPushMessaging;
using engine::services::PushMessage;

// Follows push messages, dynamic links and the push token to their effects in the menu, on the
// server and in the preferences. The first test calls the link parser alone; the others open the
// menu scene against a local server. OpenMenu comes first in those, because it fills the menu
// handle, which has to be fetched again after a later scene load. Messages and links enter through
// Deliver, and the tests then step frames, by count or until a condition holds, before they look
// at panels, slots, cash or the database.
TEST(PromoLinkRules, TheCodeIsTheLastPathSegmentWithItsCharsetAndLength) {
    struct Case {
        const char *link, *code;
    } cases[] = {
        {"https://links.example/promo/WELCOME", "WELCOME"},
        {"https://links.example/promo/WELCOME/", "WELCOME"},
        {"https://links.example/promo/WELCOME?utm_source=mail#top", "WELCOME"},
        {"https://links.example/a/b/Spring-2027_x", "Spring-2027_x"},
        {"https://links.example", ""},
        {"https://links.example/", ""},
        {"https://links.example/promo/WEL%20COME", ""},
        {"https://links.example/promo/x'OR'1", ""},
        {"https://links.example/promo/ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", ""},  // 33 characters
        {"", ""},
    };
    // A code with a foreign character or too many characters yields an empty string, never a
    // shortened code: WEL%20COME does not turn into WEL. A query, a fragment and one trailing
    // slash are cut off before the last segment is taken.
    for (const auto& c : cases) EXPECT_EQ(push_link_script::PromoCodeFromLink(c.link), c.code) << c.link;
}

class PushLinkTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        RegisterGameScenes();
        prefs().SetInt("RegStatus", 1);  // a returning guest: the menu signs in by itself
    }
    // With waitForSignIn false the helper returns while the sign-in may still be open, which lets
    // a test hold it back and watch what waits for it.
    void OpenMenu(bool waitForSignIn = true) {
        engine::SceneManager::LoadScene("Mainmenu");
        Step(2);
        menu = MainmenuManager::Instance;
        ASSERT_TRUE(menu);
        if (waitForSignIn) {
            ASSERT_TRUE(StepUntil([] { return WebServices::login_status; }));
        }
    }
    // The cast reaches the local service's own Deliver. Being a cast to a reference, it throws
    // std::bad_cast if the hub holds another kind of service.
    LocalPushMessaging& push() { return dynamic_cast<LocalPushMessaging&>(hub().push()); }
    LocalDynamicLinks& links() { return dynamic_cast<LocalDynamicLinks&>(hub().links()); }
    // The stored push token of the only account, if any.
    std::optional<std::string> StoredToken() {
        // The lambda names its return type because std::nullopt and the row's text differ in type,
        // so the compiler could not deduce a common one.
        return server->server().database().Transaction([](gameserver::Sql& sql) -> std::optional<std::string> {
            auto row = sql.Query("SELECT token FROM push_tokens");
            if (!row.Step()) return std::nullopt;
            return row.Text(0);
        });
    }
    // An empty handle counts as not shown, and so does an active panel under an inactive parent.
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }
    // Steps past the message's two-second wait and the panel's effects.
    void AfterTheMessage() { Step(200); }

    engine::Handle<MainmenuManager> menu;
};

TEST_F(PushLinkTest, EachPanelNameOpensItsPanelAndOthersNothing) {
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(MainmenuManager&)> opened;
    } cases[] = {
        {"sceneToOpen", "TournamentPanelOpen", [](MainmenuManager& m) { return Shown(m.online_panel); }},
        {"sceneToOpen", "EventPanelOpen", [](MainmenuManager& m) { return Shown(m.live_events); }},
        {"sceneToOpen", "ChallengeSeriesOpen", [](MainmenuManager& m) { return Shown(m.challengeMenu); }},
        {"sceneToOpen", "InappPanelOpen", [](MainmenuManager& m) { return Shown(m.inAppPanel); }},
        {"x_sceneToOpen_y", "ZbrshopPanelOpen",
         [](MainmenuManager& m) { return Shown(m.shop_bike_panel) && MainmenuManager::shopBikeSelected == 4; }},
        {"sceneToOpen", "tournamentpanelopen", [](MainmenuManager& m) {
             // Panel names are case-sensitive: the lower-case spelling opens neither the online
             // panel nor the story panel.
             return !Shown(m.online_panel) && !Shown(m.storyPanel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The slot is static and survives the scene load. Clearing it makes sure the value checked
        // at the end of the turn came from this message.
        SceneController::notification.clear();
        OpenMenu();
        push().Deliver(PushMessage{{{"title", "Hi"}, {c.key, c.value}}});
        AfterTheMessage();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(c.opened(*menu));
        // The value is recorded even when it names no panel, as the lower-case case shows.
        EXPECT_EQ(SceneController::notification, c.value);
    }

    // The garage one leaves the menu for the garage.
    OpenMenu();
    push().Deliver(PushMessage{{{"sceneToOpen", "GaragePanelOpen"}}});
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Garage"; }, 600));
}

TEST_F(PushLinkTest, SlotsAreClearedPerMessageAndAPanelWaitsForTheSignIn) {
    // Set before the menu opens, since the start-up sends the sign-in by itself.
    server->faults().Set("signin/", gameserver::Fault::Stall);
    OpenMenu(/*waitForSignIn=*/false);
    push().Deliver(PushMessage{{{"a", "1"}, {"b", "2"}, {"sceneToOpen", "InappPanelOpen"}}});
    // 300 frames are about five seconds, well past the message's own two-second wait, so the
    // missing sign-in is all that still holds the panel back.
    Step(300);
    EXPECT_FALSE(Shown(menu->inAppPanel)) << "not before the player is signed in";
    server->faults().Clear("signin/");
    WebServices::login_status = true;  // the sign-in the stall held back has come
    Step(60);
    EXPECT_TRUE(Shown(menu->inAppPanel));

    auto* script = menu->pushLinkScript.get();
    // One entry after a message of three: slot 0 is overwritten, and slot 2, which held
    // sceneToOpen, has to come back empty.
    push().Deliver(PushMessage{{{"note", "short"}}});
    Step(2);
    EXPECT_EQ(script->eKeyString[0], "note");
    EXPECT_EQ(script->eKeyString[2], "") << "an older message's slot does not linger";
    EXPECT_EQ(script->eDataString[2], "");

    // More entries than slots: ignored whole.
    PushMessage big;
    for (int i = 0; i < 51; ++i) big.data.emplace_back("k" + std::to_string(i), "v");
    push().Deliver(big);
    Step(2);
    // Still the earlier message's key, not "k0": the oversized message did not even fill the slots
    // it would have fitted.
    EXPECT_EQ(script->eKeyString[0], "note");
}

TEST_F(PushLinkTest, APromoLinkPaysOncePerAccountAndShowsItsPicture) {
    OpenMenu();
    // Cash is read once the daily bonus has been dealt with, so a bonus arriving later cannot be
    // mistaken for the promo payment.
    ASSERT_TRUE(StepUntil([] { return MainmenuManager::is_daily_bonus_checked; }));
    const int cash = MainmenuManager::cash, coupons = MainmenuManager::coupen;
    links().Deliver("https://links.kestrine.example/promo/WELCOME/?from=mail");
    ASSERT_TRUE(StepUntil([&] { return MainmenuManager::cash != cash; }));
    EXPECT_EQ(MainmenuManager::cash, cash + 500);
    EXPECT_EQ(MainmenuManager::coupen, coupons + 5);
    EXPECT_EQ(menu->shopCash->text, std::to_string(cash + 500));
    ASSERT_TRUE(StepUntil([&] { return Shown(menu->promoImage->gameObject()); }));
    ASSERT_TRUE(menu->promoImage->sprite);
    EXPECT_EQ(menu->promoImage->sprite->width(), 512);

    // A later visit with the same code: the server refuses, nothing changes.
    engine::SceneManager::LoadScene("Mainmenu");
    Step(2);
    menu = MainmenuManager::Instance;
    // The code comes back in lower case, so a different spelling must not earn a second payment
    // either.
    links().Deliver("https://links.kestrine.example/promo/welcome");
    Step(200);
    EXPECT_EQ(MainmenuManager::cash, cash + 500);
    EXPECT_EQ(MainmenuManager::coupen, coupons + 5);

    // What the server holds agrees after the next sign-in.
    auto signin = testserver::SignIn(*server, engine::device::Device::InstallId());
    auto body = testserver::Body(signin);
    EXPECT_EQ(body["Cash"], std::to_string(cash + 500));
}

TEST_F(PushLinkTest, ACutShortPromoReplyGrantsNothingAndAHostilePictureIsNotFetched) {
    OpenMenu();
    const int cash = MainmenuManager::cash;
    server->faults().Set("check_promo_code/", gameserver::Fault::Truncated);
    links().Deliver("https://links.kestrine.example/COUPONS10");
    Step(200);
    EXPECT_EQ(MainmenuManager::cash, cash);
    // The mark stays set although the reply was unusable, so the check is not repeated during this
    // visit.
    EXPECT_EQ(menu->pushLinkScript->callPromoCheck, true) << "one check per visit";

    // A picture path that leaves the picture base is refused before any request.
    auto* script = menu->pushLinkScript.get();
    // A leading // names another host, ../ climbs out at once, a/../../ climbs out after one step
    // down, and the last path contains a space.
    for (const char* hostile : {"//evil.example/x.png", "../v2/bike_kestrine/signin/", "a/../../b.png", "x y.png"}) {
        // The download is started by hand, because the visit's single promo check has been used up
        // above.
        script->StartCoroutine(script->DownloadImage(hostile));
        Step(30);
        EXPECT_FALSE(Shown(menu->promoImage->gameObject())) << hostile;
    }
}

TEST_F(PushLinkTest, TheTokenReachesTheServerAfterTheSignIn) {
    OpenMenu();
    ASSERT_TRUE(StepUntil([&] { return StoredToken().has_value(); }));
    // An empty optional never equals a string, so this also fails if the row has gone.
    EXPECT_EQ(StoredToken(), push().token());
    EXPECT_EQ(push().topics(), (std::vector<std::string>{"/topics/common"}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("Subscribed", -1), 0);
}

}  // namespace
