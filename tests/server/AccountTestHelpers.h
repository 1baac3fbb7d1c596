/*
 * Wraps the account endpoints in one call each and reads the two things tests want from a reply,
 * the login cookie and the result text. Signed forms carry the server's signature of the device
 * id, whatever other names they hold. The order of the fields is part of the form, since the
 * server refuses known fields that arrive out of order, so keep it when adding one.
 */
#pragma once
// The sign-in forms exactly as the game sends them, for the server's own tests.
#include <string>

#include "server/ServerFixture.h"

namespace testserver {

// The name travels as the device id and is what gets signed. It may be a device id or the user
// name of a registered account; the server finds the account either way.
inline httplib::Result SignIn(const LocalServer& s, const std::string& name, const std::string& checker = "0") {
    return s.PostForm("signin/", {{"Content-Type", "application/json"},
                                  {"deviceid", name},
                                  {"platform", "Linux"},
                                  {"checker", checker},
                                  {"hashId", s.Sign(name)}});
}

// The signature covers the device, not the user name; signing the name instead is refused as a
// hash mismatch.
inline httplib::Result Register(const LocalServer& s, const std::string& device, const std::string& name,
                                const std::string& password, const std::string& email = "rider@example.org") {
    return s.PostForm("registeruser/", {{"Content-Type", "application/json"},
                                        {"deviceid", device},
                                        {"platform", "Linux"},
                                        {"checker", "0"},
                                        {"username", name},
                                        {"paswrd", password},
                                        {"emailuser", email},
                                        {"hashId", s.Sign(device)}});
}

inline httplib::Result SignInWithPassword(const LocalServer& s, const std::string& device, const std::string& name,
                                          const std::string& password) {
    return s.PostForm("registersignin/", {{"Content-Type", "application/json"},
                                          {"deviceid", device},
                                          {"platform", "Linux"},
                                          {"checker", "0"},
                                          {"username", name},
                                          {"paswrd", password},
                                          {"hashId", s.Sign(device)}});
}

inline httplib::Result CheckUserName(const LocalServer& s, const std::string& name) {
    return s.PostForm("checkusername/", {{"Content-Type", "application/json"}, {"username", name}});
}

inline httplib::Result CheckDevice(const LocalServer& s, const std::string& device) {
    // The field is spelled deviceId here but deviceid in the signed forms.
    return s.PostForm("check_device/", {{"deviceId", device}});
}

// The login as the client keeps it: the Set-Cookie header up to the first ";".
inline std::string CookieOf(const httplib::Result& res) {
    // A failed request has no headers to read, so it yields an empty string, as does a reply that
    // sets no cookie. Without a ";" the find returns npos and the whole header is kept.
    if (!res) return {};
    std::string header = res->get_header_value("Set-Cookie");
    return header.substr(0, header.find(';'));
}

inline std::string ResultOf(const httplib::Result& res) {
    // The placeholder lets a comparison fail with a readable message when the body is no object or
    // its result is not a string.
    auto body = Body(res);
    return body.is_object() && body.contains("result") && body["result"].is_string() ? body["result"].get<std::string>()
                                                                                       : std::string("<no result>");
}

}  // namespace testserver
