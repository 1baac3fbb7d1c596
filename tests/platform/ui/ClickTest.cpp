// Clicking widgets by name and with the pointer: who receives the click, in what order, and
// which object ends up selected.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UiFixture.h"
#include "input/InputScript.h"
#include "render/Texture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Scene logic for the tests. ENGINE_METHODS registers Play and Toggled so that AddCall can refer
// to them by text, and the tests copy the component along with its object.
class Menu : public Component {
    ENGINE_CLONEABLE(Menu)
public:
    // Points at a vector owned by the test and has to be set before a call arrives, because both
    // methods write through it.
    std::vector<std::string>* log = nullptr;
    void Play() { log->push_back("scene:Play"); }
    void Toggled(bool on) { log->push_back(on ? "scene:on" : "scene:off"); }
    ENGINE_METHODS(Menu, ENGINE_METHOD(Play), ENGINE_METHOD(Toggled))
};

class ClickTest : public UiTest {};

TEST_F(ClickTest, ClickByNameRunsSceneCallsThenListenersInOrder) {
    std::vector<std::string> log;
    auto* menu = GameObject::Create("Menu")->AddComponent<Menu>();
    menu->log = &log;
    Button* b = CreateButton("PlayButton", root(), {{200, 60}}, "PLAY");
    b->onClick.AddListener([&] { log.push_back("first"); });
    // The returned id is kept, as it is the handle for removing this one listener later.
    int second = b->onClick.AddListener([&] { log.push_back("second"); });
    b->onClick.AddListener([&] { log.push_back("third"); });
    // Added last but run first: calls wired this way come before the run-time listeners, which
    // keep the order in which they were added.
    b->onClick.AddCall(menu, "Play");

    EXPECT_TRUE(Click("PlayButton"));
    EXPECT_EQ(log, (std::vector<std::string>{"scene:Play", "first", "second", "third"}));

    log.clear();
    b->onClick.RemoveListener(second);
    EXPECT_TRUE(Click("PlayButton"));
    EXPECT_EQ(log, (std::vector<std::string>{"scene:Play", "first", "third"}));

    // Taking the run-time listeners off leaves what the scene wired.
    log.clear();
    b->onClick.RemoveAllListeners();
    EXPECT_TRUE(Click("PlayButton"));
    EXPECT_EQ(log, (std::vector<std::string>{"scene:Play"}));
}

TEST_F(ClickTest, ListenerRemovedDuringClickDoesNotRunLater) {
    std::vector<std::string> log;
    Button* b = CreateButton("B", root(), {{200, 60}}, "B");
    // Declared ahead of the lambda that captures it by reference and filled in afterwards. By the
    // time of the click it holds the right id.
    int victim = 0;
    // On the first click the remover takes the victim off before its turn, and the listener it
    // adds has to wait. The second click runs the remover and that addition; removing the same id
    // again changes nothing, and the listener added this time would first run on a third click.
    b->onClick.AddListener([&] {
        log.push_back("remover");
        b->onClick.RemoveListener(victim);
        b->onClick.AddListener([&] { log.push_back("added"); });
    });
    victim = b->onClick.AddListener([&] { log.push_back("victim"); });
    b->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
    b->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "remover", "added"}));
}

