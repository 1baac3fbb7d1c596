// The colour picker's change event fires only for a real change of colour.
#include "platform/ui/UiFixture.h"
#include "ui/ColorPicker.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ColorPickerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        picker = CreateColorPicker("Picker", root(), {{400, 300}});
        picker->onValueChanged.AddListener([this](Color c) { seen.push_back(c); });
    }
    ColorPicker* picker = nullptr;
    std::vector<Color> seen;
};

TEST_F(ColorPickerTest, SettingTheSameColourFiresNothing) {
    picker->SetColor({1, 0.4f, 0, 1});
    ASSERT_EQ(seen.size(), 1u);
    picker->SetColor({1, 0.4f, 0, 1});
    // Closer than the threshold (squared differences summing below 1e-10).
    picker->SetColor({1, 0.4f + 5e-6f, 0, 1});
    EXPECT_EQ(seen.size(), 1u);
    // A change in alpha alone is a change.
    picker->SetColor({1, 0.4f, 0, 0.5f});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), (Color{1, 0.4f, 0, 0.5f}));
    picker->SetColorWithoutNotify({0, 0, 1, 1});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(picker->color(), (Color{0, 0, 1, 1}));
}

TEST_F(ColorPickerTest, PickingOnTheSquareAndTheHueBar) {
    picker->SetColorWithoutNotify({1, 0, 0, 1});  // hue 0
    auto* r = picker->GetComponent<WidgetRect>();
    Affine2 m = r->localToScreen();
    engine::Rect sq = picker->squareArea(), hue = picker->hueArea();
    // Upper-right corner of the square: full saturation and brightness of the hue.
    TapAt(m.Apply({sq.x + sq.width - 1, sq.y + sq.height - 1}));
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(picker->saturation(), 0.98f);
    EXPECT_GT(picker->brightness(), 0.98f);
    // A third of the way up the hue bar: green.
    TapAt(m.Apply({hue.x + hue.width / 2, hue.y + hue.height / 3}));
    EXPECT_NEAR(picker->hue(), 1 / 3.0f, 0.01f);
    EXPECT_GT(picker->color().g, 0.95f);
    EXPECT_LT(picker->color().r, 0.1f);
    // Bottom of the square: black, and the hue survives for the next pick.
    size_t before = seen.size();
    TapAt(m.Apply({sq.x + sq.width / 2, sq.y + 1}));
    EXPECT_LT(picker->color().g, 0.02f);
    EXPECT_NEAR(picker->hue(), 1 / 3.0f, 0.01f);
    EXPECT_EQ(seen.size(), before + 1);
    // Tapping the same spot again changes nothing and fires nothing.
    TapAt(m.Apply({sq.x + sq.width / 2, sq.y + 1}));
    EXPECT_EQ(seen.size(), before + 1);
}

}  // namespace
