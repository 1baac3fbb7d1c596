#include "ride/CrashChallengerScript.h"

#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/CrashColliders.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "ride/FinishRules.h"
#include "ride/StoryModeScript.h"

namespace {

std::string N(int v) { return std::to_string(v); }

// The ride manager waits for continueStory without a limit of its own: it goes up however the
// upload routine ends, also when it is stopped with its scene.
struct RaiseContinueStory {
    ~RaiseContinueStory() { MainmenuManager::continueStory = true; }
};

}  // namespace

void CrashChallengerScript::Start() {
    body = engine::GameObject::Find("Body");
    // Mode 2 pays nothing: its panel has no reward to show.
    if (rewardText && MainmenuManager::gameMode != 13) rewardText->gameObject()->SetActive(false);
}

void CrashChallengerScript::FixedUpdate() {
    // The ride's bike may be chosen after this component started; the body is the one riding.
    if (!body) body = engine::GameObject::Find("Body");
    if (body) Lastpos = body->transform()->position();
}

void CrashChallengerScript::Update() {
    if (!CrashColliders::chalengeOver && !Motorcycle_Controller::crashed) return;
    if (!body) return;
    // At rest: the last physics step did not move the body (the engine's vector equality).
    const engine::Vector3 d = body->transform()->position() - Lastpos;
    if (!(d.sqrMagnitude() < 1e-10f) || !mainUi || !mainUi->activeInHierarchy()) return;
    ShowResult();
}

void CrashChallengerScript::ShowResult() {
    if (scoreText)
        if (engine::Transform* panel = scoreText->transform()->parent()) panel->gameObject()->SetActive(true);
    mainUi->SetActive(false);
    const int points = CrashColliders::crashPoints;
    if (scoreText) scoreText->text = N(points);
    resultShown_ = true;
    if (MainmenuManager::gameMode != 13) return;
    MainmenuManager::continueStory = false;
    reward_ = FinishRules::CrashTestReward(points);
    Motorcycle_Controller::reward = reward_;
    MainmenuManager::cash += reward_;
    if (rewardText) rewardText->text = "$" + N(reward_);
    hashString = FinishRules::StorySignature(MainmenuManager::cash, points, MainmenuManager::gameMode, WebServices::secretkey,
                                             MainmenuManager::rentedBikeCoupon);
}

void CrashChallengerScript::ContinueAfterFinish() {
    if (MainmenuManager::gameMode != 13) return;
    // Nothing to send before the result, and a second press would sign the digest again.
    if (!resultShown_ || continued_) {
        if (!resultShown_) engine::log::Warn("crash test: continue before the result; nothing is sent");
        return;
    }
    continued_ = true;
    hashString = WebServices::Md5Sum(hashString);
    StartCoroutine(ScoreUpdate(CrashColliders::crashPoints, hashString));
}

engine::Routine CrashChallengerScript::ScoreUpdate(int score, std::string hash) {
    RaiseContinueStory raise;
    const int mode = MainmenuManager::gameMode;
    Web::Fields fields{{"rentedbikecoupon", N(MainmenuManager::rentedBikeCoupon)},
                       {"score", N(score)},
                       {"gamemode", N(mode)},
                       {"hashid", hash}};
    if (mode == 11 || mode == 13) fields.emplace_back("version", "69");
    fields.emplace_back("isSubscribed", "0");
    upload_ = Upload::Sending;
    auto request = Web::FormWithLogin(WebURL::score_update_v2, fields);
    co_await request;
    if (request.failed()) {
        engine::log::Warn("crash test: the result upload failed: {}", request.error());
        CheckNotification::notiMsg = kSavingFailed;
        WWWErrorHandler::InternetIssue(request.error());
        UploadFailed();
        co_return;
    }
    Reply reply(request);
    if (!reply.succeeded()) {
        engine::log::Warn("crash test: the server refused the result: {}", reply.JsonText("result").value_or("no result"));
        CheckNotification::notiMsg = kSavingFailed;
        analytics_manager::ErrorLoger(kSavingFailedCode);
        UploadFailed();
        co_return;
    }
    // All four or nothing: a reply cut short leaves the player state as it was before the ride.
    const auto cash = reply.Int("Cash"), run = reply.Int("Run"), coupon = reply.Int("Coupon");
    const auto done = reply.Int(mode == 11 || mode == 13 ? "ChallengeCompletedNew" : "ChallengeCompleted");
    if (!cash || !run || !coupon || !done) {
        engine::log::Warn("crash test: the server's reply lacks a number; the reward stays pending");
        UploadFailed();
        co_return;
    }
    MainmenuManager::cash = *cash;
    StoryModeScript::runNo = *run;
    MainmenuManager::coupen = *coupon;
    MainmenuManager::chalengeComplete = *done;
    upload_ = Upload::Saved;
}

void CrashChallengerScript::UploadFailed() {
    upload_ = Upload::Failed;
    // Only the server's reply pays: the reward shown at the result goes back out of the wallet.
    MainmenuManager::cash -= reward_;
    if (rewardText) rewardText->text = "$" + N(reward_) + " PENDING";
}
