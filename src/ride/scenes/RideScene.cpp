#include "ride/scenes/RideScene.h"

#include "core/Core.h"
#include "menu/ErrorMessage.h"
#include "menu/MainmenuManager.h"
#include "ride/Track.h"
#include "ride/scenes/CrashTestScenery.h"
#include "ride/scenes/RideSceneParts.h"
#include "ride/scenes/RideScenery.h"

engine::SceneBuilder RideSceneBuilder(std::string sceneName) {
    return [sceneName](engine::Scene&) {
        std::string error;
        auto track = TrackData::Load(sceneName, &error);
        if (!track) {
            engine::log::Error("ride map {}: {}", sceneName, error);
            return;
        }
        // The test ride rides whatever record it is handed; the maps choose theirs by game mode.
        const bool map = sceneName != TestRide::kSceneName;
        RideSceneParts::Build(*track, map);
        // The crash test ends at the fourth checkpoint (the ride manager makes it the finish).
        if (map) RideScenery::Build(*track);
        if (map && CrashTestScenery::Wanted(MainmenuManager::gameMode)) CrashTestScenery::Build(*track, track->CheckpointX(4));
        // The error banner and the notice box for a ride opened first; after the menu the
        // menu's are still there.
        if (!ErrorMessage::Instance || !CheckNotificationHolder::Instance) BuildErrorOverlays();
    };
}
