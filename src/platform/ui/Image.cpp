/*
 * Finds a graphic's rectangle and lets an image refuse the pointer where its picture is too clear.
 */
#include "ui/Image.h"

#include "ui/WidgetRect.h"

namespace engine::ui {

WidgetRect* Graphic::rect() const { return GetComponent<WidgetRect>(); }

bool Image::TakesPointerAt(Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0 || !sprite) return true;
    WidgetRect* r = rect();
    if (!r) return true;
    engine::Rect box = r->rect();
    if (box.width <= 0 || box.height <= 0) return false;
    // v is flipped: 0 at the top edge, 1 at the bottom.
    float u = (local.x - box.x) / box.width, v = 1 - (local.y - box.y) / box.height;
    return sprite->PixelAt(u, v).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
