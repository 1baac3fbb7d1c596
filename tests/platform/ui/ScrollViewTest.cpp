// A scroll view keeps its content covering the viewport, whoever moves it.
#include "platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ScrollViewTest : public UiTest {
protected:
    // A 400 x 300 view over content 1000 wide and 900 high, pinned top left.
    ScrollView* Make(bool horizontal = true, bool vertical = true, Vector2 content = {1000, 900}) {
        ScrollView* sv = CreateScrollView("Strip", root(), {{400, 300}}, content, horizontal, vertical);
        Canvas::ForceUpdateCanvases();
        return sv;
    }
};

TEST_F(ScrollViewTest, ContentMovedTooFarIsClampedByTheEndOfTheFrame) {
    ScrollView* sv = Make();
    WidgetRect* c = sv->content.get();
    struct Case {
        Vector2 set, expect;
    };
    // Content pinned top left: x runs 0 .. -600, y runs 0 .. 600.
    const Case cases[] = {{{250, 0}, {0, 0}},           {{-5000, 0}, {-600, 0}}, {{-300, 999}, {-300, 600}},
                          {{-100, -50}, {-100, 0}},     {{-600, 600}, {-600, 600}}};
    for (const auto& k : cases) {
        c->SetAnchoredPosition(k.set);
        Step();
        EXPECT_NEAR(c->anchoredPosition().x, k.expect.x, 1e-3f) << k.set.x << "," << k.set.y;
        EXPECT_NEAR(c->anchoredPosition().y, k.expect.y, 1e-3f) << k.set.x << "," << k.set.y;
    }
    // ForceUpdateCanvases clamps within the frame.
    c->SetAnchoredPosition({-9000, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(c->anchoredPosition().x, -600, 1e-3f);
}

TEST_F(ScrollViewTest, NormalisedPositionIsClampedAndMatchesTheContent) {
    ScrollView* sv = Make();
    WidgetRect* c = sv->content.get();
    // At the top left: x 0 (left edge shown), y 1 (top edge shown).
    EXPECT_NEAR(sv->normalizedPosition().x, 0, 1e-4f);
    EXPECT_NEAR(sv->normalizedPosition().y, 1, 1e-4f);
    sv->SetNormalizedPosition({0.5f, 0});
    EXPECT_NEAR(c->anchoredPosition().x, -300, 1e-3f);
    EXPECT_NEAR(c->anchoredPosition().y, 600, 1e-3f);
    sv->SetNormalizedPosition({3, -2});
    EXPECT_NEAR(sv->normalizedPosition().x, 1, 1e-4f);
    EXPECT_NEAR(sv->normalizedPosition().y, 0, 1e-4f);
    EXPECT_NEAR(c->anchoredPosition().x, -600, 1e-3f);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtTheTopLeft) {
    ScrollView* sv = Make(true, true, {200, 100});
    WidgetRect* c = sv->content.get();
    c->SetAnchoredPosition({80, -90});
    Step();
    EXPECT_NEAR(c->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(c->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollViewTest, DragScrollsWithoutClickingTheRowUnderThePointer) {
    ScrollView* sv = Make(false, true);
    sv->inertia = false;
    Button* row = CreateButton("Row", sv->content->transform(), {{300, 80}, {200, -250}, {0, 1}, {0.5f, 0.5f}}, "ROW");
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    Canvas::ForceUpdateCanvases();
    Vector2 start = CentreOf(row);
    Drag(start, start + Vector2{40, -150});  // pointer moves up: content scrolls up
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row->isPressed());
    EXPECT_NEAR(sv->content->anchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
    EXPECT_NEAR(sv->content->anchoredPosition().y, 150, 1e-2f);
    // A plain tap on the row still clicks it.
    Tap(row);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ContentCoastsAfterAFlickAndStopsAtTheEnd) {
    ScrollView* sv = Make(false, true);
    Vector2 start = CentreOf(sv);
    Drag(start, start + Vector2{0, -100});
    float afterRelease = sv->content->anchoredPosition().y;
    Step(5);
    EXPECT_GT(sv->content->anchoredPosition().y, afterRelease + 1);
    Step(600);
    EXPECT_LE(sv->content->anchoredPosition().y, 600 + 1e-3f);
    EXPECT_EQ(sv->velocity().magnitude(), 0);
}

TEST_F(ScrollViewTest, ClippedRowsOutsideTheViewportTakeNoPointer) {
    ScrollView* sv = Make(false, true);
    Button* below = CreateButton("Below", sv->content->transform(), {{300, 80}, {200, -500}, {0, 1}}, "BELOW");
    int clicks = 0;
    below->onClick.AddListener([&] { ++clicks; });
    Canvas::ForceUpdateCanvases();
    Tap(below);  // its centre lies under the viewport's lower edge
    EXPECT_EQ(clicks, 0);
    sv->SetVerticalNormalizedPosition(0.5f);  // half way down: now it is in view
    Tap(below);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, WheelScrollsTheViewUnderTheMouse) {
    ScrollView* sv = Make(false, true);
    input::Input::PointerMove(0, CentreOf(sv));
    input::Input::Scroll(-2);  // wheel towards the player: further down the list
    Step();
    EXPECT_NEAR(sv->content->anchoredPosition().y, 2 * sv->scrollSensitivity, 1e-3f);
}

}  // namespace
