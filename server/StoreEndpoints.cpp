// Store purchase records: currency packs ("priceupdate_new/"), combo, bundle and subscription
// packs ("combo_pack_iap/", then "subscription_buy/"), the basic power upgrade
// ("level_upgrade_iap/"), bikes ("bikebuy_inapp/"), garage parts ("bikemodification_inapp/"), ad
// removal ("adremove_new/", "adremove/"), the bundle bought with cash ("combo_pack_buy") and the
// store's readiness check ("inappinitiate/").
//
// A paid record names the product ("itemId") and the store's transaction ("transactionId"). The
// grant comes from the product table; each transaction is recorded once, with its reply: a
// transaction sent again (the store delivered it again, or the first reply was lost) is answered
// with that reply, balances brought up to date, and grants nothing more.
#include <algorithm>
#include <set>

#include "server/Crypto.h"
#include "server/Endpoints.h"
#include "server/OwnedBikes.h"
#include "server/ServerLog.h"
#include "server/StoreProducts.h"

namespace gameserver {
namespace {

using nlohmann::ordered_json;

// Returns the member as text whether the client sent a string or an integer, so 8000 and "8000"
// sign and compare alike. A missing member, a fraction, a boolean, null or a body that isn't an
// object gives empty text; that is how an absent transactionId reaches RecordPurchase as empty.
std::string Member(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key)) return {};
    const auto& v = body[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

// Compares in lower case, so a hash sent in upper-case hex matches too. The text must already hold
// the key at its place, since nothing is added to it here.
bool Signed(ServerContext& ctx, const std::string& text, const std::string& given) {
    std::string lower = given;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ConstantTimeEquals(lower, Md5Hex(text))) return true;
    Log()->warn("store record: signature does not match");
    return false;
}

// An account without a row gives empty text, and the signed text is then built without a name.
std::string UserName(Sql& sql, std::int64_t account) {
    auto row = sql.Query("SELECT username FROM accounts WHERE id = ?1", account);
    return row.Step() ? row.Text(0) : std::string();
}

struct Wallet {
    std::int64_t cash = 0, coupons = 0, adsRemoved = 0;
};

// The columns are selected in the order of Wallet's fields, because the result is filled by
// position. Without a profile row all three are 0.
Wallet WalletOf(Sql& sql, std::int64_t account) {
    auto row = sql.Query("SELECT cash, coupons, ads_removed FROM profiles WHERE account_id = ?1", account);
    if (!row.Step()) return {};
    return {row.Int(0), row.Int(1), row.Int(2)};
}

// Assigning replaces members that are already there, which is how a stored reply gets its balances
// brought up to date.
void PutWallet(Reply& reply, const Wallet& w) {
    reply.json["Cash"] = Num(w.cash);
    reply.json["Coupon"] = Num(w.coupons);
}

// Record fields hold numbers as text, though a JSON integer is read as well. A missing key, text
// that doesn't start with a number and a number too large for int all give 0, so callers can't
// tell these from a real 0.
int Int(const ordered_json& record, const std::string& key) {
    if (!record.contains(key)) return 0;
    const auto& v = record[key];
    if (v.is_number_integer()) return v.get<int>();
    if (!v.is_string()) return 0;
    try {
        return std::stoi(v.get<std::string>());
    } catch (const std::exception&) {
        return 0;
    }
}

// The type is stored inside each bike's JSON record, so every record of the account is parsed. One
// that doesn't parse to an object is skipped, and one without a type counts as type 0.
std::set<int> OwnedTypes(Sql& sql, std::int64_t account) {
    std::set<int> types;
    auto rows = sql.Query("SELECT record FROM bikes WHERE account_id = ?1", account);
    while (rows.Step()) {
        auto record = ordered_json::parse(rows.Text(0), nullptr, false);
        if (record.is_object()) types.insert(Int(record, "bikeTypeNo"));
    }
    return types;
}

// Three store bikes, those of types the account lacks first.
ordered_json GrantBundle(Sql& sql, std::int64_t account) {
    // Read once, before any bike is added, so the bikes of this bundle don't count as owned while
    // it is being chosen.
    std::set<int> owned = OwnedTypes(sql, account);
    std::vector<std::string_view> chosen;
    // The first pass takes only types the account lacks; the second fills up from the rest, so
    // owning many bikes still yields three. If only the type of the last key is lacking, pass 0
    // picks "zbr600BikeString" and pass 1 adds "s800Bike" and "ar1Bike", the first two in the
    // list.
    for (int pass = 0; pass < 2 && chosen.size() < 3; ++pass)
        for (auto key : store::BundleBikes()) {
            if (chosen.size() == 3) break;
            // Keeps the second pass from putting a key of the first pass into the bundle twice.
            if (std::find(chosen.begin(), chosen.end(), key) != chosen.end()) continue;
            bool lacking = !owned.contains(Int(store::BikeRecord(key), "bikeTypeNo"));
            if (pass == 0 && !lacking) continue;
            chosen.push_back(key);
        }
    ordered_json bikes = ordered_json::array();
    // Bikes are added only after the choice is complete, and the reply lists what bikes::Add
    // returned, in the order chosen.
    for (auto key : chosen) bikes.push_back(bikes::Add(sql, account, store::BikeRecord(key)));
    return bikes;
}

// Adds the product's cash and coupons to the account's wallet.
void Credit(Sql& sql, std::int64_t account, const store::Product& p) {
    // The sum is made in the database, on top of the balance held there. "rewardAd" adds 100 cash
    // and 1 coupon; "coupon_50" adds 0 cash and 50 coupons.
    sql.Run("UPDATE profiles SET cash = cash + ?1, coupons = coupons + ?2 WHERE account_id = ?3", p.cash, p.coupons,
            account);
}

// The common steps of a paid record: the product must be of one of the kinds the endpoint
// records; a known transaction gets its first reply again; a new one is granted by `grant` and
// remembered when the grant succeeded. An ad reward carries no store transaction: each one is
// granted as it comes.
Reply RecordPurchase(ServerContext& ctx, Sql& sql, std::int64_t account, const std::string& itemId,
                     const std::string& transactionId, const std::vector<store::Kind>& kinds,
                     const std::function<Reply(const store::Product&)>& grant) {
    // A product that exists but is of another kind is refused just like an unknown one:
    // "bike_s800" sent to "priceupdate_new/" grants nothing. The grant callbacks rely on this, as
    // they read the product's fields without checking that the kind fills them.
    const store::Product* product = store::Find(itemId);
    if (!product || std::find(kinds.begin(), kinds.end(), product->kind) == kinds.end()) {
        Log()->info("account {}: store record for unknown product '{}' refused", account, itemId);
        return Reply::Result("unknown product");
    }
    // Must come before the lookup: if an empty id were recorded, the next ad reward would be taken
    // for a repeat of it. An ad reward that does carry an id goes on below and is recorded like
    // any other.
    if (transactionId.empty()) {
        if (product->kind != store::Kind::AdReward) return Reply::Result("no transaction");
        Log()->info("account {}: {} granted", account, itemId);
        return grant(*product);
    }
    // Looked up by transaction alone, not by account, so an id already used by another account is
    // found here and refused.
    auto known = sql.Query("SELECT account_id, product_id, reply FROM store_purchases WHERE transaction_id = ?1",
                           transactionId);
    if (known.Step()) {
        // Both must match the first record. The same account sending a known transaction with a
        // different itemId is refused as well.
        if (known.Int(0) != account || known.Text(1) != itemId) {
            Log()->warn("account {}: transaction {} belongs to another purchase", account, transactionId);
            return Reply::Result("transaction of another purchase");
        }
        Reply reply;
        reply.json = ordered_json::parse(known.Text(2), nullptr, false);
        // A stored reply that can't be read still answers success, because the row itself shows
        // that the grant was made.
        if (!reply.json.is_object()) reply.json = ordered_json{{"result", "success"}};
        Wallet w = WalletOf(sql, account);
        // Only members the first reply had are refreshed; others, such as bikeNo, stay as first
        // sent. If the first reply said Cash 9000 and the player has since spent 2000, the repeat
        // says 7000.
        if (reply.json.contains("Cash")) PutWallet(reply, w);
        if (reply.json.contains("AdsRemove")) reply.json["AdsRemove"] = Num(w.adsRemoved);
        Log()->info("account {}: transaction {} ({}) sent again; nothing granted", account, transactionId, itemId);
        return reply;
    }
    // The grant runs first because its reply is what gets stored. It shares the handler's database
    // transaction with the insert below, so an exception in either undoes both.
    Reply reply = grant(*product);
    const auto& result = reply.json.value("result", std::string());
    // A refusal such as "no such bike" or "already have bike" is not remembered, so the same
    // transaction can be sent again and still be granted. A new refusal text must therefore not
    // contain "success".
    if (result.find("success") != std::string::npos) {
        sql.Run("INSERT INTO store_purchases (transaction_id, account_id, product_id, reply, recorded_at) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                transactionId, account, itemId, reply.json.dump(), ctx.clock.NowText());
        Log()->info("account {}: {} recorded ({})", account, itemId, transactionId);
    }
    return reply;
}

// The base reply of the paid grants. Its result text is what makes RecordPurchase remember the
// transaction, so a grant should return it only once its changes are made.
Reply Success(std::string_view itemId) {
    Reply reply = Reply::Result("success");
    reply.json["purchaseid"] = std::string(itemId);
    return reply;
}

// A paid record sent as a JSON body naming the product ("itemId") and the store's transaction
// ("transactionId").
struct JsonRecord {
    std::string path;
    // The product kinds this path accepts; RecordPurchase refuses the others before the grant is
    // called.
    std::vector<store::Kind> kinds;
    // The whole text the client signed, key included; none for an unsigned record.
    std::function<std::string(const nlohmann::json& body, Sql&, std::int64_t account, const std::string& key)>
        signedText;
    // Called after the signature and product checks, and not for a transaction already recorded.
    // Its reply goes to the client and, on success, into store_purchases.
    std::function<Reply(const nlohmann::json& body, Sql&, std::int64_t account, const store::Product&)> grant;
};

// Joins the signature check and RecordPurchase into one handler, so an endpoint supplies only its
// path, kinds, signed text and grant. The handler keeps its own copy of the record, as it runs
// long after this function has returned; the context is held by reference and must outlive the
// routes.
void AddJsonRecord(Routes& routes, JsonRecord record) {
    ServerContext& ctx = routes.context();
    routes.Add({.path = record.path,
                .shape = Shape::Json,
                .login = Login::Required,
                .handler = [&ctx, record](Call& call, Sql& sql) {
                    const auto& b = call.json;
                    // Can be dereferenced without a check because the route asks for
                    // Login::Required.
                    const std::int64_t account = *call.account;
                    // An empty std::function tests false, so an unsigned record skips the check.
                    // The signature is tested before the product or transaction is looked at.
                    if (record.signedText &&
                        !Signed(ctx, record.signedText(b, sql, account, ctx.signingKey), Member(b, "hashId")))
                        return Reply::Result("hash mismatch");
                    return RecordPurchase(ctx, sql, account, Member(b, "itemId"), Member(b, "transactionId"),
                                          record.kinds,
                                          [&](const store::Product& p) { return record.grant(b, sql, account, p); });
                }});
}

}  // namespace

// JSON records are registered through AddJsonRecord. The form endpoints are added directly, and of
// those only "level_upgrade_iap/" goes through RecordPurchase; "subscription_buy/" reads what an
// earlier record left, and "combo_pack_buy" has no store transaction at all.
void RegisterStoreEndpoints(Routes& routes) {
    ServerContext& ctx = routes.context();

    routes.Add({.path = "inappinitiate/", .shape = Shape::Get, .handler = [](Call&, Sql&) {
                    return Reply::Result("success");
                }});

    // {"coupon","cash","hashId","platform","itemId","transactionId"}; signed: cash, platform,
    // user name, key, coupon (the amounts as sent; the grant is the table's). Also the ad
    // reward "rewardAd", which comes without a store transaction.
    AddJsonRecord(routes, {.path = "priceupdate_new/",
                           .kinds = {store::Kind::Currency, store::Kind::AdReward},
                           .signedText = [](const nlohmann::json& b, Sql& sql, std::int64_t account,
                                            const std::string& key) {
                               // The order must match the client's exactly, with the key before
                               // the coupon. For cash 8000, platform "P", user "ann" and coupon 0
                               // the text is "8000Pann", the key, then "0". The amounts serve only
                               // the signature.
                               return Member(b, "cash") + Member(b, "platform") + UserName(sql, account) + key +
                                      Member(b, "coupon");
                           },
                           .grant = [](const nlohmann::json&, Sql& sql, std::int64_t account, const store::Product& p) {
                               // Credited before the wallet is read, so the reply shows the
                               // balances after the purchase.
                               Credit(sql, account, p);
                               Reply reply = Success(p.id);
                               PutWallet(reply, WalletOf(sql, account));
                               return reply;
                           }});

    // {"bikeNo","comboId","coupon","itemId","cash","hashId","platform","transactionId"}; signed:
    // cash, platform, key, coupon, itemId, bikeNo.
    AddJsonRecord(routes, {.path = "combo_pack_iap/",
                           .kinds = {store::Kind::Combo, store::Kind::Bundle, store::Kind::Subscription},
                           .signedText = [](const nlohmann::json& b, Sql&, std::int64_t, const std::string& key) {
                               // Unlike "priceupdate_new/", this text has no user name but takes
                               // in the item and the bike number. A member the client leaves out
                               // signs as empty text.
                               return Member(b, "cash") + Member(b, "platform") + key + Member(b, "coupon") +
                                      Member(b, "itemId") + Member(b, "bikeNo");
                           },
                           .grant = [](const nlohmann::json&, Sql& sql, std::int64_t account, const store::Product& p) {
                               // Success is set whatever the kind. A subscription changes nothing
                               // on the profile here, but the success makes RecordPurchase write
                               // the row that "subscription_buy/" looks for.
                               Reply reply = Success(p.id);
                               if (p.kind == store::Kind::Combo) {
                                   Credit(sql, account, p);
                                   // The bike is added whether or not the account has one of its
                                   // type, unlike in "bikebuy_inapp/". The reply carries the
                                   // number found in the stored bike.
                                   auto bike = bikes::Add(sql, account, store::BikeRecord(p.bike));
                                   reply.json["bikeNo"] = bike["bikeNo"];
                               } else if (p.kind == store::Kind::Bundle) {
                                   // A bundle brings bikes only; its product row has no cash or
                                   // coupons to credit.
                                   reply.json["bikes"] = GrantBundle(sql, account);
                               }
                               // A subscription is granted by "subscription_buy/", which finds this record.
                               PutWallet(reply, WalletOf(sql, account));
                               return reply;
                           }});

    // storeId, PackName, hashId (storeId, key, PackName); turns on the subscription the account
    // has bought through "combo_pack_iap/".
    routes.Add({.path = "subscription_buy/",
                .fields = {"storeId", "PackName", "hashId"},
                .signatureField = "hashId",
                .signedTextWithKey = [](const Call& call,
                                        const std::string& key) { return call.Field("storeId") + key + call.Field("PackName"); },
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    const std::string pack = call.Field("PackName");
                    const store::Product* p = store::Find(pack);
                    if (!p || p->kind != store::Kind::Subscription) return Reply::Result("unknown product");
                    // The row must be for this account and this very pack: having bought
                    // "subscription_1_week" doesn't turn on "subscription_1_month".
                    auto bought = sql.Query("SELECT 1 FROM store_purchases WHERE account_id = ?1 AND product_id = ?2",
                                            *call.account, pack);
                    if (!bought.Step()) return Reply::Result("no subscription bought");
                    // Setting the flag again changes nothing, so a repeated request gets the same
                    // answer.
                    sql.Run("UPDATE profiles SET subscribed = 1 WHERE account_id = ?1", *call.account);
                    return Reply::Result("success");
                }});

