// The service tab against the local server with both clocks held: what a press of service-now
// does in each state of the bike, the countdown, the finish at zero (and a finish refused as
// early, sent again later rather than every frame), and an instant service paid once.
#include "GarageSceneFixture.h"
#include "garage/GarageServiceRules.h"
#include "menu/TimeChecker.h"
#include "server/OwnedBikes.h"

namespace {

using MM = MainmenuManager;

class GarageServiceTest : public SignedInGarageTest {
protected:
    void SetUp() override {
        // Both clocks held: the server's here, the garage's by hand once the garage is open.
        SignedInGarageTest::SetUp();
        server->clock().Freeze(std::chrono::system_clock::from_time_t(1751652309));  // 07/04/2025 18:05:09
    }
    std::string Stored(const std::string& key) {
        std::string out;
        Db([&](gameserver::Sql& sql) { out = (*gameserver::bikes::Find(sql, account, serverBike))[key].get<std::string>(); });
        return out;
    }
    // The same wear on the server's bike and on the player's one owned bike, then the garage.
    void Open(float health, int coupons = 0) {
        Db([&](gameserver::Sql& sql) {
            auto record = *gameserver::bikes::Find(sql, account, serverBike);
            record["bikeHealth"] = engine::FormatNumber(health);
            gameserver::bikes::Update(sql, account, serverBike, record);
            sql.Run("UPDATE profiles SET coupons = ?1 WHERE account_id = ?2", coupons, account);
        });
        MM::bikePurchaseList.clear();
        bike = ShopRecord(0);
        bike->bikeNo = static_cast<int>(serverBike);
        bike->bikeHealth = health;
        Own(bike);
        MM::coupen = coupons;
        TimeChecker::timeNow = Now();
        LoadGarage();
        // The garage's clock is set by hand from here on.
        ASSERT_TRUE(StepUntil([] { return TimeChecker::isServerReady; }));
        TimeChecker::Instance->CancelInvoke("TimeUpdate");
        TimeChecker::timeNow = Now();
    }
    engine::DateTime Now(int later = 0) const { return engine::DateTime::FromCivil(2025, 7, 4, 18, 5, 9).AddSeconds(later); }
    void ServerAt(int later) {
        server->clock().Freeze(std::chrono::system_clock::from_time_t(1751652309) + std::chrono::seconds(later));
    }
    int Arrivals(const char* path) { return server->faults().arrivals(path); }
    std::string Caption() { return Object("ServiceNow")->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text; }
    bool On(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }

    std::shared_ptr<BikeObject> bike;
};

TEST_F(GarageServiceTest, APressOfServiceNowByTheBikesStateAndTheSubscription) {
    struct Case {
        const char* what;
        float health;
        int subscriber;
        int onService;
        double timeLeft;
        bool request;
        const char* popup;  // the popup shown, if any
        const char* caption;
    };
    const Case cases[] = {
        {"fresh", 0, 0, 0, 0, false, "unwanted_service", "SERVICE NOW"},
        {"fresh, subscriber", 0, 1, 0, 0, false, "unwanted_service", "SERVICE NOW"},
        {"worn", 0.5f, 0, 0, 0, true, nullptr, "QUICK SERVICE"},
        {"worn, subscriber", 0.5f, 1, 0, 0, false, "instantSubPopup", "SERVICE NOW"},
        {"worn with time left but off service", 0.5f, 0, 0, 30, false, nullptr, "QUICK SERVICE"},
        {"in service", 0.5f, 0, 1, 300, false, "InstantDialog", "QUICK SERVICE"},
        {"in service, subscriber", 0.5f, 1, 1, 300, false, "instantSubPopup", "QUICK SERVICE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MM::isSubscription = c.subscriber;
        Open(c.health);
        bike->onService = c.onService;
        bike->bikeServiceTime = c.timeLeft;
        bike->expectedTimeToEndService = Now(static_cast<int>(c.timeLeft)).ToString();
        ASSERT_TRUE(Click("serviceMenu"));
        const int before = Arrivals("servicebike/");
        ASSERT_TRUE(Click("ServiceNow"));
        EXPECT_EQ(Caption(), c.caption);
        if (c.request) {
            ASSERT_TRUE(StepUntil([&] { return bike->onService == 1; }));
        }
        Step(5);
        EXPECT_EQ(Arrivals("servicebike/") - before, c.request ? 1 : 0);
        for (const char* popup : {"unwanted_service", "instantSubPopup", "InstantDialog"})
            EXPECT_EQ(Shown(popup), c.popup && std::string(c.popup) == popup) << popup;
        if (std::string(c.what) == "in service") {
            EXPECT_EQ(Text(garage->instant_service_warning), "1 coupon charge for instant service of this bike");
        }
    }
}

TEST_F(GarageServiceTest, TheCountdownRunsOnTheServerClockAndTheServiceEndsAtZero) {
    Open(0.5f);  // a wear count of 50: ten minutes
    ASSERT_TRUE(Click("serviceMenu"));
    ASSERT_TRUE(Click("ServiceNow"));
    ASSERT_TRUE(StepUntil([&] { return bike->onService == 1; }));
    EXPECT_EQ(bike->expectedTimeToEndService, "07/04/2025 18:15:09");
    EXPECT_DOUBLE_EQ(bike->bikeServiceTime, 600);
    EXPECT_EQ(prefs().GetInt("is_start_service", 0), 1);
    EXPECT_FALSE(garage->servicenow->enabled());

    TimeChecker::timeNow = Now(61);
    Step(1);
    EXPECT_TRUE(garage->serviceTimertext->gameObject()->activeSelf());
    EXPECT_EQ(Text(garage->serviceTimertext), "00:08:59");
    EXPECT_EQ(garage->instant_fix->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text,
              "The service will take 00:08:59 you can wait or use your coupons to quick service");
    EXPECT_EQ(Arrivals("bike_health_update/"), 0);

    // The garage's clock runs ahead of the server's: the finish is refused as early, and asked
    // again only after a wait that grows, not every frame.
    TimeChecker::timeNow = Now(600);
    ServerAt(300);
    ASSERT_TRUE(StepUntil([&] { return Arrivals("bike_health_update/") == 1 && !garage->bikeHealthUpdateStart; }));
    EXPECT_FALSE(garage->serviceTimertext->gameObject()->activeSelf());
    Step(60);  // a second
    EXPECT_EQ(Arrivals("bike_health_update/"), 1);
    Step(90);
    ASSERT_TRUE(StepUntil([&] { return Arrivals("bike_health_update/") == 2 && !garage->bikeHealthUpdateStart; }, 60));
    Step(180);  // three seconds: the next wait is four
    EXPECT_EQ(Arrivals("bike_health_update/"), 2);
    EXPECT_EQ(bike->onService, 1);
    EXPECT_EQ(Stored("onService"), "1");

    // Once the server's time is up too, the next try finishes it.
    ServerAt(600);
    ASSERT_TRUE(StepUntil([&] { return bike->onService == 0; }, 400));
    EXPECT_EQ(Arrivals("bike_health_update/"), 3);
    EXPECT_EQ(bike->bikeHealth, 0);
    EXPECT_EQ(bike->bikeServiceTime, 0);
    EXPECT_EQ(Stored("onService"), "0");
    EXPECT_EQ(Stored("bikeHealth"), "0");
    EXPECT_EQ(Text(garage->bikeHealth), "100%");
    EXPECT_EQ(Caption(), "SERVICE NOW");
    Step(30);
    EXPECT_EQ(Arrivals("bike_health_update/"), 3);
}

TEST_F(GarageServiceTest, AnInstantServicePressedTwiceIsPaidOnce) {
    Open(3.0f, 12);  // a wear count of 300: five coupons
    garage->InstantServiceDialogBox();
    EXPECT_TRUE(Shown("InstantDialog"));
    EXPECT_EQ(Text(garage->couponPriceText), "5");

    MM::coupen = 4;  // one short: the quick-service advertisement is offered instead
    garage->PlayAdBtn[0]->gameObject()->SetActive(false);
    garage->InstantBikeService();
    Step(5);
    EXPECT_TRUE(garage->PlayAdBtn[0]->gameObject()->activeSelf());
    EXPECT_EQ(Arrivals("instant_service/"), 0);

    MM::coupen = 12;
    garage->InstantBikeService();
    garage->InstantBikeService();
    ASSERT_TRUE(StepUntil([&] { return bike->bikeHealth == 0; }));
    Step(10);
    EXPECT_EQ(Arrivals("instant_service/"), 1);
    EXPECT_EQ(MM::coupen, 7);
    EXPECT_EQ(Text(garage->couponText), "7");
    EXPECT_EQ(ServerProfile("coupons"), 7);
    EXPECT_FALSE(garage->PlayAdBtn[0]->gameObject()->activeSelf());

    // Pressed again once the reply is in: the server finds the bike fresh and charges nothing.
    garage->InstantBikeService();
    ASSERT_TRUE(StepUntil([&] { return Arrivals("instant_service/") == 2; }));
    Step(10);
    EXPECT_EQ(ServerProfile("coupons"), 7);
    EXPECT_EQ(MM::coupen, 7);
}

}  // namespace