TEST_F(ClickTest, NoClickWhenTheButtonCannotBeOperated) {
    // One way of making the button inoperable. The canvas cases capture this, because they need
    // the canvas that is current when they run.
    struct Case {
        const char* what;
        std::function<void(Button*)> spoil;
    };
    const std::vector<Case> cases = {
        {"not interactable", [](Button* b) { b->SetInteractable(false); }},
        {"component switched off", [](Button* b) { b->SetEnabled(false); }},
        {"object hidden", [](Button* b) { b->gameObject()->SetActive(false); }},
        {"parent panel hidden", [](Button* b) { b->transform()->parent()->gameObject()->SetActive(false); }},
        {"canvas object hidden", [this](Button*) { canvas->gameObject()->SetActive(false); }},
        {"canvas switched off", [this](Button*) { canvas->SetEnabled(false); }},
        {"canvas not interactable", [this](Button*) { canvas->interactable = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting removes the canvas of the case before, so the fixture's pointer is refreshed
        // at once; root() and the cases rely on it.
        Engine::Reset();
        canvas = CreateCanvas("Canvas");
        WidgetRect* panel = CreateRect("Panel", root(), {{600, 400}});
        Button* b = CreateButton("PlayButton", panel->transform(), {{200, 60}}, "PLAY");
        int clicks = 0;
        b->onClick.AddListener([&] { ++clicks; });
        // Measured while the button is still intact, so the tap lands where it was even after it
        // is hidden.
        Vector2 at = CentreOf(b);
        c.spoil(b);
        // By name and then by pointer at the same spot: neither way may run the listener or move
        // the selection.
        EXPECT_FALSE(Click("PlayButton"));
        TapAt(at);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    }
}

TEST_F(ClickTest, ClickByNamePrefersTheButtonThatCanBeOperated) {
    WidgetRect* hidden = CreateRect("HiddenPanel", root(), {{100, 100}});
    Button* a = CreateButton("Ok", hidden->transform(), {{80, 40}}, "OK");
    Button* b = CreateButton("Ok", root(), {{80, 40}, {0, -200}}, "OK");
    // The button created first is the one ruled out, so taking the first match for the name would
    // fail here.
    a->SetInteractable(false);
    int ca = 0, cb = 0;
    a->onClick.AddListener([&] { ++ca; });
    b->onClick.AddListener([&] { ++cb; });
    EXPECT_TRUE(Click("Ok"));
    EXPECT_EQ(ca, 0);
    EXPECT_EQ(cb, 1);
}

TEST_F(ClickTest, PointerClickNeedsPressAndReleaseOnTheSameButton) {
    Button* a = CreateButton("A", root(), {{200, 60}, {-200, 0}}, "A");
    Button* b = CreateButton("B", root(), {{200, 60}, {200, 0}}, "B");
    int ca = 0, cb = 0;
    a->onClick.AddListener([&] { ++ca; });
    b->onClick.AddListener([&] { ++cb; });

    Tap(a);
    EXPECT_EQ(ca, 1);
    // Pressed on A, let go over B: neither is clicked.
    input::Input::PointerDown(0, CentreOf(a));
    // Pointer events take effect when a frame handles them, so the button's state is read only
    // after a Step.
    Step();
    EXPECT_TRUE(a->isPressed());
    input::Input::PointerUp(0, CentreOf(b));
    Step();
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(ca, 1);
    EXPECT_EQ(cb, 0);
    // A press and release between two frames still clicks.
    input::Input::PointerDown(0, CentreOf(b));
    // Both events wait for the same frame. Looking only at where the pointer stands at the end of
    // it would lose the click.
    input::Input::PointerUp(0, CentreOf(b));
    Step();
    EXPECT_EQ(cb, 1);
}

TEST_F(ClickTest, ImageOnTopBlocksThePointerAndHiddenCanvasLetsItThrough) {
    Button* b = CreateButton("Buy", root(), {{200, 60}}, "BUY");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    // A second canvas drawn above holds a full-screen blocker.
    Canvas* top = CreateCanvas("Overlay", 5);
    // The size of zero does not matter, as the next line stretches the image over its parent.
    // Half-transparent black still takes the pointer.
    Image* blocker = CreateImage("Blocker", top->transform(), {{0, 0}}, {0, 0, 0, 0.5f});
    blocker->GetComponent<WidgetRect>()->StretchToParent();

    Tap(b);
    EXPECT_EQ(clicks, 0);
    // Asks for the hit directly, which shows that the tap ended at the blocker and did not just
    // miss the button.
    EXPECT_EQ(EventSystem::Raycast(CentreOf(b)), blocker->gameObject());

    top->gameObject()->SetActive(false);
    Tap(b);
    EXPECT_EQ(clicks, 1);

    // A blocker that does not take the pointer lets it through.
    top->gameObject()->SetActive(true);
    blocker->raycastTarget = false;
    Tap(b);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickTest, SelectedObjectFollowsClicks) {
    Button* a = CreateButton("A", root(), {{200, 60}, {-200, 0}}, "A");
    Button* b = CreateButton("B", root(), {{200, 60}, {200, 0}}, "B");
    GameObject* seenInListener = nullptr;
    // Read inside the listener, because a check after the tap could not tell whether the selection
    // moved before or after the handler ran.
    b->onClick.AddListener([&] { seenInListener = EventSystem::currentSelectedGameObject(); });

    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    Click("A");
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), a->gameObject());
    Tap(b);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), b->gameObject());
    EXPECT_EQ(seenInListener, b->gameObject()) << "a click handler reads the clicked object as selected";
    // A press on empty screen clears the selection; code can set it.
    TapAt({5, 5});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    EventSystem::SetSelectedGameObject(a->gameObject());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), a->gameObject());
    // Firing a click from code does not move the selection.
    b->Click();
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), a->gameObject());
}

