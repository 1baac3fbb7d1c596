#pragma once
// Rules of the sign-in reply and of the bundle-offer countdown it starts, over plain values.
#include <string>
#include <string_view>

enum class SignInCode { Accepted, Refused, Other };

// The message code of a sign-in reply ("ServerMessage"[0]): 0, 1002, 1008, 1009 and 1010 sign
// the player in, 1011 refuses, anything else changes nothing.
SignInCode ClassifySignInCode(int code);
// Whether the server's text ("ServerMessage"[2]) goes to the notice slot on an accepted code.
inline bool SignInShowsMessage(int code, int flag) { return code == 1002 && flag != 2; }
// The session cookie of a "SET-COOKIE" header: its text before the first ";".
std::string SessionCookieFrom(std::string_view setCookie);

// The countdown of the bundle pop-up: "1Days 1Hrs", "2Hrs 5Mints", "3Mints 7Sec", "59Sec".
std::string BundleCountdownText(int secondsLeft);
// The offer's time left in its largest unit: "DAYS LEFT:13", "HOURS  LEFT:5", "MINUTES LEFT:9",
// "SECONDS LEFT:42".
std::string BundleTimeLeftText(int secondsLeft);
