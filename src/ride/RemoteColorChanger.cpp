#include "ride/RemoteColorChanger.h"

#include "render/ShapeRenderer.h"
#include "ui/RichText.h"

void RemoteColorChanger::SetColorString(const std::string& text) {
    engine::Color c;
    if (!engine::ui::ParseColorSpec(text, c)) {
        engine::log::Warn("Invalid color string: {}", text);
        return;
    }
    colorString_ = text;
    // This renderer's own colour only: objects sharing its material keep theirs.
    if (auto* r = GetComponent<engine::render::ShapeRenderer>()) r->SetColor(c);
}
