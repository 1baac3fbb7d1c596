#pragma once
// What the install button can install: each pending item name of the selectors, the server
// column it changes, where its pending value waits in the garage and where the installed value
// lives (a bike record field, a paint slot's remembered colour, or the player's gear).
#include <string>
#include <string_view>

#include "menu/Records.h"

class GarageController;

struct GarageInstallItem {
    enum Kind { kPart, kPaint, kRider };
    Kind kind = kPart;
    const char* name = "";
    const char* column = "";
    int GarageController::*pending = nullptr;  // part and rider items
    int BikeObject::*installed = nullptr;       // part items: the record field of the column
    std::string BikeObject::*color = nullptr;   // paint items: the record's colour text
    int paintSlot = -1;                         // paint items: the slot whose colour is remembered
    int* playerGear = nullptr;                  // rider items: the player state of the column
};

namespace GarageInstallItems {

// The item a selector left pending, compared exactly; null for anything else (the empty name).
const GarageInstallItem* ByName(std::string_view itemName);
// The item of a server column, of the given kind; null when the column is not one of that kind.
const GarageInstallItem* ByColumn(std::string_view column, GarageInstallItem::Kind kind);

}  // namespace GarageInstallItems

// The garage's health text: int(0.25 / rate * ((1 - health) * 100)), the wear share in single
// precision, the rest in double, truncated toward zero, then "%". The rate must be above 0.
std::string GarageHealthText(float bikeHealth, float healthDecRate);
