#pragma once
// The SDL textures of the pictures drawn, made on first use and updated when a picture's pixels
// change; those of freed pictures are let go at the next frame.
#include <map>
#include <memory>

#include "render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    SDL_Texture* Get(const Sprite& t);
    void Purge();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::map<const Texture*, Entry> entries_;
};

}  // namespace engine::render
