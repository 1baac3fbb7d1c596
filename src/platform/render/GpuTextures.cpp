/*
 * Caches one SDL texture per picture, keyed by the picture's address. Since an address can be used
 * again after a picture is freed, each entry also holds a weak reference and the version last
 * uploaded, and Get compares both before reusing a texture. The cache owns the textures it
 * returns, so callers must not destroy them.
 */
#include "render/GpuTextures.h"

#include <SDL.h>

#include "core/Log.h"

namespace engine::render {

// SDL frees a renderer's textures along with it, so this cache has to go before the renderer does.
GpuTextures::~GpuTextures() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* GpuTextures::Get(const Sprite& t) {
    if (!t) return nullptr;
    Entry& e = entries_[t.get()];
    if (e.texture && !e.source.expired() && e.version == t->version()) return e.texture;
    if (e.texture && (e.source.expired() || e.source.lock().get() != t.get())) {
        SDL_DestroyTexture(e.texture);  // the address was reused by a new picture
        e.texture = nullptr;
    }
    int w = 0, h = 0;
    if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    // A picture that kept its size skips this and only has new pixels uploaded into the same
    // texture.
    if (!e.texture || w != t->width() || h != t->height()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!e.texture) {
            log::Error("cannot make a texture of '{}': {}", t->name(), SDL_GetError());
            // This invalidates e, so nothing may touch the entry afterwards; the next Get for the
            // picture starts afresh.
            entries_.erase(t.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(e.texture, nullptr, t->pixels().data(), t->width() * 4);
    e.source = t;
    e.version = t->version();
    return e.texture;
}

void GpuTextures::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
