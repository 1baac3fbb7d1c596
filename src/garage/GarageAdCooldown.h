#pragma once
// The garage's advertisement cooldowns (quick service, free cash). Each is kept in the
// preferences as the server time at which it ends ("FreeCashAdTime", "QuickServiceAdTime", as
// text), so the time the game spends closed counts without any ageing and a device clock set
// back cannot shorten it. A key that is missing, unreadable or of another type reads as no
// cooldown running.
#include <string_view>

#include "core/DateTime.h"
#include "store/Preferences.h"

namespace GarageAdCooldown {

inline constexpr std::string_view kQuickService = "QuickServiceAdTime";
inline constexpr std::string_view kFreeCash = "FreeCashAdTime";

// Starts (or restarts) a cooldown of `seconds` from the server time `now`.
void Start(engine::store::Preferences& prefs, std::string_view key, const engine::DateTime& now, int seconds);
// Whole seconds left at `now`, rounded up; 0 when none runs.
int Remaining(const engine::store::Preferences& prefs, std::string_view key, const engine::DateTime& now);

}  // namespace GarageAdCooldown
