#pragma once
// Draws the canvases with Dear ImGui's draw lists: images (plain, sliced, filled, rounded),
// texts with their rich-text styles and wrapping, outlines, the colour picker, the caret of the
// input field being edited and open dropdown lists. Only drawing: the pointer is the event
// system's business.
#include <functional>

#include "render/Texture.h"

struct ImDrawList;

namespace engine::render {

class UiRenderer {
public:
    using TextureLookup = std::function<void*(const Sprite&)>;
    explicit UiRenderer(TextureLookup lookup) : lookup_(std::move(lookup)) {}

    void Draw(ImDrawList* dl);
    // Only the root canvases that draw below the service screens (Canvas::kAboveServiceScreens),
    // with the open dropdown lists, or only those above them.
    void DrawBelowServiceScreens(ImDrawList* dl);
    void DrawAboveServiceScreens(ImDrawList* dl);

private:
    TextureLookup lookup_;
};

}  // namespace engine::render
