// Bike service and the helmet inventory: the free timed service ("servicebike/"), its end
// ("bike_health_update/"), the instant service for coupons ("instant_service/") and the
// inventory list ("inventory_v3/").
//
// The server trusts only the bike and the login: the length and the price come from the wear
// stored on the bike and from the subscription, the end of a timed service from its own clock.
// A finish asked for before that end is refused, and asking again for a service already under
// way or already finished answers as before without a second charge or a new timer.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "server/Endpoints.h"
#include "server/Inventory.h"
#include "server/OwnedBikes.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {

std::optional<std::int64_t> IntOf(std::string_view v) {
    std::int64_t out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return out;
}

// A stored float field as the client holds it (single precision); 0 when unreadable.
float RecordFloat(const nlohmann::ordered_json& record, const char* key) {
    if (!record.contains(key)) return 0;
    const auto& v = record[key];
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return 0;
    const std::string text = v.get<std::string>();
    double out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && std::isfinite(out) ? static_cast<float>(out) : 0;
}

bool OnService(const nlohmann::ordered_json& record) {
    return record.contains("onService") && record["onService"].is_string() && record["onService"] == "1";
}

// The wear count and the two prices of the service, as the garage shows them.
struct Wear {
    int count = 0;
    int seconds = 60;
    int coupons = 0;  // 0: no instant service for no wear to speak of
};
Wear WearOf(const nlohmann::ordered_json& record) {
    float rate = RecordFloat(record, "healthDecRate");
    if (rate <= 0) rate = 0.01f;
    const float c = RecordFloat(record, "bikeHealth") * 25.0f / rate;
    Wear w;
    w.count = std::isfinite(c) ? static_cast<int>(std::clamp(c, -1e6f, 1e6f)) : 1000;
    if (w.count == 0) return w;
    struct Band {
        int upTo, seconds, coupons;
    };
    static constexpr Band kBands[] = {{100, 600, 1}, {200, 900, 2}, {300, 1200, 5}, {400, 1500, 8}};
    w.seconds = 1800;
    w.coupons = 10;
    for (const Band& b : kBands)
        if (w.count <= b.upTo) {
            w.seconds = b.seconds;
            w.coupons = b.coupons;
            break;
        }
    return w;
}

void MakeFresh(nlohmann::ordered_json& record) {
    record["onService"] = "0";
    record["bikeServiceTime"] = "0";
    record["bikeHealth"] = "0";
    record["expectedTimeToEndService"] = "00:00:00";
    if (RecordFloat(record, "healthDecRate") <= 0) record["healthDecRate"] = "0.01";
}

