#pragma once
// A development recorder: placed on a bike's "Body" (by the ride recording tool, tools/record_ride),
// it records the ride from its start in the ride text of the tournament recorder, the bike
// controller's trick marks included, and at the finish writes it to a numbered file
// "Levels<N>.json" of the data folder (N the preference "JsonFileNo", which counts on), or to
// `outputFile` when one is given. The ghost files of the challengers are made this way.
//
// In the stoppie modes (1 and 12) a finish ends one attempt: the best stoppie's attempt is kept
// and recording starts afresh, until three stoppies have been counted; then the best attempt is
// written. A finish counts when it comes, not for every frame it stays up.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Core.h"
#include "menu/Records.h"

namespace engine::ui {
class Text;
}

class JsonRecorder : public engine::Component {
    ENGINE_METHODS(JsonRecorder, ENGINE_METHOD(recordButtonPressed), ENGINE_METHOD(recordToList),
                   ENGINE_METHOD(recordCancel), ENGINE_METHOD(listIntoJson), ENGINE_METHOD(WriteDataToFile),
                   ENGINE_METHOD(scenereload))
public:
    // The best attempt kept in the stoppie modes.
    static inline std::vector<engine::Vector3> iListTemp, rotationTemp;
    static inline std::vector<recordInput> recordInputListTemp;
    std::vector<engine::Vector3> iList, rotation;        // the running recording
    static inline std::vector<recordInput> recordInputList;  // its marks, taken from the controller at the end
    engine::Transform* FrontWheel = nullptr;
    engine::Transform* BackWheel = nullptr;
    engine::Transform* Backfork = nullptr;
    engine::Transform* Frontfork = nullptr;
    engine::GameObject* ScriptObject = nullptr;  // not used here
    float timeTorecord = 0;                      // not used here
    float speedForrec = 0.035f;
    static inline float staticTime = 0;
    static inline bool recordtStarted = false;
    static inline int tempStoppieVal = 0;        // the longest stoppie of the attempts so far
    static inline bool sendReadData = false;
    engine::ui::Text* recordtext = nullptr;      // says where the file went
    // Where the text goes instead of the numbered file (the recording tool's choice).
    std::filesystem::path outputFile;
    // The last file written (empty before).
    std::filesystem::path writtenFile;
    static void ResetClassState();

    void Start() override { recordButtonPressed(); }
    void Update() override;

    void recordButtonPressed();
    void recordToList();
    void recordCancel();
    void listIntoJson();
    void WriteDataToFile(std::string jsonString);
    void scenereload();

    // The parts from the model around this "Body": FrontWheel, RearWheel, RearFork, FrontFork.
    void FindParts();

private:
    void StartRecording();
    bool finishBefore_ = false;  // the finish flag of the previous frame
};
