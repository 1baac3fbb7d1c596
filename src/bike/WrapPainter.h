#pragma once
// Paints the bikes' printed pictures from their recipes (see BikeTextures.h for the file).
//
// Body wraps are liveries of the whole bodywork seen from the left side, rear at the left edge
// and nose at the right, 256 x 128: a print laid over tank, panels, fairings and tail together
// (the body material's print space, see render/ShapeRenderer.h). Styles: "stock" (the plain body:
// near white, so a painted colour shows through, with a pinstripe), "stripes", "split",
// "chevron", "flames", "camo", "digital", "checker", "tiger", "fade", "shards", "race", "carbon",
// "dots"; colours "c" are base, main and accent; "num" puts a race number on a plate, "word" a
// name along the lower edge, "seed" varies the random styles.
//
// Rims are wheel faces, 128 x 128: the rim band inside the tyre (radius 0.62 to 0.76 of the
// picture's half width), spokes and hub, clear between the spokes. Styles "straight", "split",
// "twist", "star", "mesh", "wire", "disc"; colours rim, spokes, hub and rim tape.
// Tyres are tread strips (main, shine and relief maps), discs and sprockets faces like rims.
#include <nlohmann/json.hpp>

#include <string>

#include "bike/BikeTextures.h"
#include "render/Texture.h"

namespace WrapPainter {

engine::render::Sprite Paint(BikeTextureList::Kind kind, const nlohmann::json& recipe, const std::string& name);

constexpr int kBodyWidth = 256, kBodyHeight = 128;
constexpr int kWheelSize = 128;
// Where a wheel picture's rim band lies, as a share of its half width.
constexpr float kRimInner = 0.62f, kRimOuter = 0.76f;

}  // namespace WrapPainter
