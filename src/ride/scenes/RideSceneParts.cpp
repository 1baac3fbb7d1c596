#include "ride/scenes/RideSceneParts.h"

#include <algorithm>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "bike/BikeLayers.h"
#include "bike/BikeModelLoader.h"
#include "bike/BodyTrigger.h"
#include "bike/ButttonAudioResponse.h"
#include "bike/Checkpoint.h"
#include "bike/EngineSoundPacks.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SparkController.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "physics/PrimitiveColliders.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "record/scenes/ReplayPanels.h"
#include "render/Camera.h"
#include "render/ParticleEmitter.h"
#include "render/ShapeRenderer.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "ride/scenes/CrashTestScenery.h"
#include "ride/scenes/RideCameras.h"
#include "ride/scenes/LessonHud.h"
#include "ride/scenes/RideHud.h"
#include "ride/scenes/RidePanels.h"
#include "ui/Button.h"

using engine::GameObject;

namespace {

// The rider's trigger: a ball around the head, on the rider's layer (so the bike's own parts
// never touch it before a crash), tagged as the checkpoints look for the rider.
constexpr float kHeadTriggerRadius = 0.2f;

void AddCheckpoints(GameObject* checkpoints) {
    if (!checkpoints) return;
    for (engine::Transform* t : checkpoints->transform()->children()) {
        GameObject* marker = t->gameObject();
        auto* cp = marker->AddComponent<Checkpoint>();
        if (engine::Transform* flag = t->Find("flag")) cp->objectToChangeColor = flag->gameObject()->GetComponent<engine::render::ShapeRenderer>();
        auto* sound = marker->AddComponent<engine::audio::AudioSource>();
        sound->SetClip(engine::audio::AudioClip::Find("CheckpointAudio"));
        sound->SetPlayOnAwake(false);
    }
}

}  // namespace

