#pragma once
// A picture, or a plain colour when it has none. Filled images show a part of themselves, the
// fill amount (0 to 1), cut horizontally, vertically or like a clock hand.
#include <string>

#include "render/Texture.h"
#include "ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
    ENGINE_CLONEABLE(Image)
public:
    render::Sprite sprite;  // none: a plain rectangle in the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left (where the hand starts).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float sliceBorder = 0;    // sliced: border of the picture in its pixels, kept unstretched
    float cornerRadius = 0;   // a plain-colour image: rounded corners, canvas units
    // The pointer passes through pixels less opaque than this (0: the whole rectangle takes it).
    float alphaHitTestMinimumThreshold = 0;

    void SetSprite(const std::string& name) { sprite = render::Texture::Load(name); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

    bool TakesPointerAt(Vector2 local) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
