#pragma once
// The crowd beside the track: every 3 s each member cheers with a clip drawn at random (never
// the last, "celebration3"), from a random point of it; every frame they turn to the rider.
#include <array>
#include <string>
#include <vector>

#include "anim/Animation.h"
#include "core/Core.h"

class Audience : public engine::Component {
    ENGINE_METHODS(Audience, ENGINE_METHOD(ChangeAnim))
public:
    static constexpr float kPeriod = 3;
    std::array<std::string, 6> names{"idle", "applause", "applause2", "celebration", "celebration2", "celebration3"};
    std::vector<engine::Handle<engine::anim::Animation>> AudienceMembers;
    engine::Handle<engine::GameObject> player;

    void Start() override;
    void Update() override;
    void ChangeAnim();
};
