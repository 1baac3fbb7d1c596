#pragma once
// What a Request handle shares with the HttpClient. Internal to the net folder.
#include <curl/curl.h>

#include <string>

#include "net/Request.h"

namespace engine::net::detail {

struct RequestState {
    std::string method;
    std::string url;
    std::string requestBody;          // must outlive the transfer: curl reads it in place
    curl_slist* requestHeaders = nullptr;
    bool ownCookie = false;           // the caller sends its own Cookie header
    CURL* easy = nullptr;             // set while the transfer runs
    char curlError[CURL_ERROR_SIZE] = {};

    bool done = false;
    bool failed = false;
    std::string error;
    long code = 0;
    std::string statusReason;         // "Internal Server Error" of the last status line
    std::string body;
    Headers headers;

    void Fail(std::string why) {
        done = true;
        failed = true;
        error = std::move(why);
    }
};

}  // namespace engine::net::detail
