/*
 * Builds shop and reward bikes from a JSON asset and keeps owned bikes, owed bikes and finished
 * hand-outs in three SQL tables. ForCash and RecordOf turn a shop index into a record through
 * FromTable, which yields a full record even for a bad entry because it starts from the starter
 * bike. A reward bike passes through Owe, TakeOwed and MarkGiven before Add stores it; Find and
 * Update then work on the stored row.
 */
#include "server/OwnedBikes.h"

#include <fstream>
#include <sstream>

#include "server/BikeRecord.h"
#include "server/ServerLog.h"

namespace gameserver::bikes {

namespace {

// The game's built-in bike texts, shared with the client so both hand out the same bikes.
const nlohmann::json& BuiltIn() {
    // Loaded on the first call and kept for the life of the process, so a changed file needs a
    // restart. Parsing runs without exceptions: a missing or broken file ends as an empty object,
    // logged once, and later lookups fall back to the starter bike.
    static const nlohmann::json tables = [] {
        std::ifstream in(std::string(KESTRINE_ASSETS_DIR) + "/bikes/builtin_records.json");
        std::stringstream buf;
        buf << in.rdbuf();
        auto j = nlohmann::json::parse(buf.str(), nullptr, false);
        if (!j.is_object()) Log()->error("built-in bike records missing; shop bikes fall back to the starter bike");
        return j.is_object() ? j : nlohmann::json::object();
    }();
    return tables;
}

// A built-in text as a record with every key in order and numbers as text.
nlohmann::ordered_json FromTable(const char* table, size_t k) {
    const auto& t = BuiltIn();
    nlohmann::ordered_json base = StarterBike();
    // contains() has to come first, since operator[] on a const object with an absent key is
    // undefined.
    if (!t.contains(table) || !t[table].is_array() || k >= t[table].size()) return base;
    auto parsed = nlohmann::json::parse(t[table][k].get<std::string>(), nullptr, false);
    if (!parsed.is_object()) return base;
    // Walking the starter's keys rather than the parsed ones keeps their order and drops any extra
    // key.
    for (auto& [key, value] : base.items()) {
        if (!parsed.contains(key)) {
            // The starter's own figure must not show up on another bike, so number-like text turns
            // into "0": "12.5" becomes "0", while "red" stays.
            if (!value.is_string() || value.get<std::string>().find_first_not_of("0123456789.-") == std::string::npos)
                value = "0";
            continue;
        }
        // For fractions dump() writes short text: 0.5 gives "0.5", where std::to_string would give
        // "0.500000". A null or a boolean leaves the starter's value in place.
        const auto& v = parsed[key];
        if (v.is_string()) value = v.get<std::string>();
        else if (v.is_number_integer()) value = std::to_string(v.get<long long>());
        else if (v.is_number()) value = nlohmann::json(v.get<double>()).dump();
    }
    return base;
}

}  // namespace

// The row id exists only after the insert, so the record is written twice: first as given, then
// with bikeNo set to that id.
nlohmann::ordered_json Add(Sql& sql, std::int64_t account, nlohmann::ordered_json record) {
    sql.Run("INSERT INTO bikes (account_id, record) VALUES (?1, ?2)", account, record.dump());
    std::int64_t id = sql.LastInsertId();
    record["bikeNo"] = std::to_string(id);
    sql.Run("UPDATE bikes SET record = ?1 WHERE id = ?2", record.dump(), id);
    return record;
}

// The account is part of the key, so another account's bike reads as none.
std::optional<nlohmann::ordered_json> Find(Sql& sql, std::int64_t account, std::int64_t bikeNo) {
    auto stmt = sql.Query("SELECT record FROM bikes WHERE account_id = ?1 AND id = ?2", account, bikeNo);
    if (!stmt.Step()) return std::nullopt;
    return nlohmann::ordered_json::parse(stmt.Text(0));
}

// Replaces the whole record, so a caller changes the copy it got from Find. A number the account
// does not own matches no row, and nothing reports it.
void Update(Sql& sql, std::int64_t account, std::int64_t bikeNo, const nlohmann::ordered_json& record) {
    sql.Run("UPDATE bikes SET record = ?1 WHERE account_id = ?2 AND id = ?3", record.dump(), account, bikeNo);
}

int Count(Sql& sql, std::int64_t account) {
    auto stmt = sql.Query("SELECT COUNT(*) FROM bikes WHERE account_id = ?1", account);
    return stmt.Step() ? static_cast<int>(stmt.Int(0)) : 0;
}

std::optional<ShopBike> ForCash(int shopIndex) {
    // Shop index -> (built-in table, entry, price): the stock bikes and the challengers' bikes.
    struct Row {
        int index;
        const char* table;
        int entry;
        int price;
    };
    // The entry is a position in the built-in table, not the shop index: 14 maps to shopbike entry
    // 3, and 4 to the first entry of challengersList.
    static const Row rows[] = {
        {1, "shopbike", 0, 4000},          {14, "shopbike", 3, 4000},          {2, "shopbike", 1, 5500},
        {3, "shopbike", 2, 6000},          {4, "challengersList", 0, 10000},   {5, "challengersList", 2, 20000},
        {6, "challengersList", 5, 30000},  {7, "challengersList", 7, 40000},   {8, "challengersList", 11, 50000},
        {9, "challengersList", 14, 70000}, {10, "challengersList", 15, 90000}, {11, "challengersList", 16, 110000},
        {12, "challengersList", 17, 130000}, {13, "challengersList", 18, 160000}, {22, "shopbike", 10, 10000},
    };
    for (const auto& r : rows)
        if (r.index == shopIndex) return ShopBike{FromTable(r.table, static_cast<size_t>(r.entry)), r.price};
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> RecordOf(int shopIndex) {
    // Reward and store bikes: 15 S 800, 16 AR1, 17 VE1V, 19 quad, 20 chopper, 22 ZBR600 RR.
    switch (shopIndex) {
        // These five have no row in ForCash and so no cash price. Any other index, such as 22,
        // takes its record from there; 18 has neither and gives none.
        case 15: return FromTable("shopbike", 4);
        case 16: return FromTable("shopbike", 5);
        case 17: return FromTable("shopbike", 6);
        case 19: return FromTable("shopbike", 8);
        case 20: return FromTable("shopbike", 9);
        default: break;
    }
    if (auto shop = ForCash(shopIndex)) return shop->record;
    return std::nullopt;
}

void Owe(Sql& sql, std::int64_t account, int shopIndex) {
    // Owed once: winning the step again before fetching the bike owes no second one.
    sql.Run("INSERT INTO owed_bikes (account_id, shop_index) SELECT ?1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM owed_bikes WHERE account_id = ?1 AND shop_index = ?2)",
            account, shopIndex);
}

// Uses up the debt: the row is deleted, so a second call returns false until Owe adds a new one.
bool TakeOwed(Sql& sql, std::int64_t account, int shopIndex) {
    auto stmt = sql.Query("SELECT id FROM owed_bikes WHERE account_id = ?1 AND shop_index = ?2 LIMIT 1", account,
                          shopIndex);
    if (!stmt.Step()) return false;
    std::int64_t id = stmt.Int(0);
    sql.Run("DELETE FROM owed_bikes WHERE id = ?1", id);
    return true;
}

bool Given(Sql& sql, std::int64_t account, int shopIndex) {
    auto stmt = sql.Query("SELECT 1 FROM given_reward_bikes WHERE account_id = ?1 AND shop_index = ?2", account, shopIndex);
    return stmt.Step();
}

void MarkGiven(Sql& sql, std::int64_t account, int shopIndex) {
    sql.Run("INSERT OR IGNORE INTO given_reward_bikes (account_id, shop_index) VALUES (?1, ?2)", account, shopIndex);
}

}  // namespace gameserver::bikes
