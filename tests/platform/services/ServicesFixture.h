#pragma once
// A fresh engine, service hub and data folder for every service test; headless by default.
#include "device/Device.h"
#include "device/Folders.h"
#include "platform/TempDir.h"
#include "platform/core/EngineFixture.h"
#include "services/Services.h"

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::device::Device::ResetForTests();
        engine::device::Folders::SetDataFolder(dir.path());
        engine::Application::isHeadless = true;
    }
    void TearDown() override {
        EngineTest::TearDown();  // drops the hub and its services first
        engine::Application::isHeadless = true;
        engine::device::Folders::SetDataFolder({});
        engine::device::Device::ResetForTests();
    }
    engine::services::Services& hub() { return engine::services::Services::Get(); }
    TempDir dir;
};
