// The shown bike: which owned bike stands on the stand, how its record is laid over the model,
// and the Refresh operations that replay the record over one group of parts, which is how every
// tab undoes the previews.
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "events/event_manager.h"
#include "garage/GarageController.h"
#include "garage/GarageWrapFamilies.h"
#include "menu/MainmenuManager.h"

using engine::GameObject;

namespace {

bool In(int t, std::initializer_list<int> types) {
    for (int x : types)
        if (x == t) return true;
    return false;
}

const char* DisplayName(int t) {
    static const char* const kNames[] = {" RZ 369 ", " VUDI 619 ", " ZA6D 619 ", " NUKE 369 ", "S 800 ",   " AR1 ",
                                         " VE1V ",   " MOTORRAD ", "  QUAD",     "CHOPPER",    "ZBR600 RR"};
    return t >= 0 && t <= 10 ? kNames[t] : nullptr;
}

}  // namespace

void GarageController::LoadBikeObject() {
    const bool muted = button_cick && button_cick->mute();
    if (button_cick) button_cick->SetMute(true);  // the selectors below each play it
    auto& owned = MainmenuManager::bikePurchaseList;
    if (owned.empty()) {
        // No bike to show: an empty stand.
        bikeObj.reset();
        for (GameObject* m : bikeList)
            if (m) m->SetActive(false);
        if (bikeName) bikeName->text = "";
        ShowBars(false, false);
        if (button_cick) button_cick->SetMute(muted);
        return;
    }
    // An event ride's garage keeps the accepted bike its pager put on the stand.
    const auto& accepted = event_manager::BikesHaveinEvents;
    const bool eventBike = EventBikes() && go_to_game_gameobject && go_to_game_gameobject->activeSelf() && bikeObj &&
                           std::find(accepted.begin(), accepted.end(), bikeObj) != accepted.end();
    if (eventBike) {
        if (bikeNoText) bikeNoText->text = std::to_string(event_manager::bikeCountEvent);
    } else {
        bikeNo = std::clamp(bikeNo, 0, static_cast<int>(owned.size()) - 1);
        bikeObj = owned[static_cast<size_t>(bikeNo)];
        MainmenuManager::storyModeBike = bikeNo;
        if (bikeNoText) bikeNoText->text = std::to_string(bikeNo + 1);
    }
    LoderClass::bikeObj = bikeObj;
    const int t = bikeObj->bikeTypeNo;
    ShowStats();  // repairs a rate of 0 or less first
    if (servicenow) servicenow->SetEnabled(bikeObj->bikeHealth == 1 && bikeObj->bikeServiceTime <= 0);

    if (loder) {
        loder->LoadBikeObject();  // materials, wraps, colours, parts, and only this model shown
        const auto& body = loder->tankMat();
        prevTankColor = body && bikeObj->bodyWrapsTexNo == GarageWrapFamilies::PlainBody(t) ? body->color
                                                                                           : engine::Color::white();
        for (size_t k = 0; k < prevColors.size(); ++k)
            if (const auto& m = loder->paintSlots[k]) prevColors[k] = m->color;
    }
    // The garage's own step over the record: every pending number, caption and price starts
    // from what is installed.
    RefreshGraphics();
    RefreshEngine();
    RefreshExtra();
    RefreshGears();  // the rider in the player's gear
    ApplyItemEntries();
    for (const auto& label : {healthIncText, astheticIncText})
        if (label) label->gameObject()->SetActive(false);
    ShowBars(false, false);
    if (button_cick) button_cick->SetMute(muted);
    ShowBikeName();
}

