#include "render/ShapeRenderer.h"

#include "render/Registry.h"

namespace engine::render {

void ShapeRenderer::OwnMaterial() {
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
    material_ = m ? std::move(m) : std::make_shared<Material>();
}

const std::vector<MeshTriangle>& ShapeRenderer::Mesh() const {
    MeshKey key{shape, size, center, axis, spokes, segments};
    if (!meshBuilt_ || !(key == meshKey_)) {
        mesh_ = BuildShapeMesh(*this);
        meshKey_ = key;
        meshBuilt_ = true;
    }
    return mesh_;
}

void ShapeRenderer::OnEnable() { Registry<ShapeRenderer>::Add(this); }
void ShapeRenderer::OnDisable() { Registry<ShapeRenderer>::Remove(this); }

}  // namespace engine::render
