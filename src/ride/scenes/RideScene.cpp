#include "ride/scenes/RideScene.h"

#include "core/Core.h"
#include "render/Camera.h"
#include "ride/Track.h"

engine::SceneBuilder RideSceneBuilder(std::string sceneName) {
    return [sceneName](engine::Scene&) {
        std::string error;
        auto track = TrackData::Load(sceneName, &error);
        if (!track) {
            engine::log::Error("ride map {}: {}", sceneName, error);
            return;
        }
        BuildTrack(*track);
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->transform()->SetPosition({track->startX + 6, track->HeightAt(track->startX) + 3.5f, -16});
        auto* cam = camGo->AddComponent<engine::render::Camera>();
        cam->fieldOfView = 45;
        cam->backgroundColor = track->theme.sky;
    };
}
