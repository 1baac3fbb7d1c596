// Each kind of store record against the local server, as the server grants it, refuses it, fails
// to answer or answers garbage: balances, bikes and flags on both sides, the notice, the
// confirmation to the store and the retries.
#include "InApp/PurchaseFixture.h"
#include "menu/Notices.h"
#include "store/Preferences.h"

namespace {

using gameserver::Fault;
constexpr const char* kNotice = "Can't connect to server please try again later";

// What the player holds on the client.
struct ClientState {
    int cash = 0, coupons = 0, adRemoved = 0, subscribed = 0;
    size_t bikes = 0;
    int ecu = 0, exhaust = 0, airIntake = 0, speed = 0;
    bool operator==(const ClientState&) const = default;
};

// Takes a snapshot of the static balances and the first owned bike's parts. The list must not be
// empty, as front() is used unchecked.
ClientState OnClient() {
    using MM = MainmenuManager;
    // Positional: these five follow the field order of ClientState; the bike's values are filled
    // in below.
    ClientState c{MM::cash, MM::coupen, MM::adRemoved, MM::isSubscription, MM::bikePurchaseList.size()};
    const auto& first = *MM::bikePurchaseList.front();
    c.ecu = first.ecuNo;
    c.exhaust = first.exhaustNo;
    c.airIntake = first.airIntakeNo;
    c.speed = first.bikeSpeed;
    return c;
}

// How the server treats the record. CaseName indexes its names by these values, so the order must
// match.
enum class Mode { Granted, Refused, NoAnswer, Garbled };

// One product, the request path its record goes to, and its effect written as an edit of the
// expected states.
struct Kind {
    const char* product;
    const char* path;
    // What a grant changes on the client and on the server.
    std::function<void(ClientState&, ServerState&)> grant;
};

// Currency grants set the client to the server's new total: 1000 cash plus 25000 makes 26000 on
// both. Parts appear on the client side alone, since ServerState has no part fields.
const Kind kKinds[] = {
    {"cash_25000", "priceupdate_new/", [](ClientState& c, auto& s) { c.cash = static_cast<int>(s.cash += 25000); }},
    {"coupon_200", "priceupdate_new/", [](ClientState& c, auto& s) { c.coupons = static_cast<int>(s.coupons += 200); }},
    {"combo_pack_1_offer", "combo_pack_iap/",
     [](ClientState& c, auto& s) {
         c.cash = static_cast<int>(s.cash += 5000);
         c.coupons = static_cast<int>(s.coupons += 50);
         ++c.bikes;
         ++s.bikes;
     }},
    {"bundle_pack_offer", "combo_pack_iap/",
     [](ClientState& c, auto& s) {
         c.bikes += 3;
         s.bikes += 3;
     }},
    {"subscription_1_month", "combo_pack_iap/", [](ClientState& c, auto& s) { c.subscribed = static_cast<int>(s.subscribed = 1); }},
    {"basic_power_upgarde", "level_upgrade_iap/",
     [](ClientState& c, auto&) {
         c.ecu = 1;
         c.exhaust = 1;
     }},
    {"bike_chopper_50off", "bikebuy_inapp/",
     [](ClientState& c, auto& s) {
         ++c.bikes;
         ++s.bikes;
     }},
    {"twin_super_charger", "bikemodification_inapp/",
     [](ClientState& c, auto&) {
         c.airIntake = 7;
         c.speed += 25;
     }},
    {"remove_ads", "adremove_new/", [](ClientState& c, auto& s) { c.adRemoved = static_cast<int>(s.adsRemoved = 1); }},
};

class PurchaseRecordsTest : public PurchaseTest, public ::testing::WithParamInterface<std::tuple<size_t, Mode>> {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        Db([this](gameserver::Sql& sql) {
            // The same non-zero balances on both sides show whether a grant adds or overwrites:
            // the combo pack must give 6000 cash and 57 coupons.
            sql.Run("UPDATE profiles SET cash = 1000, coupons = 7 WHERE account_id = ?1", account);
            return 0;
        });
        MM::cash = 1000;
        MM::coupen = 7;
    }
    // Settled, and every record's flags released.
    void SettleAll() {
        // A failed ASSERT leaves just this helper; the test body carries on.
        ASSERT_TRUE(Settle());
        // Extra frames for the loading and blocker objects to be switched off after the last
        // record.
        Step(5);
        EXPECT_EQ(Purchaser::sendToServer, 0);
        EXPECT_FALSE(purchaser->WaitLoading->activeSelf());
        EXPECT_FALSE(purchaser->blocker->activeSelf());
    }
};

