/*
 * Builds the story map's state from the run number and the challenger progress, then answers the
 * presses on it. Start opens the buttons, selects the next level's button and fills the info area
 * through LevelButtonPress. That method works on the event system's current selection, so a button
 * must be selected before it is called. It also records which challenger, if any, is on offer, and
 * StuntPressed uses that record to choose between a challenger and the next story run.
 */
#include "ride/StroryProgressScript.h"

#include <charconv>
#include <optional>

#include "anim/Animation.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "render/Screen.h"
#include "ride/StoryMapData.h"
#include "ride/StoryModeScript.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/WidgetRect.h"

using engine::GameObject;

namespace {

constexpr const char* kLevelTag = "levels_button_tag";
constexpr const char* kChallengerTag = "challengers_button_tag";
constexpr const char* kStunt = "   STUNT   >";
constexpr const char* kGo = "   GO   >";

// The whole name must be a number: "12" gives 12, while "12a", an empty name or a value too big
// for int is logged and gives none. A null object gives none without a log line.
std::optional<int> NumberOf(const GameObject* go) {
    if (!go) return std::nullopt;
    const std::string& name = go->name();
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) {
        engine::log::Error("story map: the button '{}' is not named with a number", name);
        return std::nullopt;
    }
    return n;
}

void Show(const engine::Handle<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Looks at the child's own active flag; a missing child counts as not shown.
bool ChildShown(GameObject* button, const char* child) {
    GameObject* c = getChildObject(button, child);
    return c && c->activeSelf();
}

// The position of an object's pivot in another widget's own space.
engine::Vector2 PivotIn(const GameObject* go, const engine::ui::WidgetRect* space) {
    // An object's own origin is its pivot, so {0, 0} is mapped to the screen and from there into
    // the other widget's space.
    return space->ScreenToLocal(engine::ui::ObjectToScreen(go).Apply({0, 0}));
}

}  // namespace

// Copies the unlock texts, which also makes the map file load now if nothing has asked for it
// before.
StroryProgressScript::StroryProgressScript() : listOfUnlocks(StoryMapData::Get().unlocks) {}

void StroryProgressScript::OnEnable() { Show(current_level_indicator, true); }

