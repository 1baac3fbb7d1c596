/*
 * Turns a JSON description of poses into animation clips for one bike's rider. Load runs each
 * state's spec through ReadSequence, which reads the keys in order, lets each start from the one
 * before it, and stores them in the bike's own frame; a spec that throws costs only its own state.
 * Clip looks a state up, picks sample times, asks FigureAt for the solved figure at each, and
 * writes the world angles as parent-relative rotations. Keys stay independent of the bike until
 * FigureAt resolves them against a skeleton and targets, so one loaded set serves different bikes.
 */
#include "bike/RiderTrickPoses.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>

#include "core/Log.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::json;

namespace {

// Thrown by the readers below and caught in Load, where `why` ends up in the log line for the
// skipped state.
struct BadKey {
    std::string why;
};

// The key must be present: indexing a const Json with a missing key is undefined, so callers test
// contains first.
float Number(const Json& j, const char* key) {
    if (!j[key].is_number()) throw BadKey{std::string("'") + key + "' is not a number"};
    return j[key].get<float>();
}

Vector2 Pair(const Json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) throw BadKey{"'at' is not [x, y]"};
    return {j[0].get<float>(), j[1].get<float>()};
}

// A target; weights it does not name keep their zero, and with none named the default anchor
// carries it.
PoseTarget Target(const Json& j, PoseTarget fallback) {
    if (!j.is_object()) throw BadKey{"a target is not an object"};
    PoseTarget t;
    bool anchored = false;
    for (auto [name, field] : {std::pair{"seat", &PoseTarget::seat}, {"grip", &PoseTarget::grip}, {"peg", &PoseTarget::peg},
                               {"hips", &PoseTarget::hips}, {"shoulder", &PoseTarget::shoulder}})
        if (j.contains(name)) {
            t.*field = Number(j, name);
            anchored = true;
        }
    // The fallback replaces the whole target, so the offset and flags have to be read after it.
    // For a hand, {"at": [0, 0.1]} gives grip weight 1 plus that offset, while {"seat": 0.5} keeps
    // grip at 0.
    if (!anchored) t = fallback;
    t.at = j.contains("at") ? Pair(j["at"]) : Vector2{};
    t.flip = j.value("flip", false);
    t.bikeFrame = j.value("bike", false);
    return t;
}

bool Pointed(const Json& j) {
    if (!j.is_string() || (j != "point" && j != "level")) throw BadKey{"toes are \"point\" or \"level\""};
    return j == "point";
}

RiderPoseKey ReadKey(const Json& j, const RiderPoseKey& before) {
    if (!j.is_object()) throw BadKey{"a key is not an object"};
    // Starting from a copy is what carries unnamed fields over. A target that is named is rebuilt
    // whole, so its earlier offset, flip and bike flag do not carry over.
    RiderPoseKey k = before;
    if (!j.contains("t")) throw BadKey{"a key has no 't'"};
    k.time = Number(j, "t");
    if (j.contains("hips")) k.hips = Target(j["hips"], PoseTarget::Anchored(&PoseTarget::seat));
    // The absolute and relative forms cancel each other, since Resolve prefers a set `lean` and
    // would ignore a later leanBy. When one key gives both, leanBy wins because it is read last;
    // head works the same way.
    if (j.contains("lean")) k.lean = Number(j, "lean"), k.leanBy = 0;
    if (j.contains("leanBy")) k.leanBy = Number(j, "leanBy"), k.lean.reset();
    if (j.contains("head")) k.head = Number(j, "head"), k.headBy = 0;
    if (j.contains("headBy")) k.headBy = Number(j, "headBy"), k.head.reset();
    const PoseTarget grip = PoseTarget::Anchored(&PoseTarget::grip), peg = PoseTarget::Anchored(&PoseTarget::peg);
    // The two-sided fields are read before the one-sided ones, so "hands" with "handL" sets both
    // and then replaces the left.
    if (j.contains("hands")) k.hands[0] = k.hands[1] = Target(j["hands"], grip);
    if (j.contains("feet")) k.feet[0] = k.feet[1] = Target(j["feet"], peg);
    if (j.contains("handL")) k.hands[0] = Target(j["handL"], grip);
    if (j.contains("handR")) k.hands[1] = Target(j["handR"], grip);
    if (j.contains("footL")) k.feet[0] = Target(j["footL"], peg);
    if (j.contains("footR")) k.feet[1] = Target(j["footR"], peg);
    if (j.contains("toes")) k.pointToes[0] = k.pointToes[1] = Pointed(j["toes"]);
    if (j.contains("toeL")) k.pointToes[0] = Pointed(j["toeL"]);
    if (j.contains("toeR")) k.pointToes[1] = Pointed(j["toeR"]);
    return k;
}

