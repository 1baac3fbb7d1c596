#pragma once
// Logging through spdlog with one redaction step: every registered secret (the signing key,
// session cookies, passwords) is masked in every message before it reaches a sink.
#include <spdlog/fmt/fmt.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
// Masks every later occurrence of this text in log messages. Short texts are ignored so that
// masking cannot hide ordinary words.
void AddSecret(std::string secret);
void ClearSecrets();
std::string Redact(std::string message);
void SetLevel(Level level);
// Also writes to this file (appending).
void AddFileSink(const std::string& path);

// Collects the messages written while it lives (after redaction), for tests that check what the
// game told its log.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::vector<std::string> lines() const;
    // Some line contains the text.
    bool Contains(std::string_view text) const;

private:
    std::shared_ptr<void> sink_;
    int shownLevel_ = 0;
    std::vector<int> otherLevels_;
};

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }

}  // namespace engine::log
