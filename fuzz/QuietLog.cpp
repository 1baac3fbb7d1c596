// The fuzz targets log only errors: a warning per garbled input would fill the disk over the
// runs, and libFuzzer reports what matters.
#include "core/Log.h"

namespace {

const bool quiet = [] {
    engine::log::SetLevel(engine::log::Level::Error);
    return true;
}();

}  // namespace
