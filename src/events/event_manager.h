#pragma once
// The events page's controller. What other scenes read of it lives in class-level fields:
// is_call_from_event is 1 or 2 while the player went from the events page to the garage to get
// a bike ready for an event ride (1 an event, 2 a challenge-series step), else 0.
class event_manager {
public:
    static inline int is_call_from_event = 0;
    static void ResetClassState() { is_call_from_event = 0; }
};
