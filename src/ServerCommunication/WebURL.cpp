/*
 * Fills the endpoint strings from one base address; the settings must be loaded before the
 * argument-less Init reads them.
 */
#include "ServerCommunication/WebURL.h"

#include "device/Settings.h"

void WebURL::Init() { Init(engine::device::Settings::Current().gameServerBase()); }

void WebURL::Init(const std::string& gameServerBase) {
    globalurl = gameServerBase;
#define KESTRINE_ENDPOINT_SET(field, path) field = globalurl + path;
    KESTRINE_ENDPOINTS(KESTRINE_ENDPOINT_SET)
#undef KESTRINE_ENDPOINT_SET
}
