#pragma once
// Garage list controls: a row that moves up by a step, and the highlight of the chosen entry
// of the extras, paint and helmet-inventory lists.
#include "core/Core.h"
#include "ui/Image.h"

class SelectOption : public engine::Component {
public:
    void selectChange(int value);
    // Every image on this object and its shown descendants turns invisible, then img shows.
    void ExtraSelect(engine::ui::Image* img);
    // The same, leaving the lock icons ("Locked") as they are.
    void PaintSelect(engine::ui::Image* img);
    // Moves the garage's selection frame onto the entry; the garage scene provides the frame.
    void InventorySelect(engine::ui::Image* img);

    ENGINE_METHODS(SelectOption, ENGINE_METHOD(selectChange))

private:
    void Highlight(engine::ui::Image* img, bool keepLocks);
};
