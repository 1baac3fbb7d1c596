// Fuzz target of the bike record mapper: any bytes as a server-supplied bike. Whatever it keeps
// is a record the game can use: numbers finite, and the record written out reads back the same.
#include <cmath>

#include "FuzzCheck.h"
#include "menu/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    BikeObject bike;
    if (!BikeObject::TryParse(std::string(AsText(data, size)), bike)) return 0;
    Check(std::isfinite(bike.bikeHealth) && std::isfinite(bike.healthDecRate) && std::isfinite(bike.bikeServiceTime));
    const std::string text = bike.ToJsonText();
    BikeObject again;
    Check(BikeObject::TryParse(text, again));
    Check(again.ToJsonText() == text);
    return 0;
}
