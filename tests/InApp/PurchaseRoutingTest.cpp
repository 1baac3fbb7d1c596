// Store completions routed by product id to their records on the local server: which record
// each product reaches, the blocker, the confirmation to the store, and the queue.
#include "InApp/PurchaseFixture.h"
#include "menu/Notices.h"

namespace {

const char* const kStorePaths[] = {"priceupdate_new/", "combo_pack_iap/",         "level_upgrade_iap/", "bikebuy_inapp/",
                                   "bikemodification_inapp/", "adremove_new/", "subscription_buy/"};

// Needs no server, as RouteOf works from class-level state. That state begins with the
// trailing-underscore spelling, and the reset at the end keeps the change from reaching other
// tests.
TEST(PurchaseRouting, TheSecondSpellingOfTheAr1IsRoutedOnlyUntilAPurchaserStarts) {
    Purchaser::ResetClassState();
    EXPECT_EQ(Purchaser::RouteOf("bike_ar1_").routine, PurchaseRoutine::BikeBuyInApp);
    EXPECT_EQ(Purchaser::RouteOf("bike_ar1").routine, PurchaseRoutine::None);
    Purchaser::bike_ar1 = "bike_ar1";  // what Start does
    EXPECT_EQ(Purchaser::RouteOf("bike_ar1").itemID, "bike_ar1");
    EXPECT_EQ(Purchaser::RouteOf("bike_ar1_").routine, PurchaseRoutine::None);
    EXPECT_EQ(Purchaser::RouteOf("Cash_8000").routine, PurchaseRoutine::None) << "ids are case-sensitive";
    Purchaser::ResetClassState();
}

using PurchaseRoutingTest = PurchaseTest;

// Buys the products one after another with the same player, so what earlier rows grant is still
// there for later ones. That makes the row order matter: bike_chopper comes before
// bike_chopper_50off, whose refusal depends on the bike being owned.
TEST_F(PurchaseRoutingTest, EveryProductReachesItsRecordAndIsConfirmedOnceRecorded) {
    struct Case {
        const char* product;
        const char* path;  // null: no record
        bool confirmed;
    };
    const Case cases[] = {
        {"cash_8000", "priceupdate_new/", true},
        {"cash_12000", "priceupdate_new/", true},
        {"cash_25000", "priceupdate_new/", true},
        {"cash_50000", "priceupdate_new/", true},
        {"cash_100000", "priceupdate_new/", true},
        {"coupon_50", "priceupdate_new/", true},
        {"coupon_100", "priceupdate_new/", true},
        {"coupon_200", "priceupdate_new/", true},
        {"coupon_400", "priceupdate_new/", true},
        {"combo_pack_1", "combo_pack_iap/", true},
        {"combo_pack_1_offer", "combo_pack_iap/", true},
        {"basic_power_upgarde", "level_upgrade_iap/", true},
        {"subscription_1_week", "combo_pack_iap/", true},
        {"subscription_1_month", "combo_pack_iap/", true},
        {"subscription_1_year", "combo_pack_iap/", true},
        {"bike_s800", "bikebuy_inapp/", true},
        {"bike_ar1", "bikebuy_inapp/", true},
        {"bike_ar1_", nullptr, false},  // the first spelling, no longer routed once the store panel started
        {"bike_quad", "bikebuy_inapp/", true},
        {"zbr_600", "bikebuy_inapp/", true},
        {"bike_chopper", "bikebuy_inapp/", true},
        {"bike_chopper_50off", "bikebuy_inapp/", false},  // "already have bike": told, left with the store
        {"bike_ve1v", "bikebuy_inapp/", true},
        {"bundle_pack_offer", "combo_pack_iap/", true},
        {"super_charger", "bikemodification_inapp/", true},
        {"twin_super_charger", "bikemodification_inapp/", true},
        {"ram_air_kit", "bikemodification_inapp/", true},
        {"remove_ads", "adremove_new/", true},
        {"mystery_box", nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        std::map<std::string, int> before;
        // Arrival counts keep growing through the loop, so the check below uses the difference.
        for (const char* p : kStorePaths) before[p] = server->faults().arrivals(p);
        // A fresh transaction per product; a reused id would count as a repeat delivery.
        const std::string tx = "tx-" + std::to_string(++n);
        Buy(c.product, tx);
        // Checked before Settle: the blocker must go at once, not when the record ends.
        EXPECT_FALSE(purchaser->blocker->activeSelf()) << "the blocker goes with the completion";
        ASSERT_TRUE(Settle());
        // Expects one arrival on the row's path and none on the others; a null path expects none
        // on any of them. subscription_buy/ is not compared here, and the subscription's second
        // record is awaited after the loop.
        for (const char* p : {"priceupdate_new/", "combo_pack_iap/", "level_upgrade_iap/", "bikebuy_inapp/",
                              "bikemodification_inapp/", "adremove_new/"})
            EXPECT_EQ(server->faults().arrivals(p) - before[p], c.path && std::string(c.path) == p ? 1 : 0) << p;
        EXPECT_EQ(Confirmed(tx), c.confirmed);
        EXPECT_FALSE(purchaser->WaitLoading->activeSelf());
    }
    // 29 rows, less the two without a path and the refused bike_chopper_50off.
    EXPECT_EQ(OnServer().records, 26);
    EXPECT_TRUE(StepUntil([] { return MM::isSubscription == 1; })) << "the subscription's second record";
}

// The two completions overlap because no frame is stepped between the purchases, so the second has
// to wait in the queue.
TEST_F(PurchaseRoutingTest, ACompletionDuringAPendingRecordWaitsItsTurn) {
    const auto before = OnServer();
    Buy("cash_8000", "tx-a");
    ASSERT_EQ(Purchaser::sendToServer, 1) << "the first record is on its way";
    Buy("coupon_100", "tx-b");
    EXPECT_EQ(Purchaser::sendToServer, 1) << "one record at a time";
    EXPECT_EQ(Purchaser::waiting.size(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Confirmed("tx-a"));
    EXPECT_TRUE(Confirmed("tx-b"));
    // Different currencies show that neither record swallowed the other: 8000 more cash and 100
    // more coupons.
    EXPECT_EQ(OnServer().cash, before.cash + 8000);
    EXPECT_EQ(OnServer().coupons, before.coupons + 100);
    EXPECT_EQ(MM::coupen, before.coupons + 100);
}

// Covers both places that stop a second grant: recordedTransactions within a run, and the server's
// memory of the transaction across runs.
TEST_F(PurchaseRoutingTest, AReDeliveredPurchaseIsGrantedOnce) {
    const auto before = OnServer();
    Buy("bike_quad", "tx-quad");
    ASSERT_TRUE(Settle());
    const size_t owned = MM::bikePurchaseList.size();
    store->Complete("bike_quad", "tx-quad");  // the store delivers it again
    store->Complete("bike_quad", "tx-quad");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->faults().arrivals("bikebuy_inapp/"), 1) << "this run knows it is recorded";
    // One confirmation for the purchase and one for each repeat, though the server was asked once.
    EXPECT_EQ(std::count(store->confirmed.begin(), store->confirmed.end(), "tx-quad"), 3);
    EXPECT_EQ(MM::bikePurchaseList.size(), owned);

    // A new run (this run's memory gone) sends it again: the server answers with its first reply
    // and grants nothing; the bike it names is already in the owned list.
    Purchaser::recordedTransactions.clear();
    store->Complete("bike_quad", "tx-quad");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server->faults().arrivals("bikebuy_inapp/"), 2);
    // Four deliveries of one transaction, one bike.
    EXPECT_EQ(OnServer().bikes, before.bikes + 1);
    EXPECT_EQ(MM::bikePurchaseList.size(), owned);
    EXPECT_EQ(std::count(store->confirmed.begin(), store->confirmed.end(), "tx-quad"), 4);
}

}  // namespace

