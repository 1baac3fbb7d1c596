/*
 * Prepares a purchase test end to end: fake store, real sign-in, one Purchaser, and helpers to
 * buy, wait and inspect. Buy just starts a record, so a test calls Settle before it looks at
 * balances or confirmations. OnServer reads the database directly, which lets a test compare the
 * server's view with the client's static fields. SetUp has to find the account id before OnServer
 * can be used.
 */
#pragma once
// A signed-in player, a store double that delivers purchases when told, and a Purchaser on the
// store panel object, against the local server.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ServerCommunication/Reply.h"
#include "InApp/Purchaser.h"
#include "menu/MainmenuManager.h"
#include "menu/Records.h"
#include "server/AccountTestHelpers.h"
#include "services/fakes/FakeServices.h"

// What the server holds for the player.
struct ServerState {
    std::int64_t cash = 0, coupons = 0, adsRemoved = 0, subscribed = 0, bikes = 0, records = 0;
    // Compares each field, so one EXPECT_EQ also catches a change the purchase should not have
    // made.
    bool operator==(const ServerState&) const = default;
};

class PurchaseTest : public OnlineGameTest {
protected:
    using MM = MainmenuManager;

    template <class F>
    auto Db(F f) {
        return server->server().database().Transaction(f);
    }

    void SetUp() override {
        OnlineGameTest::SetUp();
        auto fake = std::make_unique<engine::services::fakes::FakeStore>();
        for (const char* id : kProducts) {
            engine::services::Product p;
            p.id = id;
            fake->catalogue.push_back(p);
        }
        // Ownership moves to the hub on the next line; the raw pointer stays for driving the fake.
        store = fake.get();
        hub().Set(std::move(fake));

        // Signed in through the game's own client, so its cookie jar holds the login as in play.
        auto signin = Web::Form(WebURL::signin_url, {{"Content-Type", "application/json"},
                                                     {"deviceid", kDevice},
                                                     {"platform", "Linux"},
                                                     {"checker", "0"},
                                                     {"hashId", server->Sign(kDevice)}});
        ASSERT_TRUE(StepUntil([&] { return signin.done(); }));
        Reply reply(signin);
        ASSERT_TRUE(reply.succeeded()) << signin.body();
        const std::string setCookie = signin.header("Set-Cookie");
        // Keeps just the name=value part: "sid=abc; Path=/" becomes "sid=abc". Without a semicolon
        // find gives npos and the whole header is kept.
        WebServices::SetCookie(setCookie.substr(0, setCookie.find(';')));
        WebServices::login_status = true;
        MM::userName = kDevice;
        MM::storeId = "local-player-1";
        for (const auto& b : reply.json()["BikeDetails"])
            MM::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(b)));
        // Tests read the front bike without checking, so an empty list has to stop here.
        ASSERT_FALSE(MM::bikePurchaseList.empty());
        MM::storyModeBike = 0;
        account = Db([](gameserver::Sql& sql) {
            auto row = sql.Query("SELECT id FROM accounts WHERE username = ?1", std::string(kDevice));
            row.Step();
            return row.Int(0);
        });

        // A short delay and two attempts let the failing cases run through their retry quickly.
        Purchaser::retryDelaySeconds = 0.05f;
        Purchaser::maxRecordAttempts = 2;
        auto* panel = engine::GameObject::Create("IN_APP_PANEL");
        purchaser = panel->AddComponent<Purchaser>();
        purchaser->blocker = engine::GameObject::Create("blocker");
        purchaser->WaitLoading = engine::GameObject::Create("WaitLoading");
        purchaser->WaitLoading->SetActive(false);
        // Lets the Purchaser's Start run, which switches bike_ar1 to the spelling routed
        // afterwards.
        Step(2);
    }

    // The store reports the product bought (with this transaction) and the record runs out.
    void Buy(const std::string& id, const std::string& tx) {
        // Pressed first, as in play; the routing test then expects the completion to leave the
        // blocker inactive.
        purchaser->PurchaseButtonPressed();
        store->Complete(id, tx);
    }
    bool Settle() {
        return StepUntil([] { return !Purchaser::sendToServer && !Purchaser::recording && Purchaser::waiting.empty(); });
    }
    // True for repeated confirmations too; a test that cares how many there were counts them
    // itself.
    bool Confirmed(const std::string& tx) const {
        return std::count(store->confirmed.begin(), store->confirmed.end(), tx) > 0;
    }

    ServerState OnServer() {
        // One transaction covers the three queries, so the numbers belong to the same moment.
        return Db([this](gameserver::Sql& sql) {
            ServerState s;
            auto p = sql.Query("SELECT cash, coupons, ads_removed, subscribed FROM profiles WHERE account_id = ?1", account);
            p.Step();
            // Filled by position: the SELECT's column order must match the first four fields, and
            // bikes and records start again at 0.
            s = {p.Int(0), p.Int(1), p.Int(2), p.Int(3)};
            auto b = sql.Query("SELECT COUNT(*) FROM bikes WHERE account_id = ?1", account);
            b.Step();
            s.bikes = b.Int(0);
            auto r = sql.Query("SELECT COUNT(*) FROM store_purchases WHERE account_id = ?1", account);
            r.Step();
            s.records = r.Int(0);
            return s;
        });
    }

    static constexpr const char* kDevice = "store-device";
    static constexpr const char* kProducts[] = {
        "cash_8000",    "cash_12000",         "cash_25000",          "cash_50000",          "cash_100000",
        "coupon_50",    "coupon_100",         "coupon_200",          "coupon_400",          "combo_pack_1",
        "combo_pack_1_offer", "bundle_pack_offer", "basic_power_upgarde", "subscription_1_week",
        "subscription_1_month", "subscription_1_year", "bike_s800", "bike_ar1", "bike_ar1_", "bike_quad", "zbr_600",
        "bike_chopper", "bike_chopper_50off", "bike_ve1v", "super_charger", "twin_super_charger", "ram_air_kit",
        "remove_ads", "mystery_box"};

    engine::services::fakes::FakeStore* store = nullptr;
    Purchaser* purchaser = nullptr;
    std::int64_t account = 0;
};