TEST_F(ClickTest, TouchButtonIsHeldBetweenPointerDownAndUp) {
    Button* throttle = CreateButton("Throttle", root(), {{160, 160}, {-300, -200}}, "GAS");
    Button* brake = CreateButton("Brake", root(), {{160, 160}, {300, -200}}, "BRAKE");
    std::vector<std::string> log;
    throttle->onPointerDown.AddListener([&] { log.push_back("gas down"); });
    throttle->onPointerUp.AddListener([&] { log.push_back("gas up"); });
    brake->onPointerDown.AddListener([&] { log.push_back("brake down"); });
    brake->onPointerUp.AddListener([&] { log.push_back("brake up"); });

    // Two fingers at once.
    input::Input::PointerDown(1, CentreOf(throttle));
    input::Input::PointerDown(2, CentreOf(brake));
    // Holding for several frames must not repeat the down events; the log at the end has one for
    // each button.
    Step(3);
    EXPECT_TRUE(throttle->isPressed());
    EXPECT_TRUE(brake->isPressed());
    input::Input::PointerUp(1, CentreOf(throttle));
    Step();
    EXPECT_FALSE(throttle->isPressed());
    EXPECT_TRUE(brake->isPressed());
    // A finger that slides off still lets go where it ends.
    input::Input::PointerMove(2, {640, 100});
    // The release goes to the brake, where the press began, and not to whatever lies under the new
    // position.
    input::Input::PointerUp(2, {640, 100});
    Step();
    EXPECT_FALSE(brake->isPressed());
    EXPECT_EQ(log, (std::vector<std::string>{"gas down", "brake down", "gas up", "brake up"}));
}

TEST_F(ClickTest, BoundKeyHoldsTheNamedButton) {
    Button* throttle = CreateButton("Throttle", root(), {{160, 160}}, "GAS");
    int downs = 0, ups = 0;
    throttle->onPointerDown.AddListener([&] { ++downs; });
    throttle->onPointerUp.AddListener([&] { ++ups; });
    // Binds the key to a name, not to a button object, so the button is looked up while the key is
    // in use.
    EventSystem::BindKey(input::Key::UpArrow, "Throttle");

    input::Input::PressKey(input::Key::UpArrow);
    // Three frames with the key down give one down event, not three.
    Step(3);
    EXPECT_TRUE(throttle->isPressed());
    EXPECT_EQ(downs, 1);
    input::Input::ReleaseKey(input::Key::UpArrow);
    Step();
    EXPECT_FALSE(throttle->isPressed());
    EXPECT_EQ(ups, 1);
    // Not while the button cannot be operated.
    throttle->SetInteractable(false);
    input::Input::PressKey(input::Key::UpArrow);
    Step();
    EXPECT_EQ(downs, 1);
}

TEST_F(ClickTest, AKeyHeldThroughAReloadHoldsTheNewButton) {
    Button* throttle = CreateButton("Throttle", root(), {{160, 160}}, "GAS");
    EventSystem::BindKey(input::Key::UpArrow, "Throttle");
    input::Input::PressKey(input::Key::UpArrow);
    Step(2);
    ASSERT_TRUE(throttle->isPressed());
    GameObject::Destroy(throttle->gameObject());
    Step();
    // The new button is a different object with the same name. The key is not pressed again, so
    // the hold has to carry over from its state and the binding.
    Button* again = CreateButton("Throttle", root(), {{160, 160}}, "GAS");
    Step(2);
    EXPECT_TRUE(again->isPressed()) << "the key is still down";
    input::Input::ReleaseKey(input::Key::UpArrow);
    Step();
    EXPECT_FALSE(again->isPressed());
}

