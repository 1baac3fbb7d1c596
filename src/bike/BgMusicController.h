#pragma once
// The music player's shared switches: the menu marks that it has loaded, and each ride launch
// moves on to the next track.
#include "core/Core.h"

class BgMusicController : public engine::Component {
public:
    static inline bool mainmenuLoaded = false;
    static inline int audioStaticIndex = 0;  // the track the next ride plays

    static void ResetClassState() {
        mainmenuLoaded = false;
        audioStaticIndex = 0;
    }
};
