#pragma once
// The phone services' screens as the window shows them: a movie's title card, an
// advertisement, a purchase in progress and the games-service leaderboard.
struct ImDrawList;

namespace engine::render {
void DrawServiceOverlays(ImDrawList* dl, int width, int height);
}
