#include "ride/RideFollowCamera.h"

#include <algorithm>
#include <cmath>

#include "bike/Motorcycle_Controller.h"

engine::Vector3 RideFollowCamera::Goal() const {
    engine::Vector3 t = target->position();
    float ahead = std::clamp(smoothedVx_ * lead, -maxLead, maxLead);
    return {t.x + ahead, t.y + height, t.z - distance};
}

void RideFollowCamera::Snap() {
    if (!target) return;
    lastTargetPos_ = target->position();
    smoothedVx_ = 0;
    transform()->SetPosition(Goal());
    placed_ = true;
}

void RideFollowCamera::LateUpdate() {
    if (!target) {
        // The ridden bike's frame once its binder has handed it to the controller; in a watched
        // run (no controller rides) the frame of the bike shown.
        auto* mc = engine::Engine::Get().FindObjectOfType<Motorcycle_Controller>();
        engine::GameObject* shown = mc && mc->body ? nullptr : engine::GameObject::Find("Body");
        if ((!mc || !mc->body) && !shown) return;
        target = shown ? shown->transform() : mc->body->transform();
        Snap();
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (!placed_ || dt <= 0) {
        if (!placed_) Snap();
        return;
    }
    const engine::Vector3 now = target->position();
    // The speed from the frame's motion over the frame, eased: a crash's tumble does not jerk it.
    const float vx = (now.x - lastTargetPos_.x) / dt;
    lastTargetPos_ = now;
    smoothedVx_ += (vx - smoothedVx_) * std::min(1.0f, dt * 2);
    const engine::Vector3 goal = Goal();
    engine::Vector3 p = transform()->position();
    const float kx = 1 - std::exp(-followRate * dt), ky = 1 - std::exp(-verticalRate * dt);
    p.x += (goal.x - p.x) * kx;
    p.y += (goal.y - p.y) * ky;
    p.z = goal.z;
    transform()->SetPosition(p);
}
