#pragma once
// Cycles the body and rim pictures of a bike material through six textures each (the texture
// buttons; in the editor also the keys K/L for the body and O/P for the rims).
#include <array>
#include <memory>

#include "core/Core.h"
#include "render/ShapeRenderer.h"

class ChangeMattexture : public engine::Component {
    ENGINE_METHODS(ChangeMattexture, ENGINE_METHOD(BodyUp), ENGINE_METHOD(BodyDon), ENGINE_METHOD(RimUp), ENGINE_METHOD(RimDon))
public:
    static constexpr int kTextures = 6;
    std::array<engine::render::Sprite, kTextures> textures, Rimtextures;
    engine::Handle<engine::render::ShapeRenderer> rend;
    std::shared_ptr<engine::render::Material> mat, RimMat;
    int i = 0, j = 0;

    void Start() override { rend = GetComponent<engine::render::ShapeRenderer>(); }
    void Update() override;
    void BodyUp();
    void BodyDon();
    void RimUp();
    void RimDon();

    // The index after a step up or down: up wraps only when shown (index mod 6), down from 0 to 5.
    static int Down(int index) { return index - 1 < 0 ? kTextures - 1 : index - 1; }
    static int Shown(int index) { return ((index % kTextures) + kTextures) % kTextures; }
};
