// Where widgets are: anchors, pivots and offsets, the screen mapping, and positions kept when
// the window changes size.
#include "platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetRectTest : public UiTest {};

void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(WidgetRectTest, CanvasCoversTheScreenInReferenceUnits) {
    // 1280 x 720 reference on a screen of the same shape, twice as large: scale 2.
    render::Screen::SetSize(2560, 1440);
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
    ExpectNear(canvas->size(), {1280, 720});
    // A wider screen: the blend keeps the canvas between both ratios.
    render::Screen::SetSize(1920, 720);
    float s = canvas->scaleFactor();
    EXPECT_GT(s, 1.0f);
    EXPECT_LT(s, 1.5f);
    EXPECT_NEAR(canvas->size().x * s, 1920, 1e-2f);
}

TEST_F(WidgetRectTest, PositionIsLocalPositionFromTheParentPivot) {
    WidgetRect* panel = CreateRect("Panel", root(), {{400, 200}, {100, 50}});
    WidgetRect* r = CreateRect("Box", panel->transform(), {{50, 20}, {10, -5}, {1, 1}, {0, 0}});
    // Anchor at the panel's upper-right corner, measured from the panel's pivot (its centre).
    ExpectNear(r->AnchorReference(), {200, 100});
    Vector3 lp = r->transform()->localPosition();
    ExpectNear({lp.x, lp.y}, {210, 95});
    ExpectNear(r->anchoredPosition(), {10, -5});
    // Tweens move the local position; the anchored position follows.
    r->transform()->SetLocalPosition({150, 80, 0});
    ExpectNear(r->anchoredPosition(), {-50, -20});
    // Offsets are the corners relative to the anchors.
    ExpectNear(r->offsetMin(), {-50, -20});
    ExpectNear(r->offsetMax(), {0, 0});
}

TEST_F(WidgetRectTest, StretchedRectFollowsItsParentAndOffsets) {
    WidgetRect* panel = CreateRect("Panel", root(), {{400, 200}});
    WidgetRect* r = CreateStretched("Fill", panel->transform());
    ExpectNear(r->size(), {400, 200});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    ExpectNear(r->size(), {360, 140});
    engine::Rect local = r->rect();
    // The rectangle in the panel's space runs from -200+10 to 200-30.
    Vector3 p = r->transform()->localPosition();
    EXPECT_NEAR(p.x + local.x, -190, 1e-3f);
    EXPECT_NEAR(p.x + local.x + local.width, 170, 1e-3f);
    EXPECT_NEAR(p.y + local.y, -80, 1e-3f);
    EXPECT_NEAR(p.y + local.y + local.height, 60, 1e-3f);
    panel->SetSizeDelta({600, 200});
    ExpectNear(r->size(), {560, 140});
}

TEST_F(WidgetRectTest, ScreenQuadMapsCanvasUnitsToPixels) {
    render::Screen::SetSize(640, 360);  // half the reference: 0.5 pixels per unit
    WidgetRect* r = CreateRect("Box", root(), {{200, 100}, {0, 0}, {0, 0}, {0, 0}});
    Canvas::ForceUpdateCanvases();
    Quad q = r->screenQuad();
    // Lower-left corner of the screen, y grows downwards in pixels.
    ExpectNear(q.min(), {0, 310});
    ExpectNear(q.max(), {100, 360});
    EXPECT_TRUE(r->ContainsScreenPoint({50, 340}));
    EXPECT_FALSE(r->ContainsScreenPoint({50, 300}));
    // Scale and rotation of the object apply about its pivot.
    r->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(r->screenQuad().max(), {200, 360});
    ExpectNear(r->screenQuad().min(), {0, 260});
}

TEST_F(WidgetRectTest, CornerButtonStaysInItsCornerWhenTheWindowResizes) {
    WidgetRect* r = CreateRect("Pause", root(), {{80, 80}, {-20, -20}, {1, 1}, {1, 1}});
    Step();
    render::Screen::SetSize(1920, 1080);
    Step();
    Quad q = r->screenQuad();
    float s = canvas->scaleFactor();
    ExpectNear({q.max().x, q.min().y}, {1920 - 20 * s, 20 * s}, 0.05f);  // its upper-right corner
    ExpectNear(r->anchoredPosition(), {-20, -20});
    // A narrower window moves it too.
    render::Screen::SetSize(1000, 720);
    Step();
    EXPECT_NEAR(r->screenQuad().max().x, 1000 - 20 * canvas->scaleFactor(), 0.05f);
}

