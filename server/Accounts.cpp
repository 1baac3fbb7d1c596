/*
 * Stores accounts with their profile counters, bikes and device links, and builds the profile
 * reply from them. One table of counters drives both directions: Create writes its start values
 * and ProfileReply reads the same columns back in the same order. Both lookups share one row
 * reader and therefore one column order. Names are checked by the caller through IsAccountName,
 * since the functions that write them do not check them again.
 */
#include "server/Accounts.h"

#include "server/OwnedBikes.h"

#include "server/BikeRecord.h"
#include "server/Endpoint.h"

#ifndef KESTRINE_VERSION
// Fallback when the build defines no version; the value goes to the client as bundle_version.
#define KESTRINE_VERSION "0"
#endif

namespace gameserver::accounts {
namespace {

// Bytes, not characters: 32 two-byte letters already fill it.
constexpr std::size_t kMaxNameBytes = 64;

// Profile columns and the reply members they fill, in the reply's order. "UserId" comes between
// "ChopperSeriesCompleted" and "GyroValue" (the client's order); it is added by ProfileReply.
struct Counter {
    const char* member;
    // Pasted into the SQL text unescaped, so it must stay a constant from this file and name an
    // existing column of profiles.
    const char* column;
    std::int64_t start;  // value of a new account
};
constexpr Counter kCounters[] = {
    {"zbr_challenge_status", "zbr_challenge_status", 1},  // 1: the event challenge series is open
    {"int_event_challenge_no", "int_event_challenge_no", 0},
    {"Run", "run", 0},  // 0: the story starts with the tutorial run
    {"ChallengeCompleted", "challenge_completed", 0},
    {"ChallengerNo", "challenger_no", 0},
    {"Cash", "cash", 1000},
    {"Coupon", "coupons", 10},
    {"OutFitNum", "outfit", 0},
    {"HelmetNo", "helmet", 0},
    {"FFAttachNo", "ff_attach", 0},
    {"MotorAttachNo", "moto_attach", 0},
    {"UnlockedItems", "unlocked_items", 0},
    {"LongestStoppie", "longest_stoppie", 0},
    {"Energy", "energy", 6},
    {"Badge", "badge", 0},
    {"ChallengeSeriesCompleted", "challenge_series", 0},
    {"ChopperSeriesCompleted", "chopper_series", 0},
    {"GyroValue", "gyro", 100},  // a new rider starts with a full gyro meter
    {"AdsRemove", "ads_removed", 0},
    {"is_subscribed", "subscribed", 0},
};

// Expects id, username, is_guest, password_hash in that order. A NULL hash, as guests have,
// becomes an empty string.
Account Read(Statement& stmt) {
    return Account{stmt.Int(0), stmt.Text(1), stmt.Int(2) != 0, stmt.IsNull(3) ? std::string() : stmt.Text(3)};
}

}  // namespace

bool IsAccountName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    bool visible = false;
    // Unsigned matters: with a signed char, the bytes of non-ASCII UTF-8 letters would be negative
    // and refused as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c != ' ') visible = true;
    }
    return visible;
}

std::optional<Account> FindByName(Sql& sql, std::string_view name) {
    auto stmt = sql.Query("SELECT id, username, is_guest, password_hash FROM accounts WHERE username = ?1", name);
    if (!stmt.Step()) return std::nullopt;
    return Read(stmt);
}

std::optional<Account> FindById(Sql& sql, std::int64_t id) {
    auto stmt = sql.Query("SELECT id, username, is_guest, password_hash FROM accounts WHERE id = ?1", id);
    if (!stmt.Step()) return std::nullopt;
    return Read(stmt);
}

std::int64_t Create(Sql& sql, std::string_view username, bool guest, std::string_view passwordHash,
                    std::string_view email, std::string_view platform, const ServerClock& clock) {
    auto insert = sql.Query(
        "INSERT INTO accounts (username, is_guest, password_hash, email, platform, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        username, guest ? 1 : 0, passwordHash, email, platform, clock.NowText());
    // Replaces the hash bound above with NULL, whatever the caller passed; it has to happen before
    // Step runs the insert.
    if (guest) insert.Bind(3, nullptr);
    insert.Step();
    // Read before the profile and bike inserts below, which could change the last inserted id.
    std::int64_t id = sql.LastInsertId();

    std::string columns = "account_id", values = "?1";
    for (const auto& counter : kCounters) {
        columns += std::string(", ") + counter.column;
        values += ", " + std::to_string(counter.start);
    }
    sql.Run("INSERT INTO profiles (" + columns + ") VALUES (" + values + ")", id);
    bikes::Add(sql, id, StarterBike());
    return id;
}

// Changes the account row in place. The id stays, so the profile, bikes and device links that
// refer to it remain attached.
void Register(Sql& sql, std::int64_t id, std::string_view username, std::string_view passwordHash,
              std::string_view email) {
    sql.Run("UPDATE accounts SET username = ?2, is_guest = 0, password_hash = ?3, email = ?4 WHERE id = ?1", id,
            username, passwordHash, email);
}

// A device belongs to one account at a time: linking a known device moves it to the new account
// and renews last_seen.
void LinkDevice(Sql& sql, std::string_view deviceId, std::int64_t accountId, const ServerClock& clock) {
    sql.Run(
        "INSERT INTO devices (device_id, account_id, last_seen) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(device_id) DO UPDATE SET account_id = excluded.account_id, last_seen = excluded.last_seen",
        deviceId, accountId, clock.NowText());
}

void Delete(Sql& sql, std::int64_t id) { sql.Run("DELETE FROM accounts WHERE id = ?1", id); }

nlohmann::ordered_json ProfileReply(Sql& sql, std::int64_t id) {
    auto account = FindById(sql, id);
    if (!account) throw DatabaseError("no account " + std::to_string(id));

    std::string columns;
    for (const auto& counter : kCounters) columns += std::string(columns.empty() ? "" : ", ") + counter.column;
    // Columns are read by position: the 20 counters take 0 to 19, and total_ping, added last, is
    // 20.
    auto profile = sql.Query("SELECT " + columns + ", total_ping FROM profiles WHERE account_id = ?1", id);
    if (!profile.Step()) throw DatabaseError("no profile for account " + std::to_string(id));

    nlohmann::ordered_json reply = nlohmann::ordered_json::object();
    reply["result"] = "success";
    reply["ServerMessage"] = nlohmann::ordered_json::array({0, 0, ""});
    reply["UserName"] = account->username;
    int column = 0;
    for (const auto& counter : kCounters) {
        if (std::string_view(counter.member) == "GyroValue") reply["UserId"] = Num(id);
        reply[counter.member] = Num(profile.Int(column++));
    }
    nlohmann::ordered_json bikes = nlohmann::ordered_json::array();
    // Ordered by id so that the bikes come in a stable order. Each record is stored as JSON text,
    // and parse throws if one is malformed.
    auto stmt = sql.Query("SELECT record FROM bikes WHERE account_id = ?1 ORDER BY id", id);
    while (stmt.Step()) bikes.push_back(nlohmann::ordered_json::parse(stmt.Text(0)));
    reply["BikeDetails"] = std::move(bikes);
    reply["bundle_version"] = KESTRINE_VERSION;
    reply["is_update"] = "0";
    // After the loop column stands one past the last counter, which is total_ping.
    reply["TotalPing"] = Num(profile.Int(column));
    return reply;
}

}  // namespace gameserver::accounts
