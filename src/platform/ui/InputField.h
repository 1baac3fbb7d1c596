#pragma once
// A one-line text entry. A click focuses it; typed text goes in while it is focused and
// selected; Backspace removes the last character; Return or a click elsewhere ends the edit
// (onEndEdit). The content type filters what may be typed (digits only, an e-mail address...)
// and password and PIN fields show a dot per character. The character limit (0: none) counts characters, not
// bytes, and holds for text set by code too.
#include <string>
#include <string_view>

#include "ui/Event.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace engine::ui {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

class InputField : public Selectable {
    ENGINE_CLONEABLE(InputField)
public:
    InputField() = default;
    InputField(const InputField& o)
        : Selectable(o), textComponent(o.textComponent), placeholder(o.placeholder), onValueChanged(o.onValueChanged),
          onEndEdit(o.onEndEdit), text_(o.text_), characterLimit_(o.characterLimit_), contentType_(o.contentType_) {}

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the text is empty
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text (UTF-8); "\b" removes the character before it. Returns whether the text changed.
    bool Type(std::string_view typed);
    // What the label shows: the text, or dots for passwords and PINs.
    std::string DisplayText() const;

    void OnClick() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnDisable() override;
    void Start() override { UpdateLabel(); }
    void OnCloned(const CloneMap& map) override;
    void UpdateLabel();

private:
    bool Accepts(const std::string& current, std::string_view ch) const;
    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
};

// Characters in a UTF-8 text, and the text cut to at most n characters.
size_t Utf8Length(std::string_view s);
std::string Utf8Truncate(std::string_view s, size_t n);

}  // namespace engine::ui
