// The small ride components: the auto-braking switch, the countdown, the shadow setting, the
// random billboard, the left/right reveal, texture cycling, colour by text, the crowd and the
// challenge list.
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "anim/Animator.h"
#include "menu/MainmenuManager.h"
#include "render/ShapeRenderer.h"
#include "ride/Audience.h"
#include "ride/ChangeMattexture.h"
#include "ride/CountDown.h"
#include "ride/DisableSafeMode.h"
#include "ride/LightManger.h"
#include "ride/RandomEnableChild.h"
#include "ride/RemoteColorChanger.h"
#include "ride/SceneryBits.h"
#include "ride/StoryModeScript.h"
#include "ride/scenes/RideScenery.h"
#include "ui/WidgetFactory.h"

namespace {

using engine::GameObject;

// Every test here hands Load a lambda that builds objects and passes raw pointers out through its
// captures. Those pointers belong to the loaded scene, so a test that loads again has to use the
// ones the new build wrote.
class SceneryTest : public GameTest {
protected:
    // One scene built by the test's own builder.
    void Load(std::function<void()> build) {
        // The builder is copied into the scene entry, so it outlives this call and runs again
        // whenever "ride" is loaded; the shadow test relies on that. Whatever the builder captures
        // by reference must therefore still exist at a later load. Setting the list anew lets one
        // test call Load repeatedly with different builders.
        engine::SceneManager::SetBuildList({{0, "ride", [build](engine::Scene&) { build(); }}});
        engine::SceneManager::LoadScene("ride");
        // Callers use the captured pointers straight after Load, so the build must have run by the
        // end of these steps.
        Step(2);
    }
};

// --- auto-braking ------------------------------------------------------------------------------

class SafeModeTest : public SceneryTest {
protected:
    // The run number is set before the scene loads, so the component finds it in place when it
    // starts. The toggle is built on and the message visible: a case that expects the toggle off,
    // or the message hidden, thus proves that the component changed it.
    void Build(int runNo) {
        StoryModeScript::runNo = runNo;
        Load([this] {
            auto* canvas = engine::ui::CreateCanvas("Canvas", 1);
            toggle = engine::ui::CreateToggle("SafeModeToggle", canvas->transform(), {}, "AUTO-BRAKE", true);
            auto* message = engine::ui::CreateRect("SafeModeMessage", canvas->transform(), {})->gameObject();
            sm = toggle->gameObject()->AddComponent<DisableSafeMode>();
            sm->message = message;
            sm->messageText = engine::ui::CreateText("MessageText", message->transform(), {}, "", 20);
            sm->okText = engine::ui::CreateText("OkText", message->transform(), {}, "", 20);
        });
    }
    bool MessageShown() const { return sm->message->activeSelf(); }
    engine::ui::Toggle* toggle = nullptr;
    DisableSafeMode* sm = nullptr;
};

// safeMode and the toggle are opposites: a stored 1 means safeMode true, toggle off and
// auto-braking disabled. Each case checks the return value of Toggle(), the static flag and the
// widgets, so the three cannot drift apart.
TEST_F(SafeModeTest, TheToggleAndTextsFollowTheRunAndThePreference) {
    struct Case {
        int runNo;
        int pref;  // -1: absent
        bool safeMode, toggleOn;
        const char* message;
        const char* ok;
    };
    // Runs 25 and 26 sit on either side of the limit. With a stored 0, run 25 still has
    // auto-braking, while run 26 has safeMode forced to true and the "ACCEPT" text. An absent key
    // gives the same result as 0 on both sides.
    const Case cases[] = {
        {10, -1, false, true, "Auto-breaking Enabled!", "OK"},
        {10, 0, false, true, "Auto-breaking Enabled!", "OK"},
        {10, 1, true, false, "Auto-breaking Disabled!", "OK"},
        {25, 1, true, false, "Auto-breaking Disabled!", "OK"},
        {25, 0, false, true, "Auto-breaking Enabled!", "OK"},
        {26, 0, true, false, "Auto-breaking is a beginner only feature.", "ACCEPT"},
        {26, -1, true, false, "Auto-breaking is a beginner only feature.", "ACCEPT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "run " << c.runNo << ", SafeMode " << c.pref);
        // Preferences outlast a scene load, so the key from the previous case must go first;
        // otherwise a case marked -1 would run with the old value.
        prefs().DeleteKey("SafeMode");
        if (c.pref >= 0) prefs().SetInt("SafeMode", c.pref);
        Build(c.runNo);
        EXPECT_EQ(DisableSafeMode::Toggle(), c.safeMode);
        EXPECT_EQ(DisableSafeMode::safeMode, c.safeMode);
        EXPECT_EQ(toggle->isOn(), c.toggleOn) << "on while auto-braking acts";
        EXPECT_EQ(sm->messageText->text, c.message);
        EXPECT_EQ(sm->okText->text, c.ok);
        EXPECT_FALSE(MessageShown());
    }
}

TEST_F(SafeModeTest, PressingTheToggleSwitchesThePreferenceAndTellsThePlayer) {
    prefs().SetInt("SafeMode", 0);
    Build(10);
    // The press changes the preference, the toggle and the message's visibility within the call.
    // The static flag and the text are checked after the next Step, so code that reads them in the
    // same frame as the press should not count on the new values.
    sm->EnableDisable();
    EXPECT_EQ(prefs().GetInt("SafeMode"), 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(MessageShown());
    Step();
    EXPECT_TRUE(DisableSafeMode::safeMode);
    EXPECT_EQ(sm->messageText->text, "Auto-breaking Disabled!");
    sm->EnableDisable();
    EXPECT_EQ(prefs().GetInt("SafeMode"), 0);
    Step();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(DisableSafeMode::safeMode);
    EXPECT_EQ(sm->messageText->text, "Auto-breaking Enabled!");

    // Past the beginner runs the press only confirms it is gone, and writes only a key that exists.
    prefs().DeleteKey("SafeMode");
    // Run 26 needs a fresh scene, which also replaces toggle and sm. With the key deleted, the
    // press shows the message but must not create the key.
    Build(26);
    sm->EnableDisable();
    EXPECT_FALSE(prefs().HasInt("SafeMode"));
    EXPECT_TRUE(MessageShown());
    // Now the key exists, so the press flips it from 0 to 1. The toggle still stays off and
    // safeMode true, because past run 25 the run decides and not the preference.
    prefs().SetInt("SafeMode", 0);
    sm->EnableDisable();
    EXPECT_EQ(prefs().GetInt("SafeMode"), 1);
    Step();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(DisableSafeMode::safeMode);
}

// --- countdown, reveal, billboard --------------------------------------------------------------

TEST(CountDownRule, StepsThreeTwoOneThenEnds) {
    std::string text;
    std::vector<std::string> seen;
    bool over = false;
    while (!over) {
        // The result is optional: it is empty for a text outside the sequence, and the assertion
        // then ends the test before step is dereferenced. Feeding each result back in as the next
        // input makes the loop walk the whole chain.
        auto step = NextCountDownText(text);
        ASSERT_TRUE(step);
        text = step->next;
        over = step->over;
        // The text is recorded before the loop condition is read, so the closing text is kept too:
        // four entries for three digits.
        seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_FALSE(NextCountDownText("GO!")) << "any other text stays";
}

TEST_F(SceneryTest, TheCountdownHidesItselfAfterOne) {
    CountDown* cd = nullptr;
    Load([&cd] {
        auto* canvas = engine::ui::CreateCanvas("Canvas", 1);
        auto* text = engine::ui::CreateText("countdown", canvas->transform(), {}, "", 60);
        // The component sits on the text's own object, so deactivating its game object takes the
        // number off the screen as well.
        cd = text->gameObject()->AddComponent<CountDown>();
        cd->countdown = text;
    });
    for (const char* want : {"3", "2", "1"}) {
        cd->NextNumber();
        EXPECT_EQ(cd->countdown->text, want);
        EXPECT_TRUE(cd->gameObject()->activeSelf());
    }
    // The first three calls leave the object active; the fourth, made while "1" is showing, clears
    // the text and deactivates it.
    cd->NextNumber();
    EXPECT_EQ(cd->countdown->text, "");
    EXPECT_FALSE(cd->gameObject()->activeSelf());
}

TEST_F(SceneryTest, TheRevealWaitsForTheThirdLoopAndHappensOnce) {
    GoEvent* go = nullptr;
    Load([&go] {
        auto* sign = GameObject::Create("sign");
        sign->AddComponent<engine::anim::Animator>();
        GameObject::Create("left", sign->transform())->SetActive(false);
        GameObject::Create("right", sign->transform())->SetActive(false);
        go = sign->AddComponent<GoEvent>();
    });
    // Both sides start inactive, so this depends on Find returning inactive children too.
    auto shown = [&go](const char* n) { return go->transform()->Find(n)->gameObject()->activeSelf(); };
    go->AnimCount();
    go->AnimCount();
    EXPECT_FALSE(shown("left") || shown("right"));
    EXPECT_TRUE(go->GetComponent<engine::anim::Animator>()->enabled());
    // The third call makes the choice and switches the Animator off. Which side appears is left
    // open: the test demands that the two flags differ, then remembers the side for the later
    // check.
    go->AnimCount();
    EXPECT_NE(shown("left"), shown("right")) << "exactly one side";
    EXPECT_FALSE(go->GetComponent<engine::anim::Animator>()->enabled());
    const bool left = shown("left");
    // With these ten there are thirteen calls in all, passing 6, 9 and 12, so a counter that began
    // again after every third loop would be given three more chances to change the side.
    for (int k = 0; k < 10; ++k) go->AnimCount();
    EXPECT_EQ(shown("left"), left) << "once";
}

TEST_F(SceneryTest, TheBillboardShowsOneOfItsFirstTenEveryFiveSecondsUntilDisabled) {
    RandomEnableChild* board = nullptr;
    Load([&board] {
        auto* go = GameObject::Create("billboard");
        // Twelve children with only number 11 active: it lies outside the ten that may be drawn,
        // so finding a single active child below 10 later also proves that the draw switched off a
        // child it could not have picked itself.
        for (int k = 0; k < 12; ++k) GameObject::Create("ad" + std::to_string(k), go->transform())->SetActive(k == 11);
        board = go->AddComponent<RandomEnableChild>();
    });
    auto shown = [&board] {
        std::vector<int> out;
        for (int k = 0; k < board->transform()->childCount(); ++k)
            if (board->transform()->GetChild(k)->gameObject()->activeSelf()) out.push_back(k);
        return out;
    };
    std::set<int> drawn;
    for (int period = 0; period < 40; ++period) {
        auto now = shown();
        // Period 0 is sampled before a full five seconds have passed, so the board may still be as
        // it was built and nothing is asserted about it.
        if (period > 0) {
            ASSERT_EQ(now.size(), 1u) << "period " << period;
            EXPECT_LT(now[0], 10);
            drawn.insert(now[0]);
        }
        // 100 steps of 0.05 s make one period, so every later sample falls after another draw.
        // Changing the interval in the component means changing this count too.
        Step(100, 0.05);  // 5 s
    }
    // The draw is random, so the bound is loose: more than three different children in 39 samples.
    EXPECT_GT(drawn.size(), 3u) << "it changes";
    board->SetEnabled(false);
    const auto before = shown();
    // 300 steps of 0.05 s are 15 s, or three periods, which is long enough for a draw that was
    // still running to show up.
    Step(300, 0.05);
    EXPECT_EQ(shown(), before) << "stopped";
    // Disabling ends the cycle for good: enabling the component again does not resume it, and the
    // same child stays up for another 15 s.
    board->SetEnabled(true);
    Step(300, 0.05);
    EXPECT_EQ(shown(), before) << "and not started again";
}

// --- textures and colours ----------------------------------------------------------------------

TEST_F(SceneryTest, TextureCyclingWrapsBothWays) {
    ChangeMattexture* c = nullptr;
    Load([&c] {
        c = GameObject::Create("bike")->AddComponent<ChangeMattexture>();
        for (int k = 0; k < 6; ++k) {
            // Every slot gets its own texture object, so the pointer comparisons below identify
            // the index although all the pictures have the same content.
            c->textures[static_cast<size_t>(k)] = std::make_shared<engine::render::Texture>(1, 1, std::vector<uint8_t>(4, 255));
            c->Rimtextures[static_cast<size_t>(k)] = std::make_shared<engine::render::Texture>(1, 1, std::vector<uint8_t>(4, 255));
        }
        c->mat = std::make_shared<engine::render::Material>();
        c->RimMat = std::make_shared<engine::render::Material>();
    });
    // One step down from index 0 wraps to 5, the last of six; the step up that follows must come
    // back to texture 0.
    c->BodyDon();
    EXPECT_EQ(c->i, 5);
    EXPECT_EQ(c->mat->texture, c->textures[5]);
    c->BodyUp();
    EXPECT_EQ(c->mat->texture, c->textures[0]) << "index 6 shows texture 0";
    // The rim has an index of its own: the body has already moved twice, yet two steps up from the
    // start give rim texture 2.
    c->RimUp();
    c->RimUp();
    EXPECT_EQ(c->RimMat->texture, c->Rimtextures[2]);
    c->RimDon();
    EXPECT_EQ(c->RimMat->texture, c->Rimtextures[1]);
}

TEST_F(SceneryTest, ColourTextsPaintTheirObjectOnlyWhenTheyAreColours) {
    RemoteColorChanger* rc = nullptr;
    engine::render::ShapeRenderer* other = nullptr;
    Load([&rc, &other] {
        // Both renderers start from one material. Painting the flag must not write into it, or
        // otherFlag would change colour as well; the check on other in the loop below guards this.
        auto shared = std::make_shared<engine::render::Material>();
        auto* a = GameObject::Create("flag");
        auto* r = a->AddComponent<engine::render::ShapeRenderer>();
        r->SetSharedMaterial(shared);
        rc = a->AddComponent<RemoteColorChanger>();
        other = GameObject::Create("otherFlag")->AddComponent<engine::render::ShapeRenderer>();
        other->SetSharedMaterial(shared);
    });
    auto* r = rc->GetComponent<engine::render::ShapeRenderer>();
    struct Case {
        const char* text;
        bool valid;
        engine::Color color;
    };
    // Short forms double each digit: "#0f0" reads as 00FF00, and the last digit of "#f008" becomes
    // 88 hex, which is 136, so its alpha is 136/255. Three, four, six and eight digits are covered
    // as valid; "#12345" has five and is refused, and "#GG0000" fails on its digits.
    const Case cases[] = {
        {"#FF0000", true, {1, 0, 0, 1}},
        {"#0f0", true, {0, 1, 0, 1}},
        {"#0000FF80", true, {0, 0, 1, 128 / 255.0f}},
        {"#f008", true, {1, 0, 0, 136 / 255.0f}},
        {"white", true, {1, 1, 1, 1}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"sky-ish", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one component, so a refused text has to leave the previous valid result
        // standing: "white" survives all the invalid cases that follow it.
        const std::string before = rc->ColorString();
        const engine::Color colorBefore = r->color();
        // The capture must exist before the call, or the message would be missed. It is created
        // afresh in each pass, so a message from an earlier case cannot satisfy a later check.
        engine::log::Capture log;
        rc->SetColorString(c.text);
        if (c.valid) {
            EXPECT_EQ(rc->ColorString(), c.text);
            EXPECT_NEAR(r->color().r, c.color.r, 1e-3f);
            EXPECT_NEAR(r->color().g, c.color.g, 1e-3f);
            EXPECT_NEAR(r->color().b, c.color.b, 1e-3f);
            EXPECT_NEAR(r->color().a, c.color.a, 1e-3f);
            EXPECT_EQ(other->color(), engine::Color::white()) << "the shared material keeps its colour";
        } else {
            EXPECT_TRUE(log.Contains(std::string("Invalid color string: ") + c.text));
            EXPECT_EQ(rc->ColorString(), before);
            EXPECT_EQ(r->color(), colorBefore);
        }
    }
}

// --- shadows -----------------------------------------------------------------------------------

TEST_F(SceneryTest, TheQualityDefaultAppliesAtTheSceneStartAndThePlayersToggleSticks) {
    // Both flags are static and must be set before Load, because the component applies the quality
    // default at the scene start. allowShadow false turns shadowOff from false to true there.
    LightManger::allowShadow = false;
    MainmenuManager::shadowOff = false;
    engine::render::Light* light = nullptr;
    Load([&light] {
        auto* go = GameObject::Create("Directional Light");
        light = go->AddComponent<engine::render::Light>();
        go->AddComponent<LightManger>();
    });
    EXPECT_TRUE(MainmenuManager::shadowOff) << "low quality: none";
    EXPECT_EQ(light->shadows, engine::render::LightShadows::None);
    // The light follows shadowOff while the scene runs, but the flag is derived from allowShadow
    // at the scene start alone. Writing it every frame would undo the player's choice; the ten
    // steps would reveal that.
    MainmenuManager::shadowOff = false;  // the pause panel's toggle
    Step(10);
    EXPECT_FALSE(MainmenuManager::shadowOff) << "not undone every frame";
    EXPECT_EQ(light->shadows, engine::render::LightShadows::Soft);

    LightManger::allowShadow = true;
    MainmenuManager::shadowOff = true;  // as every menu start leaves it
    // Loading by name runs the same builder again and refills light through its reference capture.
    // The static flags survive the load, so shadowOff has to be brought from true to false by the
    // new component.
    engine::SceneManager::LoadScene("ride");
    Step(2);
    EXPECT_FALSE(MainmenuManager::shadowOff) << "the next scene starts from the quality again";
}

// --- crowd and challenge list ------------------------------------------------------------------

TEST_F(SceneryTest, TheCrowdCheersWithTheFirstFiveClipsAndFacesTheRider) {
    Audience* crowd = nullptr;
    Load([&crowd] {
        auto* player = GameObject::Create("Player");
        player->transform()->SetPosition({20, 1, 0});
        crowd = RideScenery::BuildCrowd(GameObject::Create("Stand")->transform(), {0, 0, 5}, 6);
    });
    ASSERT_EQ(crowd->AudienceMembers.size(), 6u);
    std::set<std::string> played;
    // Clips are chosen at random, so 40 rounds with six members, 240 picks in all, make it
    // practically certain that every allowed clip turns up. Exactly five different names without
    // "celebration3" then means that the pool is the first five.
    for (int round = 0; round < 40; ++round) {
        crowd->ChangeAnim();
        for (auto& m : crowd->AudienceMembers)
            for (const auto& n : crowd->names)
                if (m->IsPlaying(n)) played.insert(n);
    }
    EXPECT_EQ(played.count("celebration3"), 0u);
    EXPECT_EQ(played.size(), 5u);
    // The facing is checked after a frame has run, since the members turn in the course of the
    // scene's steps.
    Step();
    for (auto& m : crowd->AudienceMembers) {
        const engine::Vector3 to = GameObject::Find("Player")->transform()->position() - m->transform()->position();
        const engine::Vector3 forward = m->transform()->rotation() * engine::Vector3{0, 0, 1};
        // The dot product on the ground plane is compared with the distance to the player: above
        // 0.99 of it means facing within about 8 degrees. Height is left out, so members need not
        // tilt towards a rider above or below them.
        EXPECT_GT(forward.x * to.x + forward.z * to.z, 0.99f * std::hypot(to.x, to.z));
    }
}

TEST_F(SceneryTest, TheChallengeListShowsTheAskedEntriesOnly) {
    ChallengeListController* list = nullptr;
    Load([&list] {
        auto* bg = GameObject::Create("ChallengeBg");
        for (const char* n : {"combo", "score", "stoppie"}) GameObject::Create(n, bg->transform());
        // A second "score" lies inactive below "combo". The search by name must go deeper than the
        // direct children and include inactive objects to find it.
        auto* nested = GameObject::Create("score", GameObject::Find("combo")->transform());
        nested->SetActive(false);
        auto* go = GameObject::Create("list");
        // The list starts hidden, so ActiveThis must work on an inactive object and show it
        // itself.
        go->SetActive(false);
        list = go->AddComponent<ChallengeListController>();
    });
    list->ActiveThis("score");
    EXPECT_TRUE(list->gameObject()->activeSelf());
    engine::Transform* bg = GameObject::Find("ChallengeBg")->transform();
    // "combo" is switched off although the "score" inside it is switched on. The checks read each
    // object's own flag, so the nested entry counts as active while its parent hides it.
    EXPECT_FALSE(bg->Find("combo")->gameObject()->activeSelf());
    EXPECT_TRUE(bg->Find("score")->gameObject()->activeSelf());
    EXPECT_FALSE(bg->Find("stoppie")->gameObject()->activeSelf());
    EXPECT_TRUE(bg->Find("combo/score")->gameObject()->activeSelf()) << "inactive ones too";
}

}  // namespace
