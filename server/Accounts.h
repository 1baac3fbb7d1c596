#pragma once
// Accounts, their profile and the sign-in reply. A guest account is named after its device id
// and has no password; registering on that device turns it into a named account, keeping its
// progress. Names compare without regard to ASCII letter case.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/ServerClock.h"

namespace gameserver::accounts {

struct Account {
    std::int64_t id = 0;
    std::string username;
    bool guest = false;
    std::string passwordHash;  // empty for a guest
};

// Account names and gamer tags: not blank, no control characters, a sane length.
bool IsAccountName(std::string_view name);

std::optional<Account> FindByName(Sql& sql, std::string_view name);
std::optional<Account> FindById(Sql& sql, std::int64_t id);

// A new account with the starting profile and the starter bike; returns its id.
std::int64_t Create(Sql& sql, std::string_view username, bool guest, std::string_view passwordHash,
                    std::string_view email, std::string_view platform, const ServerClock& clock);
// Names a guest account and gives it a password.
void Register(Sql& sql, std::int64_t id, std::string_view username, std::string_view passwordHash,
              std::string_view email);
// Remembers which account a device last used (the earlier-account check reads it).
void LinkDevice(Sql& sql, std::string_view deviceId, std::int64_t accountId, const ServerClock& clock);
// Removes the account with everything it owns.
void Delete(Sql& sql, std::int64_t id);

// The sign-in and registration reply: "result", "ServerMessage" and the whole profile, in the
// order the client applies it. Counters are text; the message code and flag are JSON numbers,
// because the client reads them as numbers and takes anything else for 0 (an accepted code).
nlohmann::ordered_json ProfileReply(Sql& sql, std::int64_t id);

}  // namespace gameserver::accounts
