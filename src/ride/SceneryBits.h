#pragma once
// Small components of the ride scenes and their panels: the pause by time scale, the left/right
// reveal, the picture copy, the challenge list switch and the tutorial's throttle button size.
#include <string>

#include "anim/Animator.h"
#include "core/Core.h"
#include "ui/Image.h"
#include "ui/WidgetRect.h"

// The pause and resume controls: game time stops and runs.
class PauseMenu : public engine::Component {
    ENGINE_METHODS(PauseMenu, ENGINE_METHOD(pause), ENGINE_METHOD(resume))
public:
    void pause() { engine::Time::SetTimeScale(0); }
    void resume() { engine::Time::SetTimeScale(1); }
};

// Lets its animation loop twice, then stops it and reveals one of its children "left" and
// "right" at random; the animation calls AnimCount at the end of each loop.
class GoEvent : public engine::Component {
    ENGINE_METHODS(GoEvent, ENGINE_METHOD(AnimCount))
public:
    static constexpr int kLoopsBeforeReveal = 3;
    int count = 0;
    void AnimCount();
};

// Shows the picture of another image.
class CopyUIImage : public engine::Component {
public:
    engine::Handle<engine::ui::Image> sourceImage;
    void Start() override {
        auto* own = GetComponent<engine::ui::Image>();
        if (own && sourceImage) own->sprite = sourceImage->sprite;
    }
};

// The challenge list's buttons: this list shows, and under "ChallengeBg" only the entries
// named as asked.
class ChallengeListController : public engine::Component {
    ENGINE_METHODS(ChallengeListController, ENGINE_METHOD(ActiveThis))
public:
    void ActiveThis(std::string ChildId);
};

// The tutorial's throttle button keeps its size whatever the layout does to it.
class TutThrottleButton : public engine::Component {
public:
    static constexpr engine::Vector2 kSize{209, 117};
    engine::Handle<engine::ui::WidgetRect> throttle;
    void Start() override { throttle = GetComponent<engine::ui::WidgetRect>(); }
    void Update() override {
        if (throttle) throttle->SetSizeDelta(kSize);
    }
};
