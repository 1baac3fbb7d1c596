#pragma once
// Clips, state machines and timelines by name, loaded from JSON files under assets/ or
// registered by code. A file may hold any of the three lists:
//
//   {"clips": [{"name": "EntryAnimation", "length": 0.5, "loop": false,
//               "curves": [{"path": "", "property": "localScale",          // or localPosition,
//                           "keys": [[0, 0, 0, 0], [0.5, 1, 1, 1]]}],     // localRotation (Euler
//               "events": [{"time": 0.5, "function": "AnimEnd"}]}],       // degrees); [t, x, y, z]
//    "controllers": [{"name": "Rider", "parameters": [{"name": "TrickNo", "default": -1}],
//                     "layers": [{"name": "Base", "default": "neutral",
//                                 "states": [{"name": "neutral", "clip": "rider_neutral"}],
//                                 "transitions": [{"from": "*", "to": "stoppie", "duration": 0.1,
//                                                  "conditions": [{"parameter": "TrickNo",
//                                                                  "mode": "Equals", "value": 6}]}]}]}],
//    "timelines": [{"name": "shots", "wrap": "Hold",
//                   "activations": [{"target": "Shot1", "intervals": [[0, 2]], "post": "Revert"}],
//                   "clips": [{"target": "Dolly", "segments": [{"start": 0, "duration": 2, "clip": "pan"}]}],
//                   "events": [{"target": "", "markers": [{"time": 2, "method": "AnimationEnd"}]}]}]}
//
// An event or marker may carry one argument as "int", "float", "bool" or "string". Entries that
// do not read are skipped with a log line; the rest of the file still loads. Names load in file
// order and a later entry replaces an earlier one of the same name.
#include <memory>
#include <string>
#include <string_view>

#include "anim/AnimationClip.h"
#include "anim/AnimatorController.h"
#include "anim/Timeline.h"

namespace engine::anim {

class AnimationLibrary {
public:
    // False when the file cannot be read or parsed at all.
    static bool LoadFile(const std::string& path);
    static bool LoadText(std::string_view json, std::string_view source = "text");

    static void Register(std::shared_ptr<const AnimationClip> clip);
    static void Register(std::shared_ptr<const AnimatorController> controller);
    static void Register(std::shared_ptr<const TimelineAsset> timeline);

    static std::shared_ptr<const AnimationClip> FindClip(std::string_view name);
    static std::shared_ptr<const AnimatorController> FindController(std::string_view name);
    static std::shared_ptr<const TimelineAsset> FindTimeline(std::string_view name);

    static void Clear();
};

}  // namespace engine::anim
