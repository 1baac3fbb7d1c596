#pragma once
// The bikes an account owns, and the shop's bikes the server hands out: each owned bike's
// "bikeNo" is its row id, so the client can name it in later requests (wear, events).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/Database.h"

namespace gameserver::bikes {

// Appends the record to the account's bikes; returns the stored record (with its bikeNo).
nlohmann::ordered_json Add(Sql& sql, std::int64_t account, nlohmann::ordered_json record);
std::optional<nlohmann::ordered_json> Find(Sql& sql, std::int64_t account, std::int64_t bikeNo);
void Update(Sql& sql, std::int64_t account, std::int64_t bikeNo, const nlohmann::ordered_json& record);
int Count(Sql& sql, std::int64_t account);

// The shop: the record and cash price of a shop bike index as the client sends it
// ("shopbikeindex"); none for an index the shop does not sell for cash.
struct ShopBike {
    nlohmann::ordered_json record;
    int price = 0;
};
std::optional<ShopBike> ForCash(int shopIndex);
// The record of a reward or prize bike by shop index (sold or not).
std::optional<nlohmann::ordered_json> RecordOf(int shopIndex);

// Reward bikes the account has won and not yet collected with "bikebuy/".
void Owe(Sql& sql, std::int64_t account, int shopIndex);
bool TakeOwed(Sql& sql, std::int64_t account, int shopIndex);
// Reward bikes already handed out to the account (each once).
bool Given(Sql& sql, std::int64_t account, int shopIndex);
void MarkGiven(Sql& sql, std::int64_t account, int shopIndex);

}  // namespace gameserver::bikes
