/*
 * Looks up texts in three in-memory maps, one per language, all filled from a single load of the
 * table. The first lookup triggers Init, and each lookup reads the language preference again, so a
 * change of language takes effect on the next call without reloading. The state is static and
 * shared by all callers until ResetClassState empties it.
 */
#include "Localisation/LocalisationSystem.h"

#include "Localisation/CSVLoader.h"
#include "store/Preferences.h"

void LocalisationSystem::Init() {
    CSVLoader loader;
    loader.LoadCSV();
    localisedEN = loader.GetDictionaryValues("en");
    localisedFR = loader.GetDictionaryValues("fr");
    localisedPO = loader.GetDictionaryValues("po");
    // Set even when the table could not be loaded, so a failed load is not tried again on every
    // lookup.
    isInit = true;
}

std::string LocalisationSystem::GetLocalisedValue(const std::string& key) {
    if (!isInit) Init();
    switch (engine::store::Preferences::Main().GetInt("Language", 0)) {
        case 0: language = Language::English; break;
        case 1: language = Language::French; break;
        case 2: language = Language::Portuguese; break;
        // Before any valid preference has been read, that is the initial French.
        default: break;  // keeps the last language
    }
    const auto& map = language == Language::English  ? localisedEN
                      : language == Language::French ? localisedFR
                                                     : localisedPO;
    auto it = map.find(key);
    return it == map.end() ? key : it->second;
}

// Works on its own copy, one character for one, so "Hi% you$there" becomes "Hi, you", a line break
// and "there".
std::string LocalisationSystem::Unescape(std::string text) {
    for (char& c : text) {
        if (c == '$') c = '\n';
    }
    for (char& c : text) {
        if (c == '%') c = ',';
    }
    return text;
}

std::string LocalisationSystem::GetLocalisedString(const std::string& key) { return Unescape(GetLocalisedValue(key)); }

// Clearing isInit makes the next lookup read the table again.
void LocalisationSystem::ResetClassState() {
    language = Language::French;
    localisedEN.clear();
    localisedFR.clear();
    localisedPO.clear();
    isInit = false;
}
