#pragma once
// The free-roam track generator. The track is a short stretch of three tunnel pieces under one
// movable object; each time the rider's body passes a tunnel's trigger, the whole stretch jumps
// 69.6 ahead, so the ride never ends. The generator is a persistent singleton: the track and the
// free-roam checkpoint outlive the scene reload after every crash, and the generator removes
// itself as soon as a scene that is not free roam is active.
#include <functional>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "menu/Singleton.h"

class MapGenerationMap : public PersistentSingleton<MapGenerationMap> {
public:
    // Raised with the tunnel piece whose trigger fired; generators subscribe while enabled.
    class TunnelEvent {
    public:
        using Handler = std::function<void(engine::GameObject*)>;
        void Add(const void* owner, Handler h) { handlers_.emplace_back(owner, std::move(h)); }
        void Remove(const void* owner) {
            std::erase_if(handlers_, [owner](const auto& e) { return e.first == owner; });
        }
        bool empty() const { return handlers_.empty(); }
        size_t size() const { return handlers_.size(); }
        void Raise(engine::GameObject* go) const {
            auto copy = handlers_;  // a handler may unsubscribe
            for (auto& [owner, h] : copy) h(go);
        }
        void Clear() { handlers_.clear(); }

    private:
        std::vector<std::pair<const void*, Handler>> handlers_;
    };
    static inline TunnelEvent MoveTunnel;
    static void ResetClassState() {
        MoveTunnel.Clear();
        Instance.reset();
    }

    static constexpr float offset = 69.6f;  // the jump along x
    // Where the checkpoint is held, above and behind the riding line.
    static constexpr float kCheckpointY = 1.03f;
    static constexpr float kCheckpointZ = 3.36f;

    engine::GameObject* tunnel1 = nullptr;
    engine::GameObject* tunnel2 = nullptr;
    engine::GameObject* tunnel3 = nullptr;
    engine::GameObject* parent = nullptr;  // the movable part of the track
    engine::Transform* tunnel1Transform = nullptr;
    engine::Transform* tunnel2Transform = nullptr;
    engine::Transform* tunnel3Transform = nullptr;
    engine::GameObject* lastCheckPoint = nullptr;
    engine::GameObject* movingObject = nullptr;  // the tunnel whose trigger fired last
    bool started = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Move();
    void MoveRespective(engine::GameObject* go);

protected:
    void InstanceAwake() override;

private:
    engine::Routine CheckPointRoutine();
    void CacheTunnels();
};
