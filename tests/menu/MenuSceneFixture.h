#pragma once
// The "Mainmenu" scene built headless, with the controller at hand and helpers to operate it as
// the player would: clicks by object name, the back key, and frames for the effects to finish.
#include <memory>
#include <string>

#include "GameFixture.h"
#include "input/Input.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "ui/UI.h"

class MenuSceneTest : public GameTest {
protected:
    // Loads the menu; signed in (as after a ride) unless asked otherwise, with one owned bike.
    void LoadMenu(bool signedIn = true) {
        RegisterGameScenes();
        if (signedIn) {
            WebServices::login_status = true;
            MainmenuManager::bikePurchaseList.push_back(std::make_shared<BikeObject>());
        }
        engine::SceneManager::LoadScene("Mainmenu");
        Step(2);
        menu = MainmenuManager::Instance;
        ASSERT_TRUE(menu) << "the menu scene has no controller";
    }
    // Any object of the menu scene by name, hidden ones included.
    engine::GameObject* Object(const std::string& name) {
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* found = getChildObject(root, name)) return found;
        return nullptr;
    }
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool Shown(const std::string& name) {
        auto* go = Object(name);
        return go && go->activeInHierarchy();
    }
    // A click as the player makes it (a tap on the widget, which something covering it takes
    // instead), then the frames for the panels' effects to finish.
    bool Click(const std::string& name) {
        bool ok = engine::ui::Tap(name);
        Settle();
        return ok;
    }
    void BackKey() {
        engine::input::Input::PressKey(engine::input::Key::Escape);
        Step();
        engine::input::Input::ReleaseKey(engine::input::Key::Escape);
        Settle();
    }
    void Settle() { Step(40); }

    // Null once the menu scene has gone (a ride or the garage opened).
    engine::Handle<MainmenuManager> menu;
};
