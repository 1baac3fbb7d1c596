#pragma once
// What each story run opens: the garage's unlock list (item names in unlock order, as the
// garage's item buttons are named) and the run table of the story step. Rules over numbers, no
// engine: the story step applies them, tests table them.
#include <optional>
#include <string>
#include <vector>

struct StoryRunRow {
    std::optional<int> unlockCount;  // leading entries of the list open after this run
    bool trick = false;              // the trick notice goes up
    bool upgrade = false;            // the upgrade notice goes up
    std::optional<int> challenger;   // the story challenger who becomes current (1 to 19)
};

class StoryUnlocks {
public:
    // The 215 item names in unlock order ("HALFTAIL" stands twice).
    static std::vector<std::string> List();
    // The names opened by each run that opens any, in run order.
    struct Group {
        int run;
        std::vector<std::string> names;
    };
    static const std::vector<Group>& Groups();
    // The row of the run table; none for the runs it does not list (0, negative, 71 to 99...).
    static std::optional<StoryRunRow> RowFor(int run);
    // After the table, the late runs open the last items whatever the count was.
    static int LateCount(int run, int count);
};
