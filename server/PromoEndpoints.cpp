// Push registration tokens ("set_reg_token") and promo codes ("check_promo_code/"): a code
// pays its cash and coupons into the signed-in account once, and names the picture the game
// shows for it; the pictures are drawn here and served under /images/promo/.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cmath>
#include <regex>

#include "server/Endpoints.h"

namespace gameserver {

namespace {

// Both limits count bytes, as std::string::size does.
constexpr std::size_t kMaxToken = 4096;
constexpr std::size_t kMaxCode = 32;

// Only letters, digits, '-' and '_' pass, so a code with a space is refused before any query runs.
bool ValidCode(const std::string& code) {
    if (code.empty() || code.size() > kMaxCode) return false;
    // The unsigned type matters: std::isalnum is undefined for a negative char, which a byte above
    // 127 can be.
    for (unsigned char c : code)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

// A banner in the promo's colour with a coupon ticket on it: enough to tell codes apart.
std::string PromoPicture(std::uint32_t rgb) {
    constexpr int w = 512, h = 256;
    // Four bytes per pixel, red, green, blue and alpha, with the rows packed from the top.
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4));
    const float r = static_cast<float>((rgb >> 16) & 0xff), g = static_cast<float>((rgb >> 8) & 0xff),
                b = static_cast<float>(rgb & 0xff);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The shade rises from 0.65 in the top row to almost 1 at the bottom. On row 128 it is
            // 0.825, so a channel of 100 is stored as 82.
            float shade = 0.65f + 0.35f * static_cast<float>(y) / h;
            // The ticket is a rectangle with a round notch of radius 18 cut from the middle of its
            // left and right edges; pixels in a notch keep the background colour.
            bool ticket = x > 156 && x < 356 && y > 78 && y < 178 && std::hypot(x - 156.0f, y - 128.0f) > 18 &&
                          std::hypot(x - 356.0f, y - 128.0f) > 18;
            unsigned char* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = ticket ? 255 : static_cast<unsigned char>(r * shade);
            p[1] = ticket ? 214 : static_cast<unsigned char>(g * shade);
            p[2] = ticket ? 64 : static_cast<unsigned char>(b * shade);
            p[3] = 255;
        }
    std::string png;
    // The writer takes a plain function pointer, so the lambda captures nothing and reaches the
    // string through the context argument. It appends, so the output may arrive in several pieces.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
        &png, w, h, 4, px.data(), w * 4);
    return png;
}

}  // namespace

// The token handler keeps a reference to the context's clock, so the context must outlive the
// routes. Both handlers dereference call.account without a test and rely on Login::Required for
// it.
void RegisterPromoEndpoints(Routes& routes) {
    ServerClock& clock = routes.context().clock;
    routes.Add({.path = "set_reg_token",
                .fields = {"Content-Type", "Cookie", "reg_token"},
                .login = Login::Required,
                .handler = [&clock](Call& call, Sql& sql) {
                    std::string token = call.Field("reg_token");
                    if (token.empty() || token.size() > kMaxToken) return Reply::Result("bad token");
                    // One token per account: a new one replaces the old and renews its time.
                    sql.Run("INSERT INTO push_tokens (account_id, token, updated_at) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(account_id) DO UPDATE SET token = ?2, updated_at = ?3",
                            *call.account, token, clock.NowText());
                    return Reply::Result("success");
                }});

    routes.Add({.path = "check_promo_code/",
                .fields = {"Content-Type", "Cookie", "promoCode"},
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    // A malformed code and an unknown one get this same reply, so the game cannot
                    // tell them apart.
                    Reply refused = Reply::Result("not redeemable");
                    refused.json["hasReward"] = Num(0);
                    std::string code = call.Field("promoCode");
                    if (!ValidCode(code)) return refused;
                    auto promo = sql.Query("SELECT code, cash, coupon, picture FROM promo_codes WHERE code = ?1 "
                                           "COLLATE NOCASE",
                                           code);
                    if (!promo.Step()) return refused;
                    // The lookup ignores ASCII case, so the redemption is recorded under the
                    // stored spelling. Otherwise "gift" and "GIFT" could each be redeemed once by
                    // the same account.
                    std::string stored = promo.Text(0);
                    std::int64_t cash = promo.Int(1), coupon = promo.Int(2);
                    std::string picture = promo.Text(3);
                    // Once per account: the key of the redemption row says so.
                    sql.Run("INSERT OR IGNORE INTO promo_redemptions (account_id, code) VALUES (?1, ?2)", *call.account,
                            stored);
                    // No changed row means the insert was ignored because the redemption exists.
                    // The count belongs to the latest statement, so it has to be read before
                    // another one writes, and the payment below must stay behind this test.
                    if (sql.Changes() == 0) {
                        Reply used = Reply::Result("already redeemed");
                        used.json["hasReward"] = Num(0);
                        return used;
                    }
                    sql.Run("UPDATE profiles SET cash = cash + ?2, coupons = coupons + ?3 WHERE account_id = ?1",
                            *call.account, cash, coupon);
                    Reply reply = Reply::Result("success");
                    reply.json["hasReward"] = Num(1);
                    // The path is relative to /images/. The stored picture name must fit the
                    // pattern in RegisterPromoPictures, lower-case letters, digits and underscores
                    // up to 32, or the download finds no route.
                    reply.json["imageUrl"] = "promo/" + picture + ".png";
                    // These are the amounts this code paid, not the new balances.
                    reply.json["cash"] = Num(cash);
                    reply.json["coupon"] = Num(coupon);
                    return reply;
                }});
}

void RegisterPromoPictures(httplib::Server& http, Database& db) {
    http.Get(R"(/images/promo/([a-z0-9_]{1,32})\.png)", [&db](const httplib::Request& req, httplib::Response& res) {
        // -1 stands for no such picture, since 0 is a valid colour, black. The picture is drawn
        // anew for each request.
        std::int64_t colour = -1;
        db.Transaction([&](Sql& sql) {
            auto row = sql.Query("SELECT colour FROM promo_codes WHERE picture = ?1", req.matches[1].str());
            if (row.Step()) colour = row.Int(0);
        });
        if (colour < 0) {
            res.status = 404;
            return;
        }
        res.set_content(PromoPicture(static_cast<std::uint32_t>(colour)), "image/png");
    });
}

}  // namespace gameserver
