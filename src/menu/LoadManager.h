#pragma once
// The boot scene's logo and the loading scene that opens the next scene.
#include <memory>

#include "core/Core.h"

// Boot: plays the logo movie, then hands over to "Loading" with "Mainmenu" as the next scene.
class LogoScene : public engine::Component {
public:
    void Start() override;
    engine::Routine PlayLogo();

    ENGINE_METHODS(LogoScene, ENGINE_METHOD(PlayLogo))
};

// Loading: opens MainmenuManager::scnName asynchronously; "Mainmenu" when none was ever set, or
// when the name is empty or names no scene of the build (with a log line).
class LoadManager : public engine::Component {
public:
    std::shared_ptr<engine::AsyncOperation> result;

    void Start() override { Tomainmenu(); }
    void Tomainmenu();
    engine::Routine LoadSceneFunc();

    ENGINE_METHODS(LoadManager, ENGINE_METHOD(Tomainmenu), ENGINE_METHOD(LoadSceneFunc))
};
