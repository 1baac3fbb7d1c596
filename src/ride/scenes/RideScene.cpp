#include "ride/scenes/RideScene.h"

#include "bike/BikeLayers.h"
#include "bike/BikeModelLoader.h"
#include "bike/LoderClass.h"
#include "core/Core.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "render/Camera.h"
#include "ride/Track.h"

namespace {

// The twelve models wait at the start; the assembler shows and places the one the ride takes.
void BuildBikes(const TrackData& track) {
    BikeLayers::ApplyRideCollisionRules();
    auto* loder = engine::GameObject::Create("LoderClass")->AddComponent<LoderClass>();
    auto* bikes = engine::GameObject::Create("Bikes");
    bikes->transform()->SetPosition({track.startX, track.HeightAt(track.startX) + 0.05f, 0});
    loder->bikeList = BikeModelLoader::LoadAll(bikes->transform());
    for (engine::GameObject* model : loder->bikeList) {
        if (!model) continue;
        if (engine::Transform* body = model->transform()->Find("Body")) {
            // Switched on by the assembler for the runs that record or replay.
            body->gameObject()->AddComponent<RecordJson>()->SetEnabled(false);
            body->gameObject()->AddComponent<ReadRecorder>()->SetEnabled(false);
        }
        model->SetActive(false);
    }
    for (const char* name : {"introCam", "Challengercam"}) {
        auto* cam = engine::GameObject::Create(name);
        cam->SetActive(false);
        (name[0] == 'i' ? loder->introCam : loder->Challengercam) = cam;
    }
}

}  // namespace

engine::SceneBuilder RideSceneBuilder(std::string sceneName) {
    return [sceneName](engine::Scene&) {
        std::string error;
        auto track = TrackData::Load(sceneName, &error);
        if (!track) {
            engine::log::Error("ride map {}: {}", sceneName, error);
            return;
        }
        BuildTrack(*track);
        BuildBikes(*track);
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->transform()->SetPosition({track->startX + 6, track->HeightAt(track->startX) + 3.5f, -16});
        auto* cam = camGo->AddComponent<engine::render::Camera>();
        cam->fieldOfView = 45;
        cam->backgroundColor = track->theme.sky;
    };
}
