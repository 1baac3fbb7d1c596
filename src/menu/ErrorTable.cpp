/*
 * Looks up a fixed message by its number and falls back to one shared text for numbers outside the
 * table.
 */
#include "menu/ErrorTable.h"

#include <array>

namespace {
// The position is the code: entry 0 is the popup error, 18 "out of cash", 32 the connectivity
// text. Inserting or reordering entries renumbers those after them. The size must be kept in step,
// since too few entries would compile and leave empty texts at the end.
const std::array<std::string, 33> kErrors = {
    "popup power up error on purchase",
    "bike purchase error",
    "inapp purchase with money error",
    "combo package purchase error",
    "free coupen ad crediting error",
    "remove ad purchase error",
    "account low on money",
    "player data unable to save/upload",
    "bike parts not able to be bought/assigned",
    "player parts not able to be bought/assigned",
    "advertisement rewarding error",
    "login ID already existing",
    "login details wrong",
    "no bikes detected",
    "purchase failed",
    "out of coupens",
    "bike coupen purchase error",
    "bike cash purchase error",
    "out of cash",
    "no opponent found for online tournament",
    "username doesnt exist",
    "password invalid",
    "mail-id invalid",
    "bike health too low to race",
    "crash challenge saving failed",
    "instant bike service error",
    "bike service error",
    "bike upgrade error",
    "tournament details failed to register",
    "challnege seriess saving failed",
    "normal run saving failed",
    "stoppie challenge run saving failed",
    "check internet connectivity",
};
const std::string kInvalid = "INVALID ERROR CODE";
}  // namespace

const std::string& ErrorText(int code) {
    // Rejecting negatives first keeps the later cast to size_t from turning -1 into a huge index.
    if (code < 0 || code >= static_cast<int>(kErrors.size())) return kInvalid;
    return kErrors[static_cast<size_t>(code)];
}
