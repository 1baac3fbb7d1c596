// The ride's result uploads, run from the finish panel's continue control: one upload per family
// of game modes, the bike-wear upload that follows every result upload (and guards the way back
// to the main menu), the reward-bike request, and the double reward after an advertisement.
//
// Every result upload ends by raising MainmenuManager::continueStory, whether the reply was
// accepted, refused or garbled or the transport failed (a stalled request ends through the
// transport time-out), and the wear and reward-bike requests clear their sending flags however
// their routines end: the ride manager waits for exactly these. What became of each upload is
// kept (resultUpload, wearUpload, rewardBikeUpload), so a ride that was not saved is told on the
// finish panel and can be sent again; the wear counts as sent only once the server accepted it.
#include <fmt/format.h>

#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "core/DateTime.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"
#include "ride/FinishRules.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "store/Preferences.h"
#include "ui/Text.h"

namespace {

std::string N(int v) { return std::to_string(v); }

void TransportFailed(const char* what, const engine::net::Request& request) {
    engine::log::Warn("{}: the request failed: {}", what, request.error());
    WWWErrorHandler::InternetIssue(request.error());
}

// The wear as decimal text in the current culture: the fewest digits that read back the same.
std::string WearText(float wear) { return engine::FormatNumber(wear); }

}  // namespace

void Motorcycle_Controller::ContinueAfterFinish() {
    // Once per ride: a second press would hash the digest again and upload twice.
    if (hashString.empty() || continued_) return;
    continued_ = true;
    const int mode = MainmenuManager::gameMode;
    auto digest = [this] { return hashString = WebServices::Md5Sum(hashString); };
    if (mode == 12) {
        resultAgain_ = [this, stoppie = longStoppie, d = digest()] { return ScoreUpdateNew(stoppie, d); };
    } else if (mode == 10 || (mode == 11 && score > MainmenuManager::challengerScore)) {
        resultAgain_ = [this, s = score, d = digest()] { return ScoreUpdate(s, d); };
    } else if ((mode >= 20 && mode <= 22) || (mode >= 30 && mode <= 32)) {
        digest();
        resultAgain_ = [this] { return ScoreUpdateOfChallengeSeries(); };
    } else if (mode >= 50 && mode <= 59) {
        digest();
        resultAgain_ = [this] { return ScoreUpdateChopperSeries(); };
    }
    // The event uploads (100, 101) come with the event scoring.
    if (resultAgain_) StartCoroutine(resultAgain_());
    GamePlayManager::bikehealthSending = true;
    StartCoroutine(BikeHealthUpdate());
}

bool Motorcycle_Controller::UploadsFailed() const {
    return resultUpload == Upload::Failed || wearUpload == Upload::Failed || rewardBikeUpload == Upload::Failed;
}

void Motorcycle_Controller::SendAgain() {
    // The result first: a reward bike waits for it.
    if (resultUpload == Upload::Failed && resultAgain_) {
        MainmenuManager::continueStory = false;
        resultUpload = Upload::Sending;
        StartCoroutine(resultAgain_());
    }
    if (wearUpload == Upload::Failed) {
        GamePlayManager::bikehealthSending = true;
        StartCoroutine(BikeHealthUpdate());
    }
    if (rewardBikeUpload == Upload::Failed) {
        GamePlayManager::rewardBikeSending = true;
        StartCoroutine(RewardBike(rewardBikeNum_));
    }
}

engine::Routine Motorcycle_Controller::ResultUpload(engine::net::Request request, int refusedCode,
                                                    std::function<void(const Reply&)> apply) {
    const std::string url = request.url();
    resultUpload = Upload::Sending;
    co_await request;
    engine::log::Debug("ride result: {} answered {}", url, request.responseCode());
    resultUpload = Upload::Failed;
    if (request.failed()) {
        TransportFailed("ride result", request);
    } else {
        Reply reply(request);
        if (reply.succeeded()) {
            resultUpload = Upload::Saved;
            try {
                apply(reply);
            } catch (const engine::RoutineStop&) {
                // A member missing or not a number: what came before it stays applied.
                engine::log::Warn("ride result: the reply of {} was cut short; the rest is not applied", url);
            }
        } else {
            engine::log::Warn("ride result: {} refused the result: {}", url, reply.JsonText("result").value_or("no result"));
            if (refusedCode >= 0) analytics_manager::ErrorLoger(refusedCode);
        }
    }
    MainmenuManager::continueStory = true;
}

