/*
 * Turns the story map's JSON text into level and challenger data for the story screens. Get reads
 * the file on its first call and passes the text to Parse, which accepts a map whole or not at
 * all. Callers then look challengers up by number in that one shared, constant map.
 */
#include "ride/StoryMapData.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"

// The pointer leads into this map's own list, so it lasts no longer than the map. Parse does not
// refuse duplicate numbers; the first in file order wins.
const StoryChallenger* StoryMapData::Challenger(int number) const {
    for (const StoryChallenger& c : challengers)
        if (c.number == number) return &c;
    return nullptr;
}

std::string StoryMapData::DetailsText(const StoryChallenger& c) {
    // The first one's blurb stands a line lower.
    return "<color=white><size=30>" + c.title + "</size></color>" + (c.number == 1 ? " \n\n " : " \n ") + c.blurb;
}

// Stops at the first problem and returns no partial map. "unlocks" may be missing; "levels" and
// "challengers" may not, though the challenger list may be empty.
std::optional<StoryMapData> StoryMapData::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<StoryMapData> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, caught by the
    // check that follows.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    StoryMapData map;
    // contains goes first because operator[] on a non-const JSON object would insert a null under
    // a missing key.
    if (!j.contains("levels") || !j["levels"].is_number_integer() || j["levels"].get<int>() < 1)
        return fail("\"levels\" must be a positive whole number");
    map.levels = j["levels"].get<int>();
    if (j.contains("unlocks")) {
        if (!j["unlocks"].is_object()) return fail("\"unlocks\" must map level names to texts");
        for (auto& [level, what] : j["unlocks"].items()) {
            if (!what.is_string()) return fail("the unlock text of level " + level + " is not a text");
            map.unlocks[level] = what.get<std::string>();
        }
    }
    if (!j.contains("challengers") || !j["challengers"].is_array()) return fail("\"challengers\" must be a list");
    auto intOf = [](const nlohmann::json& o, const char* key) -> std::optional<int> {
        auto it = o.find(key);
        if (it == o.end() || !it->is_number_integer()) return std::nullopt;
        return it->get<int>();
    };
    // A missing key and a value of another type both read as empty. That gets a title refused
    // below, while blurb and picture may stay blank.
    auto textOf = [](const nlohmann::json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const auto& c : j["challengers"]) {
        if (!c.is_object()) return fail("a challenger is not an object");
        auto number = intOf(c, "number");
        auto after = intOf(c, "afterLevel");
        if (!number || !after || textOf(c, "title").empty())
            return fail("a challenger needs a number, the level he follows and a title");
        // With 150 levels, 1 and 150 pass while 0 and 151 are refused.
        if (*after < 1 || *after > map.levels)
            return fail("challenger " + std::to_string(*number) + " follows a level not on the map");
        StoryChallenger sc;
        sc.number = *number;
        sc.afterLevel = *after;
        sc.title = textOf(c, "title");
        sc.blurb = textOf(c, "blurb");
        sc.picture = textOf(c, "picture");
        auto crash = c.find("crashTest");
        sc.crashTest = crash != c.end() && crash->is_boolean() && crash->get<bool>();
        map.challengers.push_back(std::move(sc));
    }
    return map;
}

const StoryMapData& StoryMapData::Get() {
    // The initialiser runs once, so a failure sticks too: the map keeps 0 levels and no
    // challengers until the process ends.
    static const StoryMapData map = [] {
        auto path = engine::device::Folders::AssetsFolder() / "story" / "story_map.json";
        auto text = engine::store::AtomicFile::Read(path);
        std::string error;
        std::optional<StoryMapData> parsed = text ? Parse(*text, &error) : std::nullopt;
        if (!parsed) {
            engine::log::Error("story map {}: {}", path.string(), text ? error : "cannot be read");
            return StoryMapData{};
        }
        return *parsed;
    }();
    return map;
}
