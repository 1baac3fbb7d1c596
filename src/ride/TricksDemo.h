#pragma once
// The trick catalogue: each catalogue button plays a range of prepared trick chains (trick
// trees) on the demo rider, one trick per second of real time (so a paused game still shows
// them), while the combo badge counts the distinct tricks shown. Entries look unlocked once the
// story runs or the challengers beaten have opened them. The component sits on the demo bike,
// which it tips into a wheelie or a stoppie for the chains that start there.
#include <array>
#include <string_view>
#include <vector>

#include "core/Core.h"
#include "render/Texture.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Image;
}

class TricksDemo : public engine::Component {
    ENGINE_METHODS(TricksDemo, ENGINE_METHOD(AnimStartId), ENGINE_METHOD(AnimEndId), ENGINE_METHOD(switchBg),
                   ENGINE_METHOD(setLock))
public:
    TricksDemo();

    // --- set in the scene -------------------------------------------------------------------------
    engine::anim::Animator* playerAnimator = nullptr;  // the demo rider; "TrickNo" selects the trick
    engine::ui::Image* comboShowUI = nullptr;          // the combo badge
    std::vector<engine::render::Sprite> comboImgs;     // k-1 shows a combo of k; the last is the empty badge
    engine::Transform* bgParent = nullptr;             // held, not read
    std::array<engine::render::Sprite, 2> playingImg{};  // button icons: 0 idle, 1 playing
    engine::GameObject* trickCanvas = nullptr;           // the catalogue, unlocked by progress
    std::vector<engine::GameObject*> trickIndicators;    // highlight markers of the catalogue's groups

    // --- state --------------------------------------------------------------------------------
    int animStartId = 0, animEndId = 0;
    bool endACombo = false;
    engine::Transform* playingParent = nullptr;  // the group of the demonstration now shown
    engine::ui::Image* currentImg = nullptr;     // icon of the button that started it
    std::vector<std::vector<int>> ListOfTrickTrees;
    std::vector<int> comboTree;  // distinct tricks shown in this demonstration
    int totalAnimNo = 0;         // trees still to finish

    // The 18 trick trees: "TrickNo" values in playing order.
    static const std::vector<std::vector<int>>& TrickTrees();

    void OnEnable() override;
    void AnimStartId(int startId) { animStartId = startId; }
    void AnimEndId(int endId) { animEndId = endId; }
    // Plays trees animStartId to animEndId, showing `parent` (the catalogue group) meanwhile.
    void AnimPlayFromStratToEnd(engine::Transform* parent);
    void switchBg(int buttonId);
    void setLock();
    void StopAnimation();

    // Every object under `root` (inactive ones included, root itself counted) named `name`, in
    // hierarchy order.
    static std::vector<engine::GameObject*> FindAll(engine::GameObject* root, std::string_view name);

private:
    engine::Routine Demonstration(engine::Transform* parent);
    engine::Routine PlayTree(int index);
    void ShowBadge(size_t picture);
};
