#pragma once
// Triangles of the round and square solids, in the renderer object's space, with outward
// winding (the cross product of the first two edges points out of the solid).
#include <vector>

#include "core/Math.h"

namespace engine::render {

class ShapeRenderer;

struct MeshTriangle {
    Vector3 p[3];
    Vector2 uv[3];
    // Marks drawn over the body after it (the tyre, spokes and hub of a wheel's caps).
    bool decal = false;
    bool absoluteColor = false;  // tint replaces the material colour instead of scaling it
    Color tint = Color::white();
};

std::vector<MeshTriangle> BuildShapeMesh(const ShapeRenderer& r);

}  // namespace engine::render
