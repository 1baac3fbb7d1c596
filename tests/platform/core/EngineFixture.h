/*
 * Resets the one shared engine around each test and lets a test drive its frames by hand.
 */
#pragma once
#include <gtest/gtest.h>

#include "core/Core.h"

// A fresh engine for every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    engine::Engine& eng() { return engine::Engine::Get(); }
    void Step(int frames = 1, double dt = 1.0 / 60.0) { eng().StepFrames(frames, dt); }
};
