// The ride upload against the local server: the wrapper waits in onlineRecordData and on disk
// until the server has taken it, through failed attempts and across a restart of the game.
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "menu/MainmenuManager.h"
#include "menu/analytics_manager.h"
#include "record/RecordJson.h"
#include "record/RideText.h"
#include "record/RideUploads.h"
#include "server/AccountTestHelpers.h"

namespace {

using gameserver::Fault;
using namespace testserver;
using MM = MainmenuManager;

// Builds the smallest complete ride: one opening mark, plus five positions and five rotations,
// which together make a single sample. The x value serves only to tell rides apart. Equal x gives
// equal text, so a test can build the wrapper again and compare it with the one still waiting.
std::string Wrapper(float x) {
    std::vector<engine::Vector3> pos(5, {x, 1, 0}), rot(5, {0, 0, 30});
    return RideText::Wrap(RideText::Write({{0, -1}}, pos, rot));
}

class RideUploadTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        // One short delay lets several attempts fit into the frames a test steps through. The list
        // is static and outlives the fixture, which is why TearDown fills it again.
        RideUploads::retryDelays = {0.2f};
        auto res = SignIn(*server, "upload-device");
        ASSERT_EQ(ResultOf(res), "success");
        cookie = CookieOf(res);
        WebServices::SetCookie(cookie);
        WebServices::login_status = true;
    }
    void TearDown() override {
        RideUploads::retryDelays = {2, 4, 8, 16, 30, 60};
        OnlineGameTest::TearDown();
    }
    // Counts the rows in the server's own database, so a test sees what was really stored,
    // whatever the game believes.
    std::int64_t RidesOnServer() {
        return server->server().database().Transaction([](gameserver::Sql& sql) {
            auto stmt = sql.Query("SELECT COUNT(*) FROM recorded_rides");
            stmt.Step();
            return stmt.Int(0);
        });
    }
    // Uploads the wrapper as the tournament hands it over and steps until it is handed over.
    bool Upload(const std::string& wrapper, int frames = 600) {
        MM::onlineRecordData = wrapper;
        analytics_manager::SaveRideDataFn(wrapper);
        // True means only that the wrapper was let go. A refused ride empties onlineRecordData as
        // well, so a caller that cares whether the ride was stored must also ask RidesOnServer.
        return StepUntil([] { return MM::onlineRecordData.empty(); }, frames);
    }
    std::string cookie;
};

TEST_F(RideUploadTest, TheRideIsKeptUntilTheServerHasTakenIt) {
    server->faults().Set("saveridedata_v3/", Fault::Http500);
    MM::onlineRecordData = Wrapper(3);
    analytics_manager::SaveRideDataFn(MM::onlineRecordData);
    // Three arrivals mean that the first attempt and at least two repeats have failed before the
    // waiting state is checked.
    ASSERT_TRUE(StepUntil([&] { return server->faults().arrivals("saveridedata_v3/") >= 3; }));
    EXPECT_EQ(MM::onlineRecordData, Wrapper(3)) << "not handed over while the server fails";
    EXPECT_EQ(RideUploads::PendingFiles().size(), 1u) << "kept on disk meanwhile";
    EXPECT_EQ(analytics_manager::errorCode, 7) << "the player hears of it";
    EXPECT_EQ(RidesOnServer(), 0);

    server->faults().Clear("saveridedata_v3/");
    ASSERT_TRUE(StepUntil([] { return MM::onlineRecordData.empty(); }));
    EXPECT_EQ(RidesOnServer(), 1);
    EXPECT_TRUE(RideUploads::PendingFiles().empty());
}

TEST_F(RideUploadTest, ARefusedRideIsNotSentAgain) {
    ASSERT_TRUE(Upload("{\"jsondata\" :[[],[]],\"mode\" :0}"));
    // Further frames give an unwanted repeat the time to arrive before the arrivals are counted.
    Step(60);
    EXPECT_EQ(server->faults().arrivals("saveridedata_v3/"), 1);
    EXPECT_TRUE(RideUploads::PendingFiles().empty());
    EXPECT_EQ(RidesOnServer(), 0);
}

TEST_F(RideUploadTest, ARideLeftFromAnEarlierRunGoesUpOnceSignedIn) {
    std::filesystem::create_directories(RideUploads::PendingFolder());
    // The ride exists only as a file here. Nothing is put into onlineRecordData, so the upload has
    // to start from the pending folder.
    std::ofstream(RideUploads::PendingFolder() / "0000000000000001-0000.json") << Wrapper(7);
    // SetUp has already signed the player in, so the flag must go down before the component
    // exists, or its first frames could send the file.
    WebServices::login_status = false;
    engine::GameObject::Create("analytics_manager")->AddComponent<analytics_manager>();
    Step(30);
    EXPECT_EQ(server->faults().arrivals("saveridedata_v3/"), 0) << "waits for the sign-in";
    WebServices::login_status = true;
    ASSERT_TRUE(StepUntil([] { return RideUploads::PendingFiles().empty(); }));
    EXPECT_EQ(RidesOnServer(), 1);
}

TEST_F(RideUploadTest, TheOlderUploadPaysAConfirmedWinOnly) {
    struct Case {
        const char* name;
        int win;
        bool serverUp;
        int cash, coupons;  // after
    };
    // Only the confirmed win pays: 1000 + 90 = 1090 cash, and 5 + 2 = 7 coupons. The other two
    // cases must leave 1000 and 5 untouched.
    const Case cases[] = {{"a win taken", 1, true, 1090, 7}, {"a loss taken", 0, true, 1000, 5}, {"a win, server down", 1, false, 1000, 5}};
    auto* holder = engine::GameObject::Create("holder")->AddComponent<RecordJson>();
    // The test drives SendToServer by hand, so the component itself is switched off.
    holder->SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MM::cash = 1000;
        MM::coupen = 5;
        MM::myOnlineReward = 90;
        MM::winOrLossOnlinePlay = c.win;
        // The summary must not be empty at the start, because its emptying is the signal that the
        // coroutine has finished.
        MM::onlineRunInfo = "summary";
        if (!c.serverUp) server->faults().Set("saveride_new/", Fault::Http500);
        holder->StartCoroutine(holder->SendToServer(RideText::Write({{0, -1}}, std::vector<engine::Vector3>(5), std::vector<engine::Vector3>(5))));
        // Checked before any frame is stepped: the flag is already up when StartCoroutine returns.
        EXPECT_TRUE(RecordJson::sendReadData);
        ASSERT_TRUE(StepUntil([] { return MM::onlineRunInfo.empty(); })) << "the summary is let go in every case";
        EXPECT_FALSE(RecordJson::sendReadData);
        EXPECT_EQ(MM::cash, c.cash);
        EXPECT_EQ(MM::coupen, c.coupons);
        server->faults().Clear("saveride_new/");
    }
}

}  // namespace
