#pragma once
// The replay on the bike's "Body". Switched off until the assembler switches it on for a watched
// run (at once for the tournament opponent, modes 17 and 18; five seconds into a challenger's
// run, modes 14, 24, 34, 47 to 49). It takes the bike's physics away and puts the five recorded
// parts where the ride text has them, one sample per 0.035 s of game time (no interpolation, no
// catching up), while the marks play the rider's tricks and show or hide him. The ride is either
// the opponent's, downloaded into MainmenuManager::loadRecord, or the challenger's ghost file
// "Levels<N>.json" of the assets.
//
// Every playback ends: a challenger's run with the challenger panel (score to beat, ride now or
// back), the opponent's with the opponent's score and then the player's own ride or the result
// screen. A ride that cannot be read, or has no samples, ends the same way at once; what the
// reader had to leave out of a damaged ride is logged in one line (RideText::Problems).
//
// The sound is off for the time of a playback as run-time state (`soundOff`); the player's sound
// preference is never rewritten, so leaving a watched run half-way loses nothing. The rival's
// engine sound follows the replayed rear wheel's speed, handed to it sample by sample.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Core.h"
#include "menu/Records.h"
#include "record/RideText.h"
#include "render/Texture.h"

namespace engine::anim {
class Animator;
}
namespace engine::physics {
class Rigidbody;
}
namespace engine::ui {
class Text;
}
class analytics_manager;

class ReadRecorder : public engine::Component {
    ENGINE_CLONEABLE(ReadRecorder)
    ENGINE_METHODS(ReadRecorder, ENGINE_METHOD(PlayRecord), ENGINE_METHOD(DisableAllData), ENGINE_METHOD(ReadJsonFile),
                   ENGINE_METHOD(android_call), ENGINE_METHOD(playRecord), ENGINE_METHOD(eventCall),
                   ENGINE_METHOD(playAnimation), ENGINE_METHOD(RunMultiplayer), ENGINE_METHOD(loadOnlineFinishUI),
                   ENGINE_METHOD(nextrec), ENGINE_METHOD(prevrec), ENGINE_METHOD(ReadDataFromServer),
                   ENGINE_METHOD(SaveRideData), ENGINE_METHOD(SendToServer), ENGINE_METHOD(TypeText),
                   ENGINE_METHOD(BackToTournamentNow))
public:
    ReadRecorder();

    engine::ui::Text* winAndGetCoin = nullptr;   // target of TypeText
    engine::ui::Text* winAndGetMedal = nullptr;  // medal counter of the result screen
    engine::ui::Text* cashReward = nullptr;      // cash counter of the result screen
    std::string winAndGetCoinMsg;                // "YOUR WINNINGS"
    engine::GameObject* playerObj = nullptr;     // the rider, "Player"
    engine::GameObject* challengerUI = nullptr;  // the panel after a challenger's run (set in the scene)
    engine::GameObject* multiOppnentUI = nullptr;  // "MultiOppCanvas"
    int RecordNo = 0;                            // ghost file number
    // The replayed parts besides the body (set in the scene).
    engine::Transform* FrontWheel = nullptr;
    engine::Transform* BackWheel = nullptr;
    engine::Transform* Backfork = nullptr;
    engine::Transform* Frontfork = nullptr;
    engine::GameObject* ScriptObject = nullptr;  // destroyed when the replay starts; may be unset
    engine::anim::Animator* playerAnimator = nullptr;  // the rider's; "TrickNo" is the trick
    float speedForrec = 0.035f;                  // playback period, seconds of game time
    std::vector<engine::Vector3> iList, rotation;  // emptied at each start; the replay reads neither
    std::vector<recordInput> animationRecord;      // emptied for the opponent's ride; not read
    std::vector<engine::physics::Rigidbody*> playerRigid;  // not read
    int soundStatus = 0;   // the sound preference as the playback found it
    int readValue = 0;     // index of the next vector of element 1
    int eventcount = 0;    // index of the next mark of element 0
    nlohmann::json json_data;  // the ride text being played
    int eventNumber = 0;
    float startTime = 0;   // gap of the mark now waiting
    float prevRectime = 0;
    bool nextPlayClicked = false;  // a ghost number was chosen by hand (nextrec, prevrec)
    std::vector<engine::render::Sprite> badges;  // the badge pictures of the result screen
    std::vector<std::string> badgeNames;         // the sixteen badge titles
    analytics_manager* AnalyticsManager = nullptr;
    int animNo = 0;        // mark value now waiting
    std::string path;      // the ghost file read

    // A playback is running: the sound is off for its time.
    static inline bool soundOff = false;
    static void ResetClassState() { soundOff = false; }
    // The game's sound is off: by the player's preference "SoundStatus", or for a playback.
    static bool SoundOff();

    void Start() override;  // the activation
    void OnDestroy() override;

    void PlayRecord();
    void DisableAllData();
    void ReadJsonFile();
    engine::Routine android_call();
    void playRecord();
    void eventCall();
    void playAnimation();
    void RunMultiplayer();
    void loadOnlineFinishUI();

    void nextrec();
    void prevrec();
    engine::Routine ReadDataFromServer();
    void SaveRideData(std::string JsonArray);
    engine::Routine SendToServer(std::string JsonArray);
    engine::Routine TypeText();

    // The challenger panel's way back: the menu panel the watched run came from.
    static void BackFromWatch();
    // The way back after the second watch variant's end: the menu's tournament page, once the
    // match's uploads have gone.
    static void BackToTournament();
    void BackToTournamentNow() { BackToTournament(); }  // by name, after the opponent's score

    // The checked ride being played (what json_data held, read once).
    const RideText::Ride& ride() const { return ride_; }
    // The ghost file of a number: <assets>/Levels<N>.json.
    static std::string GhostPath(int number);
    // The ghost number a watch mode plays; -1 for the modes that play the opponent's ride.
    static int GhostNumber(int gameMode);
    static bool ChallengerMode(int gameMode);

private:
    // json_data becomes the ride, read and checked; the playback and the marks start.
    void StartPlayback();
    void ApplySample(const RideText::Sample& s);
    void EndChallengerRun();
    void EndOpponentRun();
    void SoundBack();

    RideText::Ride ride_;
    bool hasSamplesArray_ = false;  // json_data has an element 1 to play
    double markDue_ = 0;            // game time at which the waiting mark falls due
    double playbackStart_ = 0;
};