std::int64_t Seconds(ServerClock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::optional<std::int64_t> ServiceEnd(Sql& sql, std::int64_t account, std::int64_t bike) {
    auto stmt = sql.Query("SELECT ends_at FROM bike_services WHERE account_id = ?1 AND bike_id = ?2", account, bike);
    if (!stmt.Step()) return std::nullopt;
    return stmt.Int(0);
}

std::int64_t Coupons(Sql& sql, std::int64_t account) {
    auto stmt = sql.Query("SELECT coupons FROM profiles WHERE account_id = ?1", account);
    return stmt.Step() ? stmt.Int(0) : 0;
}

bool Subscribed(Sql& sql, std::int64_t account) {
    auto stmt = sql.Query("SELECT subscribed FROM profiles WHERE account_id = ?1", account);
    return stmt.Step() && stmt.Int(0) != 0;
}

// The signed-in player's bike that the request names; a refusal when there is none.
std::optional<Reply> FindBike(const Call& call, Sql& sql, std::int64_t& bikeNo, nlohmann::ordered_json& record) {
    auto no = IntOf(call.Field("bikeNo"));
    if (!no) return Reply::Result("fields wrong");
    auto found = bikes::Find(sql, *call.account, *no);
    if (!found) return Reply::Result("no such bike");
    bikeNo = *no;
    record = std::move(*found);
    return std::nullopt;
}

Reply TimedService(ServerContext& ctx, Call& call, Sql& sql) {
    std::int64_t bikeNo = 0;
    nlohmann::ordered_json record;
    if (auto refused = FindBike(call, sql, bikeNo, record)) return *refused;
    const std::int64_t id = *call.account;
    const auto now = ctx.clock.Now();
    auto end = ServiceEnd(sql, id, bikeNo);
    if (!OnService(record) || !end) {
        if (RecordFloat(record, "bikeHealth") <= 0) return Reply::Result("not worn");
        const Wear wear = WearOf(record);
        if (call.Field("timeElapsed") != std::to_string(wear.seconds))
            Log()->info("account {}: bike {} asked for a {} s service; its wear gives {} s", id, bikeNo,
                        call.Field("timeElapsed"), wear.seconds);
        end = Seconds(now) + wear.seconds;
        sql.Run("INSERT OR REPLACE INTO bike_services (bike_id, account_id, ends_at) VALUES (?1, ?2, ?3)", bikeNo, id, *end);
        record["onService"] = "1";
        record["bikeServiceTime"] = std::to_string(wear.seconds);
        record["expectedTimeToEndService"] = ServerClock::Format(ServerClock::TimePoint(std::chrono::seconds(*end)));
        bikes::Update(sql, id, bikeNo, record);
        Log()->info("account {}: bike {} on service for {} s", id, bikeNo, wear.seconds);
    }
    Reply reply = Reply::Result("success");
    reply.json["claimTime"] = ServerClock::Format(ServerClock::TimePoint(std::chrono::seconds(*end)));
    reply.json["timeNow"] = ServerClock::Format(now);
    return reply;
}

Reply ServiceFinished(ServerContext& ctx, Call& call, Sql& sql) {
    std::int64_t bikeNo = 0;
    nlohmann::ordered_json record;
    if (auto refused = FindBike(call, sql, bikeNo, record)) return *refused;
    const std::int64_t id = *call.account;
    auto end = ServiceEnd(sql, id, bikeNo);
    if (!OnService(record) || !end) {
        // Finished already (by an instant service, or an earlier finish whose reply was lost).
        if (RecordFloat(record, "bikeHealth") <= 0) return Reply::Result("success");
        return Reply::Result("not on service");
    }
    if (Seconds(ctx.clock.Now()) < *end) return Reply::Result("service not over");
    MakeFresh(record);
    bikes::Update(sql, id, bikeNo, record);
    sql.Run("DELETE FROM bike_services WHERE bike_id = ?1", bikeNo);
    Log()->info("account {}: bike {} service finished", id, bikeNo);
    return Reply::Result("success");
}

Reply InstantService(Call& call, Sql& sql) {
    auto offered = IntOf(call.Field("coupon"));
    if (!offered) return Reply::Result("fields wrong");
    std::int64_t bikeNo = 0;
    nlohmann::ordered_json record;
    if (auto refused = FindBike(call, sql, bikeNo, record)) return *refused;
    const std::int64_t id = *call.account;
    std::int64_t coupons = Coupons(sql, id);
    Reply reply = Reply::Result("success");
    if (RecordFloat(record, "bikeHealth") <= 0 && !OnService(record)) {
        // Already fresh: a second press of the same service is not charged again.
        reply.json["Coupon"] = Num(coupons);
        return reply;
    }
    const Wear wear = WearOf(record);
    const bool subscribed = Subscribed(sql, id);
    if (!subscribed && wear.coupons == 0) return Reply::Result("not offered");
    const std::int64_t price = subscribed ? 0 : wear.coupons;
    // Never more than the player was shown.
    if (*offered < price) return Reply::Result("price changed");
    if (coupons < price) return Reply::Result("low balance");
    coupons -= price;
    sql.Run("UPDATE profiles SET coupons = ?1 WHERE account_id = ?2", coupons, id);
    MakeFresh(record);
    bikes::Update(sql, id, bikeNo, record);
    sql.Run("DELETE FROM bike_services WHERE bike_id = ?1", bikeNo);
    Log()->info("account {}: bike {} instant service for {} coupons", id, bikeNo, price);
    reply.json["Coupon"] = Num(coupons);
    return reply;
}

Reply Inventory(Call& call, Sql& sql) {
    if (!call.account) return Reply::Result("loginfailed");
    auto items = inventory::List(sql, *call.account);
    if (items.empty()) return Reply::Result("inventory_empty");
    Reply reply = Reply::Result("success");
    auto list = nlohmann::ordered_json::array();
    for (const auto& it : items)
        list.push_back(nlohmann::ordered_json{{"item", it.item}, {"itemName", it.itemName}, {"stock", Num(it.stock)}});
    reply.json["inventory"] = std::move(list);
    return reply;
}

}  // namespace

void RegisterServiceEndpoints(Routes& routes) {
    ServerContext& ctx = routes.context();
    routes.Add({.path = "servicebike/",
                .fields = {"Content-Type", "Cookie", "bikeNo", "timeElapsed"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) { return TimedService(ctx, call, sql); }});
    routes.Add({.path = "bike_health_update/",
                .fields = {"Content-Type", "Cookie", "bikeNo"},
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) { return ServiceFinished(ctx, call, sql); }});
    routes.Add({.path = "instant_service/",
                .fields = {"Content-Type", "Cookie", "bikeNo", "coupon"},
                .login = Login::Required,
                .handler = InstantService});
    // A plain GET whose session cookie (a Cookie header) names the player; without it, "loginfailed".
    routes.Add({.path = "inventory_v3/", .shape = Shape::Get, .handler = Inventory});
}

}  // namespace gameserver
