#pragma once
// The login and the request signing shared by every exchange with the game server, and the
// five request shapes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/FormEncoding.h"
#include "net/Request.h"

class WebServices {
public:
    // The request-signing key: a setting, fixed for the whole process.
    static inline std::string secretkey;
    // The session cookie: empty at process start, absent after a sign-in reply that was not
    // accepted, the cookie text once signed in.
    static inline std::optional<std::string> cookie = std::string();
    static inline bool login_status = false;

    // Takes the signing key from the settings in effect.
    static void Init();
    static void ResetClassState();
    // 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
    static std::string Md5Sum(const std::string& text);
    // The signature field's value: Md5Sum of the values joined, then the key.
    static std::string Sign(const std::string& joinedValues) { return Md5Sum(joinedValues + secretkey); }
    // Sets the session cookie (and keeps it out of the logs).
    static void SetCookie(std::optional<std::string> value);
};

// The five request shapes. Fields are sent in the order given; numbers as decimal text.
namespace Web {

using Fields = engine::net::Form;

// 1. A URL-encoded form.
engine::net::Request Form(const std::string& url, const Fields& fields);
// 2. A form with the login as two ordinary fields at its head: "Content-Type" = "application/json"
//    and "Cookie" = the session cookie.
engine::net::Request FormWithLogin(const std::string& url, const Fields& fields);
// 3. A JSON body with the headers Accept, Content-Type (both "application/json") and
//    Authorization = the session cookie.
engine::net::Request Json(const std::string& url, const std::string& body);
// 4. A plain GET.
engine::net::Request Get(const std::string& url);
// 5. A GET with the session cookie as a real "Cookie" header.
engine::net::Request GetWithCookie(const std::string& url);

}  // namespace Web