// Positive degrees turn counter-clockwise.
Vector2 Turn(Vector2 v, float deg) {
    const float r = deg * engine::kDeg2Rad, c = std::cos(r), sn = std::sin(r);
    return {v.x * c - v.y * sn, v.x * sn + v.y * c};
}

// A key written as the rider looks with the bike pitched nose up by `pitch` degrees, turned
// into the bike's own frame: offsets turn back with the bike, upright means leaning in by the
// pitch, level means looking down by it.
RiderPoseKey InBikeFrame(RiderPoseKey k, float pitch) {
    if (pitch == 0) return k;
    // Only the offsets turn, because the anchors already belong to the bike. With pitch 90, an
    // offset drawn straight up, [0, 1], becomes [1, 0], toward the bike's front.
    for (PoseTarget* t : {&k.hips, &k.hands[0], &k.hands[1], &k.feet[0], &k.feet[1]})
        if (!t->bikeFrame) t->at = Turn(t->at, -pitch);
    // Only absolute angles are converted; leanBy and headBy are already relative to the bike's own
    // pose. At pitch 63 an upright lean of 0 becomes 63, and a level head of 0 becomes -63.
    if (k.lean) *k.lean += pitch;
    if (k.head) *k.head -= pitch;
    return k;
}

RiderTrickPoses::Sequence ReadSequence(const Json& j) {
    if (!j.is_object()) throw BadKey{"not an object"};
    RiderTrickPoses::Sequence seq;
    seq.loop = j.value("loop", false);
    if (j.contains("length")) seq.length = Number(j, "length");
    const float pitch = j.contains("pitch") ? Number(j, "pitch") : 0.0f;
    RiderPoseKey before;
    for (const Json& k : j.value("keys", Json::array())) {
        // `before` stays as written in the file, and only the stored copy is turned into the
        // bike's frame. Carrying the turned key over would apply the pitch again to each inherited
        // field.
        before = ReadKey(k, before);
        // Strictly rising times keep the divisor in FigureAt above zero, so two keys at the same
        // time reject the state.
        if (!seq.keys.empty() && before.time <= seq.keys.back().time) throw BadKey{"key times do not rise"};
        seq.keys.push_back(InBikeFrame(before, pitch));
    }
    // A state without keys gets the default seated key at time 0, since Length and FigureAt both
    // need at least one key.
    if (seq.keys.empty()) seq.keys.push_back(RiderPoseKey{});
    for (const Json& e : j.value("events", Json::array())) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) throw BadKey{"an event has no function"};
        seq.events.push_back({e.contains("time") ? Number(e, "time") : 0.0f, e["function"].get<std::string>(), {}});
    }
    return seq;
}

// Slow out of one key and into the next.
float Ease(float w) { return w * w * (3 - 2 * w); }

// A negative length means none was given. An explicit length may be shorter or longer than the
// last key's time.
float Length(const RiderTrickPoses::Sequence& seq) { return seq.length >= 0 ? seq.length : seq.keys.back().time; }

}  // namespace

bool RiderTrickPoses::Load(const Json& file, const std::string& source) {
    if (!file.is_object() || !file.contains("states") || !file["states"].is_object()) {
        engine::log::Error("{}: no \"states\"; the rider keeps the seated pose", source);
        return false;
    }
    // At 1 the limbs are solved only at the keys themselves.
    sampling_ = std::clamp(file.value("sampling", 4), 1, 16);
    for (const auto& [name, spec] : file["states"].items()) {
        try {
            // The right side is evaluated before the map is indexed, so a spec that throws leaves
            // no empty sequence for Find to return.
            sequences_[name] = ReadSequence(spec);
        } catch (const BadKey& e) {
            engine::log::Error("{}: pose '{}' skipped: {}", source, name, e.why);
        } catch (const Json::exception& e) {
            engine::log::Error("{}: pose '{}' skipped: {}", source, name, e.what());
        }
    }
    return true;
}

bool RiderTrickPoses::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    Json j = in ? Json::parse(in, nullptr, false) : Json();
    if (!in || j.is_discarded()) {
        engine::log::Error("cannot read the rider's poses '{}'", path);
        return false;
    }
    return Load(j, path);
}

const RiderTrickPoses& RiderTrickPoses::Shared(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, RiderTrickPoses> files;
    std::lock_guard lock(mutex);
    auto it = files.find(path);
    if (it == files.end()) {
        // The entry stays even if loading fails, so a bad file is logged once and then serves as
        // an empty set. Map nodes do not move, which keeps returned references valid as other
        // paths are added.
        it = files.emplace(path, RiderTrickPoses{}).first;
        it->second.LoadFile(path);
    }
    return it->second;
}

