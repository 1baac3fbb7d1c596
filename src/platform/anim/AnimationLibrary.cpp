/*
 * Reads clips, controllers and timelines from JSON text and keeps them by name in one process-wide
 * registry. LoadFile hands the file's contents to LoadText, which runs ReadList over each of the
 * three lists; a reader builds a whole object before it is stored, so a bad entry leaves nothing
 * behind. Clips must be registered before the controllers and timelines that name them, because
 * those look their clips up while being read. Readers report bad data by throwing BadEntry, which
 * ReadList turns into a log line.
 */
#include "anim/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Log.h"

namespace engine::anim {

namespace {

using nlohmann::json;

// std::less<> lets find take a string_view without building a std::string first.
struct Registry {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> timelines;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A bad entry: its reason, for the log line.
struct BadEntry {
    std::string why;
};

// A missing key gives the fallback, while a value of the wrong type gives up the whole entry, even
// a number written in quotes.
float Number(const json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw BadEntry{std::string("'") + key + "' is not a number"};
    return j[key].get<float>();
}

std::string Text(const json& j, const char* key, bool required) {
    if (!j.contains(key)) {
        if (required) throw BadEntry{std::string("missing '") + key + "'"};
        return {};
    }
    if (!j[key].is_string()) throw BadEntry{std::string("'") + key + "' is not a text"};
    return j[key].get<std::string>();
}

Arg Argument(const json& j) {
    if (j.contains("int") && j["int"].is_number_integer()) return j["int"].get<int>();
    if (j.contains("float") && j["float"].is_number()) return j["float"].get<float>();
    if (j.contains("bool") && j["bool"].is_boolean()) return j["bool"].get<bool>();
    if (j.contains("string") && j["string"].is_string()) return j["string"].get<std::string>();
    return {};
}

std::shared_ptr<AnimationClip> ReadClip(const json& j) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Text(j, "name", true);
    clip->loop = j.value("loop", false);
    // Clamped at 0 because the clip takes a negative length as not set; -2 becomes 0, while
    // leaving the key out lets the last key or event decide.
    if (j.contains("length")) clip->SetLength(std::max(0.0f, Number(j, "length", 0)));
    for (const json& c : j.value("curves", json::array())) {
        Curve curve;
        curve.path = Text(c, "path", false);
        std::string prop = Text(c, "property", true);
        if (prop == "localPosition") curve.property = ClipProperty::LocalPosition;
        else if (prop == "localRotation") curve.property = ClipProperty::LocalRotation;
        else if (prop == "localScale") curve.property = ClipProperty::LocalScale;
        else throw BadEntry{"unknown property '" + prop + "'"};
        struct Key {
            float t;
            Vector3 v;
        };
        std::vector<Key> keys;
        for (const json& k : c.value("keys", json::array())) {
            if (!k.is_array() || k.size() != 4 || !std::all_of(k.begin(), k.end(), [](const json& n) { return n.is_number(); }))
                throw BadEntry{"a key is not [time, x, y, z]"};
            keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
        }
        // Sampling searches the times by bisection, so they must ascend whatever the file's order.
        // Being stable, the sort leaves two keys at the same time in file order, which makes a
        // jump from the first value to the second.
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
        for (const Key& k : keys) {
            curve.times.push_back(k.t);
            if (curve.property == ClipProperty::LocalRotation) curve.rotations.push_back(Quaternion::Euler(k.v));
            else curve.values.push_back(k.v);
        }
        clip->curves.push_back(std::move(curve));
    }
    for (const json& e : j.value("events", json::array()))
        clip->AddEvent({Number(e, "time", 0), Text(e, "function", true), Argument(e)});
    return clip;
}

TransitionCondition::Mode Mode(const std::string& m) {
    if (m == "Equals") return TransitionCondition::Mode::Equals;
    if (m == "NotEqual") return TransitionCondition::Mode::NotEqual;
    if (m == "Greater") return TransitionCondition::Mode::Greater;
    if (m == "Less") return TransitionCondition::Mode::Less;
    throw BadEntry{"unknown condition mode '" + m + "'"};
}

std::shared_ptr<AnimatorController> ReadController(const json& j, const std::string& source) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->name = Text(j, "name", true);
    for (const json& p : j.value("parameters", json::array()))
        ctl->parameters.push_back({Text(p, "name", true), p.value("default", 0)});
    for (const json& l : j.value("layers", json::array())) {
        AnimatorLayer layer;
        layer.name = Text(l, "name", false);
        for (const json& s : l.value("states", json::array())) {
            AnimatorState state;
            state.name = Text(s, "name", true);
            state.speed = Number(s, "speed", 1);
            if (std::string clipName = Text(s, "clip", false); !clipName.empty()) {
                // Bound now: registering another clip under this name later does not change this
                // controller. An unknown clip is only warned about, and the state is kept without
                // one.
                state.clip = AnimationLibrary::FindClip(clipName);
                if (!state.clip)
                    log::Warn("{}: controller '{}' state '{}' names unknown clip '{}'", source, ctl->name, state.name, clipName);
            }
            layer.states.push_back(std::move(state));
        }
        // Turns a name into an index into layer.states, so it may only be called once the states
        // above are read. An unknown name drops the whole controller instead of leaving a negative
        // index in it.
        auto stateIndex = [&](const std::string& n) {
            int i = layer.FindState(n);
            if (i < 0) throw BadEntry{"no state '" + n + "'"};
            return i;
        };
        if (std::string def = Text(l, "default", false); !def.empty()) layer.defaultState = stateIndex(def);
        for (const json& t : l.value("transitions", json::array())) {
            AnimatorTransition tr;
            std::string from = Text(t, "from", true);
            tr.from = from == "*" ? AnimatorTransition::kAnyState : stateIndex(from);
            tr.to = stateIndex(Text(t, "to", true));
            // The key's presence switches the exit time on; without it the stored 1 is ignored by
            // the animator.
            tr.hasExitTime = t.contains("exitTime");
            tr.exitTime = Number(t, "exitTime", 1);
            tr.duration = std::max(0.0f, Number(t, "duration", 0));
            tr.offset = Number(t, "offset", 0);
            tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
            for (const json& c : t.value("conditions", json::array()))
                tr.conditions.push_back({Text(c, "parameter", true), Mode(Text(c, "mode", true)), c.value("value", 0)});
            layer.transitions.push_back(std::move(tr));
        }
        ctl->layers.push_back(std::move(layer));
    }
    return ctl;
}

std::shared_ptr<TimelineAsset> ReadTimeline(const json& j, const std::string& source) {
    auto tl = std::make_shared<TimelineAsset>();
    tl->name = Text(j, "name", true);
    tl->duration = Number(j, "duration", -1);
    std::string wrap = Text(j, "wrap", false);
    // Any other word, or none, quietly means None, unlike an unknown condition mode, which fails
    // its entry.
    tl->wrap = wrap == "Loop" ? TimelineWrap::Loop : wrap == "Hold" ? TimelineWrap::Hold : TimelineWrap::None;
    for (const json& a : j.value("activations", json::array())) {
        ActivationTrack track;
        track.target = Text(a, "target", false);
        for (const json& iv : a.value("intervals", json::array())) {
            if (!iv.is_array() || iv.size() != 2 || !iv[0].is_number() || !iv[1].is_number())
                throw BadEntry{"an interval is not [start, end]"};
            track.intervals.emplace_back(iv[0].get<float>(), iv[1].get<float>());
        }
        std::string post = Text(a, "post", false);
        track.post = post == "Active" ? PostPlayback::Active
                     : post == "Inactive" ? PostPlayback::Inactive
                     : post == "Revert" ? PostPlayback::Revert
                                        : PostPlayback::LeaveAsIs;
        tl->activations.push_back(std::move(track));
    }
    for (const json& c : j.value("clips", json::array())) {
        ClipTrack track;
        track.target = Text(c, "target", false);
        for (const json& s : c.value("segments", json::array())) {
            ClipSegment seg;
            seg.start = Number(s, "start", 0);
            std::string clipName = Text(s, "clip", true);
            seg.clip = AnimationLibrary::FindClip(clipName);
            if (!seg.clip) log::Warn("{}: timeline '{}' names unknown clip '{}'", source, tl->name, clipName);
            // Without a duration the segment lasts as long as its clip, so a clip of 2 seconds
            // gives 2, or 0 when the clip was not found.
            seg.duration = Number(s, "duration", seg.clip ? seg.clip->length() : 0);
            seg.clipIn = Number(s, "clipIn", 0);
            track.segments.push_back(std::move(seg));
        }
        tl->clips.push_back(std::move(track));
    }
    for (const json& e : j.value("events", json::array())) {
        EventTrack track;
        track.target = Text(e, "target", false);
        for (const json& m : e.value("markers", json::array())) track.markers.push_back({Number(m, "time", 0), Text(m, "method", true), Argument(m)});
        tl->events.push_back(std::move(track));
    }
    return tl;
}

// Runs read over one list and hands each result to store. A missing list is normal and passes
// silently; one of the wrong type is logged and the other lists still load.
template <class Read, class Store>
void ReadList(const json& root, const char* key, const std::string& source, Read&& read, Store&& store) {
    if (!root.contains(key)) return;
    if (!root[key].is_array()) {
        log::Error("{}: '{}' is not a list; skipped", source, key);
        return;
    }
    for (size_t i = 0; i < root[key].size(); ++i) {
        const json& entry = root[key][i];
        // Inside the loop, so a failure costs one entry: if entry 1 of three throws, 0 and 2 are
        // still stored. The second handler takes the JSON library's own errors, such as a text
        // where value() expects a bool.
        try {
            if (!entry.is_object()) throw BadEntry{"not an object"};
            store(read(entry));
        } catch (const BadEntry& e) {
            log::Error("{}: {} entry {} skipped: {}", source, key, i, e.why);
        } catch (const json::exception& e) {
            log::Error("{}: {} entry {} skipped: {}", source, key, i, e.what());
        }
    }
}

}  // namespace

