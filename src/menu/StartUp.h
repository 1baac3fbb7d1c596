#pragma once
// Culture for number and date-time texts: the invariant culture from process start, "en-US"
// once a StartUp component has started in a scene.
#include "core/Core.h"

class FixCultureRuntime {
public:
    // Runs once when the application starts, before the first scene loads.
    static void FixCulture() { engine::Culture::SetCurrent(engine::CultureKind::Invariant); }
};

class StartUp : public engine::Component {
public:
    void Start() override { engine::Culture::SetCurrent(engine::CultureKind::EnUS); }
    ENGINE_CLONEABLE(StartUp)
};
