#pragma once
// Rewarded advertisements: loads and shows one for a reward number, the game held (time scale
// 0) while it loads, then pays the reward. Reward 0 is the ride's double reward.
#include "core/Core.h"

class RewardAdUnit : public engine::Component {
public:
    void RewardButton(int ID);
    // Pays reward ID (0: the ride's double reward on "MotorCycleController").
    static void GiveReward(int ID);

    ENGINE_METHODS(RewardAdUnit, ENGINE_METHOD(RewardButton))
};
