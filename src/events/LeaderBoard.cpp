#include "events/LeaderBoard.h"

#include "core/Log.h"
#include "menu/MainmenuManager.h"
#include "services/Services.h"

void LeaderBoard::AuthenticateToGamesService() {
    if (MainmenuManager::leaderBoardOff) return;
    // The outcome does not matter here; the menu's own sign-in callback records it.
    engine::services::Services::Get().games().Authenticate([](bool) {});
}
