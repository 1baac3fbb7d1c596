// Pictures from files, from downloaded bytes, and stand-ins where the art is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "render/Texture.h"

using namespace engine;
using namespace engine::render;

namespace {

namespace fs = std::filesystem;

// Gives each test an asset folder of its own. The folder setting is shared by the whole process,
// so the old value is saved and put back; the process id in the name keeps parallel runs apart.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("kestrine-assets-" + std::to_string(getpid()));
        fs::create_directories(folder / "sprites");
        previous = Texture::assetFolder();
        Texture::SetAssetFolder(folder.string());
    }
    void TearDown() override {
        Texture::SetAssetFolder(previous);
        fs::remove_all(folder);
    }
    fs::path folder;
    std::string previous;
};

std::vector<uint8_t> Checker() {
    std::vector<uint8_t> px(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        // Pixel 0 is on and becomes 255, 20, 30, 255; pixel 1 is off and becomes 10, 20, 200, 128.
        // Red and blue differ, so swapped channels would show, and the half alpha shows whether
        // transparency survives.
        bool on = (i % 4 + i / 4) % 2 == 0;
        px[i * 4 + 0] = on ? 255 : 10;
        px[i * 4 + 1] = 20;
        px[i * 4 + 2] = on ? 30 : 200;
        px[i * 4 + 3] = on ? 255 : 128;
    }
    return px;
}

TEST_F(TextureTest, PngBytesRoundTrip) {
    Texture t(4, 4, Checker(), "checker");
    auto png = t.EncodePng();
    auto back = Texture::FromPng(png, "again");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->height(), 4);
    EXPECT_EQ(back->pixels(), t.pixels());
    EXPECT_FALSE(back->isStandIn());
}

TEST_F(TextureTest, DamagedBytesGiveNoPicture) {
    // Begins like a PNG, so a glance at the first bytes is not enough to reject it.
    std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Texture::FromPng(junk, "junk"));
    EXPECT_FALSE(Texture::FromPng({}, "empty"));
    auto png = Texture(4, 4, Checker()).EncodePng();
    png.resize(png.size() / 2);  // a download cut short
    EXPECT_FALSE(Texture::FromPng(png, "cut"));
}

TEST_F(TextureTest, LoadFindsAssetsByNameAndCaches) {
    auto png = Texture(4, 4, Checker()).EncodePng();
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder / "sprites" / "leds_on.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    // The name carries neither the subfolder nor the extension; Load has to find both.
    auto a = Texture::Load("leds_on");
    EXPECT_FALSE(a->isStandIn());
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(Texture::Load("leds_on"), a) << "the same picture object, so sprites compare equal";
}

TEST_F(TextureTest, MissingOrBadArtGetsAVisibleStandIn) {
    std::ofstream(folder / "broken.png") << "not a picture";
    // A missing file, an undecodable one and names leading out of the asset folder are all
    // answered alike: a usable texture, not null.
    for (const char* name : {"no_such_sprite", "broken", "../../etc/passwd", "/etc/hostname"}) {
        auto t = Texture::Load(name);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(t->isStandIn()) << name;
        // Opaque in the middle, clear in the rounded corner, and not one flat colour.
        EXPECT_EQ(t->PixelAt(0.5f, 0.25f).a, 1.0f) << name;
        EXPECT_LT(t->PixelAt(0.0f, 0.0f).a, 0.1f) << name;
        EXPECT_FALSE(t->PixelAt(0.5f, 0.5f) == t->PixelAt(0.2f, 0.2f) && t->PixelAt(0.5f, 0.45f) == t->PixelAt(0.2f, 0.2f))
            << name;
    }
    // Sampled at the same spot, so the difference comes from the name.
    EXPECT_FALSE(Texture::Load("play_button")->PixelAt(0.3f, 0.3f) == Texture::Load("shop_button")->PixelAt(0.3f, 0.3f))
        << "different names, different colours";
}

}  // namespace
