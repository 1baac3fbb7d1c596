#pragma once
// Where features report trouble: the notice slot (a text for the player) and the sink for
// transport errors.
#include <string>

class CheckNotification {
public:
    // The pending notice for the player; empty means none.
    static inline std::string notiMsg;
};

class WWWErrorHandler {
public:
    static inline std::string msg;
    // Receives a failed request's error text; it deliberately does nothing with it.
    static void InternetIssue(const std::string& wwwError) {}
};
