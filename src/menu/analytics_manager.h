#pragma once
// The analytics manager. Its class-level error slot records the last numbered error; the
// persistent error banner shows it until the player dismisses it.
#include <string>

#include "menu/Singleton.h"

class analytics_manager : public PersistentSingleton<analytics_manager> {
public:
    // The error slot. Code 40 lies outside the table and means none recorded yet.
    static inline std::string errorDetail;
    static inline int errorCode = 40;
    static inline bool errorNoted = false;

    // Records an error by its code (0 to 32; any other reads "INVALID ERROR CODE").
    static void ErrorLoger(int code);
    static void ResetClassState();

    // Hands a recorded ride's upload wrapper to the ride uploads (record/RideUploads.h), run on
    // this object because it outlives the ride scene; made here if the scene has none.
    static void SaveRideDataFn(const std::string& JsonArray);
    // Resends the rides an earlier run kept but could not hand over.
    void Start() override;

    // A store purchase was recorded; the bundle was bought with cash.
    static void InappComplete(const std::string& item);
    static void BundlePackUsingCoins();
    // The bundle offer was shown to the player.
    void BundleShown();

    // Ride results: a story level done, a challenge won.
    static void PlayerLevelComplete();
    static void ChallengerComplete();
    // A stage of the first ride's lesson passed (1 to 4).
    static void TutorialStageCompleted(int stage);

    // Menu visits; reported once the analytics events are in.
    void HowToPlayVisited(const std::string& /*what*/) {}
    void InAppPageVisited() {}
    void GarageVisited() {}
    void InventoryChecked() {}
    void BikeShopVisited() {}
    void ProfileVisited() {}
};
