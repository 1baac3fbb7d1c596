#pragma once
// The staggered entry and exit animations of a menu panel. Every animation state machine on the
// panel and on its shown descendants (the panel's own first, then in hierarchy order) plays its
// "EntryAnimation" from the start, one every 0.1 s of game time; the exit plays each machine's
// "ExitAnimation" at its end, one per frame, and then hides the panel. The caller shows a panel
// before its entry effect.
#include <vector>

#include "anim/Animator.h"
#include "core/Core.h"

class MenuUIEffect : public engine::Component {
public:
    static constexpr float kEntryStagger = 0.1f;

    void EntryEffect(engine::Transform* currentPanel);
    void ExitEffect(engine::Transform* currentPanel);
    void EntryEffect(engine::GameObject* panel) { if (panel) EntryEffect(panel->transform()); }
    void ExitEffect(engine::GameObject* panel) { if (panel) ExitEffect(panel->transform()); }
    // A panel whose exit is still under way (it will hide itself).
    bool IsExiting(const engine::GameObject* panel) const;

private:
    engine::Routine Entry(engine::Handle<engine::GameObject> panel);
    engine::Routine Exit(engine::Handle<engine::GameObject> panel, int ticket);
    static std::vector<engine::Handle<engine::anim::Animator>> Machines(engine::GameObject* panel);

    struct PendingExit {
        engine::Handle<engine::GameObject> panel;
        int ticket;
    };
    std::vector<PendingExit> exits_;
    int nextTicket_ = 1;
};

// The look of the effects, for scene builders: a panel slides up into place, a control pops.
enum class PanelEffectStyle { Slide, Pop };
// Gives the object an animation state machine with the states "Shown" (its resting pose, the
// default), "EntryAnimation" and "ExitAnimation", built around its current local position.
engine::anim::Animator* AddPanelEffect(engine::GameObject* go, PanelEffectStyle style);
