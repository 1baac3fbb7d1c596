#pragma once
// The preference store: int and text values under text keys, kept in one JSON file.
//
// Changes live in memory until Save(), which writes the whole file atomically (AtomicFile).
// Game code calls Save() where a choice must survive a crash (the language setting does); the
// store also saves itself when it is closed with unsaved changes (end of the process, through
// CloseMain or the destructor). A file that cannot be parsed is set aside with a log line and
// the store starts empty, so the game runs on its defaults instead of failing.
//
// Any text is a valid key, server texts included. A key holds one value: setting an int over
// a text replaces it, and reading it with the other type's getter gives that getter's default.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine::store {

class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file if anything changed since the last save; false if writing failed (the
    // changes stay pending and the old file stays as it was).
    bool Save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

    // The store text of the whole file, as Save writes it.
    std::string Serialize() const;

    // The game's store: "preferences.json" in the data folder, opened on first use.
    static Preferences& Main();
    // Saves and closes the main store (the next Main() opens it again).
    static void CloseMain();

private:
    void Load();

    using Value = std::variant<int, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine::store
