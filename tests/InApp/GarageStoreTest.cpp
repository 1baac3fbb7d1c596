// The garage's parts sold for real money, bought end to end against the local server: the
// variant tile chooses the product, the in-app bar's button buys it with the store, and the
// store's completion installs it on the shown bike on both sides.
#include "garage/GarageSceneFixture.h"
#include "InApp/Purchaser.h"
#include "menu/Notices.h"
#include "server/AccountTestHelpers.h"
#include "server/OwnedBikes.h"
#include "server/StoreProducts.h"
#include "services/fakes/FakeServices.h"
#include "ui/Text.h"

namespace {

using MM = MainmenuManager;

// Puts the fake store, a signed-in account and two owned bikes under the garage scene. The order
// in SetUp matters: the bikes have to be in the owned list before LoadGarage picks one by index.
class GarageStoreTest : public GarageSceneBase<OnlineGameTest> {
protected:
    void SetUp() override {
        GarageSceneBase<OnlineGameTest>::SetUp();
        auto fake = std::make_unique<engine::services::fakes::FakeStore>();
        for (const char* id : {"super_charger", "twin_super_charger", "ram_air_kit"}) {
            engine::services::Product p;
            p.id = id;
            fake->catalogue.push_back(p);
        }
        // The hub takes ownership below, so this raw pointer is what the test uses to complete
        // purchases and read the calls made.
        store = fake.get();
        hub().Set(std::move(fake));
        auto res = testserver::SignIn(*server, kDevice);
        ASSERT_EQ(testserver::ResultOf(res), "success");
        WebServices::SetCookie(testserver::CookieOf(res));
        auto profile = testserver::Body(res);
        // The account's first bike takes index 0, so the S 800 added next lands at index 1, the
        // one LoadGarage(1) and the test use.
        MM::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(profile["BikeDetails"][0])));
        // The S 800 is the bike the superchargers are offered for.
        auto s800 = server->server().database().Transaction([](gameserver::Sql& sql) {
            auto row = sql.Query("SELECT id FROM accounts WHERE username = ?1", std::string(kDevice));
            row.Step();
            return gameserver::bikes::Add(sql, row.Int(0), gameserver::store::BikeRecord("s800Bike"));
        });
        MM::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(nlohmann::json::parse(s800.dump()))));
        LoadGarage(1);
        purchaser = Object("Purchaser")->GetComponent<Purchaser>();
        ASSERT_TRUE(purchaser);
    }
    // The bike as the server holds it.
    nlohmann::json ServerBike() {
        return server->server().database().Transaction([](gameserver::Sql& sql) {
            // The S 800 was inserted last, so the highest id is the bike under test.
            auto row = sql.Query("SELECT record FROM bikes ORDER BY id DESC LIMIT 1");
            row.Step();
            return nlohmann::json::parse(row.Text(0));
        });
    }
    // Waits until no record is in flight and none is queued; false when StepUntil runs out of
    // frames.
    bool Settle() {
        return StepUntil([] { return !Purchaser::sendToServer && !Purchaser::recording && Purchaser::waiting.empty(); });
    }

    static constexpr const char* kDevice = "garage-store-device";
    engine::services::fakes::FakeStore* store = nullptr;
    Purchaser* purchaser = nullptr;
};

TEST_F(GarageStoreTest, ATileChoosesThePartAndTheStoreCompletionInstallsIt) {
    // A copy, since the completion changes the shared record and the old speed is needed for
    // comparison.
    const BikeObject before = *MM::bikePurchaseList[1];
    ASSERT_TRUE(Click("engineMenu"));
    ASSERT_TRUE(Click("AIR INTAKE"));
    // Two tiles are pressed in turn to show that the later choice replaces the earlier one.
    ASSERT_TRUE(Click("AIT7"));
    ASSERT_TRUE(Click("AIT6"));
    EXPECT_EQ(purchaser->selectedItemName, "super_charger") << "the last tile pressed";
    ASSERT_EQ(Text(garage->installButtonText_Inapp), "BUY NOW");
    ASSERT_TRUE(Click("BuyNowButton"));
    ASSERT_EQ(store->purchaseCalls, std::vector<std::string>{"super_charger"});

    store->Complete("super_charger", "g-tx-1");
    ASSERT_TRUE(Settle());
    // The extra frames let the garage's texts catch up with the installed part.
    Step(2);
    const BikeObject& bike = *MM::bikePurchaseList[1];
    EXPECT_EQ(bike.airIntakeNo, 6);
    EXPECT_EQ(bike.bikeSpeed, before.bikeSpeed + 15);
    // With a speed of 200 before, the part gives 215 and a cap of 195.
    EXPECT_EQ(bike.speedCap, bike.bikeSpeed - 20);
    EXPECT_EQ(garage->bikeObj.get(), &bike) << "the garage shows the very record of the owned list";
    EXPECT_EQ(Text(garage->installButtonText_Inapp), "INSTALLED");
    EXPECT_EQ(Text(garage->priceText_Inapp), "INSTALLED");
    EXPECT_EQ(Text(garage->bikeSpeed), std::to_string(bike.bikeSpeed));
    EXPECT_EQ(purchaser->selectedItemName, "");
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"g-tx-1"});
    EXPECT_EQ(CheckNotification::notiMsg, "");
    // The server keeps these numbers as strings, hence the quoted 6 and to_string.
    const auto onServer = ServerBike();
    EXPECT_EQ(onServer["airIntakeNo"], "6");
    EXPECT_EQ(onServer["bikeSpeed"], std::to_string(bike.bikeSpeed));

    // Installed now: the bar's button buys nothing more.
    ASSERT_TRUE(Click("BuyNowButton"));
    EXPECT_EQ(store->purchaseCalls.size(), 1u);
}

}  // namespace
