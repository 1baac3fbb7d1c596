#pragma once
// Plain records that carry data between components and to and from the game server. Their
// field names are their JSON keys; writers keep the fields' order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One owned bike as the server sends it.
struct BikeObject {
    int swingArmNo = 0;
    int aeroNo = 0;
    int bikeNo = 0;
    int bikeTypeNo = 0;
    std::string swingArmColor;
    int frameNo = 0;
    std::string frameClr;
    int tankNo = 0;
    int visorGlassNo = 0;
    std::string visorGlassClr;
    int tailNo = 0;
    int handleNo = 0;
    std::string handleClr;
    int cageNo = 0;
    std::string cageClr;
    int diskRoterNo = 0;
    int subcageNo = 0;
    std::string subcageClr;
    int twelsBarNo = 0;
    std::string twelsBarClr;
    int handBrakeNo = 0;
    int sprocketNo = 0;
    int bodyWrapsTexNo = 0;
    std::string bodyWrapClr;
    int rimWrapsTexNo = 0;
    int sprocketsDiameterNo = 0;
    int radiatorNo = 0;
    int exhaustNo = 0;
    int ecuNo = 0;
    int tireNo = 0;
    int airIntakeNo = 0;
    std::string springClr;
    std::string midFairingClr;
    std::string radiatorClr;
    std::string rimPaintColor;
    float bikeHealth = 0;
    float healthDecRate = 0;
    int bikeAstetic = 0;
    int bikeSpeed = 0;
    int speedCap = 0;
    double bikeServiceTime = 0;
    std::string expectedTimeToEndService;
    int onService = 0;

    // Reads every known key; numbers may arrive as JSON numbers or as text. Unknown keys are
    // ignored and missing ones keep the record's value.
    static BikeObject FromJson(const nlohmann::json& j);
    // False (and the record untouched) when the text is not a JSON object.
    static bool TryParse(const std::string& text, BikeObject& out);
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    void ApplyJson(const nlohmann::json& j);
};

// The rider's gear.
struct PlayerGears {
    int OutFit = 0;
    int Helmet = 0;
    int ffAttachNum = 0;
    int motoAttachNum = 0;

    static PlayerGears FromJson(const nlohmann::json& j);
    nlohmann::ordered_json ToJson() const;
};

// One mark of a recorded ride: seconds since the previous mark and the rider's trick number
// (-1 the opening mark, -9 the rider is shown, -10 a crash).
struct recordInput {
    float time = 0;
    int recordFun = 0;

    recordInput() = default;
    recordInput(float t, int fun) : time(t), recordFun(fun) {}
    static recordInput FromJson(const nlohmann::json& j);
    nlohmann::ordered_json ToJson() const;
};

// A tournament opponent, in the shape of the matchmaking reply.
struct MultiplayerData {
    struct Multiplayer {
        int point = 0;
        std::string dispname = "Challenger";
        std::string bikeno = "1";
        int score = 850;
        int rank = 54;
    };
    // The opponent's bike: the bike record's keys, with the spring colour as "gspringClr" and
    // the service time as a whole number.
    struct Bikedetails {
        int bikeNo = 1;
        int bikeTypeNo = 0;
        std::string swingArmColor = "4E4E4EFF";
        int frameNo = 0;
        std::string frameClr = "FF6400FF";
        int tankNo = 0;
        int visorGlassNo = 0;
        std::string visorGlassClr = "4E4E4EFF";
        int tailNo = 0;
        int handleNo = 0;
        std::string handleClr = "4E4E4EFF";
        int cageNo = 0;
        std::string cageClr = "4E4E4EFF";
        int diskRoterNo = 0;
        int subcageNo = 0;
        std::string subcageClr = "4E4E4EFF";
        int twelsBarNo = 0;
        std::string twelsBarClr = "FFFFFFFF";
        int handBrakeNo = 1;
        int sprocketNo = 0;
        int bodyWrapsTexNo = 0;
        std::string bodyWrapClr = "FFFFFFFF";
        int rimWrapsTexNo = 0;
        int sprocketsDiameterNo = 0;
        int radiatorNo = 0;
        int exhaustNo = 0;
        int ecuNo = 0;
        int tireNo = 0;
        int airIntakeNo = 0;
        std::string gspringClr = "FF6400FF";
        std::string midFairingClr = "4E4E4EFF";
        std::string radiatorClr;
        float bikeHealth = 0.476191f;
        float healthDecRate = 0.238095f;
        int bikeAstetic = 1;
        int bikeSpeed = 160;
        int speedCap = 140;
        int bikeServiceTime = 0;
        std::string expectedTimeToEndService = "2016-10-22T22:59:35.000Z";
        int onService = 0;
        int aeroNo = 0;
        int swingArmNo = 0;
        std::string rimPaintColor;
    };

    Multiplayer multiplayer;
    Bikedetails bikedetails;
    int OutFitNum = 0;
    int HelmetNo = 0;
    int FFAttachNo = 0;
    int MotorAttachNo = 0;
    int expectedScore = 850;
    std::string result = "success";

    static MultiplayerData FromJson(const nlohmann::json& j);
    nlohmann::ordered_json ToJson() const;
    static nlohmann::ordered_json ToJson(const Bikedetails& b);
    static nlohmann::ordered_json ToJson(const Multiplayer& m);
};
