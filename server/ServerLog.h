#pragma once
// The server's own logger (named "server"), apart from the game's. It logs method, path, status
// and account ids; never a request body, a cookie, a password or the signing key.
#include <memory>
#include <spdlog/logger.h>

namespace gameserver {

std::shared_ptr<spdlog::logger> Log();

}  // namespace gameserver
