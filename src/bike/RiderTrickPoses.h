#pragma once
// The rider's animations as data: for each state of the rider's state machine a sequence of
// pose keys (assets/rider/poses.json), solved onto one bike's grip and pegs and written as a
// clip of the rider's bones (the hips' position, every bone's rotation, the boots), with the
// state's animation events.
//
//   {"sampling": 4,
//    "states": {"stander": {"loop": true, "length": 2,
//                           "keys": [{"t": 0, "hips": {"peg": 1, "at": [-0.08, 0.78]}, "lean": 22},
//                                    {"t": 1, "lean": 26}, {"t": 2, "lean": 22}],
//                           "events": [{"time": 0, "function": "highChairSetUpCancel"}]}}}
//
// A sequence may give "pitch": the nose-up angle of the bike it is meant to be seen on (a
// wheelie trick's 63, a stoppie's -45). Its keys are then written as they look in the world at
// that pitch: offsets point as drawn, "lean": 0 is upright and "head": 0 looks level; a target
// with "bike": true keeps its offset along the bike (a foot on the seat).
//
// A key names only what changes: the rest carries over from the key before it (the first key
// starts from the seated pose). Its fields: "t" (seconds), "hips", "hands"/"feet" (both sides)
// or "handL", "handR", "footL", "footR" (L is the side toward the camera), each a target
// {"seat"|"grip"|"peg"|"hips"|"shoulder": weight, ..., "at": [x, y], "flip": bool} whose
// weights default to the hands' grip, the feet's peg and the hips' seat; "lean" and "head"
// (degrees, absolute) or "leanBy" and "headBy" (added to the bike's own); "toes", "toeL",
// "toeR" ("point" or "level").
//
// Between two keys the goals are blended with an ease in and out and the limbs solved again at
// `sampling` points, so hands and feet travel between their targets instead of swinging through
// the bike.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anim/AnimationClip.h"
#include "bike/RiderPose.h"

class RiderTrickPoses {
public:
    struct Sequence {
        std::vector<RiderPoseKey> keys;
        bool loop = false;
        float length = -1;  // seconds; the last key's time when not given
        std::vector<engine::anim::ClipEvent> events;
    };

    // The sequences of a poses file; false (with a log line) when it cannot be read at all.
    // Entries that do not read are skipped with a log line.
    bool Load(const nlohmann::json& file, const std::string& source);
    bool LoadFile(const std::string& path);
    // The poses file named by the rider file, read once per run.
    static const RiderTrickPoses& Shared(const std::string& path);

    const Sequence* Find(const std::string& state) const;
    const std::map<std::string, Sequence>& sequences() const { return sequences_; }
    int sampling() const { return sampling_; }

    // The figure of a sequence at a time, on one bike.
    RiderFigure FigureAt(const Sequence& seq, const RiderSkeleton& s, const RiderTargets& t, float time) const;
    // The clip of a state on one bike; null for an unknown state.
    std::shared_ptr<engine::anim::AnimationClip> Clip(const std::string& state, const RiderSkeleton& s,
                                                      const RiderTargets& t) const;

    // The bones' paths under the rider object, as the clips write them.
    static const std::vector<std::string>& BonePaths();

private:
    std::map<std::string, Sequence> sequences_;
    int sampling_ = 4;
};