namespace {

// The item entries a bike type offers, by slot of listToHide: per type 0 to 11, '1' shown, '0'
// hidden, '.' left as the last bike left it. Slot 25, the cage list, is switched apart.
struct ItemEntries {
    int slot;
    const char* types;
};
constexpr ItemEntries kItemEntries[] = {
    {0, "011001100011"},  {1, "100000000000"},  {2, "011001100011"},  {3, "011011111111"},  {4, "011001100011"},
    {5, "011011101011"},  {6, "011001111111"},  {7, "011001111111"},  {8, "011011111111"},  {9, "011011111111"},
    {10, "011011101011"}, {11, ".01.11111101"}, {12, ".01.11111101"}, {13, ".01.11111101"}, {15, "100100000000"},
    {16, "011001110111"}, {17, "011011110111"}, {18, "011001100011"}, {19, ".11001110101"}, {20, ".11001110101"},
    {21, "111101111011"}, {22, "111101100011"}, {23, "111101110011"}, {24, "111101111011"}, {26, "111101111111"},
    {27, "000010000000"}, {28, "000010000000"}, {29, "011000000000"}, {30, "011000000010"}, {31, "111110001011"},
    {32, "111110001011"}, {33, "111110011011"}, {34, "111111011111"}, {35, "111111110111"}, {36, "000000001100"},
    {37, "111111110011"}, {38, "111101110101"}, {39, "111101110101"}, {40, "111111111011"}, {41, "111111111011"},
    {42, "111111111011"}, {43, "..........0."}, {44, "..........0."}, {45, "..........0."}, {46, "..........0."},
    {47, "..........0."}, {48, "..........1."}, {49, "..........1."}, {50, "..........1."}, {51, "111111111101"},
    {52, "..........0."},
};

}  // namespace

void GarageController::ApplyItemEntries() {
    const int t = Type();
    if (t < 0 || t > 11) return;
    // The cage list first (the S800's two cages, or every tile back), so that the table below
    // has the last word on the cages a type takes.
    if (GameObject* window = listToHide.size() > 25 ? listToHide[25].get() : nullptr) {
        if (t == 4) {
            switchChildObjects(window, "CAGE1");
            if (GameObject* two = getChildObject(window, "CAGE2")) two->SetActive(true);
        } else {
            // Only the tiles: showing everything under them would bring back the padlocks of
            // items the story has opened.
            window->SetActive(true);
            for (int i = 0; i < window->transform()->childCount(); ++i)
                window->transform()->GetChild(i)->gameObject()->SetActive(true);
        }
    }
    for (const ItemEntries& e : kItemEntries) {
        const char c = e.types[t];
        if (c == '.' || e.slot >= static_cast<int>(listToHide.size())) continue;
        if (const auto& entry = listToHide[static_cast<size_t>(e.slot)]) entry->SetActive(c == '1');
    }
}

void GarageController::SellBike() {
    auto& owned = MainmenuManager::bikePurchaseList;
    if (owned.size() < 2 || bikeNo < 0 || bikeNo >= static_cast<int>(owned.size())) return;
    if (GameObject* m = Model()) m->SetActive(false);
    owned.erase(owned.begin() + bikeNo);
    if (bikeNo >= static_cast<int>(owned.size())) bikeNo = static_cast<int>(owned.size()) - 1;
    LoadBikeObject();
}

// The name of the bike on the stand, an event's accepted bike included.
void GarageController::ShowBikeName() {
    if (!bikeName || !bikeObj) return;
    if (const char* name = DisplayName(bikeObj->bikeTypeNo)) bikeName->text = name;
}

bool GarageController::EventBikes() const {
    return event_manager::is_call_from_event > 0 && event_manager::isBikeNeededEvent &&
           !event_manager::BikesHaveinEvents.empty();
}

void GarageController::ShowEventBike() {
    auto& accepted = event_manager::BikesHaveinEvents;
    event_manager::bikeCountEvent = std::clamp(event_manager::bikeCountEvent, 0, static_cast<int>(accepted.size()) - 1);
    bikeObj = accepted[static_cast<size_t>(event_manager::bikeCountEvent)];
    LoderClass::bikeObj = bikeObj;
    if (bikeNoText) bikeNoText->text = std::to_string(event_manager::bikeCountEvent);
    event_manager::SetBike(bikeObj);
    LoadBikeObject();
}

void GarageController::BikeSelectNext() {
    Click();
    if (EventBikes()) {
        if (event_manager::bikeCountEvent >= static_cast<int>(event_manager::BikesHaveinEvents.size()) - 1) return;
        ++event_manager::bikeCountEvent;
        ShowEventBike();
        return;
    }
    auto& owned = MainmenuManager::bikePurchaseList;
    if (bikeNo >= static_cast<int>(owned.size()) - 1) return;
    if (GameObject* m = Model()) m->SetActive(false);
    ++bikeNo;
    LoadBikeObject();
}

