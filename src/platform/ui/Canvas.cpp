/*
 * Answers where a canvas lies on the screen, whether it shows and reacts, and in what order root
 * canvases are drawn. The answers are worked out on each call from the screen size and a walk up
 * the parent transforms, so nothing is cached that a resize or a new parent could make stale.
 * Enabling and disabling keep the live registry up to date, and RootCanvases filters and sorts
 * that list.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "render/Registry.h"
#include "render/Screen.h"
#include "ui/EventSystem.h"
#include "ui/WidgetRect.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

// Keeps overwriting the result on the way up, so the topmost canvas wins; with none above, it is
// this one.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    float w = static_cast<float>(render::Screen::width()), h = static_cast<float>(render::Screen::height());
    // Keeps a zero or negative reference size out of the divisions and logarithms below.
    float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blend in log space, so that a screen twice as wide and half as high keeps the scale.
    return std::exp(std::log(w / rw) * (1 - m) + std::log(h / rh) * m);
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {render::Screen::width() / s, render::Screen::height() / s};
}

Affine2 Canvas::canvasToScreen() const {
    float s = scaleFactor();
    // Canvas units start at the centre with y upwards, hence the shift by half the screen and the
    // negative y scale. On a 1280x720 screen at scale 1, (0, 360) lands on (640, 0).
    return Affine2::Translate(render::Screen::width() / 2.0f, render::Screen::height() / 2.0f) * Affine2::Scale(s, -s);
}

bool Canvas::isShown() const {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return false;
    bool shown = true;
    for (const Transform* t = transform(); t && shown; t = t->parent())
        t->gameObject()->ForEachComponent<Canvas>([&](const Canvas* c) { shown = shown && c->enabled(); });
    return shown;
}

// Counts canvases on the object itself too. Two nested canvases at 0.5 give 0.25; a null object
// gives 1.
float Canvas::AlphaAt(const GameObject* go) {
    float a = 1;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        t->gameObject()->ForEachComponent<Canvas>([&](const Canvas* c) { a *= Mathf::Clamp01(c->alpha); });
    return a;
}

bool Canvas::InteractableAt(const GameObject* go) {
    bool on = true;
    for (const Transform* t = go ? go->transform() : nullptr; t && on; t = t->parent())
        t->gameObject()->ForEachComponent<Canvas>([&](const Canvas* c) { on = on && c->interactable && c->enabled(); });
    return on;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : render::Registry<Canvas>::Live())
        if (c->isRootCanvas() && c->isShown()) out.push_back(c);
    // Stable, so canvases that tie keep their registry order. When the modes differ, the
    // camera-space one sorts first and is drawn beneath.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay, bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return !ao;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() { EventSystem::LayoutAll(); }

void Canvas::Awake() {
    // The canvas needs a rectangle of its own; one that is already there is kept.
    if (!GetComponent<WidgetRect>()) gameObject()->AddComponent<WidgetRect>();
}

void Canvas::OnEnable() {
    render::Registry<Canvas>::Add(this);
    EventSystem::Get();  // a canvas needs someone to route the pointer to it
}

void Canvas::OnDisable() { render::Registry<Canvas>::Remove(this); }

}  // namespace engine::ui
