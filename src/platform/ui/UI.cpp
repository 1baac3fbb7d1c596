/*
 * Operates widgets by object name, for code that stands in for a player. Each entry point except
 * Release looks the widget up with FindSelectable and logs when it cannot act. Tap adds a hit test
 * at the widget's centre and then hands over to Click, which repeats the lookup and checks that it
 * is interactable.
 */
#include "ui/UI.h"

#include <string>

#include "core/Log.h"

namespace engine::ui {

Selectable* FindSelectable(std::string_view name) {
    Selectable* fallback = nullptr;
    for (Selectable* s : Selectable::AllSelectables()) {
        if (!s->gameObject() || s->gameObject()->name() != name || !s->gameObject()->activeInHierarchy()) continue;
        if (s->IsInteractable()) return s;
        // The first shown but unusable match is kept, so callers can tell "not there" from "cannot
        // be operated now".
        if (!fallback) fallback = s;
    }
    return fallback;
}

bool Click(std::string_view name) {
    Selectable* s = FindSelectable(name);
    if (!s) {
        log::Warn("click: no widget named '{}' is shown", name);
        return false;
    }
    if (!s->IsInteractable()) {
        log::Info("click: '{}' cannot be operated now", name);
        return false;
    }
    EventSystem::SetSelectedGameObject(s->gameObject());
    s->OnClick();
    return true;
}

bool Tap(std::string_view name) {
    Selectable* s = FindSelectable(name);
    if (!s) {
        log::Warn("tap: no widget named '{}' is shown", name);
        return false;
    }
    auto* rect = s->GetComponent<WidgetRect>();
    if (!rect) {
        log::Warn("tap: '{}' has no place on the screen", name);
        return false;
    }
    Quad q = rect->screenQuad();
    Vector2 centre = (q.min() + q.max()) * 0.5f;
    // The raycast serves only to name the topmost object in the log; the decision rests on the
    // selectable found at that point.
    if (Selectable* under = EventSystem::SelectableAt(centre); under != s) {
        GameObject* top = EventSystem::Raycast(centre);
        log::Warn("tap: '{}' is covered by '{}' at ({:.0f}, {:.0f}); not pressed", name, top ? top->name() : "nothing",
                  centre.x, centre.y);
        return false;
    }
    return Click(name);
}

bool Press(std::string_view name) {
    Selectable* s = FindSelectable(name);
    if (!s || !s->IsInteractable()) {
        log::Info("press: no usable widget named '{}'", name);
        return false;
    }
    // The "code:" key identifies this press. Release rebuilds it from the name alone, without a
    // lookup, so the same name must be passed to both.
    EventSystem::Get().PressWidget(s, "code:" + std::string(name));
    return true;
}

void Release(std::string_view name) { EventSystem::Get().ReleaseWidget("code:" + std::string(name)); }

}  // namespace engine::ui
