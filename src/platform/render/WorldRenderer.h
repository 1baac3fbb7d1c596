#pragma once
// Turns the world's shapes and particles into screen triangles through the live camera.
// Painter's order (there is no depth buffer): objects far to near by the depth of their farthest
// point, so that what stands on a floor, a ground or a big block is drawn after it; within a
// solid, back faces are dropped, so what remains cannot overlap, and the wheel marks come last. No window is needed, so tests can look at the result.
#include <SDL.h>

#include <vector>

#include "core/Math.h"
#include "render/Texture.h"

namespace engine::render {

class Camera;

struct WorldBatch {
    Sprite texture;  // none: plain colour
    std::vector<SDL_Vertex> vertices;  // triangles, three vertices each
    // Something in it is see-through (a colour's alpha, the picture's): drawn blended. Opaque
    // batches are drawn without, which costs a software rasteriser a good part of its time.
    bool blend = false;
};

struct WorldFrame {
    bool hasCamera = false;
    Color background{0.09f, 0.11f, 0.14f, 1};
    std::vector<WorldBatch> batches;
    size_t triangleCount() const;
};

WorldFrame BuildWorldFrame(int width, int height);
WorldFrame BuildWorldFrame(const Camera& camera, int width, int height);
// The same into a frame kept from the last call, reusing its lists' memory (the window draws
// every frame). Shapes wholly outside the view are left out. With evenColours every triangle has
// one colour (gradients come in steps a shade apart), for a rasteriser that fills such triangles
// far faster than shaded ones (SDL's software renderer).
void BuildWorldFrame(WorldFrame& into, int width, int height, bool evenColours = false);
void BuildWorldFrame(const Camera& camera, int width, int height, WorldFrame& into, bool evenColours = false);

}  // namespace engine::render
