#include "server/ServerLog.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace gameserver {

std::shared_ptr<spdlog::logger> Log() {
    // Created once; stderr keeps stdout free for the "listening on" line that scripts read.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto existing = spdlog::get("server");
        return existing ? existing : spdlog::stderr_color_mt("server");
    }();
    return logger;
}

}  // namespace gameserver
