#include "core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> secrets;
    std::shared_ptr<spdlog::logger> logger;
};

State& state() {
    static State s;
    if (!s.logger) {
        s.logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.logger->set_level(spdlog::level::info);
    }
    return s;
}

}  // namespace

void AddSecret(std::string secret) {
    if (secret.size() < 4) return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (auto& known : s.secrets)
        if (known == secret) return;
    s.secrets.push_back(std::move(secret));
}

void ClearSecrets() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.secrets.clear();
}

std::string Redact(std::string message) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& secret : s.secrets) {
        for (size_t pos = message.find(secret); pos != std::string::npos; pos = message.find(secret, pos + 3))
            message.replace(pos, secret.size(), "***");
    }
    return message;
}

void Write(Level level, std::string_view message) {
    std::string text = Redact(std::string(message));
    auto& logger = state().logger;
    switch (level) {
        case Level::Debug: logger->debug(text); break;
        case Level::Info: logger->info(text); break;
        case Level::Warn: logger->warn(text); break;
        case Level::Error: logger->error(text); break;
    }
}

void SetLevel(Level level) {
    static const spdlog::level::level_enum map[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    state().logger->set_level(map[static_cast<int>(level)]);
}

void AddFileSink(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        state().logger->sinks().push_back(sink);
    } catch (const std::exception& e) {
        Write(Level::Warn, std::string("cannot open log file ") + path + ": " + e.what());
    }
}

}  // namespace engine::log
