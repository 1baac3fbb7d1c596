/*
 * Keeps the list of endpoints once, as a macro that applies another macro to every pair of field
 * and path. The class expands the list to declare one static string per pair, and Init expands it
 * again to assign each string. Until Init has run the strings are empty, so it has to come before
 * the first request. All state is static and shared by the whole process; no WebURL object is
 * needed.
 */
#pragma once
// Every game-server endpoint: the base address from the settings followed by the endpoint's path.
#include <string>

// X is the name of a macro with two parameters. The entry X(signin_url, "signin/") becomes a field
// signin_url and, in Init, the assignment signin_url = globalurl + "signin/". Field and path need
// not match: rideSave goes to "saveride_new/" and claimrewards to "claim_reward/", so look the
// path up here rather than infer it from the field. Paths are appended exactly as written, with no
// slash added or removed. The lines are joined by backslashes, so a // comment inside the list
// would swallow the entries after it.
#define KESTRINE_ENDPOINTS(X)                                             \
    X(registeruser_url, "registeruser/")                                  \
    X(registersignin_url, "registersignin/")                              \
    X(signin_url, "signin/")                                              \
    X(checkusername_url, "checkusername/")                                \
    X(buy_bike, "bikebuy/")                                               \
    X(bike_update, "bikemodification/")                                   \
    X(rider_update, "ridermodification/")                                 \
    X(rideSave, "saveride_new/")                                          \
    X(saveridedata, "saveridedata_v3/")                                   \
    X(getRide, "getride_v3/")                                             \
    X(getRiders, "getriders/")                                            \
    X(couponreduse, "couponreduse/")                                      \
    X(leaderBoardMulti, "leaderboard/")                                   \
    X(inappinitiate, "inappinitiate/")                                    \
    X(priceupdate, "priceupdate_new/")                                    \
    X(adremove, "adremove/")                                              \
    X(refillgyro, "refillgyro/")                                          \
    X(forgotpassword, "forgotpassword/")                                  \
    X(bikebuy_inapp, "bikebuy_inapp/")                                    \
    X(dailybonus, "dailybonus/")                                          \
    X(bikemodification_inapp, "bikemodification_inapp/")                  \
    X(reward_ad, "reward_ad/")                                            \
    X(adremove_new, "adremove_new/")                                      \
    X(time_now, "time_now/")                                              \
    X(next_claim_time, "next_claim_time/")                                \
    X(bike_health, "bike_health/")                                        \
    X(servicebike, "servicebike/")                                        \
    X(bike_health_update, "bike_health_update/")                          \
    X(instant_service, "instant_service/")                                \
    X(getriders_new, "getriders_v3/")                                     \
    X(tournament_data, "tournament_data_v3/")                             \
    X(energyreduse, "energyreduse/")                                      \
    X(instant_energy_update, "instant_energy_update/")                    \
    X(bikebycoupon, "bikebycoupon/")                                      \
    X(inventory, "inventory_v3/")                                         \
    X(next_tournament, "next_tournament/")                                \
    X(scoreupdate_challenge_series, "scoreupdate_challenge_series/")      \
    X(score_update_v2, "scoreupdate_v2/")                                 \
    X(leaderboard_v3, "leaderboard_v3/")                                  \
    X(scoreupdate_chopper_series, "scoreupdate_chopper_series/")          \
    X(checkrewards, "check_rewards/")                                     \
    X(claimrewards, "claim_reward/")                                      \
    X(getevents, "get_events/")                                           \
    X(set_event_values, "set_event_values/")                              \
    X(get_event_leaderboard, "get_event_leaderboard/")                    \
    X(get_event_bike, "get_event_bike/")                                  \
    X(get_score, "get_score/")                                            \
    X(set_reg_tocken, "set_reg_token")                                    \
    X(get_prev_events, "get_prev_events")                                 \
    X(combo_pack_iap, "combo_pack_iap/")                                  \
    X(get_reward_bike, "get_reward_bike/")                                \
    X(buy_combo_using_coins, "combo_pack_buy")                            \
    X(get_next_values, "leaderboard_v3_next/")                            \
    X(set_energy, "set_energy/")                                          \
    X(tournament_rewards, "tournament_rewards/")                          \
    X(claim_tournament_reward, "claim_tournament_reward/")                \
    X(tournament_quit, "tournament_quit_v3/")                             \
    X(subscription_buy, "subscription_buy/")                              \
    X(get_event_challenges, "get_event_challenges/")                      \
    X(check_device, "check_device/")                                      \
    X(set_challenge_values, "set_challenge_values/")                      \
    X(level_upgrade_iap, "level_upgrade_iap/")                            \
    X(ad_Rewards, "ad_rewards/")                                          \
    X(check_promo_code, "check_promo_code/")                              \
    X(check_gamer_tag, "check_gamer_tag/")                                \
    X(delete_user, "deleteUser/")                                        \
    X(tutorial_reward, "tutorial_reward/")

// Holds addresses as plain text and sends nothing itself. The fields are public and writable, so
// an assignment outside Init changes the address for every later reader.
class WebURL {
public:
    // The game server's root: the settings' base address followed by "v2/bike_kestrine/".
    static inline std::string globalurl;
// Turns a pair into a declaration and drops the path, because the root it is joined to is not
// known until Init. The fields are inline, so many source files can include the header without a
// second definition at link time.
#define KESTRINE_ENDPOINT_FIELD(field, path) static inline std::string field;
    // Two entries with the same field name would declare the member twice and fail to compile.
    KESTRINE_ENDPOINTS(KESTRINE_ENDPOINT_FIELD)
#undef KESTRINE_ENDPOINT_FIELD

    // Sets every address from the settings in effect; runs once at start-up (and in tests).
    static void Init();
    // Takes the root as given, without reading the settings. It must end in a slash, since the
    // paths do not start with one: "base/" gives "base/signin/", while "base" gives "basesignin/".
    // A second call overwrites every field, but strings copied out earlier keep the old root.
    static void Init(const std::string& gameServerBase);
    // The account-deletion address: the endpoint, the account id and "/".
    static std::string DeleteUserUrl(const std::string& userId) { return delete_user + userId + "/"; }
};
