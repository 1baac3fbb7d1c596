/*
 * Follows purchases from request to confirmation. With the local store, Purchase accepts or
 * refuses at once, and a later Step or Tick sends a PurchaseResult to the listeners of the
 * purchases signal. How a purchase ends is chosen beforehand, through the command line value or
 * the store's outcome field. A completed purchase carries a transaction id and is kept, even for a
 * later store over the same data folder, until Confirm is called with that id.
 */
#include "platform/services/ServicesFixture.h"
#include "services/LocalPlay.h"
#include "services/LocalStore.h"
#include "services/fakes/FakeServices.h"

using namespace engine;
using namespace engine::services;

namespace {

using StoreTest = ServicesTest;

// The sink is captured by reference, so it must outlive the returned Connection, and the caller
// must hold on to that Connection or results stop arriving.
Connection Collect(Store& store, std::vector<PurchaseResult>& sink) {
    return store.purchases.Connect([&sink](const PurchaseResult& r) { sink.push_back(r); });
}

TEST_F(StoreTest, CatalogueCarriesEveryProductTheStoreSells) {
    Store& store = hub().store();
    // Ids are matched letter for letter, odd spellings included. The size check below makes the
    // list complete: a product added to the catalogue but not here fails the test.
    const char* ids[] = {"cash_8000", "cash_12000", "cash_25000", "cash_50000", "cash_100000", "coupon_50",
                         "coupon_100", "coupon_200", "coupon_400", "combo_pack_1", "combo_pack_1_offer",
                         "bundle_pack_offer", "basic_power_upgarde", "subscription_1_week", "subscription_1_month",
                         "subscription_1_year", "bike_s800", "bike_ar1", "bike_quad", "zbr_600", "bike_chopper",
                         "bike_chopper_50off", "bike_ve1v", "super_charger", "twin_super_charger", "ram_air_kit",
                         "remove_ads"};
    for (const char* id : ids) {
        const Product* p = store.Find(id);
        ASSERT_TRUE(p) << id;
        EXPECT_GT(p->localizedPrice, 0) << id;
        // The text is the number with two decimals, so a price of 1.5 has to read $1.50.
        EXPECT_EQ(p->localizedPriceString, fmt::format("${:.2f}", p->localizedPrice)) << id;
        EXPECT_FALSE(p->localizedTitle.empty()) << id;
        EXPECT_FALSE(p->localizedDescription.empty()) << id;
    }
    EXPECT_EQ(store.products().size(), std::size(ids));
    EXPECT_EQ(store.Find("remove_ads")->type, ProductType::NonConsumable);
    EXPECT_EQ(store.Find("subscription_1_year")->type, ProductType::Subscription);

    // An optional tells a callback that never came apart from one that reported false.
    std::optional<bool> init;
    store.Initialize([&](bool ok, const std::string&) { init = ok; });
    Step();
    EXPECT_EQ(init, true);
}

TEST_F(StoreTest, PurchasesEndAsTheCommandLineSays) {
    std::vector<PurchaseResult> got;
    Connection keep = Collect(hub().store(), got);
    // None marks the purchase that completes. The completed flag, the failure code and the
    // presence of a transaction id are all checked against this one column.
    const std::pair<const char*, PurchaseFailure> cases[] = {
        {"ok", PurchaseFailure::None},
        {"fail", PurchaseFailure::PaymentDeclined},
        {"cancel", PurchaseFailure::UserCancelled},
    };
    for (auto [flag, failure] : cases) {
        SCOPED_TRACE(flag);
        // Changes how the hub's present store ends purchases, so the listener connected before the
        // loop stays in use.
        ASSERT_EQ(ApplyLocalPlayEvents({{}, {}, flag}), "");
        got.clear();
        ASSERT_TRUE(hub().store().Purchase("cash_8000"));
        EXPECT_TRUE(got.empty()) << "not inside the call";
        Step();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].product.id, "cash_8000");
        EXPECT_EQ(got[0].completed, failure == PurchaseFailure::None);
        EXPECT_EQ(got[0].failure, failure);
        EXPECT_EQ(got[0].transactionId.empty(), failure != PurchaseFailure::None);
    }
}

TEST_F(StoreTest, UnknownProductsAndOverlappingPurchases) {
    std::vector<PurchaseResult> got;
    Connection keep = Collect(hub().store(), got);
    // An unknown id is refused by the return value alone and sends no result, which is why two
    // results are expected below and not three.
    EXPECT_FALSE(hub().store().Purchase("bike_ar1_"));
    EXPECT_TRUE(hub().store().Purchase("bike_ar1"));
    EXPECT_TRUE(hub().store().Purchase("remove_ads"));
    Step();
    ASSERT_EQ(got.size(), 2u);
    // The refusal overtakes the purchase it ran into: remove_ads was asked for second but is
    // answered first, and bike_ar1 still completes.
    EXPECT_EQ(got[0].product.id, "remove_ads");
    EXPECT_EQ(got[0].failure, PurchaseFailure::ExistingPurchasePending);
    EXPECT_EQ(got[1].product.id, "bike_ar1");
    EXPECT_TRUE(got[1].completed);
}