// Returns false only when the text is not a JSON object; skipped entries do not change the result,
// so true does not mean that everything was registered.
bool AnimationLibrary::LoadText(std::string_view text, std::string_view sourceName) {
    std::string source(sourceName);
    // The last argument turns parse exceptions off; bad text comes back as a discarded value.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log::Error("{}: not a JSON object; no animation loaded", source);
        return false;
    }
    // Clips go first because the other two readers call FindClip, so a controller may use a clip
    // of the same file wherever its list stands.
    ReadList(root, "clips", source, ReadClip, [](auto c) { Register(std::shared_ptr<const AnimationClip>(std::move(c))); });
    ReadList(root, "controllers", source, [&](const json& j) { return ReadController(j, source); },
             [](auto c) { Register(std::shared_ptr<const AnimatorController>(std::move(c))); });
    ReadList(root, "timelines", source, [&](const json& j) { return ReadTimeline(j, source); },
             [](auto t) { Register(std::shared_ptr<const TimelineAsset>(std::move(t))); });
    return true;
}

bool AnimationLibrary::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Error("cannot read animation file '{}'", path);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return LoadText(buffer.str(), path);
}

void AnimationLibrary::Register(std::shared_ptr<const AnimationClip> clip) {
    // std::move is only a cast here; the assignment empties clip after the name has picked the
    // slot. An existing entry of that name is replaced, a null pointer ignored.
    if (clip) registry().clips[clip->name] = std::move(clip);
}
void AnimationLibrary::Register(std::shared_ptr<const AnimatorController> controller) {
    if (controller) registry().controllers[controller->name] = std::move(controller);
}
void AnimationLibrary::Register(std::shared_ptr<const TimelineAsset> timeline) {
    if (timeline) registry().timelines[timeline->name] = std::move(timeline);
}

// Null when the name is unknown. The caller shares ownership, so the clip outlives Clear or a
// replacement.
std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(std::string_view name) {
    auto& m = registry().clips;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}
std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(std::string_view name) {
    auto& m = registry().controllers;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}
std::shared_ptr<const TimelineAsset> AnimationLibrary::FindTimeline(std::string_view name) {
    auto& m = registry().timelines;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

// Drops only the registry's references; controllers already read keep the clips their states hold.
void AnimationLibrary::Clear() {
    registry().clips.clear();
    registry().controllers.clear();
    registry().timelines.clear();
}

}  // namespace engine::anim
