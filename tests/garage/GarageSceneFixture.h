#pragma once
// The "Garage" scene built headless (or in a window), with owned bikes made from the built-in shop
// records, the controller at hand and clicks by object name; offline (GarageSceneTest) or
// against the local server (GarageSceneBase<OnlineGameTest>).
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bike/NodeBuilder.h"
#include "device/Folders.h"
#include "garage/GarageController.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "ui/UI.h"

template <class Base>
class GarageSceneBase : public Base {
protected:
    // The built-in shop record of model k, as a fresh owned bike.
    static std::shared_ptr<BikeObject> ShopRecord(int k) {
        static const auto file =
            NodeBuilder::ReadFile(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
        auto record = std::make_shared<BikeObject>();
        EXPECT_TRUE(file && BikeObject::TryParse((*file)["shopbike"][static_cast<size_t>(k)].get<std::string>(), *record));
        return record;
    }
    void Own(std::shared_ptr<BikeObject> bike) { MainmenuManager::bikePurchaseList.push_back(std::move(bike)); }

    // Opens the garage on the owned bike at `selected` and lets its start-up run.
    void LoadGarage(int selected = 0, int frames = 3) {
        RegisterGameScenes();
        WebServices::login_status = true;
        MainmenuManager::storyModeBike = selected;
        engine::SceneManager::LoadScene("Garage");
        this->Step(frames);
        auto* go = Object("GarageController");
        garage = go ? go->template GetComponent<GarageController>() : nullptr;
        ASSERT_TRUE(garage) << "the garage scene has no controller";
    }
    engine::GameObject* Object(const std::string& name) {
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* found = getChildObject(root, name)) return found;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        auto* go = Object(name);
        return go && go->activeInHierarchy();
    }
    bool Click(const std::string& name) {
        bool ok = engine::ui::Click(name);
        this->Step(2);
        return ok;
    }
    std::string Text(const engine::Handle<engine::ui::Text>& t) { return t ? t->text : "<none>"; }
    bool BarShown() { return garage->purchaseBar && garage->purchaseBar->activeSelf(); }

    engine::Handle<GarageController> garage;
};

using GarageSceneTest = GarageSceneBase<GameTest>;
