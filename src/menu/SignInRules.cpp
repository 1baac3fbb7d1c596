/*
 * Turns raw sign-in and countdown values into a verdict, a cookie text and display strings,
 * keeping no state between calls.
 */
#include "menu/SignInRules.h"

SignInCode ClassifySignInCode(int code) {
    switch (code) {
        case 0:
        case 1002:
        case 1008:
        case 1009:
        case 1010:
            return SignInCode::Accepted;
        case 1011:
            return SignInCode::Refused;
        default:
            return SignInCode::Other;
    }
}

// Without a ";" find gives npos, and substr then keeps the whole header. The result is a copy,
// independent of the view.
std::string SessionCookieFrom(std::string_view setCookie) {
    return std::string(setCookie.substr(0, setCookie.find(';')));
}

// Shows the two largest units and drops the rest: 90061 seconds is 1 day, 1 hour, 1 minute and 1
// second, and gives "1Days 1Hrs".
std::string BundleCountdownText(int secondsLeft) {
    int days = secondsLeft / 86400;
    int hours = secondsLeft % 86400 / 3600;
    int minutes = secondsLeft % 3600 / 60;
    int seconds = secondsLeft % 60;
    auto n = [](int v) { return std::to_string(v); };
    if (secondsLeft >= 86400) return n(days) + "Days " + n(hours) + "Hrs";
    if (secondsLeft >= 3600) return n(hours) + "Hrs " + n(minutes) + "Mints";
    if (secondsLeft >= 60) return n(minutes) + "Mints " + n(seconds) + "Sec";
    return n(seconds) + "Sec";
}

// Rounds down, so 172799 seconds, one short of two days, reads "DAYS LEFT:1".
std::string BundleTimeLeftText(int secondsLeft) {
    if (secondsLeft >= 86400) return "DAYS LEFT:" + std::to_string(secondsLeft / 86400);
    if (secondsLeft >= 3600) return "HOURS  LEFT:" + std::to_string(secondsLeft / 3600);
    if (secondsLeft >= 60) return "MINUTES LEFT:" + std::to_string(secondsLeft / 60);
    return "SECONDS LEFT:" + std::to_string(secondsLeft);
}