TEST_F(StoreTest, ABadCatalogueLeavesAStoreThatFailsToInitialise) {
    // Entries without a price or an id are skipped, which leaves one of three. That one is listed
    // but marked unavailable, so Purchase refuses it.
    TempDir::Write(dir / "catalogue.json",
                   R"({"products":[{"id":"no_price"},{"price":1.0},{"id":"ok","price":1.5,"available":false}]})");
    LocalStore partial(dir / "catalogue.json");
    ASSERT_EQ(partial.products().size(), 1u);
    EXPECT_FALSE(partial.Purchase("ok")) << "not available";

    TempDir::Write(dir / "catalogue.json", "{ truncated");
    LocalStore broken(dir / "catalogue.json");
    std::string error;
    broken.Initialize([&](bool ok, const std::string& e) { error = ok ? "ok" : e; });
    broken.Tick(0);
    EXPECT_EQ(error, "the catalogue has no products");
    EXPECT_FALSE(broken.initialized());
}

TEST_F(StoreTest, ADoubleDeliversScriptedFailures) {
    auto fake = std::make_unique<fakes::FakeStore>();
    Product coupons;
    coupons.id = "coupon_50";
    fake->catalogue.push_back(coupons);
    // Ownership moves to the hub on the next line; this pointer is valid only as long as the hub
    // keeps the fake.
    auto* raw = fake.get();
    hub().Set(std::move(fake));
    std::vector<PurchaseResult> got;
    // Has to come after the swap, because a listener belongs to the store it was connected to.
    Connection keep = Collect(hub().store(), got);
    EXPECT_TRUE(hub().store().Purchase("coupon_50"));
    // The fake delivers inside Fail, so the result is there without a Step.
    raw->Fail("coupon_50", PurchaseFailure::PaymentDeclined);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].completed);
    EXPECT_EQ(raw->purchaseCalls, std::vector<std::string>{"coupon_50"});
}

}  // namespace

namespace {

TEST_F(StoreTest, CompletedPurchasesComeBackUntilConfirmed) {
    std::vector<PurchaseResult> got;
    {
        // The block destroys this store before the next one opens the same data folder, as a
        // restart would.
        LocalStore store;
        Connection keep = Collect(store, got);
        // Redeliver sends one purchase twice, on two ticks, under the same transaction id. The id
        // is how a receiver can tell a repeat from a new purchase.
        store.outcome = PurchaseOutcome::Redeliver;
        ASSERT_TRUE(store.Purchase("cash_8000"));
        store.Tick(0);
        store.Tick(0);
        ASSERT_EQ(got.size(), 2u) << "delivered, then delivered again";
        EXPECT_EQ(got[0].transactionId, got[1].transactionId);
        EXPECT_TRUE(got[1].completed);

        store.outcome = PurchaseOutcome::Complete;
        ASSERT_TRUE(store.Purchase("coupon_50"));
        store.Tick(0);
        // The repeat does not count again: cash_8000 and coupon_50 are one entry each. Confirming
        // the first leaves coupon_50 for the next store.
        ASSERT_EQ(store.unconfirmed().size(), 2u);
        store.Confirm(got[0].transactionId);
        EXPECT_EQ(store.unconfirmed().size(), 1u);
    }
    // The next start delivers what was left unconfirmed, once initialised.
    const std::string left = got.back().transactionId;
    got.clear();
    LocalStore next;
    Connection keep = Collect(next, got);
    next.Tick(0);
    EXPECT_TRUE(got.empty()) << "not before the game set the store up";
    // An empty callback is accepted. Initialising is what releases the leftover purchase, and the
    // second tick shows that it comes only once.
    next.Initialize({});
    next.Tick(0);
    next.Tick(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].product.id, "coupon_50");
    EXPECT_EQ(got[0].transactionId, left);
    EXPECT_NE(got[0].transactionId.find("local-"), std::string::npos);

    // Never initialised, so the leftover coupon_50 stays held back and the single result is the
    // new purchase.
    LocalStore other;
    ASSERT_TRUE(other.Purchase("cash_8000"));
    std::vector<PurchaseResult> fresh;
    Connection keepOther = Collect(other, fresh);
    other.Tick(0);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_NE(fresh[0].transactionId, left) << "a new run never reuses a transaction id";
}

TEST_F(StoreTest, APendingPurchaseWaitsUntilEnded) {
    std::vector<PurchaseResult> got;
    Connection keep = Collect(hub().store(), got);
    ASSERT_EQ(ApplyLocalPlayEvents({{}, {}, "pending"}), "");
    ASSERT_TRUE(hub().store().Purchase("remove_ads"));
    // An ordinary purchase is answered after one frame, so thirty without a result show that this
    // one really waits.
    Step(30);
    EXPECT_TRUE(got.empty());
    auto& store = dynamic_cast<LocalStore&>(hub().store());
    ASSERT_TRUE(store.pending());
    store.EndPending(PurchaseOutcome::Complete);
    Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].completed);
    EXPECT_NE(ApplyLocalPlayEvents({{}, {}, "later"}), "");
}

}  // namespace
