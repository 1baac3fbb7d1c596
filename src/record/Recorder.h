#pragma once
// The older development recorder: from its record control it samples the bike every 0.04 s and,
// once more than 60 s are recorded, posts the ride text (no marks) to the development test
// server ("test/" under the setting dev_server_url; the local server serves it with
// --dev-routes). Its playback control takes the bike's physics away for good and downloads the
// last ride from that server's root into its lists.
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Core.h"
#include "menu/Records.h"

class Recorder : public engine::Component {
    ENGINE_METHODS(Recorder, ENGINE_METHOD(recordButtonPressed), ENGINE_METHOD(RecordToList), ENGINE_METHOD(Playback))
public:
    float timeTorecord = 0;  // seconds recorded
    engine::Transform* FrontWheel = nullptr;
    engine::Transform* BackWheel = nullptr;
    engine::Transform* Backfork = nullptr;
    engine::Transform* Frontfork = nullptr;
    engine::GameObject* ScriptObject = nullptr;  // destroyed when the bike is stripped
    std::vector<engine::Vector3> iList, rotation;
    static inline std::vector<recordInput> recordInputList;  // nothing fills it
    static inline bool recordtStarted = false;
    float speedForrec = 0.04f;
    nlohmann::json json_data;
    int readValue = 0;  // index of the next vector to read
    static inline float staticTime = 0;
    static void ResetClassState() {
        recordInputList.clear();
        recordtStarted = false;
        staticTime = 0;
    }

    void Start() override;

    void recordButtonPressed();
    void RecordToList();
    engine::Routine Playback();

    // The upload of the text built from the lists as they stand (run once, after 60 s).
    engine::Routine Upload();
    // "<dev_server_url><path>".
    static std::string DevUrl(const std::string& path);
};
