/*
 * Places children by moving a cursor along the line and setting each child's local position from
 * its size and pivot. With fitContent the object is resized first, because the placing pass starts
 * from the edges of the resulting rectangle.
 */
#include "ui/LayoutGroup.h"

#include "core/GameObject.h"
#include "ui/WidgetRect.h"

namespace engine::ui {

void LayoutGroup::Arrange() {
    WidgetRect* self = GetComponent<WidgetRect>();
    if (!self) return;
    std::vector<WidgetRect*> kids;
    for (Transform* t : transform()->children())
        if (t->gameObject()->activeSelf())
            if (auto* r = t->gameObject()->GetComponent<WidgetRect>()) kids.push_back(r);
    bool horizontal = direction == LayoutDirection::Horizontal;

    if (fitContent) {
        float total = horizontal ? paddingLeft + paddingRight : paddingTop + paddingBottom;
        for (size_t i = 0; i < kids.size(); ++i) total += (horizontal ? kids[i]->size().x : kids[i]->size().y);
        // The guard matters because size() is unsigned: with no children, size() - 1 would wrap to
        // a huge number.
        if (kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
        Vector2 ps = self->parentSize(), d = self->sizeDelta();
        // The size delta is what is added to the span between the anchors. For a total of 330, a
        // parent 400 wide and anchors 0 to 1, it is 330 - 400 = -70.
        if (horizontal) d.x = total - ps.x * (self->anchorMax().x - self->anchorMin().x);
        else d.y = total - ps.y * (self->anchorMax().y - self->anchorMin().y);
        Vector2 grow = d - self->sizeDelta();
        if (grow.x != 0 || grow.y != 0) {
            // Grow away from the left (or top) edge, which stays where it is.
            Vector2 a = self->anchoredPosition();
            Vector2 pv = self->pivot();
            self->SetSizeDelta(d);
            // Growth spreads around the pivot: growing by 100 with pivot 0.5 would push the left
            // edge out by 50, so the position moves right by 50.
            if (horizontal) a.x += grow.x * pv.x;
            else a.y -= grow.y * (1 - pv.y);
            self->SetAnchoredPosition(a);
        }
    }

    engine::Rect box = self->rect();
    float cursor = horizontal ? box.x + paddingLeft : box.y + box.height - paddingTop;
    for (WidgetRect* k : kids) {
        Vector2 s = k->size(), pv = k->pivot();
        Vector3 p = k->transform()->localPosition();
        Vector2 at;
        if (horizontal) {
            // A position refers to the pivot, not the edge: cursor 10, width 100 and pivot 0.5
            // give 60, so the child covers 10 to 110.
            at.x = cursor + pv.x * s.x;
            float top = box.y + box.height - paddingTop, bottom = box.y + paddingBottom;
            at.y = childAlignment == LayoutAlign::Start ? top - (1 - pv.y) * s.y
                   : childAlignment == LayoutAlign::End ? bottom + pv.y * s.y
                                                        : (top + bottom) / 2 + (pv.y - 0.5f) * s.y;
            cursor += s.x + spacing;
        } else {
            at.y = cursor - (1 - pv.y) * s.y;
            float left = box.x + paddingLeft, right = box.x + box.width - paddingRight;
            at.x = childAlignment == LayoutAlign::Start ? left + pv.x * s.x
                   : childAlignment == LayoutAlign::End ? right - (1 - pv.x) * s.x
                                                        : (left + right) / 2 + (pv.x - 0.5f) * s.x;
            cursor -= s.y + spacing;
        }
        if (p.x != at.x || p.y != at.y) k->transform()->SetLocalPosition({at.x, at.y, p.z});
        k->RecordReference();  // the position just set is the one to keep
    }
}

}  // namespace engine::ui
