#pragma once
// A simple solid drawn in the world: box, cylinder (a wheel seen as a disc with spokes when its
// axis points at the camera, or from its side), sphere, capsule, or a ground polyline that is
// drawn as a filled band down to the bottom of the view. Flat-shaded in its material's colour,
// or textured. Switching the component off hides it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "render/ShapeMesh.h"
#include "render/Texture.h"

namespace engine::render {

// Colour and picture of a surface. Renderers may share one (a paint that several parts wear);
// a change to a shared material shows on all of them.
struct Material {
    std::string name;
    Color color = Color::white();
    Sprite texture;                 // none: plain colour
    Vector2 textureScale{1, 1};     // ground: world units one picture covers
};

enum class Shape { Box, Cylinder, Sphere, Capsule, Ground };

class ShapeRenderer : public Component {
    ENGINE_CLONEABLE(ShapeRenderer)
public:
    ShapeRenderer() : material_(std::make_shared<Material>()) {}

    Shape shape = Shape::Box;
    // Box: full extents. Cylinder: x diameter, y length along the axis. Sphere: x diameter.
    // Capsule: x diameter, y whole length along the axis. Scaled by the object's scale.
    Vector3 size{1, 1, 1};
    Vector3 center{};    // offset of the shape in the object's space
    int axis = 1;        // cylinder and capsule: 0 x, 1 y, 2 z (a wheel facing the side camera: 2)
    int spokes = 0;      // cylinder: draw the caps as a wheel with this many spokes
    int segments = 24;   // round shapes: steps around
    // Ground: the surface line in the object's x-y plane, left to right.
    std::vector<Vector2> points;
    float groundDepth = 6;          // extent in z, for depth order
    float edgeWidth = 0.15f;        // the lighter strip along the surface
    Color edgeColor{0, 0, 0, 0};    // alpha 0: a lighter shade of the material

    // This renderer's colour: copies a shared material first, so only this renderer changes.
    Color color() const { return material_->color; }
    void SetColor(const Color& c);
    const Sprite& texture() const { return material_->texture; }
    void SetTexture(Sprite t);
    void SetTexture(const std::string& name) { SetTexture(Texture::Load(name)); }

    // The material as shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);

    bool visible() const { return enabled(); }
    void SetVisible(bool v) { SetEnabled(v); }

    // The solid's triangles in the object's space (none for the ground), built again only when
    // the settings above change: the drawing asks for them every frame.
    const std::vector<MeshTriangle>& Mesh() const;
    // The mesh's corners without repeats, and for each triangle of Mesh() the indices of its
    // three: the drawing maps each corner into the view once, not once per triangle it is in.
    const std::vector<Vector3>& MeshCorners() const;
    const std::vector<std::array<uint32_t, 3>>& MeshCornerIndices() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct MeshKey {
        Shape shape;
        Vector3 size, center;
        int axis, spokes, segments;
        bool operator==(const MeshKey&) const = default;
    };
    mutable MeshKey meshKey_{};
    mutable bool meshBuilt_ = false;
    mutable std::vector<MeshTriangle> mesh_;
    mutable std::vector<Vector3> corners_;
    mutable std::vector<std::array<uint32_t, 3>> cornerIndices_;
    void OwnMaterial();
    // Copies (Instantiate) share it, as copies of a model wear the same paint until one of them
    // is recoloured.
    std::shared_ptr<Material> material_;
};

}  // namespace engine::render
