#pragma once
// Shows one of its first ten children at random, and another every 5 s (the billboards' ads).
// Disabled, it stops; it does not start again when enabled.
#include "core/Core.h"

class RandomEnableChild : public engine::Component {
    ENGINE_METHODS(RandomEnableChild, ENGINE_METHOD(RandomEnable))
public:
    static constexpr int kChoices = 10;
    static constexpr float kPeriod = 5;

    void Start() override;
    void OnDisable() override { CancelInvoke(); }
    void RandomEnable();

private:
    void ShowChild(int r);
};