namespace RideSceneParts {

void AddRideParts(GameObject* model) {
    if (!model) return;
    engine::Transform* frame = model->transform()->Find("Body");
    if (!frame) {
        engine::log::Error("bike model '{}' has no 'Body': it cannot be ridden", model->name());
        return;
    }
    auto* trigger = GameObject::Create("BodyTrigger", frame);
    trigger->SetLayer(BikeLayers::Ragdoll);
    trigger->SetTag("Player");
    auto* ball = trigger->AddComponent<engine::physics::SphereCollider>();
    ball->SetRadius(kHeadTriggerRadius);
    ball->SetIsTrigger(true);
    auto* bt = trigger->AddComponent<BodyTrigger>();
    GameObject* head = getChildObject(model, "Head");
    bt->follow = head ? head->transform() : nullptr;
    if (head) trigger->transform()->SetPosition(head->transform()->position());

    // The scrape colliders: the 12's bar when one is fitted, and the belly ("bike_col") of every model.
    for (const char* name : {"12sbarCol", "bike_col"}) {
        GameObject* scrape = getChildObject(model, name);
        if (!scrape) {
            engine::log::Error("bike model '{}' has no '{}': its scrapes are not counted", model->name(), name);
            continue;
        }
        auto* sparks = GameObject::Create("sparks", scrape->transform());
        sparks->AddComponent<engine::render::ParticleEmitter>()->SetSparks();
        scrape->AddComponent<SparkController>()->sparkObj = sparks;
    }
    frame->gameObject()->AddComponent<RecordJson>()->SetEnabled(false);
    frame->gameObject()->AddComponent<ReadRecorder>()->SetEnabled(false);
}

engine::Vector3 StartPosition(const TrackData& track, float x) {
    // Both wheels sit about 0.7 either side of the model's origin; the higher ground under them
    // carries the bike, let down from a hand's breadth.
    float ground = std::max({track.HeightAt(x - 0.8f), track.HeightAt(x), track.HeightAt(x + 0.8f)});
    return {x, ground + 0.05f, 0};
}

Built Build(const TrackData& track, bool chooseBike) {
    Built out;
    BikeLayers::ApplyRideCollisionRules();
    AddCheckpoints(BuildTrack(track));

    auto* mcParent = GameObject::Create("MCParent");
    auto* mcObj = GameObject::Create("MotorCycleController", mcParent->transform());
    auto* mc = mcObj->AddComponent<Motorcycle_Controller>();
    mc->mapLength = track.mapLength;
    mcObj->SetActive(false);
    out.controller = mc;
    GameObject* canvas = RideHud::Build(mc);
    auto* gpm = GameObject::Create("GameplayManager")->AddComponent<GamePlayManager>();
    engine::Transform* hud = canvas->transform()->Find("MainUI");
    RidePanels::Build(canvas->transform(), hud, gpm, mc);
    const auto replayPanels = ReplayPanels::Build(gpm);
    // The story's hand-brake control of the first rides, and the run the ride began with.
    auto* story = GameObject::Create("StoryModeScript")->AddComponent<StoryModeScript>();
    if (engine::Transform* brake = hud ? hud->Find(RideHud::kFrontBrake) : nullptr) story->handBrakeUi = brake->gameObject();
    engine::Transform* finishUi = canvas->transform()->Find("FinishUI");
    LessonHud::Build(hud, finishUi ? finishUi->gameObject() : nullptr, gpm, mc);
    // The panels' buttons click; the touch controls (held, not clicked) stay quiet.
    for (auto* button : canvas->GetComponentsInChildren<engine::ui::Button>(true))
        if (button->onPointerDown.callCount() == 0) button->gameObject()->AddComponent<ButttonAudioResponse>();

    // The models stand at the start line, so a model's own x is the distance ridden from it.
    auto* loder = GameObject::Create("LoderClass")->AddComponent<LoderClass>();
    const bool crashTest = CrashTestScenery::Wanted(MainmenuManager::gameMode);
    auto* bikes = GameObject::Create("Bikes");
    bikes->transform()->SetPosition({track.startX, 0, 0});
    loder->bikeList = BikeModelLoader::LoadAll(bikes->transform());
    for (size_t t = 0; t < loder->bikeList.size(); ++t) {
        GameObject* m = loder->bikeList[t];
        AddRideParts(m);
        if (crashTest) CrashTestScenery::AddCrashParts(m);
        ReplayPanels::WireRecorders(m, replayPanels);
        EngineSoundPacks::Get().AddTo(m, static_cast<int>(t));
        if (m) m->SetActive(false);
    }

    loder->startAt = [track](float x) { return StartPosition(track, x); };
    for (const char* name : {"introCam", "Challengercam"}) {
        auto* cam = GameObject::Create(name);
        cam->SetActive(false);
        (name[0] == 'i' ? loder->introCam : loder->Challengercam) = cam;
    }
    loder->chooseAtSceneStart = chooseBike;
    if (!chooseBike) {
        // The record handed over, or the first shop bike, at the last checkpoint passed.
        if (!LoderClass::bikeObj) LoderClass::bikeObj = LoderClass::ParseRecord(loder->shopbike, 0);
        loder->LoadBikeObject();
        if (LoderClass::bikeObj) {
            const int t = LoderClass::bikeObj->bikeTypeNo;
            if (t >= 0 && t < LoderClass::kModelCount) out.model = loder->bikeList[static_cast<size_t>(t)];
        }
        if (out.model) {
            out.model->transform()->SetPosition(StartPosition(track, BodyTrigger::checkPointFineshed));
            engine::Transform* player = out.model->transform()->Find("Body/Player");
            loder->playerObj = player ? player->gameObject() : nullptr;
            loder->DressPlayerGear();
        }
    }

    // The ride cameras, on the ridden bike's frame when it is known already.
    engine::Transform* frame = out.model ? out.model->transform()->Find("Body") : nullptr;
    GameObject* camGo = RideCameras::Build(track.theme.sky, frame ? frame->gameObject() : nullptr).mainCamera;
    RideCameras::AddReplayCameras(loder->introCam.get(), loder->Challengercam.get(), track.theme.sky,
                                  StartPosition(track, BodyTrigger::checkPointFineshed));
    gpm->mainCam = camGo;

    // The finish camera: re-parented onto the ridden frame at the finish, looking at it from the side.
    auto* finishParent = GameObject::Create("FinishCamParent");
    auto* finishCam = GameObject::Create("FinishCam", finishParent->transform());
    finishCam->transform()->SetLocalPosition({2.5f, 0.6f, -6.5f});
    auto* fc = finishCam->AddComponent<engine::render::Camera>();
    fc->fieldOfView = 45;
    fc->depth = 1;
    fc->backgroundColor = track.theme.sky;
    finishCam->SetActive(false);
    gpm->relativeBodyPos = GameObject::Create("relativeBodyPos");
    out.camera = camGo;
    return out;
}

}  // namespace RideSceneParts
