/*
 * Keeps a text label equal to the capitals of its key's localised text. Start finds the label on
 * the same object and fills it; FixedUpdate then compares the language preference and the label's
 * text with the values SetString last stored, and calls SetString again when either differs.
 * Without a text component it does nothing.
 */
#include "Localisation/TextLocaliserUI.h"

#include <algorithm>
#include <cctype>

#include "Localisation/LocalisationSystem.h"
#include "store/Preferences.h"

namespace {
int LanguagePref() { return engine::store::Preferences::Main().GetInt("Language", 0); }

// Capitals of UTF-8 text: ASCII letters and the accented Latin letters of French and Portuguese.
std::string Upper(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // These accented letters take two bytes in UTF-8, the first being 0xC3, so both are
        // handled together and only the second changes: é is C3 A9 and becomes C3 89.
        if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            // U+00E0..U+00FE (except U+00F7) map to U+00C0..U+00DE.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else {
            // The byte is passed as unsigned because toupper is undefined for negative values
            // other than EOF.
            out += static_cast<char>(std::toupper(c));
        }
    }
    return out;
}
}  // namespace

void TextLocaliserUI::Start() {
    textField = GetComponent<engine::ui::Text>();
    languageValue = LanguagePref();
    textVal = textField ? textField->text : std::string();
    SetString();
}

void TextLocaliserUI::FixedUpdate() {
    if (!textField) return;
    if (LanguagePref() != languageValue || textField->text != textVal) SetString();
}

void TextLocaliserUI::SetString() {
    if (!textField) return;
    std::string text = LocalisationSystem::Unescape(LocalisationSystem::GetLocalisedValue(key));
    textField->text = Upper(text) + (stuntButton ? " >" : "");
    // Stored after capitals and " >" are applied; comparing with the raw text would make
    // FixedUpdate rewrite the label at every step.
    textVal = textField->text;
    languageValue = LanguagePref();
}
