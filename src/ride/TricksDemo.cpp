/*
 * Plays ranges of trick chains as coroutines and marks catalogue entries as unlocked. AnimStartId
 * and AnimEndId have to set the range before AnimPlayFromStratToEnd, which stops what is running
 * and starts Demonstration. That routine starts one PlayTree per chain and waits for endACombo,
 * while PlayTree drives the animator and the badge. The two also share totalAnimNo, by which
 * PlayTree knows that the last chain is done, and comboTree, which is kept from chain to chain
 * within a demonstration.
 */
#include "ride/TricksDemo.h"

#include <algorithm>
#include <cctype>

#include "anim/Animator.h"
#include "menu/MainmenuManager.h"
#include "ride/StoryModeScript.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Transform;

namespace {

// The lambda takes an unsigned char because isdigit is undefined for negative values. An empty
// name does not count as a number.
bool IsDecimal(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Adds a parent before its children, which gives FindAll its hierarchy order.
void Collect(GameObject* go, std::string_view name, std::vector<GameObject*>& out) {
    if (go->name() == name) out.push_back(go);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), name, out);
}

}  // namespace

const std::vector<std::vector<int>>& TricksDemo::TrickTrees() {
    static const std::vector<std::vector<int>> trees = {
        {0, 1, 3, 4}, {5, 7, 3},     {14, 15, 2}, {12, 13},       {0, 2, 7, 0, 18}, {23},
        {2},          {0, 1, 8},     {0, 1, 17},  {0, 2, 12, 13}, {-1, 22},         {-1, 20},
        {0, 1, 3, 4, 2}, {4, 5, 7},  {3, 14, 15}, {2, 7, 0, 18},  {23, 2},          {12, 13},
    };
    return trees;
}

TricksDemo::TricksDemo() : ListOfTrickTrees(TrickTrees()) {}

std::vector<GameObject*> TricksDemo::FindAll(GameObject* root, std::string_view name) {
    std::vector<GameObject*> out;
    if (root) Collect(root, name, out);
    return out;
}

void TricksDemo::OnEnable() {
    if (playingParent && playingParent->gameObject()->activeSelf()) playingParent->gameObject()->SetActive(false);
    StopAnimation();
    setLock();
}

