// Fuzz target of what an event or promo picture brings: the picture path the server names and
// the downloaded bytes. The first byte chooses which. A path the game accepts stays under the
// picture base; bytes the game accepts make a whole picture.
#include <span>

#include "FuzzCheck.h"
#include "ServerCommunication/ImageAddress.h"
#include "render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] & 1) {
        const std::string_view path = AsText(data + 1, size - 1);
        constexpr std::string_view base = "http://127.0.0.1:8765/images/";
        const auto address = PictureAddress(base, path);
        if (!address) return 0;
        Check(address->starts_with(base));
        const std::string_view rest = std::string_view(*address).substr(base.size());
        Check(rest == path);
        Check(rest.find("..") == std::string_view::npos || rest.find("/../") == std::string_view::npos);
        Check(rest.find_first_of(":?#@\\%") == std::string_view::npos);
        return 0;
    }
    auto picture = engine::render::Texture::FromPng(std::span<const unsigned char>(data + 1, size - 1), "fuzz");
    if (!picture) return 0;
    Check(picture->width() > 0 && picture->height() > 0);
    Check(picture->pixels().size() == static_cast<size_t>(picture->width()) * picture->height() * 4);
    return 0;
}
