#pragma once
// The handlers at the end of each cut-scene shot: the finished shot hides and the next shows, a
// full-screen movie plays between them, or the cut scene hands over to the menu or the garage.
// A shot's timeline calls them by name at its end.
#include "core/Core.h"

class ShotsAnimationEvents : public engine::Component {
public:
    engine::Handle<engine::GameObject> nextShot;  // shown when this shot ends
    engine::Handle<engine::GameObject> prvextra;  // hidden when this shot ends (may be empty)
    engine::Handle<engine::GameObject> extra;     // shown when this shot ends (may be empty)
    engine::Handle<engine::GameObject> voice;     // the introduction's voice-over

    // This shot's whole hierarchy hides; the next shot and the extra show, the earlier extra hides.
    void AnimationEnd();
    // As AnimationEnd, with the rival's entrance movie between the two shots.
    void AnimationEndWithVideo();
    // The introduction's last shot: the intro movie, then the voice-over, and 5 s later the end.
    void AnimationEndWithIntro();
    // The introduction has been seen; back to the menu.
    void endVoice();
    void toMainMenu();
    // The friend's conversation: only in that scene does the next shot follow.
    void AnimationEnd2();
    // The conversation's end: the garage, which then opens its extra tab once.
    void ToGarage();

    ENGINE_METHODS(ShotsAnimationEvents, ENGINE_METHOD(AnimationEnd), ENGINE_METHOD(AnimationEndWithVideo),
                   ENGINE_METHOD(AnimationEndWithIntro), ENGINE_METHOD(endVoice), ENGINE_METHOD(toMainMenu),
                   ENGINE_METHOD(AnimationEnd2), ENGINE_METHOD(ToGarage))

private:
    void ShowNext();
};
