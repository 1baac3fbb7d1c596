#pragma once
// The story's progress as the server counts it, and the story step that runs after every
// story-type ride: it asks the menu to reopen the story panel and opens the next scene (the
// friend's conversation once after the first run, the rival's after the fourth, else the menu).
// The sign-in reply and the ride's result reply fill runNo.
#include <string>
#include <vector>

#include "core/Core.h"

class StoryModeScript : public engine::Component {
public:
    static inline int runNo = 0;            // story runs done
    static inline int unlockListCount = 0;  // leading entries of the unlock list that are open
    // The garage's item entries by name, in the order the story unlocks them (StoryUnlockList.cpp).
    static const std::vector<std::string> unlockItemes;

    static void ResetClassState() {
        runNo = 0;
        unlockListCount = 0;
    }

    // The story step: return flag, unlocks of the run, then "Loading" with the next scene.
    static void Story();
    // What the run number unlocks (the garage list and notices come with the story progression).
    static void UnlockStory() {}
    // The scene the story step opens after run `runNo`; toGarageSeen is the preference "toGarage".
    static const char* NextScene(int runNo, bool toGarageSeen);
};
