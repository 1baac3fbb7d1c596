#pragma once
// A bike of five plain objects ("Body" with its rider "Player", "FrontWheel", "RearWheel",
// "RearFork", "FrontFork") in a scene of its own, which a script swings along a path of game
// time: recorders sample it, the replay moves it, without any physics.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "GameFixture.h"
#include "anim/Animator.h"
#include "device/Folders.h"

namespace fakebike {

constexpr double kFrame = 1.0 / 60.0;

// Moves the five parts along a path of game time, before the timers of the frame run.
class PathMover : public engine::Component {
public:
    std::array<engine::Transform*, 5> parts{};
    float offset = 0;  // added to every x, to tell rides apart
    void Update() override {
        const float t = engine::Time::time();
        for (size_t p = 0; p < parts.size(); ++p) {
            parts[p]->SetPosition(
                {offset + 3.1f * t + 0.7f * static_cast<float>(p), 1 + std::sin(2 * t + static_cast<float>(p)), 0});
            parts[p]->SetEulerAngles({0, 0, std::fmod(55 * t + 20 * static_cast<float>(p), 360.0f)});
        }
    }
};

class FakeBikeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::device::Folders::SetAssetsFolder(assets.path());
        engine::SceneManager::SetBuildList({{0, "fake", [this](engine::Scene&) {
                                                 BuildBike();
                                                 if (addToScene) addToScene();
                                             }}});
    }
    void TearDown() override {
        engine::device::Folders::SetAssetsFolder({});
        GameTest::TearDown();
    }
    void Load() {
        engine::SceneManager::LoadScene("fake");
        Step(1, kFrame);
    }

    void BuildBike() {
        engine::GameObject* root = engine::GameObject::Create("Bike");
        body = engine::GameObject::Create("Body", root->transform());
        rider = engine::GameObject::Create("Player", body->transform());
        animator = rider->AddComponent<engine::anim::Animator>();
        parts[0] = body->transform();
        const char* names[] = {"FrontWheel", "RearWheel", "RearFork", "FrontFork"};
        for (size_t i = 0; i < 4; ++i) parts[i + 1] = engine::GameObject::Create(names[i], root->transform())->transform();
        mover = root->AddComponent<PathMover>();
        mover->parts = parts;
        mover->SetEnabled(false);
    }

    TempDir assets;  // the assets folder of these tests
    std::function<void()> addToScene;  // more of the scene, built after the bike
    engine::GameObject* body = nullptr;
    engine::GameObject* rider = nullptr;
    engine::anim::Animator* animator = nullptr;
    std::array<engine::Transform*, 5> parts{};
    PathMover* mover = nullptr;
};

}  // namespace fakebike
