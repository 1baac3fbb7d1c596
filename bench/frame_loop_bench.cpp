// Cost of one frame with 1,000 updating objects and 100 live routines (target: < 0.1 ms).
#include <benchmark/benchmark.h>

#include "core/Core.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
    // Never finishes: each resume adds one pulse and suspends again, so the started routines stay
    // live for the whole run.
    engine::Routine Pulse() {
        while (true) {
            ++pulses;
            co_await engine::NextFrame{};
        }
    }
    int pulses = 0;
};

// All 1000 objects update, but only the first 100 also run a routine. One frame runs before the
// timed loop, which keeps the first frame after setup out of the figure.
void BM_FrameLoop(benchmark::State& state) {
    engine::Engine::Reset();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) spinners.push_back(engine::GameObject::Create("s")->AddComponent<Spinner>());
    for (int i = 0; i < 100; ++i) spinners[static_cast<size_t>(i)]->StartCoroutine(spinners[static_cast<size_t>(i)]->Pulse());
    auto& eng = engine::Engine::Get();
    eng.Frame(1.0 / 60.0);
    for (auto _ : state) eng.Frame(1.0 / 60.0);
    state.SetLabel("per frame");
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