    // bikeNo, hashId (bikeNo, key), transactionId: ECU 1 and exhaust 1 on the bike; no part that
    // is already better is lowered.
    routes.Add({.path = "level_upgrade_iap/",
                .fields = {"bikeNo", "hashId", "transactionId"},
                .signatureField = "hashId",
                .signedText = SignedFields({"bikeNo"}),
                .login = Login::Required,
                .handler = [&ctx](Call& call, Sql& sql) {
                    const std::int64_t account = *call.account;
                    // The form carries no itemId, so the product is fixed here. The id must be
                    // spelled exactly as in the product table, or every upgrade is refused as an
                    // unknown product.
                    return RecordPurchase(ctx, sql, account, "basic_power_upgarde", call.Field("transactionId"),
                                          {store::Kind::PowerUpgrade}, [&](const store::Product& p) {
                                              // Text that isn't a number gives 0 rather than an
                                              // exception, and the request then depends on whether
                                              // a bike 0 is found.
                                              std::int64_t bikeNo = std::atoll(call.Field("bikeNo").c_str());
                                              auto record = bikes::Find(sql, account, bikeNo);
                                              if (!record) return Reply::Result("no such bike");
                                              (*record)["ecuNo"] = Num(std::max(Int(*record, "ecuNo"), 1));
                                              (*record)["exhaustNo"] = Num(std::max(Int(*record, "exhaustNo"), 1));
                                              // Writes back the whole record with both parts
                                              // raised to at least 1: a bike with ecuNo 3 and
                                              // exhaustNo 0 ends up with 3 and 1.
                                              bikes::Update(sql, account, bikeNo, *record);
                                              return Success(p.id);
                                          });
                }});

