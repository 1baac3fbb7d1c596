#pragma once
// Fixtures for game-side tests: a fresh engine, services, data folder and class-level state, and,
// for the online ones, a local game server on a free port with matching settings.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "device/Settings.h"
#include "menu/ClassState.h"
#include "platform/services/ServicesFixture.h"
#include "server/ServerFixture.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"

class GameTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::store::Preferences::CloseMain();
        engine::store::EncryptedPreferences::CloseMain();
        ResetAllClassState();
    }
    void TearDown() override {
        ResetAllClassState();
        ServicesTest::TearDown();
        engine::store::Preferences::CloseMain();
        engine::store::EncryptedPreferences::CloseMain();
    }
    engine::store::Preferences& prefs() { return engine::store::Preferences::Main(); }

    // Steps frames (letting the HTTP client's transfers advance between them) until the
    // condition holds; false when it never did.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
};

class OnlineGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server = std::make_unique<testserver::LocalServer>();
        auto path = server->WriteGameSettings(dir.path());
        auto loaded = engine::device::LoadSettings(path.string());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        WebServices::Init();
        WebURL::Init();
    }
    void TearDown() override {
        GameTest::TearDown();  // the engine (and its HTTP client) goes before the server
        server.reset();
    }
    std::unique_ptr<testserver::LocalServer> server;
};
