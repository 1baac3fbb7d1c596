#pragma once
// Logging through spdlog with one redaction step: every registered secret (the signing key,
// session cookies, passwords) is masked in every message before it reaches a sink.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>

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

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Info, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...)); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { Write(Level::Error, fmt::format(f, std::forward<Args>(args)...)); }

}  // namespace engine::log
