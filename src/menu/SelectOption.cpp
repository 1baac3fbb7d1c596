/*
 * Handles taps in the garage lists. The extras and paint lists mark a choice by image
 * transparency, through the shared Highlight, while the helmet inventory moves one frame object
 * owned by the garage controller.
 */
#include "menu/SelectOption.h"

#include "garage/GarageController.h"

// The step adds to the current local height, so repeated calls accumulate and a negative value
// moves the row down.
void SelectOption::selectChange(int value) {
    auto p = transform()->localPosition();
    p.y += static_cast<float>(value);
    transform()->SetLocalPosition(p);
}

// Clearing comes first because img may be among the images just cleared. Only the colour changes,
// the objects stay active; with a null img everything ends up hidden.
void SelectOption::Highlight(engine::ui::Image* img, bool keepLocks) {
    for (auto* image : gameObject()->GetComponentsInChildren<engine::ui::Image>(false)) {
        if (keepLocks && image->gameObject()->name() == "Locked") continue;
        image->color = engine::Color{1, 1, 1, 0};
    }
    if (img) img->color = engine::Color::white();
}

void SelectOption::ExtraSelect(engine::ui::Image* img) { Highlight(img, false); }
void SelectOption::PaintSelect(engine::ui::Image* img) { Highlight(img, true); }

void SelectOption::InventorySelect(engine::ui::Image* img) {
    // The frame goes where the tapped tile (the picture's parent) stands.
    if (!img || !img->transform()->parent()) return;
    auto* holder = engine::GameObject::Find("GarageController");
    auto* garage = holder ? holder->GetComponent<GarageController>() : nullptr;
    if (!garage || !garage->highlighted) return;
    // The frame is placed before it is switched on, so it does not show at its previous entry.
    garage->highlighted->transform()->SetPosition(img->transform()->parent()->position());
    garage->highlighted->SetActive(true);
}