TEST_F(WidgetRectTest, NestedWidgetsKeepTheirAnchoredPositionsWhenTheWindowResizes) {
    // A stretched bar with a low pivot, a plain container (no rectangle of its own) in it, and
    // corner-anchored widgets two levels down: each must keep its anchored position.
    WidgetRect* bar = CreateStretched("Bar", root());
    bar->SetAnchors({0, 0.8f}, {1, 1});
    bar->SetPivot({0.25f, 0});
    GameObject* plain = GameObject::Create("Plain", bar->transform());
    WidgetRect* left = CreateRect("Left", plain->transform(), {{60, 40}, {10, -5}, {0, 1}, {0, 1}});
    WidgetRect* right = CreateRect("Right", bar->transform(), {{120, 50}, {-8, 4}, {1, 0.5f}, {1, 0.5f}});
    WidgetRect* inner = CreateRect("Inner", right->transform(), {{20, 20}, {3, 3}, {0, 0}, {1, 1}});
    std::vector<WidgetRect*> all{bar, left, right, inner};
    Step();
    std::vector<Vector2> kept;
    for (WidgetRect* r : all) kept.push_back(r->anchoredPosition());
    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{1000, 720}, Vector2{640, 900}}) {
        render::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Step();
        for (size_t i = 0; i < all.size(); ++i)
            ExpectNear(all[i]->anchoredPosition(), kept[i], 2e-3f);
        // The right widget's right edge stays 8 units in from the screen's right edge.
        EXPECT_NEAR(right->screenQuad().max().x, screen.x - 8 * canvas->scaleFactor(), 0.05f);
    }
}

TEST_F(WidgetRectTest, SettersKeepTheAnchoredPosition) {
    WidgetRect* panel = CreateRect("Panel", root(), {{400, 200}});
    WidgetRect* r = CreateRect("Box", panel->transform(), {{50, 50}, {5, 6}});
    r->SetAnchors({0, 0}, {0, 0});
    ExpectNear(r->anchoredPosition(), {5, 6});
    r->SetPivot({0, 1});
    ExpectNear(r->anchoredPosition(), {5, 6});
    Vector3 p = r->transform()->localPosition();
    ExpectNear({p.x, p.y}, {-195, -94});
}

TEST_F(WidgetRectTest, LayoutGroupLinesUpRowsMadeFromATemplate) {
    WidgetRect* list = CreateRect("List", root(), {{300, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1}});
    auto* lg = list->gameObject()->AddComponent<LayoutGroup>();
    lg->direction = LayoutDirection::Vertical;
    lg->spacing = 10;
    lg->paddingTop = 5;
    lg->fitContent = true;
    WidgetRect* tmpl = CreateRect("Row", list->transform(), {{300, 40}});
    Text* label = tmpl->gameObject()->AddComponent<Text>();
    label->text = "template";
    tmpl->gameObject()->SetActive(false);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::Instantiate(tmpl->gameObject(), list->transform());
        row->SetActive(true);
        row->GetComponent<Text>()->text = "row " + std::to_string(i);
        rows.push_back(row);
    }
    Canvas::ForceUpdateCanvases();
    // Top to bottom in sibling order; the list grew to hold them, its top edge still at the top.
    EXPECT_NEAR(list->size().y, 5 + 3 * 40 + 2 * 10, 1e-3f);
    float top = list->screenQuad().min().y;
    EXPECT_NEAR(top, 0, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        Quad q = rows[i]->GetComponent<WidgetRect>()->screenQuad();
        EXPECT_NEAR(q.min().y, 5 + i * 50.0f, 1e-3f) << "row " << i;
    }
    EXPECT_EQ(tmpl->GetComponent<Text>()->text, "template");
}

}  // namespace
