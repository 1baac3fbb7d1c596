#pragma once
// Pictures: RGBA pixels kept in memory, uploaded by the window renderer when first drawn.
//
// Load(name) looks for assets/<name>.png (also under assets/sprites/ and assets/textures/) and
// caches by name; where the file is missing it makes a stand-in, a rounded tile in a colour
// taken from the name with the name's initials, so that a scene without its art still shows
// what goes where. FromPng makes a picture of downloaded bytes (event images).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace engine::render {

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});

    // Cached by name. Never null: a stand-in where the file is missing or unreadable.
    static std::shared_ptr<Texture> Load(std::string_view name);
    // Null (and a log line) when the bytes are no picture.
    static std::shared_ptr<Texture> FromPng(std::span<const uint8_t> bytes, std::string name = {});
    static std::shared_ptr<Texture> StandIn(std::string_view name, int width = 128, int height = 128);
    // A plain white picture: the base of untextured drawing.
    static std::shared_ptr<Texture> White();

    // Where Load looks; by default $KESTRINE_ASSETS or the source tree's assets/ folder.
    static void SetAssetFolder(std::string folder);
    static const std::string& assetFolder();
    // Forgets cached pictures (tests that write assets).
    static void ClearCache();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Nearest pixel at normalised coordinates (0,0 top left .. 1,1 bottom right).
    Color PixelAt(float u, float v) const;
    bool isStandIn() const { return standIn_; }
    // Changes with every SetPixels, so the renderer knows to upload again.
    uint64_t version() const { return version_; }
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // Whether every pixel is fully opaque (what is drawn over needs no blending then).
    bool opaque() const { return opaque_; }

    std::vector<uint8_t> EncodePng() const;

private:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    bool standIn_ = false;
    bool opaque_ = true;
    uint64_t version_ = 1;
};

using Sprite = std::shared_ptr<Texture>;

// Writes RGBA pixels as a PNG file; false (and a log line) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine::render
