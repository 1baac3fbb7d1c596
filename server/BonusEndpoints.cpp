// The daily bonus: "dailybonus/" counts the days in a row the signed-in player has come back
// (server days, UTC). A second visit on the same day keeps the count; a missed day starts over.
#include <chrono>

#include "server/Endpoints.h"

namespace gameserver {

void RegisterBonusEndpoints(Routes& routes) {
    ServerClock& clock = routes.context().clock;
    routes.Add({.path = "dailybonus/",
                .fields = {"Content-Type", "Cookie"},
                .login = Login::Required,
                .handler = [&clock](Call& call, Sql& sql) {
                    auto today = std::chrono::floor<std::chrono::days>(clock.Now()).time_since_epoch().count();
                    std::int64_t streak = 1;
                    auto row = sql.Query("SELECT last_day, streak FROM daily_bonus WHERE account_id = ?1", *call.account);
                    if (row.Step()) {
                        std::int64_t last = row.Int(0);
                        if (last == today)
                            streak = row.Int(1);
                        else if (last == today - 1)
                            streak = row.Int(1) + 1;
                    }
                    sql.Run("INSERT INTO daily_bonus (account_id, last_day, streak) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account_id) DO UPDATE SET last_day = ?2, streak = ?3",
                            *call.account, static_cast<std::int64_t>(today), streak);
                    Reply reply = Reply::Result("success");
                    reply.json["count"] = Num(streak);
                    return reply;
                }});
}

}  // namespace gameserver
