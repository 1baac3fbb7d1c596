/*
 * Keeps a cooldown as its end time in text and works out the rest by subtraction.
 */
#include "garage/GarageAdCooldown.h"

#include <cmath>

namespace GarageAdCooldown {

void Start(engine::store::Preferences& prefs, std::string_view key, const engine::DateTime& now, int seconds) {
    prefs.SetString(key, now.AddSeconds(seconds).ToIso());
}

int Remaining(const engine::store::Preferences& prefs, std::string_view key, const engine::DateTime& now) {
    if (!prefs.HasKey(key)) return 0;
    auto end = engine::DateTime::Parse(prefs.GetString(key));
    if (!end) return 0;
    // Rounding up keeps a started second: 0.2 left gives 1, and an end already passed gives 0.
    double left = end->SecondsSince(now);
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

}  // namespace GarageAdCooldown