TEST_F(ClickTest, SceneCallsPassTheToggleState) {
    std::vector<std::string> log;
    auto* menu = GameObject::Create("Menu")->AddComponent<Menu>();
    menu->log = &log;
    // Starts switched on, so the first click logs "scene:off" and the second "scene:on". The call
    // wired below receives the new state as its argument.
    Toggle* t = CreateToggle("MusicToggle", root(), {{300, 50}}, "Music", true);
    t->onValueChanged.AddCall(menu, "Toggled");
    Click("MusicToggle");
    Click("MusicToggle");
    t->SetIsOn(true);  // already on: no change, no call
    EXPECT_EQ(log, (std::vector<std::string>{"scene:off", "scene:on"}));
}

TEST_F(ClickTest, CopiedRowCallsItsOwnComponentsAndDropsRunTimeListeners) {
    std::vector<std::string> log;
    WidgetRect* row = CreateRect("Row", root(), {{400, 60}});
    auto* rowLogic = row->gameObject()->AddComponent<Menu>();
    rowLogic->log = &log;
    Button* b = CreateButton("RowButton", row->transform(), {{100, 40}}, "GO");
    // The target lies inside the row that gets copied, so the copy's call has to be redirected to
    // the copied Menu.
    b->onClick.AddCall(rowLogic, "Play");
    int runtime = 0;
    b->onClick.AddListener([&] { ++runtime; });

    GameObject* copy = GameObject::Instantiate(row->gameObject(), root());
    std::vector<std::string> copyLog;
    // Gives the copy a log of its own. A call that still went to the original row would show up in
    // the first log, which must stay empty.
    copy->GetComponent<Menu>()->log = &copyLog;
    auto* copiedButton = copy->transform()->Find("RowButton")->gameObject()->GetComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    copiedButton->Click();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(copyLog, (std::vector<std::string>{"scene:Play"}));
    // The scene call was copied, the run-time listener was not.
    EXPECT_EQ(runtime, 0);
    // References between components are redirected as well: the copied button must colour its own
    // image, not the one in the original row.
    EXPECT_EQ(copiedButton->targetGraphic.get(), copiedButton->GetComponent<Image>());
}

}  // namespace

