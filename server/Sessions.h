#pragma once
// Session cookies. Sign-in and registration replies set "Set-Cookie: kestrine_session=TOKEN;
// Path=/; HttpOnly"; the client keeps the part before the first ";" and sends it back in one of
// three carriers, looked at in this order:
//   1. the form field "Cookie" (forms with login),
//   2. the "Authorization" header (JSON posts),
//   3. the "Cookie" header (the leaderboard GET, and the client's cookie jar on every request).
// The first carrier that holds a token decides: a stale token there is not rescued by another
// carrier. A carrier may hold "kestrine_session=TOKEN" (among other cookies) or the bare token; a
// carrier with neither (empty, "null", other cookies only) is passed over.
// Only the SHA-256 of a token is stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/ServerClock.h"

namespace gameserver {

class Call;

namespace sessions {

inline constexpr std::string_view kCookieName = "kestrine_session";

// A new session for the account; returns the Set-Cookie header value.
std::string Create(Sql& sql, std::int64_t accountId, const ServerClock& clock);
// The token a carrier value holds, if any.
std::optional<std::string> TokenIn(std::string_view carrier);
// The account the request's login belongs to.
std::optional<std::int64_t> Resolve(Sql& sql, const Call& call);

}  // namespace sessions
}  // namespace gameserver
