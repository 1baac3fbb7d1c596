// Recorded rides: a player's tournament ride uploaded in its wrapper ("saveridedata_v3/"), the
// older upload of a ride text ("saveride_new/"), and the download of a ride to watch
// ("getride_v3/"). A ride is checked before it is kept, since other players' games will replay it:
// an array of the marks and the vectors, whole samples of ten finite numbers each, within limits.
#include <cmath>

#include "server/Endpoints.h"
#include "server/RideCheck.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {

Reply Keep(ServerContext& ctx, Sql& sql, std::int64_t account, const nlohmann::json& ride) {
    auto check = CheckRideText(ride);
    if (!check.ok) {
        Log()->info("account {}: ride refused: {}", account, check.error);
        return Reply::Result("ride refused: " + check.error);
    }
    sql.Run("INSERT INTO recorded_rides (account_id, ride, samples, created_at) VALUES (?1, ?2, ?3, ?4)", account,
            ride.dump(), static_cast<std::int64_t>(check.samples), ctx.clock.NowText());
    Log()->info("account {}: ride of {} samples kept", account, check.samples);
    return Reply::Result("success");
}

}  // namespace

void RegisterRecordedRideEndpoints(Routes& routes) {
    ServerContext& ctx = routes.context();

    // The wrapper: {"jsondata" : <ride text>, "mode" : 0}.
    routes.Add({.path = "saveridedata_v3/",
                .shape = Shape::Json,
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    const auto& w = call.json;
                    if (!w.is_object() || !w.contains("jsondata")) return Reply::Result("no jsondata");
                    if (!w.contains("mode") || !w["mode"].is_number_integer() || w["mode"].get<long long>() != 0)
                        return Reply::Result("mode must be 0");
                    return Keep(ctx, sql, *call.account, w["jsondata"]);
                }});

    // The older upload: the ride text itself, or the same wrapper.
    routes.Add({.path = "saveride_new/",
                .shape = Shape::Json,
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    const auto& body = call.json;
                    if (body.is_object() && body.contains("jsondata")) return Keep(ctx, sql, *call.account, body["jsondata"]);
                    return Keep(ctx, sql, *call.account, body);
                }});

    // A ride to watch: the newest kept ride of another rider (any rider's without a login), as
    // the bare ride text; an empty body when there is none.
    routes.Add({.path = "getride_v3/",
                .shape = Shape::Get,
                .handler = [](Call& call, Sql& sql) {
                    auto stmt = sql.Query("SELECT ride FROM recorded_rides WHERE account_id IS NOT ?1 ORDER BY id DESC LIMIT 1",
                                          call.account ? *call.account : std::int64_t{-1});
                    return Reply::Text(stmt.Step() ? stmt.Text(0) : std::string());
                }});
}

}  // namespace gameserver
