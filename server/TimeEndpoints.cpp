// The server clock: "time_now/" answers the current time as bare date-time text (not JSON),
// which the client parses with its culture's date-time reader.
#include "server/Endpoints.h"

namespace gameserver {

void RegisterTimeEndpoints(Routes& routes) {
    ServerClock& clock = routes.context().clock;
    routes.Add({.path = "time_now/",
                .shape = Shape::Get,
                .handler = [&clock](Call&, Sql&) { return Reply::Text(clock.NowText()); }});
}

}  // namespace gameserver