// Builds the expected states from snapshots, spoils the request or the server as the mode asks,
// buys once and compares both sides, the notice, the confirmation and the number of requests.
TEST_P(PurchaseRecordsTest, OneRecordOneOutcome) {
    const Kind& kind = kKinds[std::get<0>(GetParam())];
    const Mode mode = std::get<1>(GetParam());
    SCOPED_TRACE(kind.product);
    const ClientState client = OnClient();
    const ServerState onServer = OnServer();
    ClientState grantedClient = client;
    ServerState grantedServer = onServer;
    kind.grant(grantedClient, grantedServer);
    // A grant also leaves one row in store_purchases.
    ++grantedServer.records;

    const std::string key = WebServices::secretkey;
    const int bikeNo = MM::bikePurchaseList.front()->bikeNo;
    switch (mode) {
        case Mode::Granted: break;
        case Mode::Refused:
            // A signature the server does not accept; the unsigned part record names a bike the
            // player does not own.
            WebServices::secretkey = "not-the-key";
            MM::bikePurchaseList.front()->bikeNo = 99999;
            break;
        case Mode::NoAnswer: server->faults().Set(kind.path, Fault::Http500); break;
        case Mode::Garbled: server->faults().Set(kind.path, Fault::NotJson); break;
    }
    Buy(kind.product, "tx-1");
    SettleAll();
    // Put back whatever the mode, since secretkey is class-level and the Garbled case still sends
    // a record below.
    WebServices::secretkey = key;
    MM::bikePurchaseList.front()->bikeNo = bikeNo;
    // Read before the Garbled case delivers again, so the count covers the first purchase's
    // attempts.
    const int arrivals = server->faults().arrivals(kind.path);

    switch (mode) {
        case Mode::Granted:
            // Polled, as a subscription's flag comes with a second record that may end after
            // Settle.
            EXPECT_TRUE(StepUntil([&] { return OnClient() == grantedClient; }));
            EXPECT_EQ(OnServer(), grantedServer);
            EXPECT_TRUE(Confirmed("tx-1"));
            EXPECT_EQ(CheckNotification::notiMsg, "");
            EXPECT_EQ(arrivals, 1);
            break;
        case Mode::Refused:
            EXPECT_EQ(OnClient(), client);
            EXPECT_EQ(OnServer(), onServer);
            EXPECT_FALSE(Confirmed("tx-1"));
            EXPECT_EQ(CheckNotification::notiMsg, kNotice);
            EXPECT_EQ(arrivals, 1) << "a refusal is not sent again";
            break;
        case Mode::NoAnswer:
            EXPECT_EQ(OnClient(), client);
            // The fault cuts in before the server records anything, so even the records count is
            // unchanged after both attempts.
            EXPECT_EQ(OnServer(), onServer);
            EXPECT_FALSE(Confirmed("tx-1")) << "the store keeps it for the next start";
            EXPECT_EQ(CheckNotification::notiMsg, kNotice) << "paid for and not recorded: told";
            EXPECT_EQ(arrivals, Purchaser::maxRecordAttempts) << "tried again";
            break;
        case Mode::Garbled: {
            EXPECT_EQ(OnClient(), client) << "nothing applied from a garbled reply";
            // Just the records count is compared, because the server has already applied the grant
            // here; the second attempt with the same transaction adds no second row.
            EXPECT_EQ(OnServer().records, onServer.records + 1) << "the server recorded it the first time";
            EXPECT_FALSE(Confirmed("tx-1"));
            EXPECT_EQ(CheckNotification::notiMsg, kNotice);
            EXPECT_EQ(arrivals, Purchaser::maxRecordAttempts);
            // The next start: the store delivers it again and the server's first reply comes back.
            server->faults().Clear(kind.path);
            CheckNotification::notiMsg.clear();
            // The transaction id has to be the same one: for cash_25000 three sends must still end
            // at 26000, not 76000.
            store->Complete(kind.product, "tx-1");
            SettleAll();
            EXPECT_TRUE(StepUntil([&] { return OnClient() == grantedClient; }));
            EXPECT_EQ(OnServer(), grantedServer) << "granted once";
            EXPECT_TRUE(Confirmed("tx-1"));
            break;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, Mode>>& info) {
    static const char* const modes[] = {"Granted", "Refused", "NoAnswer", "Garbled"};
    // Gives names such as cash_25000_Granted. GoogleTest accepts letters, digits and underscores
    // here, so product ids have to keep to those.
    return std::string(kKinds[std::get<0>(info.param)].product) + "_" + modes[static_cast<int>(std::get<1>(info.param))];
}

// Nine products by four modes make 36 tests; a new entry in kKinds joins by itself.
INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseRecordsTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kKinds)),
                                            ::testing::Values(Mode::Granted, Mode::Refused, Mode::NoAnswer, Mode::Garbled)),
                         CaseName);

}  // namespace
