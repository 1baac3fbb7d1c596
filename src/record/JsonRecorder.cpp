/*
 * Samples five bike parts at a fixed interval and turns samples and trick marks into a text file
 * at the finish. StartRecording opens a recording, recordToList fills it, and Update calls
 * recordCancel when the finish flag rises. That either starts another attempt or passes the lists
 * through listIntoJson to WriteDataToFile. The kept best attempt is static, so it outlives the
 * component.
 */
#include "record/JsonRecorder.h"

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "record/RideText.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"
#include "ui/Text.h"

using MC = Motorcycle_Controller;

namespace {
bool StoppieMode(int m) { return m == 1 || m == 12; }
}  // namespace

void JsonRecorder::ResetClassState() {
    iListTemp.clear();
    rotationTemp.clear();
    recordInputListTemp.clear();
    recordInputList.clear();
    staticTime = 0;
    recordtStarted = false;
    tempStoppieVal = 0;
    sendReadData = false;
}

// Parts already set are kept, and without a parent nothing is looked up; recordToList copes with
// those still null.
void JsonRecorder::FindParts() {
    engine::Transform* model = transform()->parent();
    if (!model) return;
    if (!FrontWheel) FrontWheel = model->Find("FrontWheel");
    if (!BackWheel) BackWheel = model->Find("RearWheel");
    if (!Backfork) Backfork = model->Find("RearFork");
    if (!Frontfork) Frontfork = model->Find("FrontFork");
}

void JsonRecorder::recordButtonPressed() {
    FindParts();
    iList.clear();
    rotation.clear();
    recordInputList.clear();
    // A stoppie challenge that has counted nothing yet starts afresh: an attempt kept from an
    // earlier challenge (and its stoppie) is no attempt of this one.
    if (StoppieMode(MainmenuManager::gameMode) && BodyTrigger::stoppieModeCountr == 0) {
        iListTemp.clear();
        rotationTemp.clear();
        recordInputListTemp.clear();
        tempStoppieVal = 0;
    }
    StartRecording();
}

void JsonRecorder::StartRecording() {
    iList.clear();
    rotation.clear();
    recordInputList.clear();
    // The controller marks its tricks into its own list while a recording runs.
    MC::recordInputList.clear();
    MC::recordInputList.emplace_back(0.0f, -1);
    staticTime = MC::staticTime = engine::Time::time();
    recordtStarted = MC::recordtStarted = true;
    // Taking the flag as it stands keeps a finish still up from the last attempt from counting
    // again; it must drop and rise first.
    finishBefore_ = BodyTrigger::finish;
    CancelInvoke("recordToList");
    InvokeRepeating("recordToList", 0, speedForrec);
}

// Each call adds five entries to both lists in the order ReadRecorder::ApplySample uses, so sample
// 3 has its rear wheel at index 3 * 5 + 2 = 17. A missing part takes the body's pose, since
// skipping it would shift the later entries.
void JsonRecorder::recordToList() {
    engine::Transform* parts[] = {transform(), FrontWheel, BackWheel, Backfork, Frontfork};
    for (engine::Transform* t : parts) {
        if (!t) t = transform();
        iList.push_back(t->position());
        rotation.push_back(t->eulerAngles());
    }
}

void JsonRecorder::Update() {
    const bool rose = BodyTrigger::finish && !finishBefore_;
    finishBefore_ = BodyTrigger::finish;
    if (rose && recordtStarted) recordCancel();
}

void JsonRecorder::recordCancel() {
    CancelInvoke("recordToList");
    recordtStarted = MC::recordtStarted = false;
    // Copied before StartRecording can clear the controller's list for the next attempt.
    recordInputList = MC::recordInputList;
    MC::recordInputList.clear();
    if (StoppieMode(MainmenuManager::gameMode)) {
        const int cur = MC::currentStoppieVal;
        const int count = BodyTrigger::stoppieModeCountr;
        // A tie keeps the earlier attempt. Values 40, 55, 30 with counts 1, 2, 3 keep the first,
        // then the second, and the third call writes the second's lists.
        if (cur > tempStoppieVal) {
            tempStoppieVal = cur;
            if (count < 3) {
                iListTemp = iList;
                rotationTemp = rotation;
                recordInputListTemp = recordInputList;
                StartRecording();
                return;
            }
            // This last attempt is the best, so the running lists already hold what gets written.
            BodyTrigger::stoppieModeCountr = 0;
        } else {
            if (count < 3) {
                StartRecording();
                return;
            }
            BodyTrigger::stoppieModeCountr = 0;
            // The best attempt, when one was kept; otherwise this one is all there is.
            if (!iListTemp.empty()) {
                iList = iListTemp;
                rotation = rotationTemp;
                recordInputList = recordInputListTemp;
            }
        }
        iListTemp.clear();
        rotationTemp.clear();
        recordInputListTemp.clear();
    }
    listIntoJson();
}

void JsonRecorder::listIntoJson() {
    std::string text = RideText::Write(recordInputList, iList, rotation);
    recordInputList.clear();
    iList.clear();
    rotation.clear();
    WriteDataToFile(std::move(text));
}

void JsonRecorder::WriteDataToFile(std::string jsonString) {
    auto& prefs = engine::store::Preferences::Main();
    const int n = prefs.GetInt("JsonFileNo", 0);
    const bool numbered = outputFile.empty();
    const auto path = numbered ? engine::device::Folders::DataFolder() / ("Levels" + std::to_string(n) + ".json") : outputFile;
    if (recordtext) recordtext->text = path.string() + "    file recorded...";
    if (!engine::store::AtomicFile::Write(path, jsonString)) {
        engine::log::Error("recorded ride {} could not be written", path.string());
        return;
    }
    writtenFile = path;
    engine::log::Info("recorded ride written to {}", path.string());
    // The number moves on only after a successful write: 4 writes Levels4.json and leaves 5, while
    // a failure returns earlier and the next ride tries 4 again.
    if (numbered) {
        prefs.SetInt("JsonFileNo", n + 1);
        prefs.Save();
    }
}

void JsonRecorder::scenereload() { engine::SceneManager::LoadScene("Mainmenu"); }