namespace {

// What the story, challenger and stoppie replies carry.
void ApplyScoreReply(const Reply& reply, int mode) {
    MainmenuManager::cash = reply.RequireInt("Cash");
    StoryModeScript::runNo = reply.RequireInt("Run");
    MainmenuManager::coupen = reply.RequireInt("Coupon");
    MainmenuManager::chalengeComplete =
        reply.RequireInt(mode == 11 || mode == 13 ? "ChallengeCompletedNew" : "ChallengeCompleted");
    analytics_manager::PlayerLevelComplete();
}

}  // namespace

engine::Routine Motorcycle_Controller::ScoreUpdate(int uploadScore, std::string hashid) {
    const int mode = MainmenuManager::gameMode;
    Web::Fields fields{{"rentedbikecoupon", N(MainmenuManager::rentedBikeCoupon)},
                       {"score", N(uploadScore)},
                       {"isSubscribed", N(MainmenuManager::isSubscription)},
                       {"gamemode", N(mode)},
                       {"hashid", hashid}};
    if (mode == 11 || mode == 13) fields.emplace_back("version", "69");
    auto request = Web::FormWithLogin(WebURL::score_update_v2, fields);
    co_await ResultUpload(request, 30, [mode](const Reply& r) { ApplyScoreReply(r, mode); });
}

engine::Routine Motorcycle_Controller::ScoreUpdateNew(int longScore, std::string hashid) {
    const int mode = MainmenuManager::gameMode;
    auto request = Web::FormWithLogin(WebURL::score_update_v2,
                                      {{"gyrovalue", N(MainmenuManager::gyroValue)},
                                       {"longeststoppie", N(MainmenuManager::challengeLongestStoppie)},
                                       {"rentedbikecoupon", N(MainmenuManager::rentedBikeCoupon)},
                                       {"score", N(longScore)},
                                       {"gamemode", N(mode)},
                                       {"hashid", hashid},
                                       {"isSubscribed", "0"}});
    co_await ResultUpload(request, 31, [mode](const Reply& r) { ApplyScoreReply(r, mode); });
}

engine::Routine Motorcycle_Controller::ScoreUpdateOfChallengeSeries() {
    auto request = Web::FormWithLogin(WebURL::scoreupdate_challenge_series,
                                      {{"gamemode", N(MainmenuManager::gameMode)}, {"hashid", hashString}});
    co_await ResultUpload(request, 29, [](const Reply& r) {
        MainmenuManager::cash = r.RequireInt("Cash");
        MainmenuManager::challengeSeriesCompleted = r.RequireInt("ChallengeSeriesCompleted");
        analytics_manager::ChallengerComplete();
    });
}

engine::Routine Motorcycle_Controller::ScoreUpdateChopperSeries() {
    auto request = Web::FormWithLogin(WebURL::scoreupdate_chopper_series,
                                      {{"gamemode", N(MainmenuManager::gameMode)}, {"hashid", hashString}});
    co_await ResultUpload(request, -1, [](const Reply& r) {
        MainmenuManager::cash = r.RequireInt("Cash");
        MainmenuManager::chopperSeriesCompleted = r.RequireInt("ChopperSeriesCompleted");
        analytics_manager::ChallengerComplete();
    });
}

// --- Wear --------------------------------------------------------------------------------------

bool Motorcycle_Controller::IsBIkeHealthUpdated() {
    if (!LoderClass::bikeObj || LoderClass::bikeObj->bikeHealth == startBikeHealth) return false;
    isCallFromBikeUpdate = true;
    GamePlayManager::bikehealthSending = true;
    StartCoroutine(BikeHealthUpdate());
    return true;
}

