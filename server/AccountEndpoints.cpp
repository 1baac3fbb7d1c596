// Accounts: the sign-in family ("signin/", "registeruser/", "registersignin/"), the name check
// ("checkusername/"), the earlier account of a device ("check_device/"), the gamer tag
// ("check_gamer_tag/") and the account deletion ("deleteUser/<id>/").
//
// The three sign-ins are signed with MD5(device field + key) and answer the profile reply with a
// new session cookie. "signin/" signs in by account name alone (the automatic sign-in sends no
// password); an unknown name there is a device id signing in as a guest, which creates the
// guest account.
#include "server/Accounts.h"
#include "server/Crypto.h"
#include "server/Endpoints.h"
#include "server/ServerLog.h"
#include "server/Sessions.h"

namespace gameserver {
namespace {

// Counted in characters by Utf8Chars. The 64-byte limit of IsAccountName applies to a tag as well,
// so 17 four-byte characters (68 bytes) are refused although they are fewer than 20.
constexpr std::size_t kMaxGamerTagChars = 20;

// Shared ending of the three sign-ins. The profile is read first, and ProfileReply throws when the
// account or its profile row is missing, so no session is created in that case. Callers make their
// own changes before this call, so that the reply shows them.
Reply SignedIn(Sql& sql, std::int64_t accountId, const ServerClock& clock) {
    Reply reply;
    reply.json = accounts::ProfileReply(sql, accountId);
    reply.headers.emplace_back("Set-Cookie", sessions::Create(sql, accountId, clock));
    return reply;
}

// Strips spaces only; tabs and other control characters stay in and are refused later by
// IsAccountName. For "  ab " begin is 2 and the last non-space is at 3, so two characters are
// kept. Text of nothing but spaces returns early, because substr would throw on npos.
std::string Trimmed(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is 0xC3 0xA9 and counts
// once. Malformed UTF-8 is not detected here.
std::size_t Utf8Chars(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void RegisterAccountEndpoints(Routes& routes) {
    // The handlers run after this function has returned and hold a reference to the context, so it
    // must outlive the routes.
    ServerContext& ctx = routes.context();

    routes.Add({.path = "signin/",
                .fields = {"Content-Type", "deviceid", "platform", "checker", "hashId"},
                .signatureField = "hashId",
                .signedText = SignedFields({"deviceid"}),
                .handler = [&ctx](Call& call, Sql& sql) {
                    std::string name = call.Field("deviceid");
                    if (!accounts::IsAccountName(name)) return Reply::Result("fielderror");
                    auto account = accounts::FindByName(sql, name);
                    std::int64_t id = 0;
                    if (account) {
                        id = account->id;
                    } else {
                        id = accounts::Create(sql, name, /*guest=*/true, {}, {}, call.Field("platform"), ctx.clock);
                        Log()->info("new guest account {}", id);
                    }
                    // For a guest the name is the device id, so it is recorded as a device and its
                    // last_seen is refreshed. For a registered account the field holds the account
                    // name, which does not belong in the devices table.
                    if (!account || account->guest) accounts::LinkDevice(sql, name, id, ctx.clock);
                    // Raised before SignedIn reads the profile, so TotalPing in the reply already
                    // counts this sign-in. The other two sign-ins leave the counter alone.
                    sql.Run("UPDATE profiles SET total_ping = total_ping + 1 WHERE account_id = ?1", id);
                    Log()->info("account {} signed in", id);
                    return SignedIn(sql, id, ctx.clock);
                }});

    routes.Add({.path = "registeruser/",
                .fields = {"Content-Type", "deviceid", "platform", "checker", "username", "paswrd", "emailuser",
                           "hashId"},
                .signatureField = "hashId",
                .signedText = SignedFields({"deviceid"}),
                .handler = [&ctx](Call& call, Sql& sql) {
                    std::string device = call.Field("deviceid");
                    std::string name = call.Field("username");
                    std::string password = call.Field("paswrd");
                    if (!accounts::IsAccountName(name) || password.empty()) return Reply::Result("fielderror");
                    auto guest = accounts::FindByName(sql, device);
                    // Only a guest can be upgraded. When the device text is the name of a
                    // registered account, that account is dropped here; otherwise the request
                    // would overwrite its name and password.
                    if (guest && !guest->guest) guest.reset();
                    auto taken = accounts::FindByName(sql, name);
                    // A name in use is refused unless its holder is the very guest being upgraded:
                    // device "abc" registering as "abc" finds the same id twice and goes on.
                    if (taken && !(guest && taken->id == guest->id)) return Reply::Result("alreadyexist");

                    std::string hash = HashPassword(password);
                    std::int64_t id = 0;
                    if (guest) {
                        // Registering later keeps what the guest earned.
                        id = guest->id;
                        accounts::Register(sql, id, name, hash, call.Field("emailuser"));
                        Log()->info("guest account {} registered", id);
                    } else {
                        id = accounts::Create(sql, name, /*guest=*/false, hash, call.Field("emailuser"),
                                              call.Field("platform"), ctx.clock);
                        Log()->info("new account {}", id);
                    }
                    // Registering a guest replaces the device id in its username with the chosen
                    // name, so from then on this row is what leads check_device/ from the device
                    // to the account.
                    if (!device.empty()) accounts::LinkDevice(sql, device, id, ctx.clock);
                    return SignedIn(sql, id, ctx.clock);
                }});

    routes.Add({.path = "registersignin/",
                .fields = {"Content-Type", "deviceid", "platform", "checker", "username", "paswrd", "hashId"},
                .signatureField = "hashId",
                .signedText = SignedFields({"deviceid"}),
                .handler = [&ctx](Call& call, Sql& sql) {
                    auto account = accounts::FindByName(sql, call.Field("username"));
                    // The order of the tests matters: an unknown name has no account to read, and
                    // a guest is created without a password hash to verify. All three failures
                    // share one reply.
                    if (!account || account->guest || !VerifyPassword(call.Field("paswrd"), account->passwordHash)) {
                        Log()->info("sign-in with name and password refused");
                        return Reply::Result("fielderror");
                    }
                    std::string device = call.Field("deviceid");
                    if (!device.empty()) accounts::LinkDevice(sql, device, account->id, ctx.clock);
                    Log()->info("account {} signed in with password", account->id);
                    return SignedIn(sql, account->id, ctx.clock);
                }});

    routes.Add({.path = "checkusername/",
                .fields = {"Content-Type", "username"},
                .handler = [](Call& call, Sql& sql) {
                    std::string name = call.Field("username");
                    if (!accounts::IsAccountName(name)) return Reply::Result("fielderror");
                    // The answer reserves nothing. The name can be taken before the registration
                    // arrives, so registeruser/ looks it up again.
                    return Reply::Result(accounts::FindByName(sql, name) ? "alreadyexist" : "success");
                }});

    routes.Add({.path = "check_device/",
                .fields = {"deviceId"},
                .handler = [](Call& call, Sql& sql) {
                    auto stmt = sql.Query(
                        "SELECT a.username, a.is_guest FROM devices d JOIN accounts a ON a.id = d.account_id "
                        "WHERE d.device_id = ?1",
                        call.Field("deviceId"));
                    // device_id is the conflict key in LinkDevice, so at most one row matches and
                    // a single Step is enough.
                    if (!stmt.Step()) return Reply::Result("freshuser");
                    // A guest has no name to offer in the sign-in form; the client then plays on as guest.
                    Reply reply = Reply::Result("success");
                    reply.json["user"] = {{"UserName", stmt.Int(1) ? std::string() : stmt.Text(0)}};
                    return reply;
                }});

    routes.Add({.path = "check_gamer_tag/",
                .fields = {"gamerTag"},
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    std::string tag = Trimmed(call.Field("gamerTag"));
                    if (!accounts::IsAccountName(tag) || Utf8Chars(tag) > kMaxGamerTagChars)
                        return Reply::Result("invalid");
                    auto owner = sql.Query("SELECT id FROM accounts WHERE gamer_tag = ?1", tag);
                    // The account's own current tag is no conflict, so sending it again succeeds.
                    // The tag is compared and stored in its trimmed form.
                    if (owner.Step() && owner.Int(0) != *call.account) return Reply::Result("exist");
                    sql.Run("UPDATE accounts SET gamer_tag = ?2 WHERE id = ?1", *call.account, tag);
                    return Reply::Result("success");
                }});

    routes.Add({.path = "deleteUser/",
                .fields = {"Content-Type", "Cookie", "userId"},
                .login = Login::Required,
                .pattern = R"(deleteUser/([0-9]+)/)",
                .handler = [](Call& call, Sql& sql) {
                    // Compared as text, without turning the client's digits into a number, so an
                    // overlong id simply fails to match instead of overflowing. The text also
                    // serves the log line written after the deletion.
                    std::string own = Num(*call.account);
                    // The login must belong to the account named in the address and the form.
                    if (call.PathArg(1) != own || call.Field("userId") != own) {
                        Log()->warn("account {} asked to delete another account", own);
                        return Reply::Result("not your account");
                    }
                    accounts::Delete(sql, *call.account);
                    Log()->info("account {} deleted", own);
                    return Reply::Result("success");
                }});
}

}  // namespace gameserver
