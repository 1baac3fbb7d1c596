#pragma once
// The events page's controller. What other scenes read of it lives in class-level fields:
// is_call_from_event is 1 or 2 while the player went from the events page to the garage to get
// a bike ready for an event ride (1 an event, 2 a challenge-series step), else 0. When the chosen
// event restricts the bike (isBikeNeededEvent), BikesHaveinEvents holds the owned bikes it
// accepts (the owned list's own records) and bikeCountEvent the one shown.
#include <memory>
#include <vector>

#include "menu/Records.h"

class event_manager {
public:
    static inline int is_call_from_event = 0;
    static inline bool isBikeNeededEvent = false;
    static inline std::vector<std::shared_ptr<BikeObject>> BikesHaveinEvents;
    static inline int bikeCountEvent = 0;
    static void ResetClassState() {
        is_call_from_event = 0;
        isBikeNeededEvent = false;
        BikesHaveinEvents.clear();
        bikeCountEvent = 0;
    }
    // Makes the owned bike with this very record the selected one (and remembers it); a record
    // that is not owned changes nothing.
    static void SetBike(const std::shared_ptr<BikeObject>& currentBikeobj);
};