namespace {

// InAppInitialiser asks the server at inappinitiate/ first and then branches on the id, so the
// test watches both exits and then makes that first request fail.
TEST_F(PurchaseRoutingTest, TheStoreReadinessCheckLeadsToTheAdRewardOrToTheStore) {
    const auto before = OnServer();
    // The ad reward goes straight to the currency record, granted without a store transaction.
    purchaser->StartCoroutine(purchaser->InAppInitialiser("rewardAd"));
    // Waiting for the arrival matters: until the check is answered no record is in flight, and
    // Settle would return at once.
    ASSERT_TRUE(StepUntil([&] { return server->faults().arrivals("priceupdate_new/") == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OnServer().cash, before.cash + 100);
    EXPECT_EQ(OnServer().coupons, before.coupons + 1);
    EXPECT_EQ(MM::cash, before.cash + 100);
    EXPECT_EQ(MM::coupen, before.coupons + 1);
    EXPECT_EQ(CheckNotification::notiMsg, "");
    // Any other id is put to the store to sell.
    purchaser->StartCoroutine(purchaser->InAppInitialiser("coupon_50"));
    ASSERT_TRUE(StepUntil([&] { return !store->purchaseCalls.empty(); }));
    EXPECT_EQ(store->purchaseCalls, std::vector<std::string>{"coupon_50"});
    // Without the server's yes neither happens.
    server->faults().Set("inappinitiate/", gameserver::Fault::Http500);
    purchaser->StartCoroutine(purchaser->InAppInitialiser("rewardAd"));
    purchaser->StartCoroutine(purchaser->InAppInitialiser("coupon_50"));
    // Two answered checks from above plus these two failures make four.
    ASSERT_TRUE(StepUntil([&] { return server->faults().arrivals("inappinitiate/") == 4; }));
    // Gives a wrong follow-up some frames to show itself before the counts are compared.
    Step(5);
    EXPECT_EQ(server->faults().arrivals("priceupdate_new/"), 1);
    EXPECT_EQ(store->purchaseCalls.size(), 1u);
}

}  // namespace
