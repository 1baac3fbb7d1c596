#pragma once
// The free-roam map: a ride scene on an endless track. Its ground near the start is the map's own
// (assets/tracks/FreeRoam.json); further on the rider rides the generator's stretch of three
// tunnel pieces, which jumps ahead as he passes them and outlives the reloads after crashes.
#include "core/Scene.h"

namespace engine {
class GameObject;
}
class MapGenerationMap;

namespace FreeRoamScene {

// The layer of the tunnel triggers: they see the bike's frame but not the rider's head ball,
// which would take any other trigger it meets for a crash.
inline constexpr int kTunnelLayer = 10;
// The length of one tunnel piece, the distance the stretch jumps.
inline constexpr float kPieceLength = 69.6f;

void Build(engine::Scene& scene);

// The generator object with its track under it, at the map's start line; returns the
// generator (a copy that arrives while one lives is built no further and goes at once).
MapGenerationMap* BuildGenerator(float startX, float groundY);

}  // namespace FreeRoamScene