engine::Routine Motorcycle_Controller::BikeHealthUpdate() {
    SendingFlag sending(GamePlayManager::bikehealthSending);
    std::shared_ptr<BikeObject> bike = LoderClass::bikeObj;
    bool saved = false;
    if (bike) {
        wearUpload = Upload::Sending;
        const float sentWear = bike->bikeHealth;
        const std::string bikeNo = N(bike->bikeNo);
        const std::string wear = WearText(sentWear);
        auto request = Web::FormWithLogin(WebURL::bike_health,
                                          {{"bikehealth", wear},
                                           {"bikeNo", bikeNo},
                                           {"hashid", WebServices::Md5Sum(bikeNo + WebServices::secretkey + wear)}});
        co_await request;
        if (request.failed()) TransportFailed("bike wear", request);
        else if (Reply reply(request); !reply.succeeded())
            engine::log::Warn("bike wear: the server refused the report: {}", reply.JsonText("result").value_or("no result"));
        else
            saved = true;
        // Only a wear the server took counts as sent; otherwise the next exit still has it to send.
        if (saved) startBikeHealth = sentWear;
        wearUpload = saved ? Upload::Saved : Upload::Failed;
    } else {
        engine::log::Warn("bike wear: no current bike to report");
        saved = true;  // nothing to lose
    }
    sending.Lower();
    if (isCallFromBikeUpdate) {
        isCallFromBikeUpdate = false;
        if (auto* manager = FindSceneComponent<GamePlayManager>("GameplayManager")) {
            if (saved) manager->LoadMainMenu();
            else manager->WearNotSaved();
        }
    }
}

// --- Reward bike ---------------------------------------------------------------------------------

engine::Routine Motorcycle_Controller::RewardBike(int bikeNum) {
    SendingFlag sending(GamePlayManager::rewardBikeSending);
    rewardBikeNum_ = bikeNum;
    rewardBikeUpload = Upload::Sending;
    // The server owes the bike once it has the winning result: ask after that was accepted.
    while (resultUpload == Upload::None || resultUpload == Upload::Sending) co_await engine::NextFrame{};
    if (resultUpload != Upload::Saved) {
        engine::log::Warn("reward bike {}: not asked for, the ride's result was not saved", bikeNum);
        rewardBikeUpload = Upload::Failed;
        co_return;
    }
    auto request = Web::FormWithLogin(WebURL::buy_bike, {{"shopbikeindex", N(bikeNum)}});
    co_await request;
    rewardBikeUpload = Upload::Failed;
    if (request.failed()) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        TransportFailed("reward bike", request);
    } else {
        Reply reply(request);
        if (reply.succeeded() && reply.json().is_object()) {
            nlohmann::json record = reply.json();
            record.erase("result");
            record.erase("Cash");
            MainmenuManager::bikePurchaseList.push_back(std::make_shared<BikeObject>(BikeObject::FromJson(record)));
            rewardBikeUpload = Upload::Saved;
            MainmenuManager::storyModeBike = static_cast<int>(MainmenuManager::bikePurchaseList.size()) - 1;
            engine::store::Preferences::Main().SetInt("storyModeBike", MainmenuManager::storyModeBike);
        } else {
            engine::log::Warn("reward bike {}: the server refused it", bikeNum);
            CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("cant_connect");
        }
    }
}

// --- Double reward -------------------------------------------------------------------------------

void Motorcycle_Controller::HandleDoubleCoinResult(bool result) {
    if (!result) return;
    const int r = reward;
    if (engine::GameObject* offer = FindSceneObject("double_coin"))
        if (offer->transform()->childCount() > 0) offer->transform()->GetChild(0)->gameObject()->SetActive(false);
    if (engine::GameObject* effect = FindSceneObject("x2_effect"))
        if (effect->transform()->childCount() > 0) {
            engine::GameObject* shown = effect->transform()->GetChild(0)->gameObject();
            if (auto* t = shown->GetComponentInChildren<engine::ui::Text>(true)) t->text = "$" + N(r);
            shown->SetActive(true);
        }
    reward = 2 * r;
    score = 500 * r;
    cashForSend = MainmenuManager::cash + 2 * r;
    // The server pays score / 250, which the doubled score makes 2r.
    hashString = FinishRules::StorySignature(cashForSend, score, MainmenuManager::gameMode, WebServices::secretkey,
                                             MainmenuManager::rentedBikeCoupon);
}

void Motorcycle_Controller::DisableChallengeCompleteUI() {
    if (challengeCompleteUI) challengeCompleteUI->SetActive(false);
}
