// Fuzz target of the local server's request readers: any bytes as a request body, read as a
// form, as a JSON body and as an uploaded ride (bare or in its wrapper). A ride the server keeps
// is one it would keep again after storing it.
#include "FuzzCheck.h"
#include "server/Endpoint.h"
#include "server/RideCheck.h"

namespace {

void CheckRide(const nlohmann::json& ride) {
    const auto check = gameserver::CheckRideText(ride);
    Check(check.ok || !check.error.empty());
    if (!check.ok) return;
    Check(check.samples >= 1 && check.samples <= gameserver::kMaxRideSamples);
    const auto stored = nlohmann::json::parse(ride.dump(), nullptr, false);
    const auto again = gameserver::CheckRideText(stored);
    Check(again.ok && again.samples == check.samples);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view body = AsText(data, size);
    for (const auto& field : gameserver::ParseForm(body)) (void)gameserver::UrlDecode(field.value);
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) return 0;
    if (json.is_object() && json.contains("jsondata")) CheckRide(json["jsondata"]);
    else CheckRide(json);
    return 0;
}
