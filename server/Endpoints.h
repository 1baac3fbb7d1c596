#pragma once
// One registration function per endpoint group, each in its own source file. GameServer calls
// them all; a new group adds its function here and to GameServer's list.
#include "server/Endpoint.h"

namespace gameserver {

void RegisterTimeEndpoints(Routes& routes);     // TimeEndpoints.cpp: "time_now/"
void RegisterAccountEndpoints(Routes& routes);  // AccountEndpoints.cpp: sign-in family, names, devices
void RegisterRideEndpoints(Routes& routes);     // RideEndpoints.cpp: ride results, bike wear, bike hand-out
void RegisterBonusEndpoints(Routes& routes);    // BonusEndpoints.cpp: "dailybonus/", "tutorial_reward/"
void RegisterRecordedRideEndpoints(Routes& routes);  // RecordedRideEndpoints.cpp: ride uploads and downloads
void RegisterGarageEndpoints(Routes& routes);        // GarageEndpoints.cpp: bike and rider changes
void RegisterPromoEndpoints(Routes& routes);  // PromoEndpoints.cpp: push tokens, promo codes
// The promo codes' pictures under /images/promo/ (PromoEndpoints.cpp).
void RegisterPromoPictures(httplib::Server& http, Database& db);
void RegisterStoreEndpoints(Routes& routes);    // StoreEndpoints.cpp: store purchase records
// Test-only switches outside the game's base path; registered only with --test-controls.
void RegisterTestControls(httplib::Server& http, ServerContext& context);
// The development recorders' routes under kDevPath; registered only with --dev-routes.
inline constexpr std::string_view kDevPath = "/dev/";
void RegisterDevRoutes(httplib::Server& http);

}  // namespace gameserver
