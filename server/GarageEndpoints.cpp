// The garage's changes: a bike part, wrap or paint job ("bikemodification/", a JSON body for
// parts and wraps, a form for colours) and a piece of rider gear ("ridermodification/").
//
// The server trusts only the column, the bike and the new value: the column must be one the
// garage sells in that shape, the price comes from the server's own table, the previous value
// and the wear rate come from the stored record, and a change to what is already installed is
// answered with success without a charge.
#include <charconv>
#include <cctype>

#include "server/Endpoints.h"
#include "server/GaragePrices.h"
#include "server/OwnedBikes.h"
#include "server/ServerLog.h"

namespace gameserver {
namespace {

// Columns that hold a part number. BikeChange looks up a part price only for these; another name
// leaves the price empty and is answered "not for sale", so it never becomes a key in the bike
// record.
const char* const kPartColumns[] = {"tankNo",        "tailNo",     "visorGlassNo", "handleNo",      "twelsBarNo",
                                    "bodyWrapsTexNo", "handBrakeNo", "exhaustNo",   "airIntakeNo",   "ecuNo",
                                    "subcageNo",     "sprocketsDiameterNo", "sprocketNo", "radiatorNo", "frameNo",
                                    "diskRoterNo",   "aeroNo",     "tireNo",        "cageNo",        "swingArmNo",
                                    "rimWrapsTexNo"};

// Pairs the column name the request uses with the column of the profiles table that stores it. The
// second name is joined into SQL text, so it must come from this fixed table and never from the
// request.
struct RiderColumn {
    const char* column;
    const char* profile;
};
const RiderColumn kRiderColumns[] = {
    {"HelmetNo", "helmet"}, {"OutFitNum", "outfit"}, {"FFAttachNo", "ff_attach"}, {"MotorAttachNo", "moto_attach"}};

bool IsPartColumn(std::string_view c) {
    for (const char* k : kPartColumns)
        if (c == k) return true;
    return false;
}

// The whole text must be one decimal number: "12" and "-3" pass, while "", "12a", "+5" and a value
// too large for long long give nullopt.
std::optional<long long> ToInt(std::string_view v) {
    long long out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return out;
}

// A JSON member that is an integer (or its decimal text).
std::optional<long long> JsonInt(const nlohmann::json& j, const char* key) {
    // A missing member, a fraction such as 2.0 and text that ToInt refuses all come back as
    // nullopt, so the caller has one case to check.
    if (!j.contains(key)) return std::nullopt;
    const auto& v = j[key];
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_string()) return ToInt(v.get<std::string>());
    return std::nullopt;
}

// Colour text: six or eight hex digits.
bool IsColorText(std::string_view s) {
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The same colour as the game reads it: the first six digits, either case.
bool SameColor(const std::string& a, const std::string& b) {
    // "ff8000" and "FF8000CC" match, as digits seven and eight are not compared. A record without
    // a colour yet gives an empty text, which matches nothing, so the first paint job is charged.
    return a.size() >= 6 && b.size() >= 6 && Upper(a.substr(0, 6)) == Upper(b.substr(0, 6));
}

// Record numbers may be stored as text or as integers. A missing or unreadable one counts as 0,
// which for a part column means variant 0.
long long RecordInt(const nlohmann::ordered_json& record, const std::string& key) {
    if (!record.contains(key)) return 0;
    const auto& v = record[key];
    if (v.is_string()) return ToInt(v.get<std::string>()).value_or(0);
    return v.is_number_integer() ? v.get<long long>() : 0;
}

std::string RecordText(const nlohmann::ordered_json& record, const std::string& key) {
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : std::string();
}

std::int64_t Cash(Sql& sql, std::int64_t account) {
    auto stmt = sql.Query("SELECT cash FROM profiles WHERE account_id = ?1", account);
    return stmt.Step() ? stmt.Int(0) : 0;
}

void SetCash(Sql& sql, std::int64_t account, std::int64_t cash) {
    sql.Run("UPDATE profiles SET cash = ?1 WHERE account_id = ?2", cash, account);
}

// The named form fields appear in this order.
bool InOrder(const Call& call, std::initializer_list<std::string_view> names) {
    // One forward pass: want moves on only when its name turns up, so other fields may stand in
    // between. For the names a, b the form a, x, b passes, but b, a fails because b went by before
    // a was found.
    auto want = names.begin();
    for (const auto& f : call.form())
        if (want != names.end() && f.name == *want) ++want;
    return want == names.end();
}

// What the request asks for, from either shape.
struct Change {
    long long bikeNo = 0, bikeType = 0;
    std::string column;
    std::string value;  // the colour text, or the part number as text
    bool color = false;
};

// Reads either body shape into a Change, or gives nullopt if a needed field is missing or
// malformed. Whether the column is sold and the colour text is valid is left to BikeChange.
std::optional<Change> ReadChange(const Call& call) {
    // A prefix test, so "application/json; charset=utf-8" counts as JSON too.
    const bool json = call.http.get_header_value("Content-Type").rfind("application/json", 0) == 0;
    Change c;
    if (json) {
        // With exceptions turned off, a broken body parses to a discarded value, which is not an
        // object and is refused by the next check.
        auto body = nlohmann::json::parse(call.http.body, nullptr, false);
        if (!body.is_object() || !body.contains("column") || !body["column"].is_string()) return std::nullopt;
        auto bikeNo = JsonInt(body, "bikeno"), type = JsonInt(body, "biketypeno"), value = JsonInt(body, "value");
        if (!bikeNo || !type || !value) return std::nullopt;
        c.bikeNo = *bikeNo;
        c.bikeType = *type;
        c.column = body["column"].get<std::string>();
        // Writing the number back as text gives it one form ("07" becomes "7") and guarantees that
        // BikeChange can read it again with ToInt.
        c.value = std::to_string(*value);
        return c;
    }
    // The previous value and wear rate must be present in the form, but nothing below reads them.
    if (!InOrder(call, {"Content-Type", "Cookie", "bikeno", "biketypeno", "column", "value", "prevvalue", "healthdecrate"}))
        return std::nullopt;
    auto bikeNo = ToInt(call.Field("bikeno")), type = ToInt(call.Field("biketypeno"));
    if (!bikeNo || !type) return std::nullopt;
    c.bikeNo = *bikeNo;
    c.bikeType = *type;
    c.column = call.Field("column");
    c.value = call.Field("value");
    // A form is treated as a colour whatever its column, so a part column sent this way finds no
    // paint price.
    c.color = true;
    return c;
}

// Checks run from request to bike to price to balance, and nothing is written until all have
// passed. A refusal therefore leaves both the cash and the bike record as they were.
Reply BikeChange(Call& call, Sql& sql) {
    auto change = ReadChange(call);
    if (!change) return Reply::Result("fields wrong");
    const std::int64_t id = *call.account;
    auto record = bikes::Find(sql, id, change->bikeNo);
    if (!record) return Reply::Result("no such bike");
    if (RecordInt(*record, "bikeTypeNo") != change->bikeType) return Reply::Result("fields wrong");
    // Parts go as numbers in the JSON body, colours as texts in the form: nothing else is a column.
    std::optional<int> price;
    bool unchanged = false;
    int speed = 0, looks = 0;
    if (change->color) {
        if (!IsColorText(change->value)) return Reply::Result("fields wrong");
        price = garage::PaintPrice(change->column);
        unchanged = price && SameColor(RecordText(*record, change->column), change->value);
    } else if (IsPartColumn(change->column)) {
        const int value = static_cast<int>(*ToInt(change->value));
        const int prev = static_cast<int>(RecordInt(*record, change->column));
        price = garage::PartPrice(change->column, static_cast<int>(change->bikeType), value);
        unchanged = value == prev;
        // Speed and looks are differences from the installed part, so a downgrade is negative:
        // going from ecuNo 2 to 5 gives 15 - 6 = 9, and going back gives -9.
        speed = garage::SpeedOf(change->column, value) - garage::SpeedOf(change->column, prev);
        looks = garage::LooksOf(change->column, value) - garage::LooksOf(change->column, prev);
    }
    // This comes before the unchanged case, so a part without a cash price is refused even when it
    // is already installed.
    if (!price) {
        Log()->info("account {}: {} = {} is not sold for cash", id, change->column, change->value);
        return Reply::Result("not for sale");
    }
    std::int64_t cash = Cash(sql, id);
    // Tested before the balance, so re-sending an installed part succeeds even for a player who
    // could not pay for it.
    if (unchanged) {
        speed = looks = 0;
    } else {
        if (cash < *price) return Reply::Result("low balance");
        cash -= *price;
        // The record lines after the charge depend on their order: speedCap is worked out from the
        // bikeSpeed just stored. With a stored 100 and a gain of 9, bikeSpeed becomes 109 and
        // speedCap 89.
        SetCash(sql, id, cash);
        (*record)[change->column] = change->color ? Upper(change->value) : change->value;
        (*record)["bikeSpeed"] = std::to_string(RecordInt(*record, "bikeSpeed") + speed);
        (*record)["speedCap"] = std::to_string(RecordInt(*record, "bikeSpeed") - 20);
        (*record)["bikeAstetic"] = std::to_string(RecordInt(*record, "bikeAstetic") + looks);
        bikes::Update(sql, id, change->bikeNo, *record);
        Log()->info("account {}: bike {} {} = {} for {}", id, change->bikeNo, change->column, change->value, *price);
    }
    Reply reply = Reply::Result("success");
    // These two are the changes made by this request, not the bike's totals, and are 0 for paint
    // or an unchanged part. Cash is the full balance left.
    reply.json["bikeAstetic"] = Num(looks);
    reply.json["bikeSpeed"] = Num(speed);
    std::string rate = RecordText(*record, "healthDecRate");
    reply.json["healthDecRate"] = rate.empty() ? std::string("0.25") : rate;
    reply.json["Cash"] = Num(cash);
    return reply;
}

Reply RiderChange(Call& call, Sql& sql) {
    const std::string column = call.Field("column");
    auto value = ToInt(call.Field("value"));
    const RiderColumn* rider = nullptr;
    for (const auto& r : kRiderColumns)
        if (column == r.column) rider = &r;
    if (!rider || !value) return Reply::Result("fields wrong");
    auto price = garage::RiderPrice(column, static_cast<int>(*value));
    if (!price) return Reply::Result("not for sale");
    const std::int64_t id = *call.account;
    // A profile that is not found counts as wearing item 0 and, through Cash, as having no money.
    auto stmt = sql.Query(std::string("SELECT ") + rider->profile + " FROM profiles WHERE account_id = ?1", id);
    const std::int64_t worn = stmt.Step() ? stmt.Int(0) : 0;
    std::int64_t cash = Cash(sql, id);
    // An item already worn skips both the balance check and the charge, but it must still have
    // passed the price lookup above.
    if (worn != *value) {
        if (cash < *price) return Reply::Result("low balance");
        cash -= *price;
        SetCash(sql, id, cash);
        sql.Run(std::string("UPDATE profiles SET ") + rider->profile + " = ?1 WHERE account_id = ?2", static_cast<std::int64_t>(*value), id);
        Log()->info("account {}: {} = {} for {}", id, column, *value, *price);
    }
    Reply reply = Reply::Result("success");
    reply.json["Cash"] = Num(cash);
    return reply;
}

}  // namespace

// The bike route lists no fields because its body comes in two shapes, which ReadChange checks
// itself. Both handlers dereference call.account without a test, so keep Login::Required on them.
void RegisterGarageEndpoints(Routes& routes) {
    routes.Add({.path = "bikemodification/", .login = Login::Required, .handler = BikeChange});
    routes.Add({.path = "ridermodification/",
                .fields = {"Content-Type", "Cookie", "column", "value"},
                .login = Login::Required,
                .handler = RiderChange});
}

}  // namespace gameserver
