// The install button against the local server: the two presses, the request each kind of item
// sends (byte for byte), and what every kind of reply leaves in the record, the owned list, the
// wallet, the caption, the notice and the error slot.
#include <fmt/format.h>

#include "GarageSceneFixture.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/ColorText.h"
#include "core/DateTime.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "server/AccountTestHelpers.h"
#include "server/OwnedBikes.h"

namespace {

using gameserver::Fault;
using MM = MainmenuManager;

// Runs the garage against a real local game server with a signed-in account. The fixture keeps the
// account, its starter bike on the server and the matching record in the game, so tests can
// compare both sides after each install.
class GarageInstallTest : public GarageSceneBase<OnlineGameTest> {
protected:
    void SetUp() override {
        GarageSceneBase<OnlineGameTest>::SetUp();
        auto res = testserver::SignIn(*server, "garage-device");
        ASSERT_EQ(testserver::ResultOf(res), "success");
        cookie = testserver::CookieOf(res);
        // The game's requests must carry this session, or the server could not tie them to the
        // account whose rows are checked.
        WebServices::SetCookie(cookie);
        // Takes the bike with the lowest number in the server's table and the account that owns
        // it.
        Db([&](gameserver::Sql& sql) {
            auto stmt = sql.Query("SELECT account_id, id FROM bikes ORDER BY id LIMIT 1");
            EXPECT_TRUE(stmt.Step());
            account = stmt.Int(0);
            serverBike = stmt.Int(1);
            // Kept as a copy so that a test can put the server's bike back into its first state
            // between installs.
            starter = *gameserver::bikes::Find(sql, account, serverBike);
        });
    }
    // Runs f inside one transaction on the server's own database. The returned 0 is a dummy result
    // that nobody reads.
    void Db(const std::function<void(gameserver::Sql&)>& f) {
        server->server().database().Transaction([&](gameserver::Sql& sql) {
            f(sql);
            return 0;
        });
    }
    void SetServerCash(int cash) {
        Db([&](gameserver::Sql& sql) { sql.Run("UPDATE profiles SET cash = ?1 WHERE account_id = ?2", cash, account); });
    }
    int ServerCash() {
        int cash = 0;
        Db([&](gameserver::Sql& sql) {
            auto stmt = sql.Query("SELECT cash FROM profiles WHERE account_id = ?1", account);
            stmt.Step();
            cash = static_cast<int>(stmt.Int(0));
        });
        return cash;
    }
    // The server's starter bike as the player's one owned bike, with `cash` on both sides.
    void Open(int cash, int serverCash) {
        bike = ShopRecord(0);
        // The record must carry the server's number for the bike, otherwise the install request
        // would name a bike the account does not have.
        bike->bikeNo = static_cast<int>(serverBike);
        Own(bike);
        MM::cash = cash;
        // The two wallets are set separately, so the game can believe it has enough cash while the
        // server refuses.
        SetServerCash(serverCash);
        LoadGarage();
    }
    void Press() { garage->InsallButton(); }
    std::string Caption() { return garage->installButtonText->text; }
    // The second press and the reply.
    void Send(const std::string& path) {
        // Counted before the press, so that only the request sent by this press ends the wait.
        const int before = server->faults().arrivals(path);
        Press();
        // Both conditions are needed: the arrival alone comes before the reply has been handled,
        // and the cleared flag alone does not prove that anything reached the server.
        ASSERT_TRUE(StepUntil([&] { return server->faults().arrivals(path) > before && !garage->updatingProgressed; }))
            << path << " was never answered";
        Step(2);
    }
    static std::string Text(const char* key) { return LocalisationSystem::GetLocalisedString(key); }

