/*
 * Keeps a text within its character limit and mirrors it into a label. Setting, typing and
 * changing the limit all end in SetTextWithoutNotify, which cuts the text and then refreshes the
 * label; SetText adds the change event on top. Typed input is filtered character by character on a
 * working copy, so one call to Type raises at most one change event. Focus is a separate flag that
 * decides whether ending the edit raises onEndEdit; Type does not look at it.
 */
#include "ui/InputField.h"

#include <cctype>

#include "ui/Clone.h"

namespace engine::ui {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Splits UTF-8 into characters; broken sequences count as one character per byte.
template <class F>
void ForEachChar(std::string_view s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        // A piece starts with one byte, whatever it is, so the loop moves on even over malformed
        // input; continuation bytes then join it. C3 A9 comes out as one piece of two bytes.
        size_t n = 1;
        while (i + n < s.size() && IsContinuation(static_cast<unsigned char>(s[i + n]))) ++n;
        f(s.substr(i, n));
        i += n;
    }
}

}  // namespace

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    ForEachChar(s, [&](std::string_view) { ++n; });
    return n;
}

std::string Utf8Truncate(std::string_view s, size_t n) {
    std::string out;
    size_t count = 0;
    ForEachChar(s, [&](std::string_view ch) {
        if (count++ < n) out += ch;
    });
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view t) {
    text_ = characterLimit_ > 0 ? Utf8Truncate(t, static_cast<size_t>(characterLimit_)) : std::string(t);
    UpdateLabel();
}

void InputField::SetText(std::string_view t) {
    std::string old = text_;
    SetTextWithoutNotify(t);
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // The text passed is a view of text_ itself. That works because SetTextWithoutNotify builds
    // the new string before assigning it.
    SetText(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    UpdateLabel();
}

bool InputField::Accepts(const std::string& cur, std::string_view ch) const {
    if (ch.size() == 1 && std::iscntrl(static_cast<unsigned char>(ch[0]))) return false;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    bool ascii = ch.size() == 1 && c < 0x80;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Name:
            return !ascii || std::isalpha(c) || c == ' ' || c == '\'' || c == '-';
        case ContentType::IntegerNumber:
            // Characters are only ever appended, so a minus sign fits only while the text is
            // empty.
            return ascii && (std::isdigit(c) || (c == '-' && cur.empty()));
        case ContentType::DecimalNumber:
            return ascii && (std::isdigit(c) || (c == '-' && cur.empty()) || (c == '.' && cur.find('.') == std::string::npos));
        case ContentType::Pin:
            return ascii && std::isdigit(c);
        case ContentType::Alphanumeric:
            return ascii && std::isalnum(c);
        case ContentType::EmailAddress:
            if (!ascii) return false;
            if (c == '@') return cur.find('@') == std::string::npos;
            return std::isalnum(c) || std::string_view("!#$%&'*+-/=?^_`{|}~.").find(static_cast<char>(c)) !=
                                          std::string_view::npos;
    }
    return false;
}

bool InputField::Type(std::string_view typed) {
    std::string t = text_;
    ForEachChar(typed, [&](std::string_view ch) {
        if (ch == "\b") {
            // Drop the last whole character.
            size_t i = t.size();
            while (i > 0 && IsContinuation(static_cast<unsigned char>(t[i - 1]))) --i;
            // Now at the lead byte's end: for 'a' followed by C3 A9, i went from 3 to 2 and drops
            // to 1, leaving "a". On an empty text i stays 0 and nothing is erased.
            if (i > 0) --i;
            t.erase(i);
            return;
        }
        // Checked after the backspace case, so a full field can still be edited: with limit 3,
        // "abc" and typed "\bd" give "abd".
        if (characterLimit_ > 0 && Utf8Length(t) >= static_cast<size_t>(characterLimit_)) return;
        if (Accepts(t, ch)) t += ch;
    });
    if (t == text_) return false;
    SetText(t);
    return true;
}

std::string InputField::DisplayText() const {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
        std::string dots;
        for (size_t i = Utf8Length(text_); i > 0; --i) dots += "\xE2\x80\xA2";  // a bullet per character
        return dots;
    }
    return text_;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        t->text = DisplayText();
        t->richText = false;  // what the player typed is shown as typed
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    Remap(textComponent, map);
    Remap(placeholder, map);
    onValueChanged.Remap(map);
    onEndEdit.Remap(map);
}

}  // namespace engine::ui