namespace {

TEST_F(ClickTest, ClearPixelsLetThePointerThroughWhenAskedTo) {
    Button* under = CreateButton("Under", root(), {{200, 200}}, "");
    // Same place and size as the button before it, but created later, so it lies on top and is
    // asked first.
    Button* star = CreateButton("Star", root(), {{200, 200}}, "");
    auto* img = star->GetComponent<Image>();
    // Left half opaque, right half clear.
    img->sprite = std::make_shared<render::Texture>(2, 1, std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 255, 0});
    int starClicks = 0, underClicks = 0;
    star->onClick.AddListener([&] { ++starClicks; });
    under->onClick.AddListener([&] { ++underClicks; });
    Vector2 c = CentreOf(star);
    TapAt(c + Vector2{50, 0});
    EXPECT_EQ(starClicks, 1) << "without a threshold the whole rectangle takes the pointer";
    // From here on a spot with alpha below 0.1 lets the pointer through. The image is 200 wide, so
    // +50 falls in the clear right half and reaches the button underneath, while -50 falls in the
    // opaque left half. That gives the star its second click and the other button its first.
    img->alphaHitTestMinimumThreshold = 0.1f;
    TapAt(c + Vector2{50, 0});
    TapAt(c + Vector2{-50, 0});
    EXPECT_EQ(starClicks, 2);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(ClickTest, PointerEnterExitDownAndUpOnAnArea) {
    // An alpha of 0 makes the area invisible, yet it takes the pointer, since no alpha threshold
    // is set.
    Image* area = CreateImage("DragArea", root(), {{400, 300}}, {0, 0, 0, 0});
    auto* pe = area->gameObject()->AddComponent<PointerEvents>();
    std::vector<std::string> log;
    pe->onPointerEnter.AddListener([&] { log.push_back("enter"); });
    pe->onPointerExit.AddListener([&] { log.push_back("exit"); });
    pe->onPointerDown.AddListener([&] { log.push_back("down"); });
    pe->onPointerUp.AddListener([&] { log.push_back("up"); });
    pe->onClick.AddListener([&] { log.push_back("click"); });
    Vector2 c = CentreOf(area);
    // Starting outside makes the next move a real entry, which gives "enter" as the first word in
    // the log.
    input::Input::PointerMove(0, {5, 5});
    Step();
    input::Input::PointerMove(0, c);
    Step();
    EXPECT_TRUE(pe->pointerInside());
    // The area reaches 200 to the right of its centre and the drag goes only 100, so the pointer
    // stays inside. Press and release fall on the same object and count as a click, with no exit
    // in between.
    Drag(c, c + Vector2{100, 0});
    input::Input::PointerMove(0, {5, 5});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace

namespace {

TEST_F(ClickTest, ScriptedRunClicksAndHoldsByName) {
    Button* play = CreateButton("PlayButton", root(), {{200, 60}, {0, 100}}, "PLAY");
    Button* gas = CreateButton("Throttle", root(), {{160, 160}, {0, -150}}, "GAS");
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    std::vector<int64_t> heldFrames;
    std::string error;
    // The first Step after Play is frame 0, so the loop counter below equals the script's frame
    // number. A hold from frame 2 that is let go at frame 5 is seen as pressed in 2, 3 and 4.
    auto script = input::InputScript::Parse(R"([
        {"frame": 1, "click": "PlayButton"},
        {"frame": 2, "hold": "Throttle"},
        {"frame": 5, "let_go": "Throttle"},
        {"frame": 6, "click": "NoSuchButton"}
    ])", &error);
    ASSERT_TRUE(script) << error;
    input::Input::Play(*script);
    for (int i = 0; i < 8; ++i) {
        Step();
        if (gas->isPressed()) heldFrames.push_back(i);
    }
    // The unknown name in frame 6 neither stops the run nor adds a click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heldFrames, (std::vector<int64_t>{2, 3, 4}));
    // Holding the throttle in later frames did not take the selection away from the button clicked
    // in frame 1.
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), play->gameObject());
}

// A scripted click is a tap on the widget's centre: what covers it there takes the tap instead.
TEST_F(ClickTest, AScriptedClickDoesNotPressAButtonUnderAnOverlay) {
    Button* play = CreateButton("PlayButton", root(), {{200, 60}, {0, 100}}, "PLAY");
    int clicks = 0;
    play->onClick.AddListener([&] { ++clicks; });
    // The high order puts this canvas on top. The strip is centred at the same height as the
    // button and is 120 tall against 60, so it covers the button's centre.
    Canvas* above = CreateCanvas("WaitingCanvas", 300);
    Image* strip = CreateImage("WaitingStrip", above->transform(), {{1280, 120}, {0, 100}}, Color{0, 0, 0, 0.6f});
    auto script = input::InputScript::Parse(R"([{"frame": 1, "click": "PlayButton"}, {"frame": 3, "click": "PlayButton"}])");
    ASSERT_TRUE(script);
    // Has to exist before the script runs, as the message is looked for in what it captured.
    engine::log::Capture log;
    input::Input::Play(*script);
    // These are frames 0 and 1, so the first scripted click meets the strip. The next two steps
    // are frames 2 and 3, when the strip is already hidden and the second click gets through.
    Step(2);
    EXPECT_EQ(clicks, 0) << "covered by the strip";
    EXPECT_TRUE(log.Contains("'PlayButton' is covered by 'WaitingStrip'"));
    strip->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(clicks, 1) << "uncovered, the same click goes through";

    // A graphic that lets the pointer through covers nothing.
    strip->gameObject()->SetActive(true);
    strip->raycastTarget = false;
    EXPECT_TRUE(engine::ui::Tap("PlayButton"));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
