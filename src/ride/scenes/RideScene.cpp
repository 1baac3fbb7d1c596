#include "ride/scenes/RideScene.h"

#include "core/Core.h"
#include "menu/ErrorMessage.h"
#include "ride/Track.h"
#include "ride/scenes/RideSceneParts.h"

engine::SceneBuilder RideSceneBuilder(std::string sceneName) {
    return [sceneName](engine::Scene&) {
        std::string error;
        auto track = TrackData::Load(sceneName, &error);
        if (!track) {
            engine::log::Error("ride map {}: {}", sceneName, error);
            return;
        }
        // The test ride rides whatever record it is handed; the maps choose theirs by game mode.
        RideSceneParts::Build(*track, sceneName != TestRide::kSceneName);
        // The error banner and the notice box for a ride opened first; after the menu the
        // menu's are still there.
        if (!ErrorMessage::Instance || !CheckNotificationHolder::Instance) BuildErrorOverlays();
    };
}
