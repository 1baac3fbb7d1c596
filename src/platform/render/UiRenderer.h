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

private:
    TextureLookup lookup_;
};

}  // namespace engine::render
