// The owned-bike pager and what a load lays over the garage for the shown bike: its number,
// name and statistics, the item entries its type offers, and which model stands on the lift.
#include <fmt/format.h>

#include <map>

#include "GarageSceneFixture.h"
#include "bike/LoderClass.h"
#include "events/event_manager.h"
#include "garage/GarageInstallItems.h"

namespace {

using engine::GameObject;

// Loads the garage with chosen owned bikes and checks what it shows for the current one while
// paging, opening for an event or selling. Own fills the static purchase list, LoadGarage builds
// the scene for a selected bike, and the pager methods then move the shown bike. The garage's own
// bike, LoderClass and the story mode number have to move together with it. Some item entries keep
// their state from the bike shown before, so the order in which types are visited affects the
// expected result.
class GaragePagerTest : public GarageSceneTest {};

// Per item entry: shown ('1'), hidden ('0') or left as the previous bike left it ('.') on bike
// types 0 to 11.
struct EntryRow {
    // Index into the garage's listToHide; the entry's name is checked as well, so a shifted list
    // is noticed.
    int slot;
    const char* name;
    const char* byType;
};
// Each string has twelve characters, one per type. FRAME11, ".01.11111101", is undecided on type
// 0, hidden on 1, shown on 2 and left alone on 3, so it is still shown there.
const EntryRow kEntries[] = {
    {0, "AIT4", "011001100011"},           {1, "MID FAIRING_PAINT", "100000000000"},
    {2, "FRAME", "011001100011"},          {3, "HALFTAIL", "011011111111"},
    {4, "TANK", "011001100011"},           {5, "RADIATOR", "011011101011"},
    {6, "Fairing Mid", "011001111111"},    {7, "Fairing Bottom", "011001111111"},
    {8, "No Fairing", "011011111111"},     {9, "TIRE1", "011011111111"},
    {10, "RADIATOR_PAINT", "011011101011"}, {11, "FRAME11", ".01.11111101"},
    {12, "FRAME12", ".01.11111101"},       {13, "FRAME13", ".01.11111101"},
    {15, "12sBar9", "100100000000"},       {16, "SUBCAGESIC", "011001110111"},
    {17, "TIRE", "011011110111"},          {18, "AIT5", "011001100011"},
    {19, "CAGE8", ".11001110101"},         {20, "CAGE9", ".11001110101"},
    {21, "SPROCKET DIAMETER", "111101111011"}, {22, "HANDLE", "111101100011"},
    {23, "TAIL CROP", "111101110011"},     {24, "SPROCKETS", "111101111011"},
    {26, "STUNTSUBCAGE2", "111101111111"}, {27, "AIT6", "000010000000"},
    {28, "AIT7", "000010000000"},          {29, "AERO", "011000000000"},
    {30, "SWINGARM", "011000000010"},      {31, "SUB CAGE_PAINT", "111110001011"},
    {32, "SUB CAGE", "111110001011"},      {33, "VISOR_PAINT", "111110011011"},
    {34, "TANK_PAINT", "111111011111"},    {35, "FAIRING CROP", "111111110111"},
    {36, "RIM_PAINT", "000000001100"},     {37, "RIM", "111111110011"},
    {38, "CAGE6", "111101110101"},         {39, "CAGE7", "111101110101"},
    {40, "SPRING_PAINT", "111111111011"},  {41, "CAGE", "111111111011"},
    {42, "CAGE_PAINT", "111111111011"},    {43, "FRAME6", "..........0."},
    {44, "FRAME7", "..........0."},        {45, "FRAME8", "..........0."},
    {46, "FRAME9", "..........0."},        {47, "FRAME10", "..........0."},
    {48, "CAGE3", "..........1."},         {49, "CAGE4", "..........1."},
    {50, "CAGE5", "..........1."},         {51, "STUNTSUBCAGE1", "111111111101"},
    {52, "FRAME5", "..........0."},
};

// Indexed by bike type and compared exactly, so the leading and trailing spaces count.
const char* const kNames[] = {" RZ 369 ", " VUDI 619 ", " ZA6D 619 ", " NUKE 369 ", "S 800 ",   " AR1 ",
                              " VE1V ",   " MOTORRAD ", "  QUAD",     "CHOPPER",    "ZBR600 RR"};

TEST_F(GaragePagerTest, PagingThroughTheTwelveTypesSetsEntriesNameNumberAndModel) {
    for (int t = 0; t < 12; ++t) {
        // Type 11 borrows record 10 and then overrides its type number. Owning the bikes in type
        // order makes the list index, bikeNo and the type the same number.
        auto bike = ShopRecord(t < 11 ? t : 10);
        bike->bikeTypeNo = t;
        Own(bike);
    }
    LoadGarage();
    ASSERT_EQ(garage->bikeNo, 0);
    garage->BikeSelectPrev();
    EXPECT_EQ(garage->bikeNo, 0) << "no way back from the first bike";

    std::map<int, bool> expected;  // what each entry should show, once a type has decided it
    // Slot 25 is the cage list; it has no row in the table and is checked through its children
    // below.
    GameObject* cages = garage->listToHide[25].get();
    ASSERT_NE(cages, nullptr);
    for (int t = 0; t < 12; ++t) {
        SCOPED_TRACE(fmt::format("type {}", t));
        // The load already shows type 0, so paging starts with type 1.
        if (t > 0) garage->BikeSelectNext();
        ASSERT_EQ(garage->bikeNo, t);
        EXPECT_EQ(garage->bikeObj, MainmenuManager::bikePurchaseList[static_cast<size_t>(t)]);
        EXPECT_EQ(LoderClass::bikeObj, garage->bikeObj);
        EXPECT_EQ(MainmenuManager::storyModeBike, t);
        EXPECT_EQ(garage->bikeNoText->text, std::to_string(t + 1));
        // Type 11 has no name of its own: the label keeps the last one.
        EXPECT_EQ(garage->bikeName->text, kNames[t < 11 ? t : 10]);
        for (const EntryRow& e : kEntries) {
            GameObject* entry = garage->listToHide[static_cast<size_t>(e.slot)].get();
            ASSERT_NE(entry, nullptr) << e.name;
            EXPECT_EQ(entry->name(), e.name);
            // A '.' leaves the earlier expectation in place. An entry that no type has decided yet
            // is not checked: FRAME6 is first compared on type 10 and must still be hidden on type
            // 11.
            if (e.byType[t] != '.') expected[e.slot] = e.byType[t] == '1';
            if (expected.count(e.slot)) {
                EXPECT_EQ(entry->activeSelf(), expected[e.slot]) << e.name;
            }
        }
        // The cage list: the S800 takes its first two cages; any other type gets back the ones
        // the table does not decide.
        for (const char* name : {"CAGE0", "CAGE1", "CAGE2"})
            EXPECT_EQ(getChildObject(cages, name)->activeSelf(), t != 4 || std::string(name) != "CAGE0") << name;
        // For types 0 to 10 exactly one model is active, the one whose index is the type.
        if (t < 11) {
            for (int m = 0; m < 11; ++m) EXPECT_EQ(garage->bikeList[static_cast<size_t>(m)]->activeSelf(), m == t) << "model " << m;
        }
    }
    garage->BikeSelectNext();
    EXPECT_EQ(garage->bikeNo, 11) << "no wrap-around at the last bike";
    // Type 11 has no garage model: none of the garage's models stands on the lift.
    for (int m = 0; m < 11; ++m) EXPECT_FALSE(garage->bikeList[static_cast<size_t>(m)]->activeSelf()) << "model " << m;
}

TEST_F(GaragePagerTest, TheHealthTextAndTheCallForService) {
    struct Case {
        float health, rate;
        const char* text;
        float storedRate;
        bool attention;
    };
    // The texts fit (1 - health) * 0.25 / rate as a percentage cut to a whole number: health 0 at
    // rate 0.5 gives 50%, and at the minimum rate 0.01 it gives 2500%. Health 0.5 at 0.05f gives
    // 249% and not 250%, which fits a quotient just under 2.5, as 0.05f is slightly more than
    // 0.05.
    const Case cases[] = {
        {0, 0.25f, "100%", 0.25f, false}, {0.5f, 0.25f, "50%", 0.25f, false}, {0, 0.5f, "50%", 0.5f, false},
        {0, 0, "2500%", 0.01f, false},    {0, -1, "2500%", 0.01f, false},      {0.5f, 0.05f, "249%", 0.05f, false},
        {1, 0.25f, "0%", 0.25f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("health {} rate {}", c.health, c.rate));
        // Called directly, the function is handed a rate already raised to 0.01; the load below
        // has to make that replacement itself.
        EXPECT_EQ(GarageHealthText(c.health, c.rate > 0 ? c.rate : 0.01f), c.text);
        // The owned list is static, so without a reset each round would add its bike behind the
        // earlier ones.
        ResetAllClassState();
        auto bike = ShopRecord(0);
        bike->bikeHealth = c.health;
        bike->healthDecRate = c.rate;
        bike->bikeSpeed = 171;
        bike->bikeAstetic = 12;
        Own(bike);
        LoadGarage();
        EXPECT_EQ(garage->bikeHealth->text, c.text);
        // A rate of zero or less is written back into the record as 0.01, not just replaced for
        // the display.
        EXPECT_EQ(bike->healthDecRate, c.storedRate);
        EXPECT_EQ(garage->bikeSpeed->text, "171");
        EXPECT_EQ(garage->bikeAsthetic->text, "12");
        EXPECT_FALSE(garage->healthIncText->gameObject()->activeSelf());
        // The scene may lack this component; where it exists, it is enabled only in the case with
        // health 1.
        if (garage->servicenow) {
            EXPECT_EQ(garage->servicenow->enabled(), c.attention);
        }
    }
}

TEST_F(GaragePagerTest, AnEventGarageOpensOnAnAcceptedBikeAndPagesThroughThoseOnly) {
    auto rz = ShopRecord(0), vudi = ShopRecord(1), za6d = ShopRecord(2);
    Own(rz);
    Own(vudi);
    Own(za6d);
    event_manager::is_call_from_event = 1;
    event_manager::isBikeNeededEvent = true;
    // The event list holds the same records as the owned list, but starts at the second bike: vudi
    // is 0 here and 1 among the owned.
    event_manager::BikesHaveinEvents = {vudi, za6d};
    LoadGarage(0);  // the selected bike is one the event does not take
    EXPECT_TRUE(Shown("go_to_game_gameobject"));
    EXPECT_EQ(garage->bikeObj, vudi);
    EXPECT_EQ(LoderClass::bikeObj, vudi);
    EXPECT_EQ(MainmenuManager::storyModeBike, 1);
    // In an event the label counts from zero within the event's list, while the ordinary pager
    // shows the index plus one.
    EXPECT_EQ(garage->bikeNoText->text, "0");
    EXPECT_EQ(garage->bikeName->text, " VUDI 619 ");
    EXPECT_TRUE(garage->bikeList[1]->activeSelf());
    EXPECT_FALSE(garage->bikeList[0]->activeSelf());

    garage->BikeSelectNext();
    EXPECT_EQ(garage->bikeObj, za6d);
    EXPECT_EQ(garage->bikeNoText->text, "1");
    EXPECT_EQ(garage->bikeName->text, " ZA6D 619 ") << "the name follows the bike shown";
    EXPECT_EQ(MainmenuManager::storyModeBike, 2);
    EXPECT_TRUE(garage->bikeList[2]->activeSelf());
    EXPECT_FALSE(garage->bikeList[1]->activeSelf());
    // Both ends hold: another step forward stays on the last accepted bike, and of the two steps
    // back the second stays on the first.
    garage->BikeSelectNext();
    EXPECT_EQ(garage->bikeObj, za6d);
    garage->BikeSelectPrev();
    garage->BikeSelectPrev();
    EXPECT_EQ(garage->bikeObj, vudi);
    EXPECT_EQ(event_manager::bikeCountEvent, 0);
    // A tab undoes previews but keeps the event's bike.
    Click("extraMenu");
    EXPECT_EQ(garage->bikeObj, vudi);
}

TEST_F(GaragePagerTest, SellingABikeDropsItLocallyAndShowsItsNeighbour) {
    auto a = ShopRecord(0), b = ShopRecord(1), c = ShopRecord(2);
    Own(a);
    Own(b);
    Own(c);
    // Opens on b. Selling it moves c into index 1, which is shown next; selling c, now the last,
    // falls back to a.
    LoadGarage(1);
    garage->SellBike();
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 2u);
    EXPECT_EQ(garage->bikeObj, c);
    EXPECT_FALSE(garage->bikeList[1]->activeSelf());
    garage->SellBike();
    ASSERT_EQ(MainmenuManager::bikePurchaseList.size(), 1u);
    EXPECT_EQ(garage->bikeObj, a);
    garage->SellBike();
    EXPECT_EQ(MainmenuManager::bikePurchaseList.size(), 1u) << "the last bike is kept";
}

}  // namespace
