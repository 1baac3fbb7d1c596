#pragma once
// What the story map shows, read from assets/story/story_map.json:
//
//   {"levels": 150,
//    "unlocks": {"1": "1 New Hand Brake \n", ...},          // what each level's run opens
//    "challengers": [{"number": 1, "afterLevel": 5, "title": "...", "blurb": "...",
//                     "crashTest": false, "picture": "challenger_1"}, ...]}
//
// A challenger stands after the level at which the story step makes him current; a crash-test
// challenger is ridden in the crash-test challenge, the others are raced by watching their run
// first.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct StoryChallenger {
    int number = 0;
    int afterLevel = 0;
    std::string title, blurb, picture;
    bool crashTest = false;
};

struct StoryMapData {
    int levels = 0;
    std::map<std::string, std::string> unlocks;
    std::vector<StoryChallenger> challengers;

    const StoryChallenger* Challenger(int number) const;
    // The info area's text of a challenger: the title in large white, then the blurb.
    static std::string DetailsText(const StoryChallenger& c);

    // Parses the map file's text; none (with the reason in *error) when it is not one.
    static std::optional<StoryMapData> Parse(const std::string& text, std::string* error = nullptr);
    // The game's map, read once; empty (and a log line) when the file cannot be read.
    static const StoryMapData& Get();
};
