/*
 * Text passes through Redact and then to one lazily built spdlog logger, which hands it to its
 * sinks. State holds that logger and the list of texts to mask, and its mutex guards the list
 * alone. A Capture temporarily adds an in-memory sink and shifts levels around it, so its
 * destructor has to undo exactly what its constructor stored.
 */
#include "core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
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
    // Building on first use lets other static initialisers log before main.
    static State s;
    if (!s.logger) {
        s.logger = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.logger->set_level(spdlog::level::info);
    }
    return s;
}

// Keeps the bare message text, without the time and level that the pattern adds elsewhere.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines() {
        // Takes the base sink's own mutex, which is also held around sink_it_, and returns a copy
        // that later messages cannot change.
        std::lock_guard lock(mutex_);
        return lines_;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

}  // namespace

// The capture sees every level from info up, whatever the log shows: the other sinks keep the
// logger's level while it lives.
Capture::Capture() {
    auto& logger = state().logger;
    auto shown = logger->level();
    // With the logger at warn, each existing sink is raised to at least warn before the logger
    // drops to info, so an info line reaches the capture but not the console.
    for (auto& other : logger->sinks()) {
        otherLevels_.push_back(static_cast<int>(other->level()));
        other->set_level(std::max(other->level(), shown));
    }
    auto sink = std::make_shared<CaptureSink>();
    sink->set_level(spdlog::level::info);
    logger->sinks().push_back(sink);
    // Lowered only when needed: a logger at debug stays there, and the capture's own info level
    // filters the debug lines.
    if (shown > spdlog::level::info) logger->set_level(spdlog::level::info);
    sink_ = sink;
    shownLevel_ = static_cast<int>(shown);
}

Capture::~Capture() {
    auto& logger = state().logger;
    auto& sinks = logger->sinks();
    // Removing the capture first makes the remaining indices match otherLevels_ again; sinks
    // appended since then lie past its end and keep their level.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), std::static_pointer_cast<CaptureSink>(sink_)), sinks.end());
    for (size_t i = 0; i < sinks.size() && i < otherLevels_.size(); ++i)
        sinks[i]->set_level(static_cast<spdlog::level::level_enum>(otherLevels_[i]));
    logger->set_level(static_cast<spdlog::level::level_enum>(shownLevel_));
}

std::vector<std::string> Capture::lines() const { return std::static_pointer_cast<CaptureSink>(sink_)->lines(); }

bool Capture::Contains(std::string_view text) const {
    for (const auto& line : lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void AddSecret(std::string secret) {
    // The minimum also keeps out the empty string, which Redact would find at every position
    // without end.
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
        // The search resumes after the three mask characters, so a secret made of asterisks cannot
        // match its own mask forever.
        for (size_t pos = message.find(secret); pos != std::string::npos; pos = message.find(secret, pos + 3))
            message.replace(pos, secret.size(), "***");
    }
    return message;
}

void Write(Level level, std::string_view message) {
    // Masking comes before the level check inside spdlog, so suppressed messages pay for it too.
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
    // Indexed by the numeric value of Level, so the order must follow the enum.
    static const spdlog::level::level_enum map[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    state().logger->set_level(map[static_cast<int>(level)]);
}

void AddFileSink(const std::string& path) {
    // The file sink throws if the file cannot be opened; logging then goes on with the existing
    // sinks, and the warning goes through Write so the path is masked as well.
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        state().logger->sinks().push_back(sink);
    } catch (const std::exception& e) {
        Write(Level::Warn, std::string("cannot open log file ") + path + ": " + e.what());
    }
}

}  // namespace engine::log
