/*
 * Lets renderers share a material until one is recoloured or retextured, and keeps the built mesh,
 * with its merged corners, until the shape settings change; the renderer is listed in the Registry
 * while enabled.
 */
#include "render/ShapeRenderer.h"

#include "render/Registry.h"

#include <map>
#include <tuple>

namespace engine::render {

void ShapeRenderer::OwnMaterial() {
    // The count includes this renderer's own hold, so above 1 means somebody else has it too.
    if (material_.use_count() > 1) material_ = std::make_shared<Material>(*material_);
}

void ShapeRenderer::SetColor(const Color& c) {
    OwnMaterial();
    material_->color = c;
}

void ShapeRenderer::SetTexture(Sprite t) {
    OwnMaterial();
    material_->texture = std::move(t);
}

void ShapeRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    // Null gives a fresh material, because color() and texture() read through material_ without a
    // check.
    material_ = m ? std::move(m) : std::make_shared<Material>();
}

const std::vector<MeshTriangle>& ShapeRenderer::Mesh() const {
    MeshKey key{shape, size, center, axis, spokes, segments};
    if (!meshBuilt_ || !(key == meshKey_)) {
        mesh_ = BuildShapeMesh(*this);
        meshKey_ = key;
        meshBuilt_ = true;
        corners_.clear();
        cornerIndices_.clear();
        std::map<std::tuple<float, float, float>, uint32_t> seen;
        for (const MeshTriangle& t : mesh_) {
            std::array<uint32_t, 3> idx{};
            for (int i = 0; i < 3; ++i) {
                // Corners merge only when all three floats are equal; a repeat gets the index of
                // its first appearance.
                auto [it, fresh] = seen.try_emplace({t.p[i].x, t.p[i].y, t.p[i].z}, static_cast<uint32_t>(corners_.size()));
                if (fresh) corners_.push_back(t.p[i]);
                idx[static_cast<size_t>(i)] = it->second;
            }
            cornerIndices_.push_back(idx);
        }
    }
    return mesh_;
}

const std::vector<Vector3>& ShapeRenderer::MeshCorners() const {
    Mesh();
    return corners_;
}

const std::vector<std::array<uint32_t, 3>>& ShapeRenderer::MeshCornerIndices() const {
    Mesh();
    return cornerIndices_;
}

void ShapeRenderer::OnEnable() { Registry<ShapeRenderer>::Add(this); }
void ShapeRenderer::OnDisable() { Registry<ShapeRenderer>::Remove(this); }

}  // namespace engine::render