    std::string cookie;
    std::int64_t account = 0, serverBike = 0;
    nlohmann::ordered_json starter;
    std::shared_ptr<BikeObject> bike;
};

// One selection per kind of item: what a selector leaves pending, and what its install sends.
struct Kind {
    const char* name;
    const char* path;
    int price;
    std::function<void(GarageController&)> select;
    std::function<std::string(const BikeObject&, const std::string& cookie)> body;
    int lowCode, otherCode;
};

const Kind kKinds[] = {
    {"part", "bikemodification/", 999, [](GarageController& g) { g.EcuSelect(2); },
     [](const BikeObject& b, const std::string&) {
         // Doubled braces print as single ones. The decay rate goes through the engine's own
         // number format, because the body is compared as text and another format would differ.
         return fmt::format(R"({{"bikeno":{},"biketypeno":0,"column":"ecuNo","value":2,"prevvalue":0,"healthdecrate":{}}})",
                            b.bikeNo, engine::FormatNumber(b.healthDecRate));
     },
     18, 27},
    {"paint", "bikemodification/", 500,
     [](GarageController& g) {
         // The part has to be chosen before the colour, so the picker's change applies to the
         // frame. Opaque red becomes FF0000FF.
         g.PaintPartsSelect(0);
         g.hsvpicker->SetColor({1, 0, 0, 1});
     },
     [](const BikeObject& b, const std::string& cookie) {
         // The colour to be replaced travels as prevvalue, so this body depends on the record's
         // state before the install.
         return testserver::FormBody({{"Content-Type", "application/json"},
                                      {"Cookie", cookie},
                                      {"bikeno", std::to_string(b.bikeNo)},
                                      {"biketypeno", "0"},
                                      {"column", "frameClr"},
                                      {"value", "FF0000FF"},
                                      {"prevvalue", b.frameClr},
                                      {"healthdecrate", engine::FormatNumber(b.healthDecRate)}});
     },
     6, 8},
    {"rider", "ridermodification/", 1000, [](GarageController& g) { g.ChangeHelmet(5); },
     [](const BikeObject&, const std::string& cookie) {
         // Rider items belong to the account, so no bike number is sent.
         return testserver::FormBody(
             {{"Content-Type", "application/json"}, {"Cookie", cookie}, {"column", "HelmetNo"}, {"value", "5"}});
     },
     6, 9},
};

// What the server is made to do: accept, find too little cash, refuse for another reason, or fail
// with an HTTP error.
enum class Answer { Success, LowBalance, Other, Transport };

// Three kinds times four answers give twelve runs, each beginning with fresh class state and the
// starter bike restored on the server.
TEST_F(GarageInstallTest, EachKindOfItemAgainstEachKindOfReply) {
    for (const Kind& kind : kKinds)
        for (Answer answer : {Answer::Success, Answer::LowBalance, Answer::Other, Answer::Transport}) {
            SCOPED_TRACE(fmt::format("{} / answer {}", kind.name, static_cast<int>(answer)));
            ResetAllClassState();
            // The reset clears the game's static state, so the session has to be handed over again
            // before anything is sent.
            WebServices::SetCookie(cookie);
            server->faults().ClearAll();
            // An earlier successful run leaves its helmet or part on the server; undoing that
            // gives each run the same starting point.
            Db([&](gameserver::Sql& sql) {
                sql.Run("UPDATE profiles SET helmet = 0 WHERE account_id = ?1", account);
                gameserver::bikes::Update(sql, account, serverBike, starter);
            });
            // For a low balance the server holds one less than the price, 998 for the part, while
            // the game still shows 5000. The game's own cash check passes and the refusal comes
            // from the server.
            Open(5000, answer == Answer::LowBalance ? kind.price - 1 : 5000);
            if (answer == Answer::Other) server->faults().Set(kind.path, Fault::SetMembers, {}, R"({"result":"refused"})");
            if (answer == Answer::Transport) server->faults().Set(kind.path, Fault::Http500);
            // A copy by value, because a successful install changes the shared record in place.
            const BikeObject before = *bike;
            kind.select(*garage);
            ASSERT_EQ(Caption(), "INSTALL NOW");
            ASSERT_EQ(garage->priceText->text, std::to_string(kind.price));
            Press();
            ASSERT_EQ(Caption(), "ACCEPT INSTALL");
            // Built before sending: after a successful paint the record already holds the new
            // colour and prevvalue would come out wrong.
            const std::string expectedBody = kind.body(*bike, cookie);
            Send(kind.path);

            const auto sent = server->faults().lastArrival(kind.path);
            EXPECT_EQ(sent.body, expectedBody);
            if (std::string(kind.name) == "part") {
                EXPECT_EQ(sent.contentType, "application/json");
                EXPECT_EQ(sent.authorization, cookie);
            }
            ASSERT_EQ(MM::bikePurchaseList.size(), 1u);
            // Pointer equality shows that the owned list still holds the same record and did not
            // get a replacement.
            EXPECT_EQ(MM::bikePurchaseList[0], bike);
            EXPECT_FALSE(garage->instalation_loading->activeSelf());
            if (answer == Answer::Success) {
                EXPECT_EQ(CheckNotification::notiMsg, "");
                EXPECT_EQ(analytics_manager::errorCode, 40);
                EXPECT_EQ(Caption(), "INSTALLED");
                EXPECT_EQ(garage->priceText->text, "INSTALLED");
                EXPECT_EQ(garage->selectedItemName, "");
                EXPECT_EQ(MM::cash, 5000 - kind.price);
                EXPECT_EQ(ServerCash(), 5000 - kind.price);
                EXPECT_EQ(garage->cashText->text, std::to_string(5000 - kind.price));
                if (std::string(kind.name) == "part") {
                    EXPECT_EQ(bike->ecuNo, 2);
                    // The part adds 6 to the speed, and the cap must follow at 20 below the new
                    // speed.
                    EXPECT_EQ(bike->bikeSpeed, before.bikeSpeed + 6);
                    EXPECT_EQ(bike->speedCap, bike->bikeSpeed - 20);
                    EXPECT_EQ(garage->bikeSpeed->text, std::to_string(bike->bikeSpeed));
                } else if (std::string(kind.name) == "paint") {
                    EXPECT_EQ(bike->frameClr, "FF0000FF");
                    EXPECT_EQ(ColorToHex(garage->prevColors[0]), "FF0000FF");
                    EXPECT_EQ(bike->bikeSpeed, before.bikeSpeed);
                } else {
                    EXPECT_EQ(MM::helmetNum, 5);
                    EXPECT_EQ(bike->ToJsonText(), before.ToJsonText());  // the bike is not touched
                }
                // The checks after this branch are for failures and would contradict a completed
                // install.
                continue;
            }
            // Every failure: nothing changes and the next press asks again.
            EXPECT_EQ(bike->ToJsonText(), before.ToJsonText());
            EXPECT_EQ(MM::cash, 5000);
            EXPECT_EQ(MM::helmetNum, 0);
            EXPECT_EQ(Caption(), "INSTALL NOW");
            EXPECT_EQ(garage->priceText->text, std::to_string(kind.price));
            EXPECT_NE(garage->selectedItemName, "");
            // For the part this gives 18, 27 and 40. A transport failure leaves the same 40 as a
            // success, so there only the notice tells them apart.
            const int code = answer == Answer::LowBalance ? kind.lowCode : answer == Answer::Other ? kind.otherCode : 40;
            EXPECT_EQ(CheckNotification::notiMsg, Text(answer == Answer::LowBalance ? "not_cash" : "cant_connect"));
            EXPECT_EQ(analytics_manager::errorCode, code);
            // After a failure the item is still selected, but the confirmation has been dropped:
            // this press asks again instead of sending.
            Press();
            EXPECT_EQ(Caption(), "ACCEPT INSTALL");
        }
}

TEST_F(GarageInstallTest, CashEqualToThePricePassesAndOneLessIsRefusedBeforeSending) {
    // The server has plenty, so the refusal can only come from the game's own check: 998 is less
    // than the price of 999.
    Open(998, 5000);
    garage->EcuSelect(2);
    Press();
    EXPECT_EQ(Caption(), "INSTALL NOW");
    EXPECT_EQ(CheckNotification::notiMsg, Text("not_cash"));
    EXPECT_EQ(analytics_manager::errorCode, 6);
    // A refused first press must not count as the confirmation, so the second one sends nothing
    // either.
    Press();
    Step(5);
    EXPECT_EQ(server->faults().arrivals("bikemodification/"), 0);

    MM::cash = 999;
    // Both wallets hold exactly the price, so the game's check and the server's are each tested at
    // their limit.
    SetServerCash(999);
    CheckNotification::notiMsg.clear();
    Press();
    ASSERT_EQ(Caption(), "ACCEPT INSTALL");
    Send("bikemodification/");
    EXPECT_EQ(Caption(), "INSTALLED");
    EXPECT_EQ(MM::cash, 0);
    EXPECT_EQ(ServerCash(), 0);
}

TEST_F(GarageInstallTest, PressesWhileARequestIsInFlightSendNothing) {
    Open(5000, 5000);
    garage->EcuSelect(2);
    Press();
    Press();  // sends
    // The flag is set within the press itself, before any step runs, which is what lets it stop
    // the presses below.
    ASSERT_TRUE(garage->updatingProgressed);
    EXPECT_TRUE(garage->instalation_loading->activeSelf());
    EXPECT_FALSE(garage->ExitGarage("Mainmenu"));
    // Four presses would be enough for two full rounds of asking and accepting if they were
    // counted.
    for (int k = 0; k < 4; ++k) Press();
    ASSERT_TRUE(StepUntil([&] { return !garage->updatingProgressed; }));
    // Extra steps give a second request, if one had been queued, time to arrive before the count
    // is checked.
    Step(20);
    EXPECT_EQ(server->faults().arrivals("bikemodification/"), 1);
    EXPECT_EQ(MM::cash, 5000 - 999);
    EXPECT_EQ(bike->ecuNo, 2);
}

TEST_F(GarageInstallTest, PagingWhileTheReplyIsOnItsWayChangesTheBikeItWasSentFor) {
    std::int64_t second = 0;
    Db([&](gameserver::Sql& sql) {
        // Stores a copy of the starter bike, so both bikes are alike except for their number and a
        // change to the wrong one can be seen.
        auto stored = gameserver::bikes::Add(sql, account, *gameserver::bikes::Find(sql, account, serverBike));
        second = std::stoll(stored["bikeNo"].get<std::string>());
    });
    auto other = ShopRecord(0);
    other->bikeNo = static_cast<int>(second);
    other->ecuNo = 0;
    bike = ShopRecord(0);
    bike->bikeNo = static_cast<int>(serverBike);
    Own(bike);
    Own(other);
    MM::cash = 5000;
    SetServerCash(5000);
    LoadGarage();
    garage->EcuSelect(2);
    Press();
    Press();
    // No step runs between the sending press and this paging, so the reply is handled while
    // another bike is on show.
    garage->BikeSelectNext();
    ASSERT_EQ(garage->bikeObj, other);
    ASSERT_TRUE(StepUntil([&] { return !garage->updatingProgressed; }));
    Step(2);
    // The reply belongs to the bike that was shown at the press; applying it to bikeObj at arrival
    // would change the wrong record.
    EXPECT_EQ(bike->ecuNo, 2);
    EXPECT_EQ(other->ecuNo, 0);
    ASSERT_EQ(MM::bikePurchaseList.size(), 2u);
    EXPECT_EQ(MM::bikePurchaseList[0], bike);
    EXPECT_EQ(MM::bikePurchaseList[1], other);
    EXPECT_EQ(garage->bikeSpeed->text, std::to_string(other->bikeSpeed));  // the labels stay with the shown bike
    EXPECT_EQ(MM::cash, 5000 - 999);
    Db([&](gameserver::Sql& sql) {
        // The server's rows are checked as well, where the part number is kept as text.
        EXPECT_EQ((*gameserver::bikes::Find(sql, account, serverBike))["ecuNo"], "2");
        EXPECT_EQ((*gameserver::bikes::Find(sql, account, second))["ecuNo"], "0");
    });
}

}  // namespace
