#include "server/BikeRecord.h"

namespace gameserver {

const std::vector<std::string_view>& BikeRecordKeys() {
    static const std::vector<std::string_view> keys = {
        "swingArmNo", "aeroNo", "bikeNo", "bikeTypeNo", "swingArmColor", "frameNo", "frameClr", "tankNo",
        "visorGlassNo", "visorGlassClr", "tailNo", "handleNo", "handleClr", "cageNo", "cageClr", "diskRoterNo",
        "subcageNo", "subcageClr", "twelsBarNo", "twelsBarClr", "handBrakeNo", "sprocketNo", "bodyWrapsTexNo",
        "bodyWrapClr", "rimWrapsTexNo", "sprocketsDiameterNo", "radiatorNo", "exhaustNo", "ecuNo", "tireNo",
        "airIntakeNo", "springClr", "midFairingClr", "radiatorClr", "rimPaintColor", "bikeHealth",
        "healthDecRate", "bikeAstetic", "bikeSpeed", "speedCap", "bikeServiceTime",
        "expectedTimeToEndService", "onService"};
    return keys;
}

nlohmann::ordered_json StarterBike() {
    // Every part number not named is 0. A colour the factory leaves alone is the empty text,
    // which the client reads as "leave the part's colour unchanged"; "00:00:00" means no
    // service is due.
    nlohmann::ordered_json bike = nlohmann::ordered_json::object();
    for (auto key : BikeRecordKeys()) bike[std::string(key)] = "0";
    bike["swingArmColor"] = "4E4E4EFF";
    bike["frameClr"] = "FF6400FF";
    bike["visorGlassClr"] = "4E4E4EFF";
    bike["handleClr"] = "4E4E4EFF";
    bike["cageClr"] = "4E4E4EFF";
    bike["subcageClr"] = "4E4E4EFF";
    bike["twelsBarClr"] = "FFFFFFFF";
    bike["bodyWrapClr"] = "FFFFFFFF";
    bike["springClr"] = "FF6400FF";
    bike["midFairingClr"] = "4E4E4EFF";
    bike["radiatorClr"] = "";
    bike["rimPaintColor"] = "";
    bike["healthDecRate"] = "0.25";
    bike["bikeSpeed"] = "160";
    bike["speedCap"] = "160";
    bike["expectedTimeToEndService"] = "00:00:00";
    return bike;
}

}  // namespace gameserver
