#include "ride/MapGenerationMap.h"

#include <string>

#include "bike/Motorcycle_Controller.h"

void MapGenerationMap::InstanceAwake() { StartCoroutine(CheckPointRoutine()); }

void MapGenerationMap::Start() { CacheTunnels(); }

void MapGenerationMap::OnEnable() {
    MoveTunnel.Add(this, [this](engine::GameObject* go) { MoveRespective(go); });
}

void MapGenerationMap::OnDisable() { MoveTunnel.Remove(this); }

void MapGenerationMap::Update() {
    // Leaving free roam, for the menu or the loading screen alike, ends this visit's track.
    if (engine::SceneManager::GetActiveScene().name().find("FreeRoam") == std::string::npos)
        engine::GameObject::Destroy(gameObject());
}

void MapGenerationMap::Move() {
    if (!MoveTunnel.empty()) MoveTunnel.Raise(movingObject);
}

void MapGenerationMap::MoveRespective(engine::GameObject*) {
    engine::log::Debug("called?");
    // The whole stretch jumps, not only the piece that was passed: the pieces are alike, so
    // the rider sees the same track around him before and after.
    if (parent) {
        engine::Vector3 p = parent->transform()->position();
        parent->transform()->SetPosition({p.x + offset, p.y, p.z});
    }
    CacheTunnels();
}

void MapGenerationMap::CacheTunnels() {
    tunnel1Transform = tunnel1 ? tunnel1->transform() : nullptr;
    tunnel2Transform = tunnel2 ? tunnel2->transform() : nullptr;
    tunnel3Transform = tunnel3 ? tunnel3->transform() : nullptr;
}

engine::Routine MapGenerationMap::CheckPointRoutine() {
    // The rider's body of the scene now loaded; after a crash the reload brings a new one.
    engine::GameObject* body = nullptr;
    while (!(body = engine::GameObject::Find("Body"))) co_await engine::NextFrame{};
    engine::Handle<engine::GameObject> reference(body);
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!reference) {
            StartCoroutine(CheckPointRoutine());
            co_return;
        }
        // The first pass puts the checkpoint at the rider; from then on it keeps its own x.
        if (started && lastCheckPoint) reference = lastCheckPoint;
        started = true;
        if (!Motorcycle_Controller::crash && lastCheckPoint)
            lastCheckPoint->transform()->SetPosition({reference->transform()->position().x, kCheckpointY, kCheckpointZ});
    }
}