    // {"shopbikeindex","hashId","platform","itemId","transactionId"}; signed: platform, key,
    // shopbikeindex. One bike of a kind per account.
    AddJsonRecord(routes, {.path = "bikebuy_inapp/",
                           .kinds = {store::Kind::Bike},
                           .signedText = [](const nlohmann::json& b, Sql&, std::int64_t, const std::string& key) {
                               // The shop index is only part of the signature; the bike that is
                               // granted follows from itemId.
                               return Member(b, "platform") + key + Member(b, "shopbikeindex");
                           },
                           .grant = [](const nlohmann::json&, Sql& sql, std::int64_t account, const store::Product& p) {
                               auto record = store::BikeRecord(p.bike);
                               // Compares types rather than product ids, so "bike_chopper" and
                               // "bike_chopper_50off", which share one bike record, can't both be
                               // granted to an account. The refusal leaves the transaction
                               // unrecorded.
                               if (OwnedTypes(sql, account).contains(Int(record, "bikeTypeNo")))
                                   return Reply::Result("already have bike");
                               // The record is moved away here; what is used from now on is the
                               // bike that Add returns, which has its number.
                               auto bike = bikes::Add(sql, account, std::move(record));
                               Reply reply = Success(p.id);
                               reply.json["bikeNo"] = bike["bikeNo"];
                               return reply;
                           }});

