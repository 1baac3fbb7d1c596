// The wheelie lesson's finish screen, shown by finishFunc for the wheelie lesson and the first
// story ride, and the first completed lesson's reward.
//
// The finish screen's children by index (the ride panels build them, see LessonFinish in
// RidePanels): 0 the result card, 1 the lesson's banner, 2 the reward amount, 3 its label,
// 4 the lesson-complete badge, 5 the skills learnt (four texts), 6 the lesson's note, 7 the
// lesson's buttons (1 leave, 2 retry), 8 the double-reward offer, 9 and 10 the banner's stars,
// 11 the incomplete-lesson panel (its first child holds a row per stage).
//
// The reward is paid by the server ("tutorial_reward/", signed, once per account). The screen
// shows "1000" only after the server has paid it, and "first_time_toutorial" is cleared only
// then: a lost request leaves the reward to be paid after the next completed lesson.
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/BlinkAnimation.h"
#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "store/Preferences.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr int kLessonReward = 1000;

GameObject* Child(GameObject* go, int i) {
    if (!go || i < 0 || i >= static_cast<int>(go->transform()->childCount())) return nullptr;
    return go->transform()->GetChild(static_cast<size_t>(i))->gameObject();
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void TextsOff(GameObject* go) {
    if (!go) return;
    for (auto* t : go->GetComponentsInChildren<ui::Text>(true)) t->SetEnabled(false);
}

void SetText(GameObject* go, const std::string& text) {
    if (auto* t = go ? go->GetComponentInChildren<ui::Text>(true) : nullptr) t->text = text;
}

}  // namespace

void BodyTrigger::LessonFinishScreen() {
    GameObject* screen = finishUI;
    if (!screen || screen->transform()->childCount() < 12) return;
    // The lesson's own parts of the screen; the incomplete panel only when it applies.
    for (int i = 1; i <= 10; ++i) Show(Child(screen, i), true);
    Show(Child(screen, 11), false);
    Motorcycle_Controller* mc = Controller();
    auto& prefs = engine::store::Preferences::Main();
    if (Motorcycle_Controller::is_toutorial_completed) {
        if (auto* badge = Child(screen, 4) ? Child(screen, 4)->GetComponent<BlinkAnimation>() : nullptr) badge->SetEnabled(true);
        if (prefs.GetInt("first_time_toutorial", 0) == 1) {
            Show(Child(screen, 2), false);
            Show(Child(screen, 3), false);
            Invoke("Delayfn_for_first_toutorial", 1.5f);
        } else {
            for (int i : {2, 3}) {
                Show(Child(screen, i), false);
                TextsOff(Child(screen, i));
            }
        }
    } else {
        Show(Child(screen, 11), true);
        Show(Child(screen, 4), false);
        if (GameObject* buttons = Child(screen, 7)) {
            const char* captions[] = {"LEAVE TRAINING", "RETRY"};
            for (int i = 1; i <= 2; ++i) {
                GameObject* b = Child(buttons, i);
                Show(b, true);
                if (GameObject* label = Child(b, 0)) {
                    label->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
                    SetText(label, captions[i - 1]);
                }
            }
        }
        if (GameObject* skills = Child(screen, 5))
            for (int i = 0; i < 4; ++i)
                if (auto* t = Child(skills, i) ? Child(skills, i)->GetComponent<ui::Text>() : nullptr) t->SetEnabled(false);
        for (int i : {0, 1}) {
            if (GameObject* c = Child(screen, i)) {
                c->transform()->SetLocalScale({0.65f, 0.65f, 1});
                engine::Vector3 p = c->transform()->localPosition();
                c->transform()->SetLocalPosition({p.x, p.y - 100, p.z});
            }
        }
        if (mc) mc->tut_incomplete_des(Child(Child(screen, 11), 0));
        for (int i : {2, 3}) {
            Show(Child(screen, i), false);
            TextsOff(Child(screen, i));
        }
    }
    // No double-reward offer after a lesson.
    if (GameObject* offer = Child(Child(screen, 8), 0)) {
        if (auto* b = offer->GetComponent<ui::Button>()) b->SetEnabled(false);
        if (auto* img = offer->GetComponent<ui::Image>()) img->SetEnabled(false);
        Show(Child(offer, 0), false);
    }
}

void BodyTrigger::Delayfn_for_first_toutorial() { StartCoroutine(LessonReward()); }

engine::Routine BodyTrigger::LessonReward() {
    const std::string amount = std::to_string(kLessonReward);
    auto request = Web::FormWithLogin(WebURL::tutorial_reward, {{"reward", amount}, {"hashid", WebServices::Sign(amount)}});
    co_await request;
    if (request.failed()) {
        engine::log::Warn("lesson reward: the request failed: {}; it is asked for again after the next lesson", request.error());
        co_return;
    }
    Reply reply(request);
    if (!reply.succeeded()) {
        engine::log::Warn("lesson reward: the server refused it: {}", reply.JsonText("result").value_or("no result"));
        co_return;
    }
    const int paid = reply.RequireInt("Reward");
    MainmenuManager::cash = reply.RequireInt("Cash");
    // Paid now or already paid before (another device): either way nothing is owed any more.
    engine::store::Preferences::Main().SetInt("first_time_toutorial", 0);
    if (paid <= 0) {
        engine::log::Info("lesson reward: this account was paid it before");
        co_return;
    }
    if (!finishUI) co_return;
    Show(Child(finishUI, 2), true);
    Show(Child(finishUI, 3), true);
    SetText(Child(finishUI, 2), std::to_string(paid));
    Show(Child(finishUI, 4), false);
}
