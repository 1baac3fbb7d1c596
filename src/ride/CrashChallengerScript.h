#pragma once
// The crash-test challenge's result, on the ride's crash-test object (shown in game modes 2 and
// 13). Once the run is over (a crash, or a bike part at the finish) and the rider's body has come
// to rest, the result panel shows the crash points; in mode 13 it also pays 7 cash per point and
// signs the result, and its continue control uploads it.
//
// The continue control sits on the result panel, so it is offered only once there is a result to
// send; a continue that comes earlier (the lesson's skip) sends nothing. The reward is added to
// the wallet when the result shows, but only the server's reply makes it the player's: a refused,
// garbled or lost upload takes it back out and shows it as pending. However the upload ends,
// MainmenuManager::continueStory goes up again, which the ride manager waits for to leave.
#include <string>

#include "core/Core.h"
#include "ui/Text.h"

class CrashChallengerScript : public engine::Component {
    ENGINE_METHODS(CrashChallengerScript, ENGINE_METHOD(ContinueAfterFinish))
public:
    static constexpr const char* kSavingFailed = "Can't connect to server please try again later";
    static constexpr int kSavingFailedCode = 24;  // "crash challenge saving failed"

    engine::Handle<engine::ui::Text> scoreText;  // its parent is the result panel
    engine::Handle<engine::GameObject> mainUi;   // the ride's controls, hidden by the result
    engine::Handle<engine::ui::Text> rewardText;
    engine::Handle<engine::GameObject> body;  // the rider's body, the scene object "Body", found at the start
    engine::Vector3 Lastpos;
    std::string hashString;  // the signature input, then its digest

    // What became of the mode-13 upload.
    enum class Upload { None, Sending, Saved, Failed };
    Upload upload() const { return upload_; }
    bool resultShown() const { return resultShown_; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void ContinueAfterFinish();
    engine::Routine ScoreUpdate(int score, std::string hash);

private:
    void ShowResult();
    void UploadFailed();

    bool resultShown_ = false;
    bool continued_ = false;
    int reward_ = 0;
    Upload upload_ = Upload::None;
};
