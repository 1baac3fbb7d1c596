#pragma once
// The story map: a horizontally scrolling panel with one button per story level and, after the
// level at which each becomes current, one per story challenger. Levels up to the next run are
// open (red), the next one is framed and scrolled into view; challengers the player may face get
// a rival badge and a glow, and the one right before the next level pops up. The info area tells
// what the selected level opens or who the selected challenger is, and its stunt control starts
// the next run or that challenger.
//
// The scene holds the buttons: level buttons tagged "levels_button_tag", named "1".."150", each
// with a child "lock"; challenger buttons tagged "challengers_button_tag", named "1".."19", with
// the children "locked" (index 0) and "defeted", each under an object named after the level it
// follows whose child 2 shows the challenger's picture.
#include <map>
#include <string>

#include "core/Core.h"
#include "ui/Image.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

class MainmenuManager;

class StroryProgressScript : public engine::Component {
public:
    engine::Rect screenRect;
    engine::Handle<engine::ui::ScrollView> scrollRect;
    engine::Handle<engine::GameObject> current_level_indicator;
    engine::Handle<engine::GameObject> frame;
    engine::Handle<engine::GameObject> home_button;
    engine::Handle<engine::ui::WidgetRect> contentPanel;
    engine::Handle<engine::GameObject> ChallengerPopUp;
    engine::Handle<engine::ui::Text> showUnlocksText;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> challengerDetails;
    engine::Handle<engine::ui::Image> challengeType;
    engine::Handle<engine::GameObject> stuntButton;
    engine::Handle<engine::GameObject> challengeRival;  // template of the rival badge
    engine::Handle<engine::ui::Image> challengerImage;
    engine::Handle<engine::ui::Text> stuntText;
    engine::Handle<engine::GameObject> challenegeGlow;  // template of the glow behind open challengers
    engine::Handle<MainmenuManager> mmObject;
    int currentLevel = 0;
    engine::Handle<engine::GameObject> GoPrevChallenge;
    std::map<std::string, std::string> listOfUnlocks;
    int CurrentChallengeLevel = 0;

    // Layout of the map, set by the scene: where the rival badge sits on an open challenger's
    // button, the size the button then takes, where the glow sits under the challenger's slot,
    // and the content's x that brings a challenger's slot into view (less the slot's x).
    engine::Vector3 rivalBadgeAt{-62, 0, 0};
    engine::Vector2 openChallengerSize{150, 150};
    engine::Vector3 glowAt{0, 0, 0};
    float prevChallengeScroll = 0;

    StroryProgressScript();

    void Start() override;
    void OnEnable() override;

    // Scrolls so that the target sits where the content's origin sits.
    void SnapTo(engine::ui::WidgetRect* target);
    // Fills the info area for the selected level or challenger button.
    void LevelButtonPress();
    // The pop-up's go control.
    void ChallengerGo();
    // The prompt's jump to the first challenger not beaten yet.
    void GoPrevChallengeClicked();
    void GoHome();
    // The info area's start control: the next story run, or the selected challenger.
    void StuntPressed();

    ENGINE_METHODS(StroryProgressScript, ENGINE_METHOD(LevelButtonPress), ENGINE_METHOD(ChallengerGo),
                   ENGINE_METHOD(GoPrevChallengeClicked), ENGINE_METHOD(GoHome), ENGINE_METHOD(StuntPressed))

private:
    // Starts challenger n in the crash-test challenge or by watching his run, as the map says.
    void StartChallenger(int n);
    // The challenger the info area offers to start (0: none, the stunt control runs the story).
    int offeredChallenger_ = 0;
};
