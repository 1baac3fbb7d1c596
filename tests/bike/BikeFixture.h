#pragma once
// A scene with the assembler and the twelve bike models, as every scene with a bike has it.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bike/BikeModelLoader.h"
#include "bike/LoderClass.h"
#include "menu/ChildLookup.h"

class BikeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Engine::BuildScope scope;
        loder = engine::GameObject::Create("LoderClass")->AddComponent<LoderClass>();
        loder->chooseAtSceneStart = false;  // the tests choose the records themselves
        loder->bikeList = BikeModelLoader::LoadAll();
        for (engine::GameObject* m : loder->bikeList) ASSERT_NE(m, nullptr);
    }
    engine::GameObject* Model(int k) const { return loder->bikeList[static_cast<size_t>(k)]; }
    // The named object of a model; a test failure when the model lacks it.
    engine::GameObject* Part(int k, const std::string& name) const {
        engine::GameObject* go = getChildObject(Model(k), name);
        EXPECT_NE(go, nullptr) << "model " << k << " has no '" << name << "'";
        return go;
    }
    bool On(int k, const std::string& name) const {
        engine::GameObject* go = Part(k, name);
        return go && go->activeSelf();
    }
    // Assembles the record given as JSON text, as the menus and rides do.
    void Assemble(const std::string& json) { loder->LoadBikeFromString(json); }
    void AssembleShop(int k) {
        LoderClass::bikeObj = LoderClass::ParseRecord(loder->shopbike, k);
        ASSERT_NE(LoderClass::bikeObj, nullptr);
        loder->LoadBikeObject();
    }
    LoderClass* loder = nullptr;
};
