// Calls into the menu's shop, energy and tournament screens. Those screens come
// with their own work; until then their panels open and close and show a "coming soon" note,
// and the calls the rest of the menu makes into them do only that much.
#include <cctype>

#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/GetOldSoundActive.h"
#include "menu/MainmenuManager.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"

// --- Energy and daily bonus -------------------------------------------------------------------

// The refill count comes with the energy screen.
engine::Routine MainmenuManager::CalculateEnergy() { co_return; }

void MainmenuManager::DailyBonusCheck() { StartCoroutine(DailyBonus()); }

engine::Routine MainmenuManager::DailyBonus() {
    // The request needs the login, which the sign-in of this start brings.
    while (!user_id) co_await engine::NextFrame{};
    auto request = Web::FormWithLogin(WebURL::dailybonus, {});
    co_await request;
    if (request.failed()) {
        WWWErrorHandler::InternetIssue(request.error());
    } else if (Reply reply(request); reply.succeeded()) {
        if (auto count = reply.Int("count")) {
            no_of_days = *count;
            is_daily_bonus_checked = true;
        } else {
            engine::log::Warn("daily bonus reply without a day count; asked again at the next menu start");
        }
    }
    SetShown(continue_loading, false);
}

// --- Bike shop ----------------------------------------------------------------------------------

void MainmenuManager::ShopOpen() {
    for (const Obj* busy : {&quickPanel, &storyPanel, &chalengerPanel, &stoppiePanel, &tutorialPanel, &challengePanel})
        if (IsShown(*busy)) return;
    ShopOpenEffect();
    ClickSound();
    if (IsShown(mainPanel))
        Exit(mainPanel);
    else if (IsShown(optionPanel))
        Exit(optionPanel);
    SetShown(extraMenu, false);
}

void MainmenuManager::ShopOpenFromStory() {
    ClickSound();
    shopFromStory = true;
    SetShown(bikeselectButtons, false);
    ShopOpenEffect();
    if (IsShown(mainPanel)) Exit(mainPanel);
    if (IsShown(storyPanel)) Exit(storyPanel);
    SetShown(extraMenu, false);
    if (AnalyticsManager) AnalyticsManager->BikeShopVisited();
}

// The shop's camera move, mask and catalogue bike come with the shop.
void MainmenuManager::ShopOpenEffect() { ShowBike(); }

void MainmenuManager::ShopClose() {
    SetShown(shop_bike_panel, false);
    SetShown(extraMenu, true);
}

// The catalogue entry's texts and buy controls come with the shop; the panel itself shows.
void MainmenuManager::ShowBike() { SetShown(shop_bike_panel, true); }

// Renting a bike for two coupons comes with the shop.
void MainmenuManager::RentBike(int) {}

// --- Gyro refill --------------------------------------------------------------------------------

// The once-a-second countdown texts come with the gyro refill.
void MainmenuManager::Showtime() {}

// --- Tournament and events --------------------------------------------------------------------

// Reporting an abandoned tournament ride comes with the tournaments.
engine::Routine MainmenuManager::tournamentQuit() { co_return; }

engine::Coroutine MainmenuManager::StartTournamentRoutine(engine::Routine routine) {
    if (!tournamentPage) tournamentPage = gameObject()->AddComponent<TournamentPageRoutines>();
    return tournamentPage->StartCoroutine(std::move(routine));
}

void MainmenuManager::TournamentPanelSelect() {
    ClickSound();
    SetShown(mainCanvas, false);
    SetShown(online_panel, true);
    SetShown(energry_bg, true);
    OwnedBikeOnStand();
}

// The prize table and rewards list moves come with the tournament leaderboard.
void MainmenuManager::TournamentLeaderBoardClicked() {}
void MainmenuManager::ReturnToProfilePanel() {}

void MainmenuManager::EventButtonPressed() {
    ClickSound();
    SetShown(mainCanvas, false);
    SetShown(live_events, true);
}
