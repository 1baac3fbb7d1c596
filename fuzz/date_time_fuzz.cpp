// Fuzz target of date-time and number texts (preferences, bike service ends, server times): a
// date-time read is written in every culture's form and read back the same.
#include <cmath>

#include "FuzzCheck.h"
#include "core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text = AsText(data, size);
    (void)engine::ParseInt(text);
    if (auto d = engine::ParseDouble(text)) (void)engine::FormatNumber(*d);
    const auto when = engine::DateTime::Parse(text);
    if (!when) return 0;
    for (auto culture : {engine::CultureKind::Invariant, engine::CultureKind::EnUS}) {
        const std::string written = when->ToString(culture);
        const auto back = engine::DateTime::Parse(written);
        Check(back.has_value());
        Check(back->ToString(culture) == written);
    }
    const auto iso = engine::DateTime::Parse(when->ToIso());
    Check(iso && *iso == *when);
    return 0;
}
