#pragma once
// A label that shows a localisation key's text in capitals and follows language changes.
#include <string>

#include "core/Core.h"
#include "ui/Text.h"

// Marks a localisation key given to a label in scene code (the key check finds these).
constexpr const char* LocKey(const char* key) { return key; }

class TextLocaliserUI : public engine::Component {
public:
    ENGINE_CLONEABLE(TextLocaliserUI)

    engine::ui::Text* textField = nullptr;
    std::string key;
    int languageValue = 0;
    std::string textVal;
    bool stuntButton = false;  // appends " >"

    void Start() override;
    // Checked once per physics step: another language, or something else wrote into the label.
    void FixedUpdate() override;
    void SetString();
};
