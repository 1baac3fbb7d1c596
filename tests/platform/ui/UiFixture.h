#pragma once
// A fresh engine with one canvas, and a pointer that taps widgets where they are on screen.
#include <string>
#include <vector>

#include "input/Input.h"
#include "platform/core/EngineFixture.h"
#include "render/Screen.h"
#include "ui/WidgetFactory.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::render::Screen::SetSize(1280, 720);
        canvas = engine::ui::CreateCanvas("Canvas");
    }
    void TearDown() override {
        engine::render::Screen::SetSize(1280, 720);
        EngineTest::TearDown();
    }

    static engine::Vector2 CentreOf(const engine::Component* c) {
        engine::ui::Quad q = c->GetComponent<engine::ui::WidgetRect>()->screenQuad();
        return (q.min() + q.max()) * 0.5f;
    }
    // Press and let go at a screen point, one frame each.
    void TapAt(engine::Vector2 p) {
        engine::input::Input::PointerDown(0, p);
        Step();
        engine::input::Input::PointerUp(0, p);
        Step();
    }
    void Tap(const engine::Component* c) { TapAt(CentreOf(c)); }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        engine::input::Input::PointerDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            engine::input::Input::PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
        engine::input::Input::PointerUp(0, to);
        Step();
    }

    engine::ui::Canvas* canvas = nullptr;
    engine::Transform* root() { return canvas->transform(); }
};