    // {"bikeno","biketypeno","itemId","transactionId","prevvalue","healthdecrate","platform"},
    // unsigned: the part comes from the product; the reply carries what it adds to the bike's
    // figures.
    AddJsonRecord(routes, {.path = "bikemodification_inapp/",
                           .kinds = {store::Kind::Part},
                           .signedText = {},
                           .grant = [](const nlohmann::json& b, Sql& sql, std::int64_t account, const store::Product& p) {
                               std::int64_t bikeNo = std::atoll(Member(b, "bikeno").c_str());
                               auto record = bikes::Find(sql, account, bikeNo);
                               if (!record) return Reply::Result("no such bike");
                               // Compared as text, so 16 and "16" both match type 16 while "016"
                               // doesn't. A request without the member is refused, even for type
                               // 0.
                               if (Member(b, "biketypeno") != std::to_string(Int(*record, "bikeTypeNo")))
                                   return Reply::Result("bike type mismatch");
                               const std::string column(p.column);
                               // Must be read before the column is overwritten, since the old
                               // variant's bonus has to come off again.
                               auto before = store::BonusOf(column, Int(*record, column));
                               auto after = store::BonusOf(column, p.value);
                               // The change is the difference between the two variants. Going from
                               // airIntakeNo 6 to 7 gives speed 25 - 15 = 10 and astetic 2 - 1 =
                               // 1; from a variant without a bonus, 7 gives the full 25 and 2.
                               const int speed = after.speed - before.speed, astetic = after.astetic - before.astetic;
                               (*record)[column] = Num(p.value);
                               // The speed cap is kept 20 below the new speed: a bike at 100 that
                               // gains 10 gets bikeSpeed 110 and speedCap 90.
                               const int bikeSpeed = Int(*record, "bikeSpeed") + speed;
                               (*record)["bikeSpeed"] = Num(bikeSpeed);
                               (*record)["speedCap"] = Num(bikeSpeed - 20);
                               (*record)["bikeAstetic"] = Num(Int(*record, "bikeAstetic") + astetic);
                               bikes::Update(sql, account, bikeNo, *record);
                               Reply reply = Success(p.id);
                               // The reply carries the differences, not the bike's new totals,
                               // which are only in the stored record.
                               reply.json["bikeAstetic"] = Num(astetic);
                               reply.json["bikeSpeed"] = Num(speed);
                               // Taken from the stored bike, not from the "healthdecrate" the
                               // client sent; "0.25" stands in when the record has none.
                               reply.json["healthDecRate"] = (*record).value("healthDecRate", std::string("0.25"));
                               return reply;
                           }});

