#pragma once
// The special items an account keeps in its inventory with a stock count (the tournament
// helmets "LS1-helmet" to "LS10-helmet"), in the order they were first granted.
#include <cstdint>
#include <string>
#include <vector>

#include "server/Database.h"

namespace gameserver::inventory {

struct Item {
    std::string item;      // the kind, e.g. "helmet"
    std::string itemName;  // e.g. "LS3-helmet"
    std::int64_t stock = 0;
};

// Adds `count` to the stock of the item (a new row when the account has none yet).
void Grant(Sql& sql, std::int64_t account, const std::string& item, const std::string& itemName, std::int64_t count = 1);
std::int64_t Stock(Sql& sql, std::int64_t account, const std::string& itemName);
std::vector<Item> List(Sql& sql, std::int64_t account);
// The inventory name of a special helmet number (29 to 38: "LS1-helmet" to "LS10-helmet"); empty
// for any other number.
std::string HelmetName(std::int64_t helmetNo);

}  // namespace gameserver::inventory
