#pragma once
// The story's progress as the server counts it, and the story step that runs after every
// story-type ride: it asks the menu to reopen the story panel, applies what the run opens (the
// garage's unlock list, the current challenger, the menu's unlock notices) and opens the next
// scene (the friend's conversation once after the first run, the rival's after the fourth, else
// the menu). The sign-in reply and the ride's result reply fill runNo.
//
// One component stands in every ride scene: at the start of the first story rides it hides or
// shows the hand-brake control, and it notes the run number the ride began with, so that a ride
// that did not raise the run (a failed one) does not announce its run's unlocks again.
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "ride/StoryUnlocks.h"

class StoryModeScript : public engine::Component {
public:
    static inline int runNo = 0;            // story runs done
    static inline int unlockListCount = 0;  // leading entries of the unlock list that are open
    // The garage's item names in unlock order.
    static inline const std::vector<std::string> unlockItemes = StoryUnlocks::List();
    // runNo when the current ride started; none before the first ride of the process.
    static inline std::optional<int> runNoAtRideStart;

    engine::Handle<engine::GameObject> handBrakeUi;
    engine::Handle<engine::GameObject> actionButtons;  // kept for the scene; nothing reads it

    static void ResetClassState() {
        runNo = 0;
        unlockListCount = 0;
        runNoAtRideStart.reset();
    }

    void Start() override;

    // The story step: return flag, unlocks of the run, then "Loading" with the next scene.
    static void Story();
    // What the run number opens: the unlock count, the challenger and (when the ride raised the
    // run) the notices.
    static void UnlockStory();
    // The scene the story step opens after run `runNo`; toGarageSeen is the preference "toGarage".
    static const char* NextScene(int runNo, bool toGarageSeen);
};
