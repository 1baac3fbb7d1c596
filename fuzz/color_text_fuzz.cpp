// Fuzz target of the colour texts of bike records: a colour read is opaque with channels in
// range, the fallback is white, and a colour written out reads back as the same colour.
#include "FuzzCheck.h"
#include "bike/ColorText.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const auto colour = ReadColorText(text);
    const engine::Color shown = HexToColor(text);
    if (!colour) {
        Check(shown == engine::Color::white());
        return 0;
    }
    for (float c : {colour->r, colour->g, colour->b}) Check(c >= 0 && c <= 1);
    Check(colour->a == 1);
    Check(shown == *colour);
    const std::string hex = ColorToHex(*colour);
    Check(SameColorText(hex, text));
    Check(SameColorText(text, text));
    return 0;
}
