// The helmet inventory against the local server: the tiles each kind of reply builds, in the
// reply's order with their stock, the locked tiles of an empty inventory, when the tab asks
// again, and wearing a helmet the server holds (or refuses).
#include "GarageSceneFixture.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "server/Inventory.h"

namespace {

using gameserver::Fault;
using MM = MainmenuManager;

// Drives the garage's inventory tab against a local server and compares the tiles in the scene
// with the server's reply. A test first grants helmets in the server's database or overrides
// members of the reply, then loads the garage and presses the tab. OpenTab steps the scene until
// the panel is ready and reads the tile names back. Tile, Label and Locked look into the same
// container, so they need an OpenTab before them. Requests are counted at the server, which shows
// whether opening the tab asked again or reused its tiles.
class GarageInventoryTest : public SignedInGarageTest {
protected:
    void SetUp() override {
        SignedInGarageTest::SetUp();
        Own(ShopRecord(0));
    }
    void Grant(const std::string& name, int count) {
        Db([&](gameserver::Sql& sql) { gameserver::inventory::Grant(sql, account, "helmet", name, count); });
    }
    // Presses the tab and waits for the panel; the names of the tiles built, in order.
    std::vector<std::string> OpenTab() {
        Click("inventoryMenu");
        // Both conditions matter: the panel must be active and the open trigger must have dropped
        // before the tiles are read. This is an EXPECT because the ASSERT macros cannot be used in
        // a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return garage->inventory->activeSelf() && !garage->inventoryOpenTrigger; }));
        std::vector<std::string> names;
        // The tiles are the children of the content's second child; Tile() depends on the same
        // index.
        auto* tiles = garage->inventoryContent->transform()->GetChild(1);
        for (int i = 0; i < tiles->childCount(); ++i) names.push_back(tiles->GetChild(i)->gameObject()->name());
        return names;
    }
    engine::GameObject* Tile(int i) { return garage->inventoryContent->transform()->GetChild(1)->GetChild(i)->gameObject(); }
    std::string Label(int i) {
        auto* label = getChildObject(Tile(i), "helmetCount");
        return label ? label->GetComponent<engine::ui::Text>()->text : "<none>";
    }
    // A tile that has no "Locked" child counts as unlocked, just like one whose lock is inactive.
    bool Locked(int i) {
        auto* lock = getChildObject(Tile(i), "Locked");
        return lock && lock->activeSelf();
    }
    // Counts arrivals, so a request answered with a faulty reply counts too.
    int Fetches() { return server->faults().arrivals("inventory_v3/"); }
};

TEST_F(GarageInventoryTest, EachReplyBuildsItsTiles) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Names tiles;
        Names labels;  // of the owned tiles
    };
    // Only builds the closure; the fault is set when arrange() runs, after the loop has cleared
    // the previous one. The inner lambda copies the pointer, so it stays valid once set() has
    // returned.
    auto set = [&](const char* members) {
        return [this, members] { server->faults().Set("inventory_v3/", Fault::SetMembers, {}, members); };
    };
    // The stock may come as a string or as a number: "3" gives "*3" and 7 gives "*7".
    const Case cases[] = {
        {"two helmets, in the reply's order",
         [&] {
             Grant("LS3-helmet", 2);
             Grant("LS1-helmet", 1);
         },
         {"LS3-helmet", "LS1-helmet"},
         {"*2", "*1"}},
        {"an item that is no helmet",
         set(R"({"result": "success", "inventory": [{"item": "outfit", "itemName": "LS2-helmet", "stock": "1"},
                                                   {"item": "helmet", "itemName": "LS5-helmet", "stock": "3"}]})"),
         {"LS5-helmet"},
         {"*3"}},
        {"an unknown name among the helmets",
         set(R"({"result": "success", "inventory": [{"item": "helmet", "itemName": "LS11-helmet", "stock": "1"},
                                                   {"item": "helmet", "itemName": "LS2-helmet", "stock": 7}]})"),
         {"LS2-helmet"},
         {"*7"}},
        {"not signed in, whatever else the reply holds",
         [&] {
             Grant("LS1-helmet", 1);
             server->faults().Set("inventory_v3/", Fault::SetMembers, {}, R"({"result": "loginfailed"})");
         },
         {},
         {}},
        {"a reply that is no JSON", [&] { server->faults().Set("inventory_v3/", Fault::NotJson); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows and faults outlive a case, so both go before arrange(); otherwise the LS3 and LS1
        // rows of the first case would still be there for the later ones.
        Db([&](gameserver::Sql& sql) { sql.Run("DELETE FROM inventory"); });
        server->faults().ClearAll();
        c.arrange();
        LoadGarage();
        // Taken after the load, so that only requests made by opening the tab are counted.
        const int before = Fetches();
        EXPECT_EQ(OpenTab(), c.tiles);
        EXPECT_EQ(Fetches() - before, 1);
        for (size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(Label(static_cast<int>(i)), c.labels[i]);
            EXPECT_FALSE(Locked(static_cast<int>(i)));
        }
        // The tab icon closes it; opening it again asks again only when nothing was built.
        Click("inventoryMenu");
        EXPECT_FALSE(garage->inventory->activeSelf());
        OpenTab();
        EXPECT_EQ(Fetches() - before, c.tiles.empty() ? 2 : 1);
    }
}

