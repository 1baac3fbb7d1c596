#pragma once
// Captions and notices by key, in the language the player chose (preference "Language":
// 0 English, 1 French, 2 Portuguese). The table is parsed once, on the first lookup.
#include <string>
#include <unordered_map>

class LocalisationSystem {
public:
    enum class Language { English = 0, French = 1, Portuguese = 2 };

    static inline Language language = Language::French;
    static inline std::unordered_map<std::string, std::string> localisedEN, localisedFR, localisedPO;
    static inline bool isInit = false;

    static void Init();
    // The raw text of the key in the chosen language; the key itself when the table lacks it.
    static std::string GetLocalisedValue(const std::string& key);
    // As GetLocalisedValue, with "$" made a line break and "%" a comma.
    static std::string GetLocalisedString(const std::string& key);
    // "$" to line feed, then "%" to comma.
    static std::string Unescape(std::string text);
    static void ResetClassState();
};

// A key whose value is its raw text.
struct LocalisedString {
    std::string key;
    LocalisedString(std::string k) : key(std::move(k)) {}
    std::string value() const { return LocalisationSystem::GetLocalisedValue(key); }
};
