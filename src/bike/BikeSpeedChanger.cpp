/*
 * Wakes the first child of "MCParent" and keeps its controller, then looks up two smoke objects
 * below this model and copies three figures from the current bike record.
 */
#include "bike/BikeSpeedChanger.h"

#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"

void BikeSpeedChanger::Start() {
    engine::GameObject* parent = FindSceneObject("MCParent");
    // Without that child nothing further is filled in, so the handles stay empty and the figures
    // 0.
    if (!parent || parent->transform()->childCount() == 0) return;
    mcObj = parent->transform()->GetChild(0)->gameObject();
    mcObj->SetActive(true);
    mc = mcObj->GetComponent<Motorcycle_Controller>();
    auto child = [this](const char* path) {
        engine::Transform* t = transform()->Find(path);
        // A path the model lacks gives null.
        return t ? t->gameObject() : nullptr;
    };
    engine_smoke = child("Body/Body_mesh/engine_damage_smoke");
    damaged_smoke = child("Body/Body_mesh/damaged_damage_smoke");
    if (const auto& bike = LoderClass::bikeObj) {
        health = bike->bikeHealth;
        speed = static_cast<float>(bike->bikeSpeed);
        speedCap = static_cast<float>(bike->speedCap);
    }
}