void TricksDemo::ShowBadge(size_t picture) {
    // The range check also catches an index that wrapped round from an empty list.
    if (!comboShowUI || picture >= comboImgs.size()) return;
    comboShowUI->sprite = comboImgs[picture];
    // The badge's own label carries the count where its picture does not.
    if (auto* label = comboShowUI->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
        label->text = picture + 1 < comboImgs.size() ? "x" + std::to_string(picture + 1) : "";
}

void TricksDemo::StopAnimation() {
    // Has to come first, or a running chain could set the trick and the badge again after the
    // reset.
    StopAllCoroutines();
    if (playerAnimator) playerAnimator->SetInteger("TrickNo", -1);
    endACombo = false;
    if (!comboImgs.empty()) ShowBadge(comboImgs.size() - 1);
    comboTree.clear();
    if (engine::SceneManager::GetActiveScene().name() == "Mainmenu") transform()->SetLocalEulerAngles({0, 0, 0});
}

void TricksDemo::setLock() {
    // The named entry is only a signpost: what turns white is the images on its siblings whose
    // names are plain numbers. Nothing here darkens them again.
    auto unlock = [this](const std::string& name) {
        for (GameObject* entry : FindAll(trickCanvas, name)) {
            Transform* parent = entry->transform()->parent();
            if (!parent) continue;
            for (Transform* child : parent->children())
                if (IsDecimal(child->gameObject()->name()))
                    if (auto* img = child->gameObject()->GetComponent<engine::ui::Image>()) img->color = {1, 1, 1, 1};
        }
    };
    // Both bounds are inclusive: runNo 2 opens watch_run0 to watch_run2, and a runNo above 4 opens
    // no more than watch_run4.
    for (int i = 0; i <= std::min(StoryModeScript::runNo, 4); ++i) unlock("watch_run" + std::to_string(i));
    for (int j = 0; j <= MainmenuManager::chalengeComplete; ++j) unlock("watch_challenge" + std::to_string(j));
}

void TricksDemo::AnimPlayFromStratToEnd(Transform* parent) {
    GameObject* selected = engine::ui::EventSystem::currentSelectedGameObject();
    currentImg = selected ? selected->GetComponent<engine::ui::Image>() : nullptr;
    if (currentImg) currentImg->sprite = playingImg[1];
    if (playingParent && playingParent->gameObject()->activeSelf()) playingParent->gameObject()->SetActive(false);
    playingParent = parent;
    // Stops the old Demonstration and its PlayTree before the new one starts, since both would
    // write the same trick number, flag and counters.
    StopAllCoroutines();
    if (!comboImgs.empty()) ShowBadge(comboImgs.size() - 1);
    comboTree.clear();
    StartCoroutine(Demonstration(parent));
}

engine::Routine TricksDemo::Demonstration(Transform* parent) {
    // Taken before the loop moves animStartId. The range is inclusive: 3 to 5 gives a count of 2
    // and three trees, and leaves animStartId at 6, so the start has to be set anew for each
    // demonstration.
    const int count = animEndId - animStartId;

    if (parent) parent->gameObject()->SetActive(true);
    if (animStartId >= 0 && animStartId < static_cast<int>(ListOfTrickTrees.size()) &&
        !ListOfTrickTrees[static_cast<size_t>(animStartId)].empty()) {
        // Chains that start in a wheelie or a stoppie tip the bike for them.
        switch (ListOfTrickTrees[static_cast<size_t>(animStartId)].front()) {
            case 0: transform()->SetLocalEulerAngles({0, 0, 63}); break;
            case -1: transform()->SetLocalEulerAngles({0, 0, 0}); break;
            case 6: transform()->SetLocalEulerAngles({0, 0, -45}); break;
            default: break;
        }
    }
    totalAnimNo = count;
    for (int n = 0; n <= count; ++n) {
        StartCoroutine(PlayTree(animStartId));
        ++animStartId;
        while (!endACombo) co_await engine::NextFrame{};
        // Lowered only after a tree has ended, so for three trees PlayTree sees 2, 1 and 0, and
        // the button's icon goes back to idle on the last.
        --totalAnimNo;
    }
}

engine::Routine TricksDemo::PlayTree(int index) {
    // Must be cleared before Demonstration tests it, or the flag left by the previous tree would
    // let the next one start at once.
    endACombo = false;
    if (index >= 0 && index < static_cast<int>(ListOfTrickTrees.size())) {
        for (int t : ListOfTrickTrees[static_cast<size_t>(index)]) {
            if (playerAnimator) playerAnimator->SetInteger("TrickNo", t);
            // 0 and 15 are played but not counted, and repeats add nothing. From an empty list,
            // {0, 2, 7, 0, 18} leaves the badge alone, then shows combos of 1, 2, 2 and 3.
            if (t != 0 && t != 15) {
                if (std::find(comboTree.begin(), comboTree.end(), t) == comboTree.end()) comboTree.push_back(t);
                ShowBadge(comboTree.size() - 1);
            }
            co_await engine::WaitForSecondsRealtime{1};
        }
    }
    // Also reached for an index outside the list, so Demonstration does not wait forever.
    endACombo = true;
    if (totalAnimNo <= 0 && currentImg) currentImg->sprite = playingImg[0];
}

void TricksDemo::switchBg(int buttonId) {
    for (GameObject* marker : trickIndicators)
        if (marker) marker->SetActive(false);
    // Pairs of button id and marker index: button 7 lights marker 4. An id not listed leaves all
    // markers off.
    static constexpr std::pair<int, int> kShown[] = {{3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 4}, {8, 5}, {9, 2}, {10, 0}, {11, 1}, {17, 3}};
    for (auto [id, entry] : kShown)
        if (id == buttonId && entry < static_cast<int>(trickIndicators.size()) && trickIndicators[static_cast<size_t>(entry)])
            trickIndicators[static_cast<size_t>(entry)]->SetActive(true);
}
