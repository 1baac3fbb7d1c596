#pragma once
// Draws the canvases with Dear ImGui's draw lists: images (plain, sliced, filled, rounded),
// texts with their rich-text styles and wrapping, outlines, the colour picker, the caret of the
// input field being edited and open dropdown lists. Only drawing: the pointer is the event
// system's business.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "render/Texture.h"

struct ImDrawList;

namespace engine::ui {
class Text;
}

namespace engine::render {

struct TextLayout;

class UiRenderer {
public:
    using TextureLookup = std::function<void*(const Sprite&)>;
    explicit UiRenderer(TextureLookup lookup);
    ~UiRenderer();

    void Draw(ImDrawList* dl);
    // Only the root canvases that draw below the service screens (Canvas::kAboveServiceScreens),
    // with the open dropdown lists, or only those above them.
    void DrawBelowServiceScreens(ImDrawList* dl);
    void DrawAboveServiceScreens(ImDrawList* dl);

private:
    TextureLookup lookup_;
    // Each text's lines and words as last laid out, laid out again only when the text, its style
    // or its box changes; those not drawn for a while are let go.
    std::unordered_map<const ui::Text*, std::unique_ptr<TextLayout>> layouts_;
    uint64_t frame_ = 0;
};

}  // namespace engine::render
