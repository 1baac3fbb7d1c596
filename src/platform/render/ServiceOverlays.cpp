/*
 * Draws the running movie, advertisement, purchase and leaderboard from the service hub's current
 * state. The four checks are independent, so several can show in one frame, and later ones cover
 * earlier ones. Nothing here changes the services. Sizes are scaled by height / 720 to keep their
 * proportions at other resolutions.
 */
#include "render/ServiceOverlays.h"

#include <imgui.h>

#include <cstdio>
#include <string>

#include "render/Fonts.h"
#include "services/LocalAds.h"
#include "services/LocalStore.h"
#include "services/Services.h"

namespace engine::render {

namespace {

// Measures at the size it draws with, without wrapping, then moves the text back by half its width
// and height. Pick returns a font only after Fonts::Load has run.
void Centered(ImDrawList* dl, const std::string& text, float cx, float cy, float px, ImU32 color, bool bold) {
    ImFont* f = Fonts::Pick("", bold, px);
    ImVec2 size = f->CalcTextSizeA(px, 1e9f, 0, text.c_str());
    dl->AddText(f, px, {cx - size.x / 2, cy - size.y / 2}, color, text.c_str());
}

void Card(ImDrawList* dl, int w, int h, ImU32 fill) {
    dl->AddRectFilled({0, 0}, {static_cast<float>(w), static_cast<float>(h)}, fill);
}

}  // namespace

void DrawServiceOverlays(ImDrawList* dl, int width, int height) {
    auto& hub = services::Services::Get();
    const float cx = width / 2.0f, cy = height / 2.0f, k = height / 720.0f;
    const ImU32 white = IM_COL32(240, 242, 246, 255), grey = IM_COL32(150, 156, 168, 255);

    if (auto card = hub.movies().showing()) {
        Card(dl, width, height, IM_COL32(0, 0, 0, 255));
        std::string title = card->name;
        // Cuts the extension at the last dot, then the loop below tidies the rest:
        // "first_ride.mp4" becomes "FIRST RIDE".
        if (auto dot = title.rfind('.'); dot != std::string::npos) title.resize(dot);
        for (auto& c : title) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        Centered(dl, title, cx, cy - 20 * k, 64 * k, white, true);
        // A card without a length shows a full bar instead of dividing by zero.
        float frac = card->length > 0 ? static_cast<float>(card->elapsed / card->length) : 1.0f;
        float bw = 420 * k;
        dl->AddRectFilled({cx - bw / 2, cy + 50 * k}, {cx + bw / 2, cy + 56 * k}, IM_COL32(60, 60, 60, 255));
        dl->AddRectFilled({cx - bw / 2, cy + 50 * k}, {cx - bw / 2 + bw * frac, cy + 56 * k}, IM_COL32(230, 80, 30, 255));
    }
    // The cast gives null for any other ad service, which then draws nothing here.
    if (auto* ads = dynamic_cast<services::LocalAds*>(&hub.ads())) {
        if (auto ad = ads->showing()) {
            Card(dl, width, height, IM_COL32(20, 24, 34, 240));
            Centered(dl, "ADVERTISEMENT", cx, cy - 30 * k, 56 * k, white, true);
            char left[32];
            // Adding 0.49 makes the rounding format act nearly like rounding up: 4.2 shows 5,
            // while 4.0 still shows 4.
            std::snprintf(left, sizeof left, "%.0f", ad->secondsLeft + 0.49);
            Centered(dl, left, cx, cy + 40 * k, 36 * k, grey, false);
        }
    }
    if (auto* store = dynamic_cast<services::LocalStore*>(&hub.store())) {
        if (auto p = store->pending()) {
            dl->AddRectFilled({cx - 300 * k, cy - 60 * k}, {cx + 300 * k, cy + 60 * k}, IM_COL32(20, 24, 34, 235), 12 * k);
            Centered(dl, "PURCHASING " + p->localizedTitle, cx, cy, 30 * k, white, true);
        }
    }
    if (auto board = hub.games().showing()) {
        float top = 90 * k;
        dl->AddRectFilled({cx - 360 * k, top}, {cx + 360 * k, height - 60 * k}, IM_COL32(16, 20, 28, 240), 14 * k);
        Centered(dl, "LEADERBOARD", cx, top + 40 * k, 40 * k, white, true);
        float y = top + 100 * k;
        int rank = 1;
        for (const auto& [user, score] : board->entries) {
            // Stops before rows leave the panel: at height 720 they start at 190 and step by 38,
            // so the twelfth, at 608, is the last.
            if (y > height - 100 * k) break;
            std::string row = std::to_string(rank++) + ".  " + user + "   " + std::to_string(score);
            Centered(dl, row, cx, y, 26 * k, grey, false);
            y += 38 * k;
        }
    }
}

}  // namespace engine::render
