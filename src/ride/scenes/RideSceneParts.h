#pragma once
// The pieces every ride scene is made of, in the ride scene's form:
//   the track ("Ground", "CheckPoints" with a Checkpoint on each marker),
//   "MCParent" with child 0 "MotorCycleController" (the bike controller, inactive until the bike
//     model's binder switches it on),
//   the HUD and touch controls (RideHud) with the pause, finish and confirm panels (RidePanels),
//   "GameplayManager" (the ride manager) wired to them, "StoryModeScript" with the hand brake,
//   "LoderClass" with the twelve bike models under "Bikes" at the start line, each with its ride
//     parts (the body trigger on the rider, sparks on the scrape bar, the recorder and replay
//     reader on "Body", disabled),
//   the ride's bike: chosen by LoderClass at the scene start for the game mode (chooseBike), or
//     else LoderClass::bikeObj when set, else the first shop bike; either way placed at
//     BodyTrigger::checkPointFineshed on the ground there,
//   "introCam" and "Challengercam" (inactive) for a challenger's replay,
//   the ride cameras (RideCameras): "Main Camera" with the camera control and its virtual
//     cameras, and the replay cameras on "introCam" and "Challengercam",
//   "FinishCamParent" with the finish camera (inactive until the finish puts it on the bike).
#include "core/Core.h"
#include "ride/Track.h"

class Motorcycle_Controller;

namespace RideSceneParts {

struct Built {
    Motorcycle_Controller* controller = nullptr;
    engine::GameObject* model = nullptr;  // the ride's bike model (null until the scene start when chosen then)
    engine::GameObject* camera = nullptr;
};

Built Build(const TrackData& track, bool chooseBike);

// Adds what a ride needs to a bike model built by BikeModelLoader: the body trigger (following
// the rider's head), the scrape bar's sparks, and the disabled recorder and replay reader.
void AddRideParts(engine::GameObject* model);

// Where the model's root goes for a start at world x: on the ground under both wheels.
engine::Vector3 StartPosition(const TrackData& track, float x);

}  // namespace RideSceneParts
