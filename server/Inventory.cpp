/*
 * Keeps one stock row per account and item name in the inventory table; to the readers a missing
 * row and a spent one look alike.
 */
#include "server/Inventory.h"

namespace gameserver::inventory {

// A repeated grant adds to the stock, while the row keeps its id, and so its place in the list,
// and its first kind.
void Grant(Sql& sql, std::int64_t account, const std::string& item, const std::string& itemName, std::int64_t count) {
    sql.Run("INSERT INTO inventory (account_id, item, item_name, stock) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (account_id, item_name) DO UPDATE SET stock = stock + excluded.stock",
            account, item, itemName, count);
}

std::int64_t Stock(Sql& sql, std::int64_t account, const std::string& itemName) {
    auto stmt = sql.Query("SELECT stock FROM inventory WHERE account_id = ?1 AND item_name = ?2", account, itemName);
    return stmt.Step() ? stmt.Int(0) : 0;
}

std::vector<Item> List(Sql& sql, std::int64_t account) {
    std::vector<Item> out;
    auto stmt = sql.Query("SELECT item, item_name, stock FROM inventory WHERE account_id = ?1 AND stock > 0 ORDER BY id",
                          account);
    while (stmt.Step()) out.push_back({stmt.Text(0), stmt.Text(1), stmt.Int(2)});
    return out;
}

// Number 31 gives "LS3-helmet", since the names count from 28.
std::string HelmetName(std::int64_t helmetNo) {
    if (helmetNo < 29 || helmetNo > 38) return {};
    return "LS" + std::to_string(helmetNo - 28) + "-helmet";
}

}  // namespace gameserver::inventory
