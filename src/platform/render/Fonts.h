#pragma once
// The UI's fonts: DejaVu Sans and DejaVu Sans Bold (Debian's fonts-dejavu-core) baked into the
// Dear ImGui atlas at a few pixel sizes; a text is drawn with the nearest baked size at or above
// the size it needs, scaled down. Any font name maps onto one of the two faces: names that
// contain "bold", "rich" or "title" take the bold face, all others the regular one, so the
// scene's font resource names (such as a store's rich and plain price fonts) all resolve.
#include <string_view>

struct ImFont;

namespace engine::render {

class Fonts {
public:
    // Into the current ImGui context's atlas; falls back to ImGui's own font (and one log line)
    // when the DejaVu files are missing.
    static void Load();
    static ImFont* Pick(std::string_view fontName, bool bold, float pixelSize);
    static bool IsBold(std::string_view fontName);
    static constexpr const char* kFolder = "/usr/share/fonts/truetype/dejavu/";
};

}  // namespace engine::render