    // {"adremove","hashId","platform","itemId","transactionId"}; signed: "1", platform, user
    // name, key. The older address records the same.
    for (const char* path : {"adremove_new/", "adremove/"})
        AddJsonRecord(routes, {.path = path,
                               .kinds = {store::Kind::AdRemoval},
                               .signedText = [](const nlohmann::json& b, Sql& sql, std::int64_t account,
                                                const std::string& key) {
                                   // The leading "1" is fixed, so the body's own "adremove" member
                                   // has no influence on the check.
                                   return "1" + Member(b, "platform") + UserName(sql, account) + key;
                               },
                               .grant = [](const nlohmann::json&, Sql& sql, std::int64_t account,
                                           const store::Product& p) {
                                   // A flag rather than a sum, so a second purchase under another
                                   // transaction leaves it at 1.
                                   sql.Run("UPDATE profiles SET ads_removed = 1 WHERE account_id = ?1", account);
                                   Reply reply = Success(p.id);
                                   // RecordPurchase looks for this member by name when a
                                   // transaction is sent again and refreshes it from the profile.
                                   reply.json["AdsRemove"] = Num(1);
                                   return reply;
                               }});

    // The bundle for in-game cash: Content-Type, Cookie, comboId, type, hashId (key, comboId, type).
    routes.Add({.path = "combo_pack_buy",
                .fields = {"Content-Type", "Cookie", "comboId", "type", "hashId"},
                .signatureField = "hashId",
                .signedTextWithKey = [](const Call& call,
                                        const std::string& key) { return key + call.Field("comboId") + call.Field("type"); },
                .login = Login::Required,
                .handler = [](Call& call, Sql& sql) {
                    const std::int64_t account = *call.account;
                    // Just this one pack and payment type are sold here, and both are compared as
                    // exact text.
                    if (call.Field("comboId") != "2" || call.Field("type") != "CASH")
                        return Reply::Result("pack not sold for cash");
                    Wallet w = WalletOf(sql, account);
                    // A balance of exactly 60000 is enough and leaves 0. Checking before the
                    // update keeps the cash from going negative.
                    if (w.cash < store::kBundleCashPrice) return Reply::Result("low balance");
                    // The debit and the bikes belong to the handler's one database transaction, so
                    // an exception while adding bikes also gives the cash back.
                    sql.Run("UPDATE profiles SET cash = cash - ?1 WHERE account_id = ?2", store::kBundleCashPrice,
                            account);
                    Reply reply = Reply::Result("success");
                    reply.json["bikes"] = GrantBundle(sql, account);
                    // Read again, because w still holds the balance from before the debit.
                    PutWallet(reply, WalletOf(sql, account));
                    Log()->info("account {}: bundle bought for cash", account);
                    return reply;
                }});
}

}  // namespace gameserver