// Works in three passes: challenger locks, level buttons, then badges and the pop-up. The last
// pass needs the locks cleared by the first and the currentLevel set by the second.
void StroryProgressScript::Start() {
    screenRect = {0, 0, static_cast<float>(engine::render::Screen::width()),
                  static_cast<float>(engine::render::Screen::height())};
    scrollRect = GetComponent<engine::ui::ScrollView>();
    const int challengerNumber = MainmenuManager::chalengerNumber;
    const int beaten = MainmenuManager::chalengeComplete;
    const auto challengers = GameObject::FindGameObjectsWithTag(kChallengerTag);

    for (GameObject* button : challengers) {
        auto n = NumberOf(button);
        // With current challenger 3 and one beaten, buttons 1 to 3 lose their lock and only button
        // 1 is marked beaten.
        if (!n || challengerNumber < *n) continue;
        if (auto* locked = getChildObject(button, "locked")) locked->SetActive(false);
        if (beaten >= *n)
            if (auto* defeated = getChildObject(button, "defeted")) defeated->SetActive(true);
    }

    currentLevel = 0;
    // After 4 runs next is 5: buttons 1 to 5 lose their lock and turn red, 1 to 4 can no longer be
    // pressed, and 5 goes on to be selected and framed.
    const int next = StoryModeScript::runNo + 1;
    for (GameObject* button : GameObject::FindGameObjectsWithTag(kLevelTag)) {
        auto n = NumberOf(button);
        if (!n || *n > next) continue;
        if (auto* lock = getChildObject(button, "lock")) lock->SetActive(false);
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->color = {1, 0, 0, 1};
        auto* selectable = button->GetComponent<engine::ui::Selectable>();
        if (*n < next && selectable) selectable->SetInteractable(false);
        if (*n != next) continue;
        SnapTo(button->GetComponent<engine::ui::WidgetRect>());
        // Has to come before LevelButtonPress, which reads the selection.
        engine::ui::EventSystem::SetSelectedGameObject(button);
        LevelButtonPress();
        for (const auto& marker : {current_level_indicator, frame}) {
            if (!marker) continue;
            // Parented to the button at local zero, the markers scroll along with it, and GoHome
            // can find the level through the indicator.
            marker->transform()->SetParent(button->transform(), false);
            marker->transform()->SetLocalPosition({0, 0, 0});
            marker->SetActive(true);
        }
        currentLevel = *n;
    }

    for (GameObject* button : challengers) {
        GameObject* slot = button->transform()->parent() ? button->transform()->parent()->gameObject() : nullptr;
        // A button without a parent has a null slot, which NumberOf turns into none, so slot is
        // valid from here on.
        auto p = NumberOf(slot);
        if (!p || *p >= currentLevel) continue;
        // Child 0 is the lock, so a challenger the first pass left locked gets no badge, glow or
        // pop-up.
        if (button->transform()->childCount() > 0 && button->transform()->GetChild(0)->gameObject()->activeSelf())
            continue;
        if (challengeRival) {
            GameObject* badge = GameObject::Instantiate(challengeRival.get(), button->transform());
            badge->transform()->SetLocalPosition(rivalBadgeAt);
            badge->SetActive(true);
        }
        if (auto* rect = button->GetComponent<engine::ui::WidgetRect>()) rect->SetSize(openChallengerSize);
        if (challenegeGlow) {
            GameObject* glow = GameObject::Instantiate(challenegeGlow.get(), slot->transform());
            glow->transform()->SetAsFirstSibling();
            glow->transform()->SetLocalPosition(glowAt);
            glow->SetActive(true);
        }
        // A challenger after level 5 pops up when level 6 is next; those further back get only the
        // badge and glow.
        if (*p + 1 == currentLevel) {
            // Despite its name this holds the challenger's number, not a level; ChallengerGo
            // compares it with the number beaten.
            if (auto n = NumberOf(button)) CurrentChallengeLevel = *n;
            Show(ChallengerPopUp, true);
            // The slot's picture is its third child (its glow, placed first, comes before it now).
            engine::Transform* picture = slot->transform()->Find("Picture");
            auto* source = picture ? picture->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
            if (challengerImage && source) challengerImage->sprite = source->sprite;
        }
    }
    if (stuntText) stuntText->text = kStunt;
}

// Does nothing if the target, the content panel, the scroll view or its widget is missing, so
// callers may pass a null target.
void StroryProgressScript::SnapTo(engine::ui::WidgetRect* target) {
    if (!target || !contentPanel || !scrollRect) return;
    // Layout has to be up to date before positions are read from it.
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* view = scrollRect->gameObject()->GetComponent<engine::ui::WidgetRect>();
    if (!view) return;
    engine::Vector2 content = PivotIn(contentPanel->gameObject(), view);
    engine::Vector2 at = PivotIn(target->gameObject(), view);
    // Both points are in the view's space. With the content's pivot at x -100 and the target at x
    // 500, the panel goes to -600.
    contentPanel->SetAnchoredPosition(content - at);
}

