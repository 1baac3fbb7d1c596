#include <gtest/gtest.h>

#include "core/Log.h"
#include "server/ServerLog.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose; keep their output readable.
    engine::log::SetLevel(engine::log::Level::Error);
    gameserver::Log()->set_level(spdlog::level::err);
    return RUN_ALL_TESTS();
}
