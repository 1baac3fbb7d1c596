#pragma once
// Routes the pointer, bound keys, typed text and the wheel to the widgets, and holds the
// selected object. Runs in the frame loop's input step (after Input::Update), so click handlers
// run before the frame's fixed steps and Update. Installed on first use (a canvas being enabled
// is enough).
//
// Hit testing is ours, not the renderer's, so a headless run and the window agree: the topmost
// image or text (last drawn) with raycastTarget on, inside every clipping mask above it, takes
// the pointer, and the nearest widget at or above it handles it. A graphic with no widget above
// it still takes the pointer, so a full-screen image blocks what is under it.
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "input/Key.h"

namespace engine::ui {

class Selectable;
class PointerEvents;
class ScrollView;

class EventSystem : public System {
public:
    static EventSystem& Get();

    static GameObject* currentSelectedGameObject();
    // Tells the old selection it lost it (an input field ends its edit) and the new one it has it.
    static void SetSelectedGameObject(GameObject* go);

    // While the key is held, the named on-screen button is held (pointer down, then up and a
    // click when the key is let go); this is how the touch controls are played on a keyboard.
    static void BindKey(input::Key key, std::string buttonName);
    static void UnbindKey(input::Key key);
    static void ClearKeyBindings();

    // The object of the topmost graphic that takes the pointer at a screen point, or null.
    static GameObject* Raycast(Vector2 screen);
    static bool IsPointerOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }
    // The widget a press at the screen point would go to (the nearest enabled one at or above
    // the topmost graphic there), or null.
    static Selectable* SelectableAt(Vector2 screen);
    // Moves widgets whose parent changed size, lines up layout groups, sizes slider fills and
    // clamps scroll views, on every shown canvas.
    static void LayoutAll();

    // Presses and lets go of a widget as a bound key or a script does.
    void PressWidget(Selectable* s, const std::string& key);
    void ReleaseWidget(const std::string& key);

    float dragThreshold = 10;  // pixels before a press in a scroll view becomes a drag

    void BeginFrame() override;

private:
    struct PointerState {
        Handle<Selectable> press;
        Handle<PointerEvents> events;
        Handle<ScrollView> scroll;
        Vector2 down, last;
        bool dragging = false;
        bool swallowed = false;
    };
    void PointerDown(int id, Vector2 p);
    void PointerMove(int id, Vector2 p);
    void PointerUp(int id, Vector2 p);
    void UpdateHover(Vector2 p);
    void HandleKeys();
    void HandleTyping();

    Handle<GameObject> selected_;
    std::map<int, PointerState> pointers_;
    std::vector<Handle<PointerEvents>> inside_;
    Handle<Selectable> hovered_;
    struct KeyBinding {
        input::Key key;
        std::string button;
        std::string holder;  // the key's name in held_
    };
    std::vector<KeyBinding> bindings_;
    std::map<std::string, Handle<Selectable>> held_;  // by binding or script, keyed by who holds it
};

}  // namespace engine::ui