void GarageController::BikeSelectPrev() {
    Click();
    if (EventBikes()) {
        if (event_manager::bikeCountEvent < 1) return;
        --event_manager::bikeCountEvent;
        ShowEventBike();
        return;
    }
    if (bikeNo < 1) return;
    if (GameObject* m = Model()) m->SetActive(false);
    --bikeNo;
    LoadBikeObject();
}

void GarageController::RefreshColor() {
    if (loder && bikeObj) {
        const int t = Type();
        for (int k = 0; k < LoderClass::kSlotCount; ++k) {
            const auto& m = loder->paintSlots[static_cast<size_t>(k)];
            if (!m) continue;
            bool restore = true;
            switch (k) {
                case LoderClass::kSubcage: restore = !In(t, {0, 7, 9}); break;
                case LoderClass::kSpring: case LoderClass::kVisorGlass: restore = t != 9; break;
                case LoderClass::kTank: restore = bodyWrapsNO == GarageWrapFamilies::PlainBody(t); break;
                case LoderClass::kMidFairing: restore = t == 0; break;
                case LoderClass::kRadiator: restore = !In(t, {0, 7, 9}); break;
                case LoderClass::kRim: restore = t == 8; break;
                default: break;
            }
            if (restore) m->color = k == LoderClass::kTank ? prevTankColor : prevColors[static_cast<size_t>(k)];
        }
    }
    ShowBars(false, false);
}

void GarageController::RefreshGraphics() {
    if (bikeObj) {
        graphicsPartsSelected = 0;
        GraphicsChange(bikeObj->bodyWrapsTexNo);
        graphicsPartsSelected = 1;
        GraphicsChange(bikeObj->rimWrapsTexNo);
    }
    ShowBars(false, false);
}

void GarageController::RefreshEngine() {
    if (const auto r = bikeObj) {
        const int t = r->bikeTypeNo;
        if (!In(t, {4, 9})) changeSprocketDiameter(r->sprocketsDiameterNo);
        changeExhoust(r->exhaustNo);
        if (t != 8) changeTire(r->tireNo);
        AirIntakeSelect(r->airIntakeNo);
        EcuSelect(r->ecuNo);
    }
    ShowBars(false, false);
}

void GarageController::RefreshExtra() {
    if (const auto r = bikeObj) {
        const int t = r->bikeTypeNo;
        if (In(t, {1, 2, 5, 6, 10, 11})) {
            changeFrame(r->frameNo);
            changeTank(r->tankNo);
        }
        if (!In(t, {0, 7, 9})) changeRadiator(r->radiatorNo);
        if (t != 8) changeFairing(r->visorGlassNo);
        if (t != 9) changeCage(r->cageNo);
        changeDisk(r->diskRoterNo);
        if (!In(t, {5, 6, 7, 9})) changeSubCage(r->subcageNo);
        changeTwelsBar(r->twelsBarNo);
        changeHandBrake(r->handBrakeNo);
        if (!In(t, {4, 8, 9})) changeTail(r->tailNo);
        if (!In(t, {4, 7, 8, 9})) changeHandle(r->handleNo);
        if (!In(t, {4, 9})) changeSprocket(r->sprocketNo);
        if (In(t, {1, 2, 10})) {
            ChangeAero(r->aeroNo);
            ChangeSwingArm(r->swingArmNo);
        }
    }
    ShowBars(false, false);
}

void GarageController::RefreshGears() {
    if (loder && playerObj) {
        loder->playerObj = playerObj.get();
        loder->DressPlayerGear();
    }
    ShowBars(false, false);
}

void GarageController::PlaceRider(bool forGear) {
    if (!playerObj) return;
    engine::Transform* t = playerObj->transform();
    if (forGear) {
        // In front of the bike, facing the camera, his helmet and suit framed by the raised camera.
        t->SetLocalPosition(riderGearPosition);
        t->SetLocalEulerAngles({0, 90, 0});
    } else {
        t->SetLocalPosition(riderRestPosition);
        t->SetLocalEulerAngles(riderRestAngles);
    }
}
