/*
 * Draws a child index from 0 to 9 at the start and on each repeat; with four children a draw of 4
 * to 9 shows none until the next.
 */
#include "ride/RandomEnableChild.h"

void RandomEnableChild::Start() {
    ShowChild(engine::Random::Range(0, kChoices));
    InvokeRepeating("RandomEnable", kPeriod, kPeriod);
}

void RandomEnableChild::RandomEnable() {
    for (engine::Transform* c : transform()->children()) c->gameObject()->SetActive(false);
    ShowChild(engine::Random::Range(0, kChoices));
}

void RandomEnableChild::ShowChild(int r) {
    if (r < transform()->childCount()) transform()->GetChild(r)->gameObject()->SetActive(true);
    else engine::log::Warn("'{}' has no child {} to show", gameObject()->name(), r);
}