const RiderTrickPoses::Sequence* RiderTrickPoses::Find(const std::string& state) const {
    auto it = sequences_.find(state);
    return it == sequences_.end() ? nullptr : &it->second;
}

RiderFigure RiderTrickPoses::FigureAt(const Sequence& seq, const RiderSkeleton& s, const RiderTargets& t, float time) const {
    const auto& keys = seq.keys;
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    RiderGoals g = RiderPose::Resolve(s, t, keys[i]);
    // Times before the first key or after the last hold that key's pose, and an exact hit needs no
    // blend.
    if (i + 1 < keys.size() && time > keys[i].time) {
        // With keys at 0 and 1, time 0.25 gives w = 0.25, which Ease turns into about 0.156.
        float w = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
        g = RiderPose::Lerp(g, RiderPose::Resolve(s, t, keys[i + 1]), Ease(std::clamp(w, 0.0f, 1.0f)));
    }
    return RiderPose::Reach(s, g);
}

// The order must match the `local` table in Clip, which pairs angles with these paths by index.
const std::vector<std::string>& RiderTrickPoses::BonePaths() {
    static const std::vector<std::string> paths = {
        "Hips",
        "Hips/Torso",
        "Hips/Torso/Head",
        "Hips/Torso/UpperArm_L",
        "Hips/Torso/UpperArm_L/LowerArm_L",
        "Hips/Torso/UpperArm_R",
        "Hips/Torso/UpperArm_R/LowerArm_R",
        "Hips/UpperLeg_L",
        "Hips/UpperLeg_L/LowerLeg_L",
        "Hips/UpperLeg_L/LowerLeg_L/Boot_L",
        "Hips/UpperLeg_R",
        "Hips/UpperLeg_R/LowerLeg_R",
        "Hips/UpperLeg_R/LowerLeg_R/Boot_R",
    };
    return paths;
}

std::shared_ptr<engine::anim::AnimationClip> RiderTrickPoses::Clip(const std::string& state, const RiderSkeleton& s,
                                                                   const RiderTargets& t) const {
    using namespace engine::anim;
    const Sequence* seq = Find(state);
    if (!seq) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "pose_" + state;
    clip->loop = seq->loop;
    const float length = Length(*seq);
    // A single key at time 0 would otherwise give a clip of zero length.
    clip->SetLength(std::max(length, 1e-3f));
    for (const ClipEvent& e : seq->events) clip->AddEvent(e);

    // The times the limbs are solved at: every key, and `sampling` points between two keys.
    std::vector<float> times;
    for (size_t i = 0; i < seq->keys.size(); ++i) {
        times.push_back(seq->keys[i].time);
        // The last key has no following span to sample. Keys at 0 and 1 with sampling 4 give 0,
        // 0.25, 0.5, 0.75 and 1.
        if (i + 1 == seq->keys.size()) break;
        const float a = seq->keys[i].time, b = seq->keys[i + 1].time;
        for (int j = 1; j < sampling_; ++j) times.push_back(a + (b - a) * static_cast<float>(j) / static_cast<float>(sampling_));
    }

    const auto& paths = BonePaths();
    Curve hips;
    hips.path = "Hips";
    hips.property = ClipProperty::LocalPosition;
    std::vector<Curve> rotations(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        rotations[i].path = paths[i];
        rotations[i].property = ClipProperty::LocalRotation;
    }
    for (float time : times) {
        const RiderFigure f = FigureAt(*seq, s, t, time);
        hips.times.push_back(time);
        hips.values.push_back({f.hips.x, f.hips.y, 0});
        // Local angles: each bone's world angle less its parent's (the hips never turn).
        const float local[] = {0,
                               f.torso,
                               f.head - f.torso,
                               f.arms[0].upper - f.torso,
                               f.arms[0].lower - f.arms[0].upper,
                               f.arms[1].upper - f.torso,
                               f.arms[1].lower - f.arms[1].upper,
                               f.legs[0].upper,
                               f.legs[0].lower - f.legs[0].upper,
                               f.boots[0] - f.legs[0].lower,
                               f.legs[1].upper,
                               f.legs[1].lower - f.legs[1].upper,
                               f.boots[1] - f.legs[1].lower};
        // Each sample adds one rotation to every bone's curve, keeping times and rotations the
        // same length. With a lean of 20 and a level head, the torso gets -20 and the head +20,
        // which cancels the torso's turn.
        for (size_t i = 0; i < paths.size(); ++i) {
            rotations[i].times.push_back(time);
            rotations[i].rotations.push_back(Quaternion::Euler(0, 0, local[i]));
        }
    }
    clip->curves.push_back(std::move(hips));
    for (Curve& c : rotations) clip->curves.push_back(std::move(c));
    return clip;
}
