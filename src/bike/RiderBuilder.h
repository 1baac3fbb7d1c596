#pragma once
// The rider of every bike model, built from assets/rider/rider.json into the model's "Player"
// object (placed at the hip joint on the seat):
//
//   Player                      animator: the "Rider" state machine with the integer "TrickNo"
//     Hips                      each bone a body on the layer "Ragdoll", jointed to its parent
//       Torso / PlayerTexture   the suit, whose material the outfit paints
//         Head / Helmets (HelmetFF, glass, HelmetMoto, helmet_level_1..10),
//                FFAttachmets (FF_1..3), MotoAttachmets (Moto_1..3)
//         UpperArm_L / LowerArm_L, UpperArm_R / LowerArm_R
//       UpperLeg_L / LowerLeg_L, UpperLeg_R / LowerLeg_R
//
// While riding the bones are kinematic followers of the animated pose, with gravity and
// collisions off; the crash makes them ordinary bodies with gravity and collisions on, and the
// joints hold the figure together as it falls. The sitting pose is solved for each bike from its
// grip and footpeg points (RiderPose), and becomes the clip of the state machine's pose states.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bike/RiderPose.h"
#include "core/Core.h"

// Stand-ins for the outfit and helmet textures: one colour each, in the order of the lists.
struct RiderGearLooks {
    std::vector<engine::Color> outfits;   // index = outfit number
    std::vector<engine::Color> fullFace;  // helmets 0..19
    std::vector<engine::Color> moto;      // helmets 20..28, at number - 20
};

class RiderBuilder {
public:
    // The rider file's path (assets/rider/rider.json).
    static std::string RiderFile();
    // Builds the rider into `player`; false (with a log line) when the rider file cannot be read.
    static bool Build(engine::GameObject* player, const RiderTargets& targets);
    // The targets of a model file's "rider" entry: {"grip": [x, y], "peg": [x, y], "lean": deg, "headTilt": deg}.
    static RiderTargets TargetsFromJson(const nlohmann::json& j);
    // The bone lengths of the rider file (the defaults when it cannot be read).
    static RiderSkeleton Skeleton();
    // The gear lists of the rider file; empty lists when it cannot be read.
    static RiderGearLooks LoadGearLooks();
    // The bones' lengths of the rider file (the defaults when it cannot be read).
    static RiderSkeleton LoadSkeleton();
    // The poses file the rider file names (assets/rider/poses.json).
    static std::string PosesFile();
    // The bone names, parents first.
    static const std::vector<std::string>& BoneNames();
};
