#include "render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/Log.h"

namespace engine::render {

namespace fs = std::filesystem;

namespace {

std::string DefaultAssetFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("KESTRINE_ASSETS"); env && *env) return env;
    return std::string(KESTRINE_SOURCE_DIR) + "/assets";
}

std::string& AssetFolderRef() {
    static std::string folder = DefaultAssetFolder();
    return folder;
}

// std::less<> lets Load look a name up by string_view without making a string first.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

// Names come from scenes and code; still, a name must not reach outside the assets folder.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    fs::path p{std::string(name)};
    // Whole path parts are compared: "a/../b" is refused, "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    // A file that cannot be opened gives an empty vector, which FromPng and DrawInitials check
    // for.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// "play_button" -> "PB", "shopCash" -> "SC", "LOGO" -> "Lo".
std::string Initials(std::string_view name) {
    auto slash = name.find_last_of('/');
    if (slash != std::string_view::npos) name = name.substr(slash + 1);
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            flush();
            continue;
        }
        // A capital starts a new word only straight after a small letter, so "LOGO" stays whole
        // and "level3Up" is one word too, giving "Le".
        bool lowerToUpper = !cur.empty() && std::isupper(c) && std::islower(static_cast<unsigned char>(cur.back()));
        if (lowerToUpper) flush();
        cur += static_cast<char>(c);
    }
    flush();
    if (words.empty()) return "?";
    std::string out;
    if (words.size() == 1) {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(words[0][0])));
        if (words[0].size() > 1) out += static_cast<char>(std::tolower(static_cast<unsigned char>(words[0][1])));
    } else {
        for (size_t i = 0; i < 2; ++i) out += static_cast<char>(std::toupper(static_cast<unsigned char>(words[i][0])));
    }
    return out;
}

const std::vector<uint8_t>& StandInFont() {
    static std::vector<uint8_t> font = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return font;
}

void DrawInitials(std::vector<uint8_t>& px, int w, int h, const std::string& text) {
    const auto& font = StandInFont();
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) return;
    // The smaller of two limits: 42% of the height, or what fits the letters across. Two letters
    // on 128 x 128 give min(53.8, 66.6) = 53.8 pixels; on 64 x 128 the width decides with 33.3.
    float pixelHeight = std::min(h * 0.42f, w * 0.8f / std::max<size_t>(1, text.size()) * 1.3f);
    float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Measure, then centre.
    float width = 0;
    for (char c : text) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(&info, c, &adv, &lsb);
        width += adv * scale;
    }
    float x = (w - width) / 2;
    // descent is negative and rows count downward, so this puts the midpoint between ascent and
    // descent on the tile's middle.
    float baseline = h / 2.0f + (ascent + descent) * scale / 2;
    for (char c : text) {
        int adv, lsb, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&info, c, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            std::vector<uint8_t> glyph(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale, c);
            int ox = static_cast<int>(std::lround(x)) + x0, oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    int X = ox + gx, Y = oy + gy;
                    if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
                    float a = glyph[static_cast<size_t>(gy) * gw + gx] / 255.0f;
                    uint8_t* p = &px[(static_cast<size_t>(Y) * w + X) * 4];
                    // Blends towards white by the glyph's coverage and leaves alpha alone, so the
                    // tile's clear corners stay clear.
                    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] + (255 - p[k]) * a);
                }
        }
        x += adv * scale;
    }
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name) : name_(std::move(name)) {
    SetPixels(width, height, std::move(rgba));
    // SetPixels has raised the version once already; a new picture starts at 1.
    version_ = 1;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The cast makes the product size_t, so large sizes do not overflow int. Past this check both
    // sides are at least 1 and the buffer matches them, which PixelAt and EncodePng rely on.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        log::Error("texture '{}': {}x{} pixels do not match {} bytes", name_, width, height, rgba.size());
        width = height = 1;
        rgba.assign(4, 255);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    opaque_ = true;
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
    ++version_;
}

