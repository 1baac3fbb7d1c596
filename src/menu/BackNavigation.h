#pragma once
// Which panel the menu's back controls close, as a rule over what is shown: the general back
// control (CommonBackButton) and the device back key each pick a step from the panels on top,
// in a fixed order; the step is a BackButton code or one of a few special moves.
#include <string>

// The panels that are shown (active in the hierarchy) when a back control is used.
struct MenuShown {
    bool tipsSlot = false;  // the tips box's picture
    bool challengePanel = false;
    bool quickPanel = false;
    bool storyPanel = false;
    bool optionPanel = false;
    bool tournamentPrize = false;
    bool tournamentRewards = false;
    float tournamentRewardsX = 0;  // local x of the tournament rewards list
    bool onlinePanel = false;
    bool stoppiePanel = false;
    bool chalengerPanel = false;
    bool profilePanel = false;
    bool tutorialPanel = false;
    bool trickCanvas = false;
    bool challengeSeriesPanel = false;
    bool storyProgressPanel = false;
    bool challengeMenu = false;
    bool chopperSeries = false;
    bool shopBikePanel = false;
    bool inAppPanel = false;
    bool quitConfirm = false;
    bool mainPanel = false;
};

struct BackStep {
    enum class Kind {
        Nothing,
        Code,                   // BackButton(code)
        TournamentLeaderBoard,  // the prize table gives way to the leaderboard
        ReturnToProfile,        // the rewards list slides back to the profile strip
        HideQuit,               // the quit question goes away
        ShowQuit,               // the quit question comes up
    };
    Kind kind = Kind::Nothing;
    int code = -1;

    static BackStep Nothing() { return {}; }
    static BackStep Code(int c) { return {Kind::Code, c}; }
    bool operator==(const BackStep&) const = default;
};

// The local x at which the tournament rewards list stands in front of the profile.
inline constexpr float kRewardsListShownX = 806;

BackStep CommonBackStep(const MenuShown& shown);
BackStep BackKeyStep(const MenuShown& shown);
std::string ToString(const BackStep& step);
