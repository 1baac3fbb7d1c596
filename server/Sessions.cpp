/*
 * Issues session tokens and maps a request's token back to its account. Create() stores the
 * token's hash and puts the token itself in the cookie, so Resolve() must hash what it receives in
 * the same way to find the row.
 */
#include "server/Sessions.h"

#include "server/Crypto.h"
#include "server/Endpoint.h"

namespace gameserver::sessions {
namespace {

constexpr std::size_t kTokenBytes = 32;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Matches what Create() issues: 32 bytes as 64 lowercase hex digits. Uppercase is refused.
bool IsToken(std::string_view s) {
    if (s.size() != kTokenBytes * 2) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string Create(Sql& sql, std::int64_t accountId, const ServerClock& clock) {
    std::string token = RandomHex(kTokenBytes);
    sql.Run("INSERT INTO sessions (token_hash, account_id, created_at) VALUES (?1, ?2, ?3)", Sha256Hex(token),
            accountId, clock.NowText());
    return std::string(kCookieName) + "=" + token + "; Path=/; HttpOnly";
}

std::optional<std::string> TokenIn(std::string_view carrier) {
    std::string prefix = std::string(kCookieName) + "=";
    std::size_t start = 0;
    // After a trailing ";" start equals the size; substr then gives an empty part and the loop
    // ends.
    while (start <= carrier.size()) {
        std::size_t end = carrier.find(';', start);
        std::string_view part = Trim(carrier.substr(start, end == std::string_view::npos ? end : end - start));
        if (part.substr(0, prefix.size()) == prefix) {
            std::string_view token = Trim(part.substr(prefix.size()));
            // The named value is returned without a format check, while an empty one lets the
            // search go on.
            if (!token.empty()) return std::string(token);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::string_view bare = Trim(carrier);
    // A bare value counts only when it looks like a token, so "null" or "" falls through.
    if (IsToken(bare)) return std::string(bare);
    return std::nullopt;
}

std::optional<std::int64_t> Resolve(Sql& sql, const Call& call) {
    std::optional<std::string> token;
    if (const std::string* field = call.Find("Cookie")) token = TokenIn(*field);
    if (!token && call.http.has_header("Authorization")) token = TokenIn(call.http.get_header_value("Authorization"));
    if (!token && call.http.has_header("Cookie")) token = TokenIn(call.http.get_header_value("Cookie"));
    // A malformed named token stops here, with no later carrier tried and no query made.
    if (!token || !IsToken(*token)) return std::nullopt;
    auto stmt = sql.Query("SELECT account_id FROM sessions WHERE token_hash = ?1", Sha256Hex(*token));
    if (!stmt.Step()) return std::nullopt;
    return stmt.Int(0);
}

}  // namespace gameserver::sessions
