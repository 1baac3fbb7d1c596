#pragma once
// Outside events for local play, from the game's command line:
//   --push key=value   (repeatable; all pairs form one push message)
//   --link URL         (repeatable; each a dynamic link)
//   --purchase ok|fail|cancel|redeliver|pending   (how store purchases end in this run)
// main parses the flags and passes the values here before the first frame. The message and
// the links wait until the game listens for them (the main menu).
#include <string>
#include <vector>

namespace engine::services {

struct LocalPlayEvents {
    std::vector<std::string> push;
    std::vector<std::string> links;
    std::string purchase;
};

// Hands the events to the local stand-ins. Returns an error text naming the first bad value
// ("--push needs key=value"), empty when everything was taken; nothing is applied on error.
std::string ApplyLocalPlayEvents(const LocalPlayEvents& events);

}  // namespace engine::services
