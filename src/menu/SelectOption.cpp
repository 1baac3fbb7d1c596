#include "menu/SelectOption.h"

void SelectOption::selectChange(int value) {
    auto p = transform()->localPosition();
    p.y += static_cast<float>(value);
    transform()->SetLocalPosition(p);
}

void SelectOption::Highlight(engine::ui::Image* img, bool keepLocks) {
    for (auto* image : gameObject()->GetComponentsInChildren<engine::ui::Image>(false)) {
        if (keepLocks && image->gameObject()->name() == "Locked") continue;
        image->color = engine::Color{1, 1, 1, 0};
    }
    if (img) img->color = engine::Color::white();
}

void SelectOption::ExtraSelect(engine::ui::Image* img) { Highlight(img, false); }
void SelectOption::PaintSelect(engine::ui::Image* img) { Highlight(img, true); }

void SelectOption::InventorySelect(engine::ui::Image*) {
    // The garage's helmet inventory owns the selection frame; it moves once that scene exists.
}
