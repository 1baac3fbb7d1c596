// The daily bonus: "dailybonus/" counts the days in a row the signed-in player has come back
// (server days, UTC). A second visit on the same day keeps the count; a missed day starts over.
//
// The first lesson's reward: "tutorial_reward/" pays the completed wheelie lesson's 1000 once
// per account. A later request is answered with a reward of 0, so a client that lost the first
// reply learns that nothing is owed any more.
#include <chrono>

#include "server/Endpoints.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {
// The first wheelie lesson's reward.
constexpr std::int64_t kLessonReward = 1000;
}  // namespace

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
    routes.Add({.path = "tutorial_reward/",
                .fields = {"Content-Type", "Cookie", "reward", "hashid"},
                .signatureField = "hashid",
                .signedText = SignedFields({"reward"}),
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    if (call.Field("reward") != Num(kLessonReward)) return Reply::Result("unknown reward");
                    const std::int64_t id = *call.account;
                    std::int64_t paid = 0;
                    if (!sql.Query("SELECT 1 FROM lesson_rewards WHERE account_id = ?1", id).Step()) {
                        sql.Run("INSERT INTO lesson_rewards (account_id) VALUES (?1)", id);
                        sql.Run("UPDATE profiles SET cash = cash + ?1 WHERE account_id = ?2", kLessonReward, id);
                        paid = kLessonReward;
                        Log()->info("account {}: paid the first lesson's reward", id);
                    }
                    auto cash = sql.Query("SELECT cash FROM profiles WHERE account_id = ?1", id);
                    Reply reply = Reply::Result("success");
                    reply.json["Reward"] = Num(paid);
                    reply.json["Cash"] = Num(cash.Step() ? cash.Int(0) : 0);
                    return reply;
                }});
}

}  // namespace gameserver
