/*
 * Holds the one table that ties a selector's item name to its server column and to the members
 * that hold its pending and installed values. GarageController looks an item up by name when the
 * install button is pressed, and by column once the server has replied, then reads or writes
 * through the row's member pointers. A new installable item therefore needs a row here. The
 * garage's health text is worked out at the end.
 */
#include "garage/GarageInstallItems.h"

#include <cmath>
#include <vector>

#include "garage/GarageController.h"
#include "menu/MainmenuManager.h"

namespace GarageInstallItems {

namespace {

using GC = GarageController;
using BO = BikeObject;

// The three builders fill the struct by position, so their values must keep the order of its
// fields. The pointers a kind does not use stay null, and callers check the kind before they
// follow one.
GarageInstallItem Part(const char* name, const char* column, int GC::*pending, int BO::*installed) {
    return {GarageInstallItem::kPart, name, column, pending, installed, nullptr, -1, nullptr};
}
// There is no pending member, because the install button passes the garage's current colour
// instead. On success slot 9 updates prevTankColor and the other slots index prevColors.
GarageInstallItem Paint(const char* name, const char* column, std::string BO::*color, int slot) {
    return {GarageInstallItem::kPaint, name, column, nullptr, nullptr, color, slot, nullptr};
}
// The gear pointer must not be null: RiderModification writes through it without a check.
GarageInstallItem Rider(const char* name, const char* column, int GC::*pending, int* gear) {
    return {GarageInstallItem::kRider, name, column, pending, nullptr, nullptr, -1, gear};
}

// Built on the first call and constant afterwards, so the row pointers that the lookups return
// stay valid for the rest of the run.
const std::vector<GarageInstallItem>& Table() {
    // Names and columns often differ ("handel" changes "handleNo"), and both are matched letter
    // for letter. The order of rows does not matter, as paint_body with slot 9 after slot 11
    // shows.
    static const std::vector<GarageInstallItem> items = {
        Part("tank", "tankNo", &GC::tankNo, &BO::tankNo),
        Part("tail", "tailNo", &GC::tailNo, &BO::tailNo),
        Part("fairing", "visorGlassNo", &GC::fairNo, &BO::visorGlassNo),
        Part("handel", "handleNo", &GC::handleNo, &BO::handleNo),
        Part("12sbar", "twelsBarNo", &GC::twelsBarNo, &BO::twelsBarNo),
        Part("wraps", "bodyWrapsTexNo", &GC::bodyWrapsNO, &BO::bodyWrapsTexNo),
        Part("handBrake", "handBrakeNo", &GC::brakeNo, &BO::handBrakeNo),
        Part("exhaust", "exhaustNo", &GC::exhoustNo, &BO::exhaustNo),
        Part("airInTake", "airIntakeNo", &GC::airIntakeNo, &BO::airIntakeNo),
        Part("ecu", "ecuNo", &GC::ecuNo, &BO::ecuNo),
        Part("subCageNo", "subcageNo", &GC::subcageNo, &BO::subcageNo),
        Part("sprocket", "sprocketsDiameterNo", &GC::sprocketDiaNo, &BO::sprocketsDiameterNo),
        Part("sprocketNo", "sprocketNo", &GC::sprocketNo, &BO::sprocketNo),
        Part("radiator", "radiatorNo", &GC::radiatorNo, &BO::radiatorNo),
        Part("frame", "frameNo", &GC::frameNo, &BO::frameNo),
        Part("disk", "diskRoterNo", &GC::diskNo, &BO::diskRoterNo),
        Part("aeroNo", "aeroNo", &GC::aeroNo, &BO::aeroNo),
        Part("tireNo", "tireNo", &GC::tireNo, &BO::tireNo),
        Part("cageNo", "cageNo", &GC::cageNo, &BO::cageNo),
        Part("swingArmNo", "swingArmNo", &GC::swingArmNo, &BO::swingArmNo),
        Part("rim_wraps", "rimWrapsTexNo", &GC::rimWrapsTexNO, &BO::rimWrapsTexNo),
        Paint("paint_frame", "frameClr", &BO::frameClr, 0),
        Paint("paint_cage", "cageClr", &BO::cageClr, 1),
        Paint("paint_subcage", "subcageClr", &BO::subcageClr, 2),
        Paint("paint_spring", "springClr", &BO::springClr, 3),
        Paint("paint_handle", "handleClr", &BO::handleClr, 4),
        Paint("paint_12sbar", "twelsBarClr", &BO::twelsBarClr, 5),
        Paint("paint_midfairing", "midFairingClr", &BO::midFairingClr, 6),
        Paint("paint_visor", "visorGlassClr", &BO::visorGlassClr, 7),
        Paint("paint_swingarm", "swingArmColor", &BO::swingArmColor, 8),
        Paint("paint_radiator", "radiatorClr", &BO::radiatorClr, 10),
        Paint("paint_rim", "rimPaintColor", &BO::rimPaintColor, 11),
        Paint("paint_body", "bodyWrapClr", &BO::bodyWrapClr, 9),
        Rider("helmetNo", "HelmetNo", &GC::helmetNo, &MainmenuManager::helmetNum),
        Rider("outfit", "OutFitNum", &GC::outfitNo, &MainmenuManager::outfitNum),
        Rider("helmetFFAttachment", "FFAttachNo", &GC::ffAttachmentNo, &MainmenuManager::ffAttachNum),
        Rider("helmetMotoAttachment", "MotorAttachNo", &GC::motoAttachmentNo, &MainmenuManager::motoAttachNum),
    };
    return items;
}

}  // namespace

const GarageInstallItem* ByName(std::string_view itemName) {
    for (const auto& item : Table())
        if (itemName == item.name) return &item;
    return nullptr;
}

// Also serves requests made without a selector: UseInventoryHelmet sends "HelmetNo" directly, and
// the reply still finds its row. The kind has to agree too, so "frameNo" asked for as paint gives
// null.
const GarageInstallItem* ByColumn(std::string_view column, GarageInstallItem::Kind kind) {
    for (const auto& item : Table())
        if (item.kind == kind && column == item.column) return &item;
    return nullptr;
}

}  // namespace GarageInstallItems

std::string GarageHealthText(float bikeHealth, float healthDecRate) {
    // Health counts as a share of 1: 1 gives no wear, 0.5 gives 50, and anything above 1 turns
    // negative.
    const float worn = (1.0f - bikeHealth) * 100.0f;
    const double value = 0.25 / static_cast<double>(healthDecRate) * static_cast<double>(worn);
    // With health 0.5 and rate 1 the value is 0.25 * 50 = 12.5, shown as "12%"; with rate 0.25 it
    // is "50%". A rate of 0 would give a value that no integer can hold, which is why ShowStats
    // first raises such a rate to 0.01.
    return std::to_string(static_cast<long long>(std::trunc(value))) + "%";
}
