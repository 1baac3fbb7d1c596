#pragma once
// The ride recorder on the bike's "Body". It stays switched off until the assembler switches it
// on for a tournament ride. While the ride runs it samples five parts of the bike every 0.035 s
// of game time into Motorcycle_Controller's class-level lists, beside the trick marks that the
// controller appends while `recordtStarted` is up; those lists outlive a reload of the ride
// scene, so a recording goes on across a crash's reload. At the finish (a score of at least 1
// present) it builds the ride text and its upload wrapper once and hands the wrapper to the
// tournament's result evaluation.
#include <string>

#include "core/Core.h"

class RecordJson : public engine::Component {
    ENGINE_CLONEABLE(RecordJson)
    ENGINE_METHODS(RecordJson, ENGINE_METHOD(IntioizeRecord), ENGINE_METHOD(RecordButtonPressed),
                   ENGINE_METHOD(RecordToList), ENGINE_METHOD(RecordCancel), ENGINE_METHOD(ListIntoJson),
                   ENGINE_METHOD(WriteDataToFile), ENGINE_METHOD(SaveRideData), ENGINE_METHOD(SendToServer),
                   ENGINE_METHOD(scenereload))
public:
    bool recordCancelOn = false;  // this recorder has processed the finish
    // The sampled parts besides the body this component sits on (set in the scene).
    engine::Transform* FrontWheel = nullptr;
    engine::Transform* BackWheel = nullptr;
    engine::Transform* Backfork = nullptr;
    engine::Transform* Frontfork = nullptr;
    engine::GameObject* ScriptObject = nullptr;  // not used by the recorder
    float speedForrec = 0.035f;                  // sampling period, seconds of game time
    float timeCalc = 0;                          // game time at which the sampling stopped
    static inline bool sendReadData = false;     // the run-summary upload of SendToServer is under way
    static void ResetClassState() { sendReadData = false; }

    void Start() override;   // the activation
    void Update() override;  // the finish check

    void IntioizeRecord();
    void RecordButtonPressed() { IntioizeRecord(); }
    void RecordToList();
    void RecordCancel();
    void ListIntoJson();

    // The numbered file of the data folder: <data folder>/Levels<n>.json, n the preference
    // "JsonFileNo", which then counts on.
    void WriteDataToFile(std::string jsonString);
    // "saveridedata_v3/", through the ride uploads (kept and sent again until taken).
    void SaveRideData(std::string JsonArray);
    // "saveride_new/": a run summary; a confirmed win pays the reward and two coupons.
    engine::Routine SendToServer(std::string JsonArray);
    void scenereload();

    // The second half of the finish: the tournament's result evaluation, given the wrapper.
    void EvaluateTournamentResult(const std::string& wrapper);

    // The ride text of the lists as they stand (the first half of ListIntoJson).
    static std::string RideTextOfLists();
};
