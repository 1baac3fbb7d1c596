/*
 * Reduces a snapshot of shown panels to a single BackStep by testing flags in a fixed order and
 * returning at the first match. Both pickers read nothing but the snapshot and close nothing
 * themselves. Since several flags may be set at once, the order of the tests is the rule: moving a
 * line changes which panel wins.
 */
#include "menu/BackNavigation.h"

BackStep CommonBackStep(const MenuShown& s) {
    // The tips box lies over everything, so it closes first.
    if (s.tipsSlot) return BackStep::Code(13);
    if (s.challengePanel) return BackStep::Code(12);
    if (s.quickPanel) return BackStep::Code(0);
    if (s.storyPanel) return BackStep::Code(1);
    if (s.optionPanel) return BackStep::Code(3);
    if (s.tournamentPrize) return {BackStep::Kind::TournamentLeaderBoard};
    // The position must equal 806 exactly. With the list at 400 and profilePanel set, this test
    // fails and the result is code 8.
    if (s.tournamentRewards && s.tournamentRewardsX == kRewardsListShownX) return {BackStep::Kind::ReturnToProfile};
    if (s.onlinePanel) return BackStep::Code(4);
    if (s.stoppiePanel) return BackStep::Code(5);
    if (s.chalengerPanel) return BackStep::Code(7);
    if (s.profilePanel) return BackStep::Code(8);
    if (s.tutorialPanel) return BackStep::Code(9);
    if (s.trickCanvas) return BackStep::Code(10);
    if (s.challengeSeriesPanel) return BackStep::Code(11);
    if (s.storyProgressPanel) return BackStep::Code(14);
    if (s.challengeMenu) return BackStep::Code(15);
    if (s.chopperSeries) return BackStep::Code(16);
    return BackStep::Nothing();
}

BackStep BackKeyStep(const MenuShown& s) {
    if (s.quickPanel) return BackStep::Code(0);
    if (s.storyPanel) return BackStep::Code(1);
    if (s.shopBikePanel) return BackStep::Code(2);
    if (s.optionPanel) return BackStep::Code(3);
    // The tournament page, the store and the challenger panel have their own ways out.
    if (s.onlinePanel) return BackStep::Nothing();
    if (s.stoppiePanel) return BackStep::Code(5);
    // Returning here keeps a press from reaching the mainPanel test and raising the quit question.
    if (s.inAppPanel || s.chalengerPanel) return BackStep::Nothing();
    if (s.profilePanel) return BackStep::Code(8);
    if (s.tutorialPanel) return BackStep::Code(9);
    // Tested before mainPanel, so with both set a press takes the question away instead of asking
    // again.
    if (s.quitConfirm) return {BackStep::Kind::HideQuit};
    if (s.mainPanel) return {BackStep::Kind::ShowQuit};
    return BackStep::Nothing();
}

std::string ToString(const BackStep& step) {
    switch (step.kind) {
        case BackStep::Kind::Nothing: return "nothing";
        case BackStep::Kind::Code: return "code " + std::to_string(step.code);
        case BackStep::Kind::TournamentLeaderBoard: return "tournament leaderboard";
        case BackStep::Kind::ReturnToProfile: return "return to profile";
        case BackStep::Kind::HideQuit: return "hide quit question";
        case BackStep::Kind::ShowQuit: return "show quit question";
    }
    return "?";
}
