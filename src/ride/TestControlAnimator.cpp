/*
 * Moves an animation by hand: with the animator's speed at 0, each Update reads the state's time
 * and plays it again a little nearer to 1 or 0.
 */
#include "ride/TestControlAnimator.h"

#include <algorithm>

#include "anim/Animator.h"

void TestControlAnimator::Start() {
    if (!anim) anim = GetComponent<engine::anim::Animator>();
    if (anim) anim->SetSpeed(0);
}

void TestControlAnimator::Update() {
    if (!anim) return;
    normalizedTime = anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const float target = upOn ? 1.0f : 0.0f;
    // At 0.02 s a frame c is 0.04, so 0.5 moves to 0.52 on the way up; the clamp keeps long frames
    // from overshooting.
    const float c = std::clamp(2 * engine::Time::deltaTime(), 0.0f, 1.0f);
    anim->Play("jumpToSeatStander", 0, normalizedTime + (target - normalizedTime) * c);
}
