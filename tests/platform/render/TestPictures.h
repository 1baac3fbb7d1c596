#pragma once
// Pictures the window tests take: the next frame written as a PNG to the temp folder, read back
// and deleted (KESTRINE_KEEP_TEST_PICTURES=1 keeps them).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "render/Texture.h"
#include "render/Window.h"

namespace testpictures {

// Draws one more frame and returns it; null when the window did not save it.
inline std::shared_ptr<engine::render::Texture> Take(engine::render::Window& window, const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png");
    window.RequestScreenshot(path.string());
    engine::Engine::Get().StepFrames(1, 1.0 / 60.0);
    if (!window.screenshotSaved()) return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (std::getenv("KESTRINE_KEEP_TEST_PICTURES")) std::printf("picture kept at %s\n", path.c_str());
    else std::filesystem::remove(path);
    return engine::render::Texture::FromPng(bytes, name);
}

// The distinct colours among every stride-th pixel: a blank picture has few.
inline size_t DistinctColours(const engine::render::Texture& t, size_t stride) {
    std::set<uint32_t> colours;
    const auto& px = t.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4 * stride) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    return colours.size();
}

}  // namespace testpictures
