/*
 * Plays the entry and exit effects of menu panels and builds the animations they use.
 * AddPanelEffect gives an object a controller whose state names are the strings that Entry and
 * Exit play, so both sides must change together. Both effects run as routines over several frames,
 * and exits_ is what they share: an exit may hide its panel only while its ticket is still listed
 * there. A newer entry or exit for the same panel removes that record and so overrules the older
 * exit.
 */
#include "menu/MenuUIEffect.h"

#include <algorithm>
#include <memory>

#include "anim/AnimatorController.h"

using engine::GameObject;
using engine::Handle;
using engine::anim::Animator;

// Returns handles and not raw pointers because the callers wait between machines, and one may be
// destroyed in the meantime.
std::vector<Handle<Animator>> MenuUIEffect::Machines(GameObject* panel) {
    std::vector<Handle<Animator>> out;
    if (!panel) return out;
    // Shown objects only: a hidden panel has none.
    for (Animator* a : panel->GetComponentsInChildren<Animator>(false)) out.emplace_back(a);
    return out;
}

void MenuUIEffect::EntryEffect(engine::Transform* currentPanel) {
    if (!currentPanel) return;
    GameObject* panel = currentPanel->gameObject();
    // A panel shown again while its exit is still running would otherwise hide a frame later,
    // leaving the screen empty; the entry wins.
    std::erase_if(exits_, [&](const PendingExit& e) { return !e.panel || e.panel.get() == panel; });
    StartCoroutine(Entry(Handle<GameObject>(panel)));
}

void MenuUIEffect::ExitEffect(engine::Transform* currentPanel) {
    if (!currentPanel) return;
    GameObject* panel = currentPanel->gameObject();
    int ticket = nextTicket_++;
    // Keeps at most one record per panel, and drops the records of destroyed panels on the way.
    std::erase_if(exits_, [&](const PendingExit& e) { return !e.panel || e.panel.get() == panel; });
    exits_.push_back({Handle<GameObject>(panel), ticket});
    StartCoroutine(Exit(Handle<GameObject>(panel), ticket));
}

bool MenuUIEffect::IsExiting(const GameObject* panel) const {
    return std::any_of(exits_.begin(), exits_.end(), [&](const PendingExit& e) { return e.panel.get() == panel; });
}

engine::Routine MenuUIEffect::Entry(Handle<GameObject> panel) {
    for (auto& machine : Machines(panel.get())) {
        if (machine && machine->isActiveAndEnabled()) machine->Play("EntryAnimation", 0, 0);
        // The wait also follows a machine that was skipped, so each keeps its slot: the third
        // starts about 0.2 s after the first, whether or not the second played.
        co_await engine::WaitForSeconds{kEntryStagger};
    }
}

engine::Routine MenuUIEffect::Exit(Handle<GameObject> panel, int ticket) {
    for (auto& machine : Machines(panel.get())) {
        if (machine && machine->isActiveAndEnabled()) machine->Play("ExitAnimation", 0, 1);
        co_await engine::NextFrame{};
    }
    // Looked up by ticket, not by panel. If exit 1 is overruled by an entry and exit 2 then
    // starts, routine 1 finds no ticket 1 and leaves the panel alone; a match by panel would let
    // it hide the panel too early and take away the record of exit 2.
    auto it = std::find_if(exits_.begin(), exits_.end(), [&](const PendingExit& e) { return e.ticket == ticket; });
    if (it == exits_.end()) co_return;  // an entry took the panel back meanwhile
    exits_.erase(it);
    if (panel) panel->SetActive(false);
}

// --- The effects' animations ------------------------------------------------------------------

namespace {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::ClipProperty;
using engine::anim::Curve;

// Fills times and values in step, so that index i in both is one key. Keys are kept in the order
// given; the callers list them by rising time.
Curve Keys(ClipProperty property, std::vector<std::pair<float, Vector3>> keys) {
    Curve c;
    c.property = property;
    for (auto& [t, v] : keys) {
        c.times.push_back(t);
        c.values.push_back(v);
    }
    return c;
}

std::shared_ptr<AnimationClip> Clip(std::string name, std::vector<Curve> curves) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->curves = std::move(curves);
    return clip;
}

}  // namespace

Animator* AddPanelEffect(GameObject* go, PanelEffectStyle style) {
    if (!go) return nullptr;
    // Read once and built into the slide clips, so the object must be at its resting place before
    // this is called; moving it later does not move the animation.
    const Vector3 at = go->transform()->localPosition();
    const Vector3 one = Vector3::one();
    std::shared_ptr<AnimationClip> shown, entry, exit;
    if (style == PanelEffectStyle::Slide) {
        const Vector3 below = at + Vector3{0, -36, 0};
        const Vector3 aside = at + Vector3{-48, 0, 0};
        shown = Clip("PanelShown", {Keys(ClipProperty::LocalPosition, {{0, at}}), Keys(ClipProperty::LocalScale, {{0, one}})});
        // For a panel resting at y 0 the entry starts at -36, overshoots to 4 at 0.22 s and
        // settles on 0 at 0.3 s.
        entry = Clip("PanelEntry", {Keys(ClipProperty::LocalPosition, {{0, below}, {0.22f, at + Vector3{0, 4, 0}}, {0.3f, at}}),
                                    Keys(ClipProperty::LocalScale, {{0, one * 0.96f}, {0.3f, one}})});
        exit = Clip("PanelExit", {Keys(ClipProperty::LocalPosition, {{0, at}, {0.15f, aside}}),
                                  Keys(ClipProperty::LocalScale, {{0, one}, {0.15f, one * 0.96f}})});
    } else {
        shown = Clip("ControlShown", {Keys(ClipProperty::LocalScale, {{0, one}})});
        entry = Clip("ControlEntry", {Keys(ClipProperty::LocalScale, {{0, one * 0.86f}, {0.14f, one * 1.05f}, {0.24f, one}})});
        exit = Clip("ControlExit", {Keys(ClipProperty::LocalScale, {{0, one}, {0.12f, one * 0.85f}})});
    }
    auto controller = std::make_shared<engine::anim::AnimatorController>();
    controller->name = go->name() + "Effect";
    engine::anim::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"Shown", shown}, {"EntryAnimation", entry}, {"ExitAnimation", exit}};
    // An index into the states above, so "Shown" has to stay first.
    layer.defaultState = 0;
    controller->layers.push_back(std::move(layer));
    // A state machine already on the object is reused, and its controller is replaced.
    auto* animator = go->GetComponent<Animator>();
    if (!animator) animator = go->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return animator;
}
