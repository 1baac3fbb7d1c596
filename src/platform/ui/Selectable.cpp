/*
 * Tracks the state shared by the interactive widgets and derives their tint from it. Enabling and
 * disabling keep the registry behind AllSelectables in step, so an override of either has to call
 * the base method.
 */
#include "ui/Selectable.h"

#include "core/GameObject.h"
#include "render/Registry.h"
#include "ui/Canvas.h"
#include "ui/Clone.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) {
        pressCount_ = 0;
        if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    Canvas* root = nullptr;
    // The walk goes on to the top of the hierarchy, so root ends as the outermost canvas.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root && root->isShown() && Canvas::InteractableAt(gameObject());
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (isPressed()) return colors.pressed;
    if (hovered_) return colors.highlighted;
    return colors.normal;
}

void Selectable::AddPress(int d) {
    pressCount_ += d;
    // Disabling resets the count while a key may still be held. Its later release would make it
    // -1, and the next press would only bring it back to 0, not pressed.
    if (pressCount_ < 0) pressCount_ = 0;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(GetComponent<Image>());
}

void Selectable::OnEnable() { render::Registry<Selectable>::Add(this); }

void Selectable::OnDisable() {
    render::Registry<Selectable>::Remove(this);
    pressCount_ = 0;
    hovered_ = false;
}

void Selectable::OnCloned(const CloneMap& map) { Remap(targetGraphic, map); }

std::vector<Selectable*> Selectable::AllSelectables() { return render::Registry<Selectable>::Live(); }

}  // namespace engine::ui
