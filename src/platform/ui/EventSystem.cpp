/*
 * Turns a frame's input into calls on widgets. BeginFrame reads the input and lays out the
 * canvases first, so that hit tests see current rectangles, then plays scripted actions, pointer
 * events, bound keys, typed text and the wheel, in that order. A pointer press goes through
 * Raycast to the topmost graphic and through Resolve to its widget, pointer events and scroll
 * view, which are remembered per pointer id until the release. Keys and scripts have no position,
 * so they press widgets by name and share held_ instead. Widgets are remembered as handles because
 * a handler may destroy them between steps.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "core/Log.h"
#include "input/Input.h"
#include "ui/Canvas.h"
#include "ui/Dropdown.h"
#include "ui/Graphic.h"
#include "ui/InputField.h"
#include "ui/LayoutGroup.h"
#include "ui/PointerEvents.h"
#include "ui/WidgetRect.h"
#include "ui/RectMask.h"
#include "ui/ScrollView.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/UI.h"

namespace engine::ui {

using input::Input;

EventSystem& EventSystem::Get() {
    auto& eng = Engine::Get();
    if (auto* s = eng.GetSystem<EventSystem>()) return *s;
    return *eng.AddSystem<EventSystem>();
}

GameObject* EventSystem::currentSelectedGameObject() {
    // Looks the system up directly instead of through Get, so a mere query does not install it.
    auto* s = Engine::Get().GetSystem<EventSystem>();
    return s ? s->selected_.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    auto& es = Get();
    GameObject* old = es.selected_.get();
    if (old == go) return;
    // Stored before the callbacks run, so a handler that asks for the selection sees the new
    // object, and selecting that object again from a handler returns at the test above.
    es.selected_ = Handle<GameObject>(go);
    if (old)
        for (auto* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (go)
        for (auto* s : go->GetComponents<Selectable>()) s->OnSelect();
}

namespace {
// The prefix keeps key holders apart from the "script:" ones in held_, so a key and a script can
// hold the same widget independently.
std::string KeyHolder(input::Key key) { return std::string("key:") + std::string(input::KeyName(key)); }
}  // namespace

void EventSystem::BindKey(input::Key key, std::string name) {
    auto& b = Get().bindings_;
    // A key has one binding at a time, so binding it again replaces the name. The holder text
    // depends on the key alone, so a widget already held under the old name is still let go by
    // that key.
    std::erase_if(b, [key](const KeyBinding& e) { return e.key == key; });
    b.push_back({key, std::move(name), KeyHolder(key)});
}

void EventSystem::UnbindKey(input::Key key) {
    auto& es = Get();
    std::erase_if(es.bindings_, [key](const KeyBinding& e) { return e.key == key; });
    // Unbinding a held key ends the hold as letting the key go would, including the click.
    es.ReleaseWidget(KeyHolder(key));
}

void EventSystem::ClearKeyBindings() {
    auto& es = Get();
    // Walks a copy because UnbindKey erases from bindings_.
    for (const KeyBinding& b : std::vector(es.bindings_)) UnbindKey(b.key);
}

namespace {

GameObject* HitTest(GameObject* go, Vector2 p) {
    if (!go->activeInHierarchy()) return nullptr;
    for (auto* c : go->GetComponents<Canvas>())
        if (!c->enabled()) return nullptr;
    auto* rect = go->GetComponent<WidgetRect>();
    auto* mask = go->GetComponent<RectMask>();
    // Tested before the children, so a point outside the mask rules out the whole subtree, not
    // just this object.
    if (mask && mask->enabled() && rect && !rect->ContainsScreenPoint(p)) return nullptr;
    const auto& kids = go->transform()->children();
    // The last child is tried first and the object itself after its children, the reverse of
    // drawing order, so the first hit is the topmost one.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = HitTest((*it)->gameObject(), p)) return hit;
    if (!rect) return nullptr;
    for (auto* g : go->GetComponents<Graphic>()) {
        if (!g->enabled() || !g->raycastTarget) continue;
        if (!rect->ContainsScreenPoint(p)) continue;
        if (g->TakesPointerAt(rect->ScreenToLocal(p))) return go;
    }
    return nullptr;
}

// The nearest object at or above the hit with a widget or pointer events, and the nearest
// scroll view.
void Resolve(GameObject* hit, Selectable*& sel, PointerEvents*& pe, ScrollView*& sv) {
    sel = nullptr;
    pe = nullptr;
    sv = nullptr;
    bool handlerFound = false;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!handlerFound) {
            Selectable* s = nullptr;
            for (auto* c : go->GetComponents<Selectable>())
                if (c->enabled()) {
                    s = c;
                    break;
                }
            auto* e = go->GetComponent<PointerEvents>();
            if (e && !e->enabled()) e = nullptr;
            // The first object with either one settles both. A label with its own PointerEvents
            // therefore keeps the press from a button above it, while the search for a scroll view
            // continues upward.
            if (s || e) {
                sel = s;
                pe = e;
                handlerFound = true;
            }
        }
        if (!sv)
            if (auto* v = go->GetComponent<ScrollView>(); v && v->enabled()) sv = v;
        if (auto* c = go->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
}

bool Above(GameObject* hit, GameObject* target) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == target) return true;
    return false;
}

Dropdown* ExpandedDropdown() {
    for (Selectable* s : Selectable::AllSelectables())
        if (auto* d = dynamic_cast<Dropdown*>(s); d && d->isExpanded() && d->isActiveAndEnabled()) return d;
    return nullptr;
}

// Walks down from a root canvas handing each object the size and pivot of the rectangle its
// parent presents (see ContainerSize), so that no object walks up the tree to learn them.
void LayoutNode(GameObject* go, Vector2 parentSize, Vector2 parentPivot, bool rootCanvas) {
    if (!go->activeInHierarchy()) return;
    auto* r = go->GetComponent<WidgetRect>();
    if (r && !rootCanvas) r->KeepAnchoredPosition(parentSize, parentPivot);
    // Runs before the children are visited, so they are handed a size that this group's work is
    // already part of.
    if (auto* lg = go->GetComponent<LayoutGroup>(); lg && lg->enabled()) lg->Arrange();
    if (auto* s = go->GetComponent<Slider>()) s->UpdateVisuals();
    if (auto* t = go->GetComponent<Toggle>()) t->UpdateGraphic();
    // What this one presents to its children, once its own layout group has sized it.
    Vector2 size = parentSize, pivot = parentPivot;
    // A root canvas presents its own size about its centre. An object without a rectangle passes
    // on what it was given, so plain grouping objects do not disturb the layout below them.
    if (rootCanvas) {
        size = go->GetComponent<Canvas>()->size();
        pivot = {0.5f, 0.5f};
    } else if (r) {
        size = r->SizeIn(parentSize);
        pivot = r->pivot();
    }
    for (Transform* c : go->transform()->children()) LayoutNode(c->gameObject(), size, pivot, false);
    // Comes after the recursion, once the content below has been laid out.
    if (auto* sv = go->GetComponent<ScrollView>(); sv && sv->enabled()) sv->Clamp();
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 p) {
    auto roots = Canvas::RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* hit = HitTest((*it)->gameObject(), p)) return hit;
    return nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 p) {
    Selectable* sel;
    PointerEvents* pe;
    ScrollView* sv;
    Resolve(Raycast(p), sel, pe, sv);
    return sel;
}

void EventSystem::LayoutAll() {
    for (Canvas* c : Canvas::RootCanvases()) LayoutNode(c->gameObject(), {}, {}, true);
}

void EventSystem::PointerDown(int id, Vector2 p) {
    // Hovering follows pointer 0 alone; further fingers press without changing it.
    if (id == 0) UpdateHover(p);
    PointerState st;
    st.down = st.last = p;
    if (Dropdown* d = ExpandedDropdown()) {
        // An open list takes the next press: an entry chooses, anywhere else closes it.
        int item = d->ItemAt(p);
        // Closed before the value is set, so listeners of onValueChanged find the list already
        // shut.
        d->Hide();
        if (item >= 0) d->SetValue(item);
        // The rest of this press is ignored too, so its moves and release cannot reach a widget
        // lying under the list.
        st.swallowed = true;
        pointers_[id] = st;
        return;
    }
    GameObject* hit = Raycast(p);
    Selectable* sel;
    PointerEvents* pe;
    ScrollView* sv;
    Resolve(hit, sel, pe, sv);
    bool usable = sel && sel->IsInteractable();
    // A press on empty space or on an unusable widget clears the selection, which ends a text edit
    // in progress.
    SetSelectedGameObject(usable ? sel->gameObject() : nullptr);
    st.scroll = Handle<ScrollView>(sv);
    // Stored before the widget's handlers run. From here on the map entry is the live state and st
    // a stale copy, so press and events are written through pointers_.
    pointers_[id] = st;
    if (usable) {
        pointers_[id].press = Handle<Selectable>(sel);
        // Paid back by exactly one AddPress(-1), in PointerUp or when PointerMove turns the press
        // into a scroll.
        sel->AddPress(1);
        sel->OnPointerDown(p);
    }
    if (pe) {
        pointers_[id].events = Handle<PointerEvents>(pe);
        pe->onPointerDown.Invoke();
    }
}

void EventSystem::PointerMove(int id, Vector2 p) {
    if (id == 0) UpdateHover(p);
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.swallowed) return;
    PointerState& st = it->second;
    Selectable* press = st.press.get();
    // A widget that wants drags keeps the pointer even inside a scroll view, so the list does not
    // scroll while such a widget is being dragged.
    if (press && press->wantsDrag()) {
        if (press->IsInteractable()) press->OnDrag(p);
    } else if (ScrollView* sv = st.scroll.get()) {
        // With the default threshold of 10, a press at (100, 100) moved to (106, 108) is exactly
        // 10 away and still a click; (107, 108) is about 10.6 away and starts the scroll.
        if (!st.dragging && (p - st.down).magnitude() > dragThreshold) {
            // The press turns into a drag of the list: the widget under it lets go without a click.
            st.dragging = true;
            sv->BeginDrag();
            if (press) {
                press->AddPress(-1);
                press->OnPointerUp(p);
                // With the handle empty, PointerUp neither releases the widget a second time nor
                // clicks it.
                st.press.reset();
            }
            if (PointerEvents* pe = st.events.get()) {
                pe->onPointerUp.Invoke();
                st.events.reset();
            }
            // The first step covers the whole way from the press, so the list catches up with the
            // finger; later steps add just the movement since the last event.
            sv->Drag(p - st.down);
        } else if (st.dragging) {
            sv->Drag(p - st.last);
        }
    }
    st.last = p;
}

void EventSystem::PointerUp(int id, Vector2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState st = it->second;
    // Erased before any handler runs, so a handler never meets a press that is already over; the
    // copy carries what is still needed.
    pointers_.erase(it);
    if (st.swallowed) return;
    if (st.dragging)
        if (ScrollView* sv = st.scroll.get()) sv->EndDrag();
    // Taken before the release handlers, so what they move or hide does not change where the
    // pointer was let go.
    GameObject* hit = Raycast(p);
    if (Selectable* s = st.press.get()) {
        s->AddPress(-1);
        // Always let go, so a touch button whose widget was switched off meanwhile is released.
        s->OnPointerUp(p);
        // The handle is tested again because OnPointerUp may have destroyed the widget. Letting go
        // over a child still counts as a click, sliding off the widget first does not.
        if (st.press && s->IsInteractable() && Above(hit, s->gameObject()) && !s->wantsDrag()) s->OnClick();
    }
    if (PointerEvents* pe = st.events.get()) {
        pe->onPointerUp.Invoke();
        if (st.events && Above(hit, pe->gameObject())) pe->onClick.Invoke();
    }
    if (id == 0) UpdateHover(p);
}

void EventSystem::UpdateHover(Vector2 p) {
    GameObject* hit = Raycast(p);
    std::vector<PointerEvents*> now;
    Selectable* hoverSel = nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Collects the whole chain of ancestors, not just the nearest, so moving from a panel onto
        // a button inside it does not make the pointer leave the panel.
        if (auto* e = go->GetComponent<PointerEvents>(); e && e->enabled()) now.push_back(e);
        if (!hoverSel)
            for (auto* s : go->GetComponents<Selectable>())
                if (s->enabled()) {
                    hoverSel = s;
                    break;
                }
    }
    if (hovered_.get() != hoverSel) {
        if (Selectable* old = hovered_.get()) old->SetHovered(false);
        hovered_ = Handle<Selectable>(hoverSel);
        if (hoverSel) hoverSel->SetHovered(true);
    }
    // Exits before enters, each in hierarchy order.
    std::vector<Handle<PointerEvents>> before;
    // The swap leaves inside_ empty to be refilled below, while before holds the previous set to
    // compare with. An object in both sets gets neither an exit nor an enter.
    before.swap(inside_);
    for (auto& h : before)
        if (PointerEvents* e = h.get(); e && std::find(now.begin(), now.end(), e) == now.end()) {
            e->SetInside(false);
            e->onPointerExit.Invoke();
        }
    for (PointerEvents* e : now) {
        bool was = std::any_of(before.begin(), before.end(), [e](const Handle<PointerEvents>& h) { return h.get() == e; });
        inside_.emplace_back(e);
        if (!was) {
            e->SetInside(true);
            e->onPointerEnter.Invoke();
        }
    }
}

void EventSystem::PressWidget(Selectable* s, const std::string& key) {
    // A holder has one widget at a time: a second press under the same key is ignored until
    // ReleaseWidget.
    if (!s || held_.count(key)) return;
    held_[key] = Handle<Selectable>(s);
    s->AddPress(1);
    Vector2 centre{};
    if (auto* r = s->GetComponent<WidgetRect>()) {
        Quad q = r->screenQuad();
        centre = (q.min() + q.max()) * 0.5f;
    }
    // A widget that wants drags takes its value from the position, so pressing a colour picker at
    // its centre would change the colour. It is only shown as pressed, and ReleaseWidget skips its
    // pointer calls to match.
    if (!s->wantsDrag()) s->OnPointerDown(centre);
}

void EventSystem::ReleaseWidget(const std::string& key) {
    auto it = held_.find(key);
    if (it == held_.end()) return;
    Handle<Selectable> h = it->second;
    // Removed before the handlers, so one of them may press under the same key again.
    held_.erase(it);
    Selectable* s = h.get();
    if (!s) return;
    s->AddPress(-1);
    if (s->wantsDrag()) return;
    s->OnPointerUp({});
    // There is no hit test, as a key has no position: the widget needs only to have outlived
    // OnPointerUp and be interactable.
    if (h && s->IsInteractable()) s->OnClick();
}

void EventSystem::HandleKeys() {
    // Most frames no bound key changes and those held hold their live widget: nothing to do.
    auto needsWork = [this](const KeyBinding& b) {
        if (Input::GetKeyDown(b.key) || Input::GetKeyUp(b.key)) return true;
        if (!Input::GetKey(b.key)) return false;
        auto it = held_.find(b.holder);
        // A held key without a live widget counts as work, so a binding whose button is absent or
        // unusable is tried again in later frames.
        return it == held_.end() || !it->second;
    };
    if (std::none_of(bindings_.begin(), bindings_.end(), needsWork)) return;
    // A copy: a pressed widget's handler may bind or unbind keys.
    for (const KeyBinding& b : std::vector(bindings_)) {
        const std::string& id = b.holder;
        auto press = [&] {
            if (Selectable* s = FindSelectable(b.button); s && s->IsInteractable()) PressWidget(s, id);
        };
        const bool down = Input::GetKeyDown(b.key), up = Input::GetKeyUp(b.key);
        // Both edges in one frame: a key let go and pressed again ends held, a tap ends let go.
        if (down && up && Input::GetKey(b.key)) {
            ReleaseWidget(id);
            press();
            continue;
        }
        if (down) press();
        if (up) ReleaseWidget(id);
        // A key held while its widget went (a scene reload builds a new one) holds the widget
        // that answers to the name now, as a finger still on the screen would.
        if (!down && !up && Input::GetKey(b.key)) {
            if (auto it = held_.find(id); it != held_.end() && !it->second) held_.erase(it);
            if (!held_.count(id)) press();
        }
    }
}

void EventSystem::HandleTyping() {
    GameObject* go = selected_.get();
    auto* field = go ? go->GetComponent<InputField>() : nullptr;
    if (!field || !field->isFocused()) return;
    // A field made unusable during an edit is closed here, before it can take this frame's text.
    if (!field->IsInteractable()) {
        field->DeactivateInputField();
        return;
    }
    // Text goes in ahead of Backspace and Return, so characters arriving in the same frame as
    // Return still enter the field before the edit ends.
    if (!Input::inputString().empty()) field->Type(Input::inputString());
    if (Input::GetKeyDown(input::Key::Backspace)) field->Type("\b");
    if (Input::GetKeyDown(input::Key::Return)) field->DeactivateInputField();
}

void EventSystem::BeginFrame() {
    Input::Update();
    LayoutAll();
    for (const auto& a : Input::namedActions()) {
        switch (a.kind) {
            case input::NamedAction::Kind::Click:
                Tap(a.target);
                break;
            case input::NamedAction::Kind::Press:
                if (Selectable* s = FindSelectable(a.target); s && s->IsInteractable()) PressWidget(s, "script:" + a.target);
                else log::Warn("script: no usable widget named '{}' to hold", a.target);
                break;
            case input::NamedAction::Kind::Release:
                ReleaseWidget("script:" + a.target);
                break;
        }
    }
    // Handlers run inside this loop, so it walks a copy that they cannot change.
    for (const auto& e : std::vector(Input::pointerEvents())) {
        switch (e.type) {
            case input::PointerEvent::Type::Down: PointerDown(e.id, e.position); break;
            case input::PointerEvent::Type::Move: PointerMove(e.id, e.position); break;
            case input::PointerEvent::Type::Up: PointerUp(e.id, e.position); break;
        }
    }
    HandleKeys();
    HandleTyping();
    if (float wheel = Input::mouseScrollDelta(); wheel != 0) {
        Selectable* sel;
        PointerEvents* pe;
        ScrollView* sv;
        // The wheel goes to the nearest enabled scroll view at or above the graphic under the
        // mouse, whatever widget lies between; with none there it does nothing.
        Resolve(Raycast(Input::mousePosition()), sel, pe, sv);
        if (sv) sv->Wheel(wheel);
    }
}

}  // namespace engine::ui
