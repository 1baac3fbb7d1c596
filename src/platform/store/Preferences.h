#pragma once
// The preference store: int and text values under text keys, kept in one JSON file.
//
// Changes live in memory until Save(), which writes the whole file atomically (AtomicFile).
// The game's store (Main) is saved by the PreferenceSaver soon after each change and at every
// scene change; Save() at once is for a choice that must be on disk before the next step (the
// language setting). The store also saves itself when it is closed with unsaved changes (end of
// the process, through CloseMain or the destructor). A file that cannot be parsed is set aside
// with a log line and the store starts empty, so the game runs on its defaults instead of failing.
//
// Any text is a valid key, server texts included. A key holds one value: setting an int over
// a text replaces it, and reading it with the other type's getter gives that getter's default.
// Code that writes a value only when none is stored asks HasInt/HasString, so that a value of
// the wrong type (an older version's, a hand edit) is replaced rather than kept for good.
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
    // The key holds a value of that type.
    bool HasInt(std::string_view key) const;
    bool HasString(std::string_view key) const;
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
    // The game's store when it is open, else null (opens nothing).
    static Preferences* MainIfOpen();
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