Color Texture::PixelAt(float u, float v) const {
    // u = 1 on a picture 4 pixels wide gives 4 and is pulled back to 3, the last column;
    // coordinates outside 0..1 take the edge pixel.
    int x = std::clamp(static_cast<int>(u * width_), 0, width_ - 1);
    int y = std::clamp(static_cast<int>(v * height_), 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        log::Error("picture '{}': no data", name);
        return nullptr;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        log::Error("picture '{}' cannot be read: {}", name, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(px), std::move(name));
}

std::shared_ptr<Texture> Texture::StandIn(std::string_view name, int w, int h) {
    w = std::max(w, 8);
    h = std::max(h, 8);
    uint32_t hash = Fnv1a(name);
    // The hash picks the hue and a saturation between 0.45 and 0.64; the brightness is the same
    // for all names.
    Color base = Color::HSVToRGB((hash % 360) / 360.0f, 0.45f + (hash >> 9) % 20 / 100.0f, 0.72f);
    float radius = std::min(w, h) * 0.18f, border = std::max(2.0f, std::min(w, h) * 0.03f);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance outside the rounded rectangle (negative inside), for a smooth edge.
            float cx = x + 0.5f, cy = y + 0.5f;
            float qx = std::fabs(cx - w / 2.0f) - (w / 2.0f - radius);
            float qy = std::fabs(cy - h / 2.0f) - (h / 2.0f - radius);
            float mx = std::max(qx, 0.0f), my = std::max(qy, 0.0f);
            // For 128 x 128 the radius is 23.04. A pixel at the middle gets d = -63.5, alpha 1;
            // the corner pixel has qx = qy = 22.54, so d = 31.9 - 23.04 = 8.8, alpha 0. Alpha
            // falls from 1 to 0 across one pixel around d = 0.
            float d = std::sqrt(mx * mx + my * my) + std::min(std::max(qx, qy), 0.0f) - radius;
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            float shade = 1.08f - 0.16f * cy / h;  // lit from above
            if (d > -border) shade *= 0.78f;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = ToByte(base.r * shade);
            p[1] = ToByte(base.g * shade);
            p[2] = ToByte(base.b * shade);
            p[3] = ToByte(alpha);
        }
    DrawInitials(px, w, h, Initials(name));
    auto t = std::make_shared<Texture>(w, h, std::move(px), std::string(name));
    t->standIn_ = true;
    return t;
}

std::shared_ptr<Texture> Texture::White() {
    // One object for everybody: SetPixels on it would change it for all its users.
    static auto white = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}, "white");
    return white;
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Texture> tex;
    if (!SafeName(name)) {
        log::Error("picture name '{}' is not a path inside the assets folder", name);
    } else {
        std::string n(name);
        // "logo" and "logo.png" reach the same file but are cached as two pictures.
        bool hasExt = n.size() > 4 && n.ends_with(".png");
        std::vector<fs::path> candidates;
        fs::path root(AssetFolderRef());
        for (const char* sub : {"", "sprites", "textures"}) candidates.push_back(root / sub / (hasExt ? n : n + ".png"));
        for (const auto& path : candidates) {
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue;
            auto bytes = ReadFile(path);
            tex = FromPng(bytes, n);
            if (!tex) log::Error("picture file {} is damaged; using a stand-in", path.string());
            // The first file found settles it: a damaged one does not send the search on to the
            // next folder.
            break;
        }
    }
    if (!tex) tex = StandIn(name);
    cache.emplace(std::string(name), tex);
    return tex;
}

void Texture::SetAssetFolder(std::string folder) {
    AssetFolderRef() = std::move(folder);
    // Cached pictures came from the old folder; those still held elsewhere live on.
    ClearCache();
}

const std::string& Texture::assetFolder() { return AssetFolderRef(); }

void Texture::ClearCache() { Cache().clear(); }

std::vector<uint8_t> Texture::EncodePng() const {
    std::vector<uint8_t> out;
    // The C callback cannot capture, so the vector travels through the context pointer; appending
    // works however many parts the data comes in.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            auto* b = static_cast<uint8_t*>(data);
            v->insert(v->end(), b, b + size);
        },
        &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Spare bytes at the end are allowed, unlike in SetPixels, and are not written.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        log::Error("screenshot {}: no picture to write", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log::Error("cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine::render
