#pragma once
// The ride scene's panels of a watched run: the challenger panel at the end of a challenger's run
// (under "ChallengerCanvas"), the opponent's score "MultiOppCanvas/oppfinish" with its
// "CountDown", and the tournament result panel "OnlineFinishCanvas/OnlinePlayFinishUI"; and the
// wiring of each bike model's recorder and replay to the bike's parts and to these panels.
#include "core/Core.h"

class GamePlayManager;

namespace ReplayPanels {

struct Built {
    engine::GameObject* challengerUI = nullptr;
    engine::GameObject* multiOppCanvas = nullptr;
    engine::GameObject* onlineFinishCanvas = nullptr;
};

// After the ride's own panels (the challenger canvas must exist).
Built Build(GamePlayManager* gpm);

// The model's "Body" recorder and replay get the four other parts ("FrontWheel", "RearWheel",
// "RearFork", "FrontFork"), the rider's animator and the panels.
void WireRecorders(engine::GameObject* model, const Built& panels);

}  // namespace ReplayPanels
