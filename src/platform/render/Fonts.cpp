#include "render/Fonts.h"

#include <imgui.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <string>

#include "core/Log.h"

namespace engine::render {

namespace {

constexpr std::array<float, 6> kSizes = {14, 20, 28, 38, 52, 72};
std::array<ImFont*, kSizes.size()> g_regular{}, g_bold{};

// Latin with the accents of the game's languages, common punctuation, arrows, triangles, ticks.
const ImWchar kRanges[] = {0x0020, 0x017F, 0x2010, 0x2044, 0x20AC, 0x20AC, 0x2190, 0x2199, 0x25B2, 0x25BC, 0x2713, 0x2717, 0};

}  // namespace

void Fonts::Load() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // As high as the glyphs need, not the next power of two: the picture is 2048 pixels wide.
    io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    g_regular.fill(nullptr);
    g_bold.fill(nullptr);
    std::string regular = std::string(kFolder) + "DejaVuSans.ttf", bold = std::string(kFolder) + "DejaVuSans-Bold.ttf";
    std::error_code ec;
    bool haveRegular = std::filesystem::exists(regular, ec), haveBold = std::filesystem::exists(bold, ec);
    if (!haveRegular) log::Warn("fonts: {} is missing (package fonts-dejavu-core); using the built-in font", regular);
    for (size_t i = 0; i < kSizes.size(); ++i) {
        ImFontConfig cfg;
        // Small text needs the finer steps for even letter spacing; large text does not, and the
        // atlas stays small.
        cfg.OversampleH = kSizes[i] <= 30 ? 2 : 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = false;
        if (haveRegular) g_regular[i] = io.Fonts->AddFontFromFileTTF(regular.c_str(), kSizes[i], &cfg, kRanges);
        if (haveBold) g_bold[i] = io.Fonts->AddFontFromFileTTF(bold.c_str(), kSizes[i], &cfg, kRanges);
    }
    if (!g_regular[0]) {
        ImFont* f = io.Fonts->AddFontDefault();
        g_regular.fill(f);
    }
    for (size_t i = 0; i < kSizes.size(); ++i)
        if (!g_bold[i]) g_bold[i] = g_regular[i];
    io.Fonts->Build();
}

bool Fonts::IsBold(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n.find("bold") != std::string::npos || n.find("rich") != std::string::npos ||
           n.find("title") != std::string::npos;
}

ImFont* Fonts::Pick(std::string_view fontName, bool bold, float px) {
    const auto& set = (bold || IsBold(fontName)) ? g_bold : g_regular;
    for (size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i] >= px * 0.95f) return set[i];
    return set.back();
}

}  // namespace engine::render