// Nothing is granted, so the reply is a valid one with no helmets. That differs from a failed
// login or a broken reply, which build no tiles at all.
TEST_F(GarageInventoryTest, AnEmptyInventoryShowsNineLockedTilesThatLeadToTheTournaments) {
    LoadGarage();
    auto tiles = OpenTab();
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles.front(), "LS1-helmet");
    EXPECT_EQ(tiles.back(), "LS9-helmet");
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Locked(i)) << i;
    ASSERT_TRUE(Click("LS4-helmet"));
    EXPECT_TRUE(Shown("gotoTournament"));
    EXPECT_TRUE(garage->highlighted->activeSelf());
    // LS4 is the fourth tile, hence index 3. A locked tile moves the highlight but chooses no
    // helmet, so the number stays 0.
    EXPECT_EQ(garage->highlighted->transform()->position(), Tile(3)->transform()->position());
    EXPECT_EQ(garage->inventoryHelmetNo, 0);
    // Locked tiles count as built: no second fetch.
    const int fetches = Fetches();
    Click("inventoryMenu");
    OpenTab();
    EXPECT_EQ(Fetches(), fetches);

    ASSERT_TRUE(Click("GoToTournament"));
    EXPECT_TRUE(MM::isGoToInventory);
    EXPECT_EQ(MM::scnName, "Mainmenu");
}

TEST_F(GarageInventoryTest, AHelmetTheServerHoldsIsWornForNothingAndAnotherIsRefused) {
    Grant("LS3-helmet", 2);
    const int cash = ServerProfile("cash");
    // The local balance is set 300 too high on purpose: it can only equal the server's again if
    // the reply's balance replaced it.
    MM::cash = cash + 300;
    LoadGarage();
    OpenTab();
    garage->UseInventoryHelmet();  // nothing chosen yet: nothing sent
    Step(5);
    EXPECT_EQ(server->faults().arrivals("ridermodification/"), 0);

    ASSERT_TRUE(Click("LS3-helmet"));
    // The inventory helmets are numbered from 29 for LS1, so LS3 is 28 + 3 = 31.
    EXPECT_EQ(garage->inventoryHelmetNo, 31);
    EXPECT_EQ(Text(garage->inventoryDisplayText),
              "<color=aqua> Grade I Helmet </color> \n Coated in Green glose finish, this helmet represents hope");
    EXPECT_EQ(garage->inventoryDisplay->sprite->name(), "I_2");
    EXPECT_TRUE(Shown("usenow"));
    EXPECT_EQ(garage->highlighted->transform()->position(), Tile(0)->transform()->position());
    ASSERT_TRUE(Click("usenow"));
    ASSERT_TRUE(StepUntil([&] { return MM::helmetNum == 31; }));
    EXPECT_EQ(ServerProfile("helmet"), 31);
    EXPECT_EQ(MM::cash, cash) << "nothing charged: the reply's balance is the server's own";
    EXPECT_EQ(ServerProfile("cash"), cash);

    // A helmet the server does not hold (a tampered list) is refused and nothing changes.
    server->faults().Set("inventory_v3/", Fault::SetMembers, {},
                         R"({"inventory": [{"item": "helmet", "itemName": "LS9-helmet", "stock": "1"}]})");
    // Tiles already built are not fetched again, so the changed reply needs a fresh garage.
    LoadGarage();
    OpenTab();
    ASSERT_TRUE(Click("LS9-helmet"));
    const int before = server->faults().arrivals("ridermodification/");
    ASSERT_TRUE(Click("usenow"));
    // A refusal leaves helmetNum as it was, so there is no new value to wait for. The arrival
    // shows the request was sent, and the cleared flag shows that the garage is done with it.
    ASSERT_TRUE(StepUntil([&] { return server->faults().arrivals("ridermodification/") > before && !garage->updatingProgressed; }));
    Step(2);
    EXPECT_EQ(MM::helmetNum, 31);
    EXPECT_EQ(ServerProfile("helmet"), 31);
    EXPECT_EQ(analytics_manager::errorCode, 9);
}

}  // namespace
