#pragma once
// Keeps the game's preference stores on disk while the game runs, so that a kill or a crash loses
// at most the last moment's changes: once a store has changed it is saved at the end of that
// frame, but not more often than every kInterval seconds of the frame clock (a burst of changes
// is written once), and at every scene change whatever the interval. Installed in the running
// engine by the stores' Main(); a clean exit still saves through CloseMain.
#include "core/Engine.h"

namespace engine::store {

class PreferenceSaver : public System {
public:
    static constexpr double kInterval = 0.25;

    // Adds the saver to the running engine unless it has one.
    static void Install();

    void EndFrame() override;
    // After the old scene's objects have gone (their last writes included) and the new one is built.
    void OnSceneLoaded(Scene&) override { SaveNow(); }

private:
    void SaveNow();
    double lastSave_ = -1e9;
};

}  // namespace engine::store
