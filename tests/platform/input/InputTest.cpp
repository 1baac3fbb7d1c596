// Keys, axes, pointers, tilt and scripted input as the game reads them frame by frame.
#include <string>
#include <vector>

#include "input/Input.h"
#include "input/InputScript.h"
#include "platform/core/EngineFixture.h"

using namespace engine;
using namespace engine::input;

namespace {

// Records what the game would read in each Update.
class Reader : public Component {
public:
    std::vector<std::string> log;
    void Update() override {
        // A frame with nothing to report still adds an empty string, so an index into log is the
        // number of frames since the reader was made or the log was cleared.
        std::string s;
        if (Input::GetKeyDown(Key::Space)) s += "down ";
        if (Input::GetKey(Key::Space)) s += "held ";
        if (Input::GetKeyUp(Key::Space)) s += "up ";
        log.push_back(s);
    }
};

class InputTest : public EngineTest {};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    auto* r = GameObject::Create("r")->AddComponent<Reader>();
    // Events sent between frames are taken in by the next Step, so this press shows its down edge
    // in the first of the three frames.
    Input::PressKey(Key::Space);
    Step(3);
    Input::ReleaseKey(Key::Space);
    Step(2);
    // Pressed and let go between two frames: both edges still show.
    Input::PressKey(Key::Space);
    Input::ReleaseKey(Key::Space);
    Step();
    // Six frames give six entries. The down frame also reads as held, but the quick tap in the
    // last one does not, because the key is already up when the frame reads it.
    EXPECT_EQ(r->log, (std::vector<std::string>{"down held ", "held ", "held ", "up ", "", "down up "}));
}

TEST_F(InputTest, AxesRampSnapOnReversalAndSettle) {
    Input::PressKey(Key::RightArrow);
    Step(6, 0.05);  // 0.3 s at 3 units a second: full
    // Six steps of 0.05 s at 3 units a second come to 0.9, just short of the end. Two more would
    // make 1.2, which is held at 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.9f);
    Step(2, 0.05);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Reversing snaps through zero instead of crawling back.
    Input::ReleaseKey(Key::RightArrow);
    Input::PressKey(Key::A);
    Step(1, 0.05);
    // The value drops from 1 to 0 and then moves one step the other way, -(0.05 * 3) = -0.15.
    // Without the snap it would read 0.85.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.15f);
    Input::ReleaseKey(Key::A);
    // Long enough to return from -0.15, and the exact 0 shows that the axis stops there instead of
    // swinging past.
    Step(10, 0.05);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // Both directions held cancel out.
    Input::PressKey(Key::W);
    Input::PressKey(Key::DownArrow);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    // The axes follow real time, so they work in a pause.
    Time::SetTimeScale(0);
    Input::ReleaseKey(Key::DownArrow);
    // W is still down from above, so one direction is left once the arrow is released. The full
    // ramp takes a third of a second, and this is one second of real time.
    Step(20, 0.05);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(InputTest, NamedButtonsBackKeyAndTheController) {
    Input::PressKey(Key::Space);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetButton("Fire")) << "unknown names read as not pressed";
    Input::ReleaseKey(Key::Space);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    Step();
    // The back key reads as down only in the frame of the press, although Escape was never
    // released.
    EXPECT_FALSE(Input::backKeyDown());

    Input::SetGamepadConnected(true);
    Input::GamepadButtonEvent(2, true);
    Input::GamepadAxisEvent(GamepadAxis::LeftY, -0.8f);  // stick pushed forward
    Step();
    EXPECT_TRUE(Input::GetGamepadButtonDown(2));
    // The stick gives a negative value for forward and the axis a positive one. The whole 0.8 is
    // there after a single frame, so a stick does not ramp as keys do.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.8f);
    Input::GamepadAxisEvent(GamepadAxis::LeftY, -0.1f);  // inside the dead zone
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    Input::SetGamepadConnected(false);
    Step();
    // No release event was sent for button 2; unplugging the controller is enough to let it go.
    EXPECT_FALSE(Input::GetGamepadButton(2));
}

TEST_F(InputTest, TiltFromKeysOrAScriptedValue) {
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0);
    Input::PressKey(Key::E);
    Step(1, 0.1);
    // 0.4 after 0.1 s means the tilt grows by 4 a second. Five more steps would make 2.4, which is
    // held at 1.
    EXPECT_NEAR(Input::acceleration().x, 0.4f, 1e-5f);
    Step(5, 0.1);
    EXPECT_FLOAT_EQ(Input::acceleration().x, 1);
    Input::SetTilt(-0.5f);
    Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, -0.5f) << "a set tilt wins over the keys";
    Input::ClearTilt();
    Step();
    // E has been down throughout. One short frame could not climb from -0.5 to 1, so the set value
    // did not overwrite the tilt made by the keys.
    EXPECT_FLOAT_EQ(Input::acceleration().x, 1);
}

