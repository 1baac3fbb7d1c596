#pragma once
// The people of the cut scenes: a figure of simple solids standing on its feet, and the clips
// that move it (standing, talking, walking, waving...). A figure faces +x; turned about y by
// 180 degrees it faces -x. Its parts, by path below the figure:
//
//   Hips
//     Torso / Head (Hair or Helmet, Face)
//           UpperArm_N / LowerArm_N / Hand_N     N: the near side (toward the camera at -z)
//           UpperArm_F / LowerArm_F / Hand_F     F: the far side
//     UpperLeg_N / LowerLeg_N / Boot_N
//     UpperLeg_F / LowerLeg_F / Boot_F
//
// Every limb hangs from its joint along -y; a positive rotation about z swings it forward.
#include <memory>
#include <optional>
#include <string>

#include "anim/AnimationClip.h"
#include "core/Core.h"

struct PersonLook {
    engine::Color jacket{0.18f, 0.20f, 0.26f, 1};
    engine::Color pants{0.12f, 0.13f, 0.17f, 1};
    engine::Color skin{0.89f, 0.71f, 0.55f, 1};
    engine::Color boots{0.09f, 0.09f, 0.10f, 1};
    std::optional<engine::Color> hair;    // none: bald or helmeted
    std::optional<engine::Color> helmet;  // a full-face helmet instead of a face
    engine::Color visor{0.15f, 0.22f, 0.31f, 1};
    engine::Color trim{1.0f, 0.58f, 0.10f, 1};  // the jacket's stripe
};

namespace CutSceneCast {

// Builds a figure under parent (or at the scene's root).
engine::GameObject* BuildPerson(const std::string& name, const PersonLook& look, engine::Transform* parent = nullptr);

// What a figure does: "stand", "talk", "walk", "wave", "point", "cross", "clap", "cheer".
// The clip loops; one cycle lasts as long as the action's own rhythm. Unknown names stand.
std::shared_ptr<const engine::anim::AnimationClip> ActClip(const std::string& act);
bool KnownAct(const std::string& act);

}  // namespace CutSceneCast
