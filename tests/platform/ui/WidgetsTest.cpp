// Toggles, sliders, dropdowns and input fields: their values, limits and change events.
#include <string>
#include <vector>

#include "platform/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Drives the UI widgets with simulated taps, drags and typed text, then checks the value each ends
// with and the changes it reports. Several tests attach a lambda that appends to a local vector,
// so one comparison at the end covers the reported values and also the calls that should have
// reported nothing. Typed text and keys are queued through input::Input and followed by a Step
// before the field is read.
class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ToggleFlipsAndReportsEveryChange) {
    Toggle* t = CreateToggle("SoundToggle", root(), {{300, 50}}, "Sound", true);
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap(t);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(t->graphic->ownerAlpha, 0.0f) << "the check mark hides while off";
    // Of these three calls only the first is reported: the second repeats the value already held
    // and the last asks for no notice. With the tap's false before it, seen holds false, true.
    t->SetIsOn(true);
    t->SetIsOn(true);
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = GameObject::Create("Tabs", root())->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // Only the first tab starts on, so joining the group never brings in a second one. The
        // tabs are 50 high and 60 apart, so a click on one cannot land on its neighbour.
        Toggle* t = CreateToggle("Tab" + std::to_string(i), root(), {{200, 50}, {0, -60.0f * i}}, "Tab", i == 0);
        t->SetGroup(group);
        tabs.push_back(t);
    }
    Click("Tab2");
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[2]->isOn());
    Click("Tab2");  // clicking the one that is on keeps it on
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[2]});
    // The same click that kept the tab on above may now turn it off, leaving the group with none
    // on.
    group->allowSwitchOff = true;
    Click("Tab2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderClampsAndReportsOnlyChanges) {
    Slider* s = CreateSlider("GyroSlider", root(), {{400, 30}}, 0, 1, 0.5f);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(1.7f);
    EXPECT_EQ(s->value(), 1.0f);
    s->SetValue(3);  // still 1: no change
    s->SetValue(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.25f}));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(s->fillRect->anchorMax().x, 0.25f, 1e-6f);
    // A quarter of the 400 wide slider: 0.25 * 400 = 100.
    EXPECT_NEAR(s->fillRect->size().x, 100, 1e-3f);
    s->wholeNumbers = true;
    // The range has to grow first, or 6.6 would be clamped to the old maximum of 1. Within 0 to 10
    // it is rounded to the whole number 7.
    s->SetRange(0, 10);
    s->SetValue(6.6f);
    EXPECT_EQ(s->value(), 7.0f);
}

TEST_F(WidgetsTest, SliderFollowsAPressAndDragUnlessItIsAProgressBar) {
    Slider* s = CreateSlider("Volume", root(), {{400, 30}}, 0, 100, 0);
    Vector2 c = CentreOf(s);
    // The slider is 400 wide, so its left edge is 200 left of the centre. Letting go 100 right of
    // the centre is 300 of 400 along, which is 75 in a range of 100.
    Drag(c + Vector2{-100, 0}, c + Vector2{100, 0});
    EXPECT_NEAR(s->value(), 75, 0.5f);
    s->SetInteractable(false);
    // This is the left edge, which would set a value near 0 if the slider still took input.
    TapAt(c + Vector2{-200, 0});
    EXPECT_NEAR(s->value(), 75, 0.5f);
}

TEST_F(WidgetsTest, DropdownOpensChoosesAndReportsTheIndex) {
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    Dropdown* d = CreateDropdown("Language", root(), {{300, 50}, {0, 100}}, {"English", "Fran\xC3\xA7" "ais", "Portugu\xC3\xAAs"});
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    Step();
    EXPECT_EQ(d->captionText->text, "English");
    Tap(d);
    ASSERT_TRUE(d->isExpanded());
    Quad item = d->ItemQuad(2);
    TapAt((item.min() + item.max()) * 0.5f);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText->text, "Portugu\xC3\xAAs");
    // Opening and tapping elsewhere closes it without a change; code changes report too.
    Tap(d);
    TapAt({5, 5});
    EXPECT_FALSE(d->isExpanded());
    d->SetValue(2);
    d->SetValue(9);  // clamped to the last entry, which it already is
    d->SetValue(0);
    // The tap reported 2; setting 2 and the clamped 9 changed nothing; setting 0 is the second
    // report.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(WidgetsTest, InputFieldTypingHonoursContentTypeAndLimit) {
    struct Case {
        ContentType type;
        // 0 means no limit.
        int limit;
        std::string typed, expect;
    };
    const Case cases[] = {
        {ContentType::Standard, 0, "rider 42", "rider 42"},
        {ContentType::Standard, 5, "rider 42", "rider"},
        {ContentType::Standard, 3, "\xC3\xA9l\xC3\xA8ve", "\xC3\xA9l\xC3\xA8"},  // characters, not bytes
        {ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {ContentType::Pin, 4, "12a345", "1234"},
        {ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {ContentType::EmailAddress, 0, "me@x@y.org ", "me@xy.org"},
        {ContentType::Password, 0, "p a\xC3\xA7!", "p a\xC3\xA7!"},
        {ContentType::Standard, 0, "abc\b\bd", "ad"},
        {ContentType::Standard, 0, "\xC3\xA7\b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case gets a fresh engine and canvas, so the name "Field" that Click looks for
        // belongs to this case's field alone.
        Engine::Reset();
        canvas = CreateCanvas("Canvas");
        InputField* f = CreateInputField("Field", root(), {{400, 60}}, "Name");
        f->SetContentType(c.type);
        f->SetCharacterLimit(c.limit);
        Click("Field");
        ASSERT_TRUE(f->isFocused());
        input::Input::TypeText(c.typed);
        Step();
        EXPECT_EQ(f->text(), c.expect);
    }
}

TEST_F(WidgetsTest, InputFieldHidesPasswordsEndsEditsAndLimitsCodeToo) {
    InputField* pwd = CreateInputField("Password", root(), {{400, 60}}, "Password", ContentType::Password);
    CreateButton("Other", root(), {{100, 40}, {0, -200}}, "X");
    std::vector<std::string> ended;
    pwd->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(pwd->placeholder->enabled());
    Tap(pwd);
    input::Input::TypeText("s\xC3\xA9" "cret");
    Step();
    EXPECT_EQ(pwd->text(), "s\xC3\xA9" "cret");
    // Six bullets (U+2022, three bytes each) for six characters, although the text itself is seven
    // bytes long because of the accented letter.
    EXPECT_EQ(pwd->textComponent->text, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_FALSE(pwd->placeholder->enabled());
    // Typing goes nowhere once another widget is selected, and the edit ends.
    Click("Other");
    EXPECT_EQ(ended, (std::vector<std::string>{"s\xC3\xA9" "cret"}));
    input::Input::TypeText("x");
    Step();
    EXPECT_EQ(pwd->text(), "s\xC3\xA9" "cret");
    // Return ends an edit too.
    Tap(pwd);
    input::Input::PressKey(input::Key::Return);
    Step();
    EXPECT_FALSE(pwd->isFocused());
    // The second edit typed nothing and still reports its end.
    EXPECT_EQ(ended.size(), 2u);
    // Text set by code keeps to the limit as well.
    pwd->SetCharacterLimit(4);
    // Lowering the limit cuts the text already there, again by characters: four of them are five
    // bytes.
    EXPECT_EQ(pwd->text(), "s\xC3\xA9" "cr");
    pwd->SetText("");
    EXPECT_TRUE(pwd->placeholder->enabled());
}

}  // namespace
