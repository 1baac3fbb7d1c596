// The part variant selectors of the engine and extra tabs. Each previews a variant on the shown
// bike (through the assembler), makes it the pending selection and prices it; nothing is
// installed or charged here. Variants sold for real money show the in-app bar instead.
#include <fmt/format.h>

#include "bike/LoderClass.h"
#include "garage/GarageController.h"
#include "garage/GaragePriceList.h"
#include "menu/MouseOrbitImproved.h"

using engine::GameObject;

namespace {

// Both ends are included, so InRange(n, 0, 3) accepts four variants.
bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// A label that is not wired up is skipped, so callers need no null check of their own.
void Set(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

// --- shared steps ----------------------------------------------------------------------------

void GarageController::Caption(int pending, int installed) {
    // Compares the tapped number with the one in the bike's record. It changes the button's words
    // only and does not touch the pending item or the price.
    Set(installButtonText, pending == installed ? "INSTALLED" : "INSTALL NOW");
}

// The empty price text is also what CashBar reads, so calling this before CashBar hides the
// purchase bar. selectedItemPrice keeps its old number; the empty name is what says that nothing
// is pending.
void GarageController::NoItem() {
    selectedItemName.clear();
    Set(priceText, "");
}

// Call it after selectedItemName is set: on a missing key it clears that name, and a name assigned
// afterwards would make an unpriced item pending again.
void GarageController::PriceBy(const std::string& key) {
    // A key the catalogue lacks offers nothing, rather than the last item's price.
    auto price = priceList ? priceList->Find(key) : std::nullopt;
    if (!price) {
        NoItem();
        return;
    }
    // The number and the text are set together, so the amount held for the purchase is the one on
    // screen.
    selectedItemPrice = *price;
    Set(priceText, std::to_string(*price));
}

// The price text decides whether the bar shows, so this has to be the last step of a selector,
// after PriceBy or NoItem has settled that text. Without a price label the bar stays hidden.
void GarageController::CashBar() {
    if (purchaseBar) purchaseBar->SetActive(priceText && !priceText->text.empty());
}

// --- sub-menus -------------------------------------------------------------------------------

void GarageController::ExtraPartsSelect(int extraNO) {
    Click();
    ShowBars(false, false);
    // Replays the installed parts, which undoes a preview left by the previous sub-menu. The
    // replay runs through the selectors below, so it also overwrites the pending numbers, and
    // RefreshExtra hides the bars again when it is done. This happens even for a number outside
    // the menu table.
    RefreshExtra();
    // Indexed by extraNO: the name of the child to show and the camera yaw that faces the part.
    // For 8 that is "Fairing" at yaw 10. The order must match the numbers the buttons send.
    static const std::pair<const char*, int> kMenus[] = {
        {"Cages", 325}, {"12sBar", 80},  {"SubCage", 85},    {"HandBrake", 60}, {"Handle", 350},
        {"TailCrop", 82}, {"Frame", 0},  {"Tank", 20},       {"Fairing", 10},   {"DiskRotter", 350},
        {"Radiator", 340}, {"Sprocket", 200}, {"Aero", 315}, {"SwingArm", 25}};
    if (extraNO < 0 || extraNO >= static_cast<int>(std::size(kMenus))) return;
    const auto& [menu, yaw] = kMenus[extraNO];
    if (extraParts) switchChildObjects(extraParts.get(), menu);
    if (mouseController) mouseController->RotateToThisAngle(yaw);
    // Entry 8 is the fairing menu, which holds two lists. Both are set on each visit, since the
    // bike type may have changed since the last one: type 9 gets the chopper list, other types the
    // normal one.
    if (extraNO == 8 && extraParts) {
        GameObject* chopper = getChildObject(extraParts.get(), "ChopperFairing");
        GameObject* normal = getChildObject(extraParts.get(), "NormalFairing");
        const bool isChopper = Type() == 9;
        if (chopper) chopper->SetActive(isChopper);
        if (normal) normal->SetActive(!isChopper);
    }
}

void GarageController::EnginPartsSelect(int engineNo) {
    Click();
    ShowBars(false, false);
    // As in ExtraPartsSelect, the engine parts go back to the record before another menu opens, so
    // a preview from one menu does not linger while the player looks at the next.
    RefreshEngine();
    static const std::pair<const char*, int> kMenus[] = {
        {"ECU", 330}, {"AIR INTAKE", 320}, {"EXHAUST", 60}, {"TIRE", 90}, {"SPROCKET DIAMETER", 20}};
    if (engineNo < 0 || engineNo >= static_cast<int>(std::size(kMenus))) return;
    const auto& [menu, yaw] = kMenus[engineNo];
    if (engineParts) switchChildObjects(engineParts.get(), menu);
    if (mouseController) mouseController->RotateToThisAngle(yaw);
}

// --- selectors that switch objects -----------------------------------------------------------

void GarageController::changeFrame(int frameNO) {
    // The pattern most selectors below follow: remember the pending number, stop if there is no
    // bike, set caption and item name, preview the variant, price it, then settle the bar. The
    // Refresh operations call the same methods with the record's own numbers, so a change here
    // also affects how the installed part is restored.
    Click();
    frameNo = frameNO;
    if (!bikeObj) return;
    Caption(frameNO, bikeObj->frameNo);
    selectedItemName = "frame";
    if (!InRange(frameNO, 0, 13)) {
        // Clears the item name set just above, so an out-of-range number is neither previewed nor
        // left pending.
        NoItem();
    } else {
        if (loder) loder->changeFrame(frameNO);
        // Type 1 has its own prices for frames 0 to 10 and shares the ar family from 11 on,
        // because the vudi family ends at 10. Frame 7 costs 18000 on type 1 ("vudi_Frame_7") and
        // 30000 on other types ("ar_Frame_7"); frame 12 is "ar_Frame_12" at 5500 on both.
        std::string key = frameNO >= 11 || Type() != 1 ? fmt::format("ar_Frame_{}", frameNO) : fmt::format("vudi_Frame_{}", frameNO);
        PriceBy(key);
    }
    CashBar();
}

void GarageController::changeHandBrake(int brakeNO) {
    Click();
    brakeNo = brakeNO;
    if (!bikeObj) return;
    Caption(brakeNO, bikeObj->handBrakeNo);
    selectedItemName = "handBrake";
    if (!InRange(brakeNO, 0, 5)) {
        NoItem();
    } else {
        if (loder) loder->changeHandBrake(brakeNO);
        PriceBy(fmt::format("handBrake_{}", brakeNO));
    }
    CashBar();
}

void GarageController::changeFairing(int fairNO) {
    Click();
    fairNo = fairNO;
    if (!bikeObj) return;
    Caption(fairNO, bikeObj->visorGlassNo);
    selectedItemName = "fairing";
    // Indexed by fairNO, and the strings must match the catalogue exactly: 3 is "half_cut" at 80.
    static const char* const kKeys[] = {"reset_fairing", "visor_cut", "headlight_cut", "half_cut", "remove_fairing"};
    if (!InRange(fairNO, 0, 4)) {
        NoItem();
    } else {
        if (loder) loder->changeFairing(fairNO);
        // The aero kit takes the place of the top and the visor on the ZBR too.
        if (GameObject* model = Model(); model && Type() == 10)
            if (GameObject* aero = getChildObject(model, "aero_fairing"); aero && aero->activeSelf()) {
                if (GameObject* top = getChildObject(model, "fairing_top")) top->SetActive(false);
                if (GameObject* visor = getChildObject(model, "fairing_visor")) visor->SetActive(false);
            }
        PriceBy(kKeys[fairNO]);
    }
    CashBar();
}

void GarageController::changeCage(int cageNO) {
    Click();
    cageNo = cageNO;
    if (!bikeObj) return;
    Caption(cageNO, bikeObj->cageNo);
    selectedItemName = "cageNo";
    // Cage keys end in a digit up to 5 and in a word from 6 to 9, so the number cannot be
    // formatted into the key directly.
    static const char* const kSuffix[] = {"0", "1", "2", "3", "4", "5", "Kevtek", "905", "Sickinnovation", "StunterX"};
    if (!InRange(cageNO, 0, 9)) {
        NoItem();
    } else {
        if (loder) loder->changeCage(cageNO);
        const int t = Type();
        // The nuke family stops at cage 7, so type 3 takes its last two from vudi: cage 7 is
        // "nuke_Cage_905" at 500, cage 8 is "vudi_Cage_Sickinnovation" at 360. Types other than 0
        // and 3 use vudi throughout.
        const char* family = t == 0 ? "rc" : (t == 3 && cageNO <= 7) ? "nuke" : "vudi";
        PriceBy(fmt::format("{}_Cage_{}", family, kSuffix[cageNO]));
    }
    CashBar();
}

void GarageController::changeTank(int tankNO) {
    Click();
    tankNo = tankNO;
    if (!bikeObj) return;
    // Unlike most selectors, this one checks the range first, so a bad number leaves the button's
    // caption as it was.
    if (!InRange(tankNO, 0, 1)) {
        NoItem();
        CashBar();
        return;
    }
    Caption(tankNO, bikeObj->tankNo);
    selectedItemName = "tank";
    if (loder) loder->changeTank(tankNO);
    switch (Type()) {
        // The catalogue has "rz_tank_1" at 50 but no "rz_tank_0", so on these types tank 0 is
        // previewed and PriceBy then clears the offer.
        case 0: case 3: PriceBy(fmt::format("rz_tank_{}", tankNO)); break;
        case 1: PriceBy(fmt::format("vudi_tank_{}", tankNO)); break;
        // The AR1 and the VE1V carry the ZA6D's tanks.
        case 2: case 5: case 6: case 10: PriceBy(fmt::format("ar_tank_{}", tankNO)); break;
        default: NoItem(); break;
    }
    CashBar();
}

void GarageController::ChangeAero(int aeroNO) {
    Click();
    aeroNo = aeroNO;
    if (!bikeObj) return;
    // Cash and in-app purchases have separate bars with separate buttons, so the caption goes to
    // the button of the bar that will show: kit 1 to the in-app one, 0 to the cash one.
    if (aeroNO != 0) Set(installButtonText_Inapp, aeroNO == bikeObj->aeroNo ? "INSTALLED" : "BUY NOW");
    else Caption(aeroNO, bikeObj->aeroNo);
    selectedItemName = "aeroNo";
    bool inApp = false;
    if (aeroNO == 1) {
        if (loder) loder->ChangeAero(1);
        // Emptying the cash price is what keeps the cash bar closed below. The label may still
        // hold the amount of the part looked at before.
        Set(priceText, "");
        Set(priceText_Inapp, "$5");
        // The argument picks the in-app item: 2 here, while AirIntakeSelect uses 0 and 1.
        StartCoroutine(SetIapGarage(2));
        inApp = true;
    } else if (aeroNO == 0) {
        if (loder) loder->ChangeAero(0);
        PriceBy("aeroNo_0");
    } else {
        NoItem();
    }
    const bool cash = priceText && !priceText->text.empty();
    // Sets both bars in one call, so moving from kit 1 to kit 0 closes the in-app bar as the cash
    // bar opens.
    ShowBars(cash, inApp);
}

void GarageController::AirIntakeSelect(int airInTakeNO) {
    Click();
    airIntakeNo = airInTakeNO;
    if (!bikeObj) return;
    // Intakes up to 5 are sold for cash, 6 and 7 in the app. Intake 5 is priced by "airInTake5" at
    // 20000; 6 shows "$1" and starts item 0, 7 shows "$2" and starts item 1.
    if (airInTakeNO <= 5) Caption(airInTakeNO, bikeObj->airIntakeNo);
    else Set(installButtonText_Inapp, airInTakeNO == bikeObj->airIntakeNo ? "INSTALLED" : "BUY NOW");
    selectedItemName = "airInTake";
    if (loder) loder->AirIntakeSelect(airInTakeNO);
    bool inApp = false;
    if (InRange(airInTakeNO, 0, 5)) {
        PriceBy(fmt::format("airInTake{}", airInTakeNO));
    } else if (airInTakeNO == 6 || airInTakeNO == 7) {
        Set(priceText, "");
        Set(priceText_Inapp, airInTakeNO == 6 ? "$1" : "$2");
        StartCoroutine(SetIapGarage(airInTakeNO == 6 ? 0 : 1));
        inApp = true;
    } else {
        NoItem();
    }
    const bool cash = priceText && !priceText->text.empty();
    ShowBars(cash, inApp);
}

void GarageController::ChangeSwingArm(int swingArmNO) {
    Click();
    swingArmNo = swingArmNO;
    if (!bikeObj) return;
    Caption(swingArmNO, bikeObj->swingArmNo);
    selectedItemName = "swingArmNo";
    // Must follow the assignment of swingArmNo above, which it reads to choose the chain.
    SprocketDiameterForSwingArmChange();
    if (!InRange(swingArmNO, 0, 1)) {
        NoItem();
    } else {
        if (loder) loder->ChangeSwingArm(swingArmNO);
        PriceBy(fmt::format("swingArm_{}", swingArmNO));
    }
    CashBar();
}

void GarageController::SprocketDiameterForSwingArmChange() {
    GameObject* model = Model();
    if (!model || !bikeObj) return;
    // Takes the installed diameter, not the pending sprocketDiaNo, so changing the swing arm drops
    // a diameter that was only being previewed.
    const int d = bikeObj->sprocketsDiameterNo;
    if (!InRange(d, 0, 2)) return;
    if (GameObject* sprocket = getChildObject(model, "sprocket")) switchChildObjects(sprocket, fmt::format("sprocket_{}", d));
    // Arm 1 has a chain object of its own. With diameter 2 it switches to chain_2 under
    // "Chain_extented"; with another arm, to chain_2 under "Chain".
    if (GameObject* chain = getChildObject(model, swingArmNo == 1 ? "Chain_extented" : "Chain"))
        switchChildObjects(chain, fmt::format("chain_{}", d));
}

void GarageController::changeSprocketDiameter(int sprocketDiaNO) {
    Click();
    sprocketDiaNo = sprocketDiaNO;
    if (!bikeObj) return;
    Caption(sprocketDiaNO, bikeObj->sprocketsDiameterNo);
    // Not to be confused with changeSprocket, which uses the item name "sprocketNo" and the
    // "sprocket_tex_" keys. Number 1 costs 59 here and 200 there.
    selectedItemName = "sprocket";
    if (!InRange(sprocketDiaNO, 0, 2)) {
        NoItem();
    } else {
        if (loder) loder->changeSprocketDiameter(sprocketDiaNO);
        PriceBy(fmt::format("sprocket_{}", sprocketDiaNO));
    }
    CashBar();
}

void GarageController::changeExhoust(int exhoustNO) {
    Click();
    exhoustNo = exhoustNO;
    if (!bikeObj) return;
    Caption(exhoustNO, bikeObj->exhaustNo);
    selectedItemName = "exhaust";
    if (!InRange(exhoustNO, 0, 8)) {
        NoItem();
    } else {
        if (loder) loder->changeExhoust(exhoustNO);
        PriceBy(fmt::format("exhaust_{}", exhoustNO));
        if (Type() == 4) {
            // The S 800 wears two pipes, and pays for both.
            if (!selectedItemName.empty()) {
                selectedItemPrice *= 2;
                Set(priceText, std::to_string(selectedItemPrice));
            }
            if (GameObject* model = Model())
                if (GameObject* second = getChildObject(model, "exaust_pipe_double")) second->SetActive(exhoustNO != 4);
        }
    }
    CashBar();
}

void GarageController::changeHandle(int handleNO) {
    Click();
    handleNo = handleNO;
    if (!bikeObj) return;
    Caption(handleNO, bikeObj->handleNo);
    // The item name and the price key share the spelling "handel"; the catalogue's stem has it
    // too, so changing it here alone would lose the price.
    selectedItemName = "handel";
    if (!InRange(handleNO, 0, 1)) {
        NoItem();
    } else {
        if (loder) loder->changeHandle(handleNO);
        PriceBy(fmt::format("handel_{}", handleNO));
    }
    CashBar();
}

void GarageController::changeRadiator(int radiatorNO) {
    Click();
    radiatorNo = radiatorNO;
    if (!bikeObj) return;
    Caption(radiatorNO, bikeObj->radiatorNo);
    if (!InRange(radiatorNO, 0, 1)) {
        NoItem();
    } else {
        // Set only for a valid number; otherwise NoItem has already left the name empty.
        selectedItemName = "radiator";
        if (loder) loder->changeRadiator(radiatorNO);
        PriceBy(fmt::format("radiator_{}", radiatorNO));
    }
    CashBar();
}

void GarageController::changeSubCage(int subcageNO) {
    Click();
    subcageNo = subcageNO;
    if (!bikeObj) return;
    Caption(subcageNO, bikeObj->subcageNo);
    selectedItemName = "subCageNo";
    // Indexed by subcageNO and spelled as in the catalogue: 3 is "sub_cage_sic" at 170.
    static const char* const kKeys[] = {"sub_cage_stock", "stunt_sub_cage", "stunt_sub_cage_1", "sub_cage_sic"};
    if (!InRange(subcageNO, 0, 3)) {
        NoItem();
    } else {
        if (loder) loder->changeSubCage(subcageNO);
        PriceBy(kKeys[subcageNO]);
    }
    CashBar();
}

void GarageController::changeTwelsBar(int twelsBarNO) {
    Click();
    twelsBarNo = twelsBarNO;
    if (!bikeObj) return;
    Caption(twelsBarNO, bikeObj->twelsBarNo);
    selectedItemName = "12sbar";
    if (!InRange(twelsBarNO, 0, 9)) {
        NoItem();
    } else {
        if (loder) loder->changeTwelsBar(twelsBarNO);
        // This stem has no underscore, unlike its neighbours: bar 9 is "12sbar9" at 150.
        PriceBy(fmt::format("12sbar{}", twelsBarNO));
    }
    CashBar();
}

void GarageController::changeTail(int tailNO) {
    Click();
    tailNo = tailNO;
    if (!bikeObj) return;
    Caption(tailNO, bikeObj->tailNo);
    selectedItemName = "tail";
    if (!InRange(tailNO, 0, 2)) {
        NoItem();
    } else {
        if (loder) loder->changeTail(tailNO);
        PriceBy(fmt::format("tail_{}", tailNO));
    }
    CashBar();
}

// --- selectors that change a picture ---------------------------------------------------------

void GarageController::changeTire(int tireNO) {
    Click();
    tireNo = tireNO;
    if (!bikeObj) return;
    Caption(tireNO, bikeObj->tireNo);
    selectedItemName = "tireNo";
    // In this group the assembler gets the number before any range check; the range here only
    // decides whether there is a price.
    if (loder) loder->changeTire(tireNO);
    if (InRange(tireNO, 0, 3)) PriceBy(fmt::format("tireNo_{}", tireNO));
    else NoItem();
    CashBar();
}

void GarageController::changeDisk(int diskNO) {
    Click();
    diskNo = diskNO;
    if (!bikeObj) return;
    Caption(diskNO, bikeObj->diskRoterNo);
    selectedItemName = "disk";
    if (loder) loder->changeDisk(diskNO);
    if (InRange(diskNO, 0, 7)) PriceBy(fmt::format("disk_{}", diskNO));
    else NoItem();
    CashBar();
}

void GarageController::changeSprocket(int sprocketNO) {
    Click();
    sprocketNo = sprocketNO;
    if (!bikeObj) return;
    Caption(sprocketNO, bikeObj->sprocketNo);
    selectedItemName = "sprocketNo";
    if (loder) loder->changeSprocket(sprocketNO);
    // Fifteen pictures, 0 to 14, the last at 4000. The limit has to grow with the "sprocket_tex_"
    // family, or a new entry would be previewed without a price.
    if (InRange(sprocketNO, 0, 14)) PriceBy(fmt::format("sprocket_tex_{}", sprocketNO));
    else NoItem();
    CashBar();
}

void GarageController::EcuSelect(int ecuNO) {
    Click();
    ecuNo = ecuNO;
    if (!bikeObj) return;
    Caption(ecuNO, bikeObj->ecuNo);
    selectedItemName = "ecu";
    if (loder) loder->EcuSelect(ecuNO);
    // The stock unit (0) has no price: it is what every bike comes with.
    if (InRange(ecuNO, 1, 7)) PriceBy(fmt::format("ecu{}", ecuNO - 1));
    else NoItem();
    CashBar();
}