TEST_F(InputTest, PointersAsTouchesAndTheMultiTouchSwitch) {
    Input::PointerDown(0, {10, 20});
    Input::PointerDown(3, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the mouse is the primary pointer";
    Input::PointerMove(3, {110, 190});
    Step();
    // GetTouch takes a position in the list, not a finger id: finger 3 is at index 1. Its delta is
    // (110 - 100, 190 - 200).
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerUp(0, {10, 20});
    Step();
    // A lifted pointer stays in the list for one frame as Ended, which is why the count falls only
    // after the next Step.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::PointerUp(3, {110, 190});
    // One frame shows the Ended touch and the second empties the list, so the part below starts
    // without fingers.
    Step(2);

    // With multi-touch off a second finger is ignored until the first lifts.
    Input::SetMultiTouchEnabled(false);
    Input::PointerDown(1, {1, 1});
    Input::PointerDown(2, {2, 2});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointerEvents().size(), 1u);
    // Lifting the ignored finger must not end the touch that counts, so finger 1 is still there
    // afterwards.
    Input::PointerUp(2, {2, 2});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, ScriptPlaysPressesAtFramesAndTimes) {
    auto* r = GameObject::Create("r")->AddComponent<Reader>();
    std::string error;
    auto script = InputScript::Parse(R"([
        {"frame": 1, "press": "space"},
        {"frame": 3, "release": "Space"},
        {"time": 0.1, "tap": "space"},
        {"frame": 2, "tilt": 0.75},
        {"frame": 2, "type": "ok"}
    ])", &error);
    ASSERT_TRUE(script) << error;
    Input::Play(*script);
    EXPECT_TRUE(Input::scriptRunning());
    std::vector<float> tilt;
    std::string typed;
    for (int i = 0; i < 10; ++i) {
        Step();
        // Read after each Step, so the index into tilt is the frame number. The typed text is
        // gathered over all ten frames and still equals "ok", so it is given out in one frame
        // only.
        tilt.push_back(Input::acceleration().x);
        typed += Input::inputString();
    }
    // Frame 0 nothing, 1 down, 2 held, 3 up, then the tap at 0.1 s (frame 6 at 60 Hz).
    EXPECT_EQ(r->log, (std::vector<std::string>{"", "down held ", "held ", "up ", "", "", "down held ", "up ", "", ""}));
    EXPECT_FLOAT_EQ(tilt[1], 0);
    EXPECT_FLOAT_EQ(tilt[2], 0.75f);
    EXPECT_EQ(typed, "ok");
    EXPECT_FALSE(Input::scriptRunning());
}

TEST_F(InputTest, FiredEntriesLeaveTheTimelineWhichRunsOnTheGameClock) {
    auto* r = GameObject::Create("r")->AddComponent<Reader>();
    // A long timeline, written out of order: a press every other frame, each let go a frame later.
    InputScript script;
    const int presses = 5000;
    // For i = 0 the press falls on frame 1 and the release on frame 2, so presses take the odd
    // frames and releases the even ones. Counting down adds the latest first, which leaves the
    // ordering to the script.
    for (int i = presses - 1; i >= 0; --i) {
        script.Release(2 * i + 2, Key::Space);
        script.Press(2 * i + 1, Key::Space);
    }
    Input::Play(script);
    Step(11);
    // Eleven steps play frames 0 to 10: presses at 1, 3, 5, 7 and 9 and releases at 2, 4, 6, 8 and
    // 10. That leaves 10000 - 10 entries.
    EXPECT_EQ(Input::scriptEntriesLeft(), static_cast<size_t>(2 * presses - 10)) << "ten have fired and left";
    EXPECT_EQ(r->log[9], "down held ");
    EXPECT_EQ(r->log[10], "up ");

    // Entries due in one frame fire in the order listed; "time" counts while the game is paused.
    r->log.clear();
    auto timed = InputScript::Parse(R"([
        {"time": 0.1, "release": "space"},
        {"time": 0.1, "press": "space"}
    ])");
    ASSERT_TRUE(timed);
    engine::Time::SetTimeScale(0);
    // This replaces the long timeline, whose remaining entries would otherwise keep scriptRunning
    // true at the end. Script time counts from here: 0.1 s at 60 Hz falls on frame 6 of the
    // cleared log.
    Input::Play(*timed);
    Step(8);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(r->log[6], "down held ") << "at 0.1 s of the frame clock, released then pressed";
    // Still held, because the press came second. In the reverse order the frame would have been a
    // tap and the key would be up.
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::scriptRunning());
}

TEST_F(InputTest, ScriptErrorsSayWhichEntryIsWrong) {
    struct Case {
        const char* json;
        const char* needle;
    };
    // The needle is the piece of the message that helps the writer of the script. Entries are
    // counted from 0, so the valid first entry in the "click" case makes the fault fall on entry
    // 1. No action and two actions in one entry are both refused.
    const Case cases[] = {
        {"{}", "array"},
        {"[1]", "entry 0"},
        {"[{\"press\": \"space\"}]", "\"frame\" or \"time\""},
        {"[{\"frame\": -2, \"press\": \"space\"}]", "at least 0"},
        {"[{\"frame\": 1, \"press\": \"nosuchkey\"}]", "unknown key"},
        {"[{\"frame\": 1}]", "exactly one action"},
        {"[{\"frame\": 1, \"press\": \"a\", \"release\": \"a\"}]", "exactly one action"},
        {"[{\"frame\": 1, \"pointer_down\": [1]}]", "[x, y]"},
        {"[{\"frame\": 1, \"jump\": true}]", "unknown action"},
        {"[{\"frame\": 0, \"press\": \"a\"}, {\"frame\": 1, \"click\": \"\"}]", "entry 1"},
        {"not json", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.needle), std::string::npos) << c.json << " -> " << error;
    }
}

TEST_F(InputTest, FocusLossLetsGoOfEverything) {
    Input::PressKey(Key::D);
    Input::PointerDown(0, {5, 5});
    Step();
    // Keys and pointers are let go as if by the player, with an up edge and an Ended phase in the
    // next frame, so code waiting for a release still gets one.
    Input::ReleaseAll();
    Step();
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
