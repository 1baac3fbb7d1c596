#pragma once
// The story's progress as the server counts it. The story step that advances it comes with the
// ride scenes; the sign-in reply fills these from the profile.
#include "core/Core.h"

class StoryModeScript : public engine::Component {
public:
    static inline int runNo = 0;            // story runs done
    static inline int unlockListCount = 0;  // leading entries of the unlock list that are open

    static void ResetClassState() {
        runNo = 0;
        unlockListCount = 0;
    }
};
