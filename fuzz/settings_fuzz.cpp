// Fuzz target of settings.json: any bytes as the settings text. A text is either refused with
// a reason or gives settings the game can run on.
#include "FuzzCheck.h"
#include "device/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const auto load = engine::device::ParseSettings(AsText(data, size), "settings.json");
    Check(load.ok || !load.error.empty());
    if (!load.ok) return 0;
    Check(load.settings.requestTimeoutSeconds > 0);
    Check(!load.settings.signingKey.empty());
    (void)load.settings.gameServerBase();
    return 0;
}
