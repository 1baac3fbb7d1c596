/*
 * Holds the session cookie and signing key as static state and builds the requests that carry the
 * cookie. Init has to run before anything is signed, since the key is empty until then. SetCookie
 * changes the login that later FormWithLogin, Json and GetWithCookie calls send; Form and Get
 * leave it out.
 */
#include "ServerCommunication/WebServices.h"

#include "core/Log.h"
#include "crypto/Md5.h"
#include "device/Settings.h"
#include "net/HttpClient.h"

void WebServices::Init() {
    secretkey = engine::device::Settings::Current().signingKey;
    engine::log::AddSecret(secretkey);
}

// Drops the login but keeps the signing key, so Init need not run again.
void WebServices::ResetClassState() {
    cookie = std::string();
    login_status = false;
}

std::string WebServices::Md5Sum(const std::string& text) { return engine::crypto::Md5Hex(text); }

void WebServices::SetCookie(std::optional<std::string> value) {
    // Must come before the move, which leaves the value's text unspecified.
    if (value) engine::log::AddSecret(*value);
    cookie = std::move(value);
}

namespace Web {

engine::net::Request Form(const std::string& url, const Fields& fields) {
    return engine::net::HttpClient::Instance().PostForm(url, fields);
}

engine::net::Request FormWithLogin(const std::string& url, const Fields& fields) {
    Fields all;
    all.reserve(fields.size() + 2);
    all.emplace_back("Content-Type", "application/json");
    // An absent cookie is sent as empty text, so the field is present even when signed out.
    all.emplace_back("Cookie", WebServices::cookie.value_or(""));
    // The caller's fields follow the two login fields in their own order.
    all.insert(all.end(), fields.begin(), fields.end());
    return Form(url, all);
}

engine::net::Request Json(const std::string& url, const std::string& body) {
    return engine::net::HttpClient::Instance().PostRaw(url, body,
                                                       {{"Accept", "application/json"},
                                                        {"Content-Type", "application/json"},
                                                        {"Authorization", WebServices::cookie.value_or("")}});
}

engine::net::Request Get(const std::string& url) { return engine::net::HttpClient::Instance().Get(url); }

engine::net::Request GetWithCookie(const std::string& url) {
    return engine::net::HttpClient::Instance().Get(url, {{"Cookie", WebServices::cookie.value_or("")}});
}

}  // namespace Web
