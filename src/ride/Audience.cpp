/*
 * Start gathers the animated members once; from then on a repeating timer changes their clips
 * while Update turns them each frame. Both walk the same list of handles and skip the empty ones.
 */
#include "ride/Audience.h"

#include <cmath>

void Audience::Start() {
    AudienceMembers.clear();
    for (auto* a : gameObject()->GetComponentsInChildren<engine::anim::Animation>(false)) AudienceMembers.emplace_back(a);
    InvokeRepeating("ChangeAnim", 0, kPeriod);
}

void Audience::ChangeAnim() {
    for (auto& m : AudienceMembers) {
        if (!m) continue;
        // The first five only.
        const std::string& clip = names[static_cast<size_t>(engine::Random::Range(0, 5))];
        m->SetWrapMode(engine::anim::WrapMode::Loop);
        m->CrossFade(clip);
        if (auto* s = m->state(clip)) s->SetTime(engine::Random::Range(0.0f, 3.0f));
    }
}

void Audience::Update() {
    // Looked up again on later frames for as long as no rider has been found.
    if (!player) player = engine::GameObject::Find("Player");
    if (!player) return;
    const engine::Vector3 at = player->transform()->position();
    for (auto& m : AudienceMembers) {
        if (!m) continue;
        engine::Transform* t = m->transform();
        const engine::Vector3 d = at - t->position();
        // Turned about the vertical only: they stand upright whatever the rider does.
        if (d.x == 0 && d.z == 0) continue;
        // With x first, the angle is measured from +z: a rider straight along +z gives 0, along +x
        // 90.
        const float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
        t->SetRotation(engine::Quaternion::Euler({0, yaw, 0}));
    }
}