// Acts only on a selected object with one of the two tags; anything else leaves the info area as
// it was.
void StroryProgressScript::LevelButtonPress() {
    GameObject* selected = engine::ui::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    const std::string& name = selected->name();
    auto setStuntAnimation = [&](bool on) {
        if (!stuntButton) return;
        if (auto* animation = stuntButton->GetComponent<engine::anim::Animation>()) {
            animation->SetEnabled(on);
            if (!on) {
                animation->Stop();
                // Stopping can leave the button at a scale from mid-animation, so it is put back
                // to full size.
                stuntButton->transform()->SetLocalScale({1, 1, 1});
            } else {
                animation->Play();
            }
        }
    };
    if (selected->CompareTag(kLevelTag)) {
        // Looked up by the button's name as text, so the keys in the map file must be spelled like
        // the names, for example "12".
        auto it = listOfUnlocks.find(name);
        if (showUnlocksText) showUnlocksText->text = it == listOfUnlocks.end() ? std::string() : it->second;
        if (title) title->text = "LEVEL" + name;
        if (challengerDetails) challengerDetails->gameObject()->SetActive(false);
        if (challengeType) challengeType->gameObject()->SetActive(false);
        auto n = NumberOf(selected);
        Show(stuntButton, n && *n == StoryModeScript::runNo + 1);
        // Clears an earlier offer; otherwise the stunt control would still start that challenger
        // instead of the story run.
        offeredChallenger_ = 0;
        if (stuntText) stuntText->text = kStunt;
        Show(current_level_indicator, true);
        setStuntAnimation(false);
    } else if (selected->CompareTag(kChallengerTag)) {
        if (title) title->text = "NEW CHALLENGER";
        if (challengerDetails) challengerDetails->gameObject()->SetActive(true);
        if (challengeType) {
            challengeType->gameObject()->SetActive(true);
            if (auto* picture = selected->GetComponent<engine::ui::Image>()) challengeType->sprite = picture->sprite;
        }
        if (showUnlocksText) showUnlocksText->text = "New Trick \nNew Bike";
        auto n = NumberOf(selected);
        // Reads the state Start left on the button's children. With one beaten and challengers 2
        // and 3 open, 2 is offered, while 3 raises the prompt to go back to 2.
        const bool open = !ChildShown(selected, "locked") && !ChildShown(selected, "defeted");
        const bool offered = open && n && *n == MainmenuManager::chalengeComplete + 1;
        if (open && !offered) Show(GoPrevChallenge, true);
        Show(stuntButton, offered);
        offeredChallenger_ = offered ? *n : 0;
        if (n && challengerDetails)
            if (const StoryChallenger* c = StoryMapData::Get().Challenger(*n))
                challengerDetails->text = StoryMapData::DetailsText(*c);
        if (stuntText) stuntText->text = kGo;
        Show(current_level_indicator, false);
        setStuntAnimation(true);
    }
}

// Challengers are taken in order. If the pop-up's challenger is not the next unbeaten one, the
// pop-up gives way to the prompt.
void StroryProgressScript::ChallengerGo() {
    if (CurrentChallengeLevel == MainmenuManager::chalengeComplete + 1) {
        StartChallenger(CurrentChallengeLevel);
        return;
    }
    Show(GoPrevChallenge, true);
    Show(ChallengerPopUp, false);
}

// If no button bears the wanted number, nothing moves and the prompt stays up.
void StroryProgressScript::GoPrevChallengeClicked() {
    const int wanted = MainmenuManager::chalengeComplete + 1;
    for (GameObject* button : GameObject::FindGameObjectsWithTag(kChallengerTag)) {
        auto n = NumberOf(button);
        if (!n || *n != wanted) continue;
        engine::Transform* slot = button->transform()->parent();
        auto* slotRect = slot ? slot->gameObject()->GetComponent<engine::ui::WidgetRect>() : nullptr;
        // Only x changes: with prevChallengeScroll at 0 and the slot at x 1200, the panel goes to
        // x -1200.
        if (contentPanel && slotRect)
            contentPanel->SetAnchoredPosition(
                {prevChallengeScroll - slotRect->anchoredPosition().x, contentPanel->anchoredPosition().y});
        Show(GoPrevChallenge, false);
        // The challenger's button is selected as it stands; no other object is renamed after it.
        engine::ui::EventSystem::SetSelectedGameObject(button);
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->Click();
        return;
    }
}

void StroryProgressScript::GoHome() {
    if (current_level_indicator) SnapTo(current_level_indicator->GetComponent<engine::ui::WidgetRect>());
}

// offeredChallenger_ is set by the last button press handled in LevelButtonPress; 0 means the
// story run.
void StroryProgressScript::StuntPressed() {
    if (offeredChallenger_ > 0) StartChallenger(offeredChallenger_);
    else if (mmObject) mmObject->StoryMode();
}

// The number serves only for the lookup and the warning; what is passed on is the crash-test flag.
// A challenger absent from the map file is not started.
void StroryProgressScript::StartChallenger(int n) {
    if (!mmObject) return;
    const StoryChallenger* c = StoryMapData::Get().Challenger(n);
    if (!c) {
        engine::log::Warn("story map: no challenger {} on the map", n);
        return;
    }
    mmObject->StartChallenger(c->crashTest);
}
