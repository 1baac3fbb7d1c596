// A whole headless ride of the test track, from the start line over the kicker, the table and
// the rollers to the finish, with scripted input (throttle, a wheelie with a trick, a stoppie),
// in simulated seconds per wall-clock second on one core (target: at least 200). Beside it, in
// the same run, the bare-Bullet bike rig of the physics step benchmark, in the same unit: the
// distance between the two is what the game's controller, triggers and scene cost on top of the
// physics itself. BM_RideAgainstRig rides and runs the rig in turns, timed on this thread's CPU
// clock, so that other load on the machine hits both alike; its ratio (target: at least 0.8) is
// the figure to compare.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "BareBulletRig.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "core/Core.h"
#include "device/Device.h"
#include "device/Folders.h"
#include "input/InputScript.h"
#include "menu/ClassState.h"
#include "menu/SceneList.h"
#include "ride/scenes/RideScene.h"

namespace {

using engine::input::InputScript;
using engine::input::Key;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 90;  // a ride that has not finished in 90 s is reported as such

// A data folder of its own for the run, removed at the end.
class BenchData {
public:
    BenchData() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("kestrine-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~BenchData() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

std::shared_ptr<BikeObject> FirstShopBike() {
    std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
    auto j = nlohmann::json::parse(in, nullptr, false);
    auto record = std::make_shared<BikeObject>();
    if (j.is_discarded() || !BikeObject::TryParse(j["shopbike"][0].get<std::string>(), *record)) return nullptr;
    return record;
}

InputScript RideScript() {
    using Tilt = InputScript::TiltAction;
    InputScript s;
    s.Press(0, Key::UpArrow);
    s.At(60, Tilt{-1.0f}).At(110, Tilt{0.0f});  // a wheelie
    s.Press(100, Key::J).Release(130, Key::J);  // with a trick
    s.Release(400, Key::UpArrow).At(400, Tilt{1.0f}).Press(405, Key::Space);  // a stoppie
    s.Release(470, Key::Space).At(470, Tilt{0.0f}).Press(500, Key::UpArrow);  // and on to the finish
    return s;
}

// The test track loaded afresh with the first shop bike standing on the start line.
void LoadTestRide() {
    engine::Engine::Reset();
    ResetAllClassState();
    RegisterGameScenes();
    LoderClass::bikeObj = FirstShopBike();
    engine::SceneManager::LoadScene(TestRide::kSceneName);
    engine::Engine::Get().StepFrames(41, kFrame);
}

}  // namespace

// Rides the loaded track until the finish; the frames it took (kMaxFrames: it did not finish).
// Not inlined and outside the anonymous namespace, so that a profiler can collect just the ride:
// valgrind --tool=callgrind --toggle-collect='RideToTheFinish*' ride_bench --benchmark_filter=BM_WholeRide
__attribute__((noinline)) int RideToTheFinish() {
    auto& eng = engine::Engine::Get();
    engine::input::Input::Play(RideScript());
    int frames = 0;
    for (; frames < kMaxFrames && !BodyTrigger::finish; ++frames) eng.Frame(kFrame);
    return frames;
}

namespace {

void BM_WholeRide(benchmark::State& state) {
    double simulated = 0;
    int finished = 0, rides = 0;
    for (auto _ : state) {
        state.PauseTiming();  // the scene's loading is not riding
        LoadTestRide();
        state.ResumeTiming();
        simulated += RideToTheFinish() * kFrame;
        finished += BodyTrigger::finish ? 1 : 0;
        ++rides;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["ride_sim_s"] = simulated / rides;
    state.counters["finished"] = static_cast<double>(finished) / rides;
    engine::Engine::Reset();
    ResetAllClassState();
}
BENCHMARK(BM_WholeRide)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BareBulletRig(benchmark::State& state) {
    auto rig = bench_rig::BuildBareRig();
    for (int i = 0; i < 50; ++i) bench_rig::BareStep(*rig);
    for (auto _ : state) bench_rig::BareStep(*rig);
    state.counters["sim_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * bench_rig::kDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBulletRig)->Unit(benchmark::kMicrosecond)->UseRealTime();

double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Each turn: one whole ride, then the rig for as many simulated seconds; the turn's ratio is the
// ride's rate over the rig's. Reports the median of the turns.
void BM_RideAgainstRig(benchmark::State& state) {
    auto rig = bench_rig::BuildBareRig();
    for (int i = 0; i < 50; ++i) bench_rig::BareStep(*rig);
    std::vector<double> ratios;
    double rideSeconds = 0, rigSeconds = 0, simulated = 0;
    bool allFinished = true;
    for (auto _ : state) {
        LoadTestRide();
        double t0 = ThreadSeconds();
        double sim = RideToTheFinish() * kFrame;
        double t1 = ThreadSeconds();
        auto steps = static_cast<int>(std::lround(sim / bench_rig::kDt));
        for (int i = 0; i < steps; ++i) bench_rig::BareStep(*rig);
        double t2 = ThreadSeconds();
        allFinished = allFinished && BodyTrigger::finish;
        ratios.push_back((t2 - t1) / (t1 - t0));
        rideSeconds += t1 - t0;
        rigSeconds += t2 - t1;
        simulated += sim;
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ride_sim_s_per_s"] = simulated / rideSeconds;
    state.counters["rig_sim_s_per_s"] = simulated / rigSeconds;
    state.counters["finished"] = allFinished ? 1 : 0;
    engine::Engine::Reset();
    ResetAllClassState();
}
BENCHMARK(BM_RideAgainstRig)->Iterations(9)->Unit(benchmark::kMillisecond);

// Prints the two rates side by side at the end: the median over the repetitions, if any.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;  // the repetitions' aggregates
            if (r.run_name.function_name == "BM_RideAgainstRig") {
                interleaved.push_back(r.counters.at("ratio_median"));
                if (r.counters.at("finished") < 1) allFinished = false;
                continue;
            }
            auto it = r.counters.find("sim_s_per_s");
            if (it == r.counters.end()) continue;
            if (r.run_name.function_name == "BM_WholeRide") {
                ride.push_back(it->second);
                if (auto f = r.counters.find("finished"); f != r.counters.end() && f->second < 1) allFinished = false;
            } else if (r.run_name.function_name == "BM_BareBulletRig") {
                bare.push_back(it->second);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (!ride.empty())
            std::printf("whole test ride: %.0f simulated s per wall-clock s (target >= 200)%s\n", Median(ride),
                        allFinished ? "" : "; NOT every ride reached the finish");
        if (!bare.empty()) std::printf("bare-Bullet bike rig: %.0f simulated s per wall-clock s\n", Median(bare));
        if (!interleaved.empty())
            std::printf("whole test ride / bare-Bullet rig, interleaved: %.2f (target >= 0.8)%s\n", Median(interleaved),
                        allFinished ? "" : "; NOT every ride reached the finish");
    }

private:
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::vector<double> ride, bare, interleaved;
    bool allFinished = true;
};

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetLevel(engine::log::Level::Warn);
    BenchData data;
    engine::device::Device::ResetForTests();
    engine::device::Folders::SetDataFolder(data.path());
    engine::Application::isHeadless = true;
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    engine::Engine::Reset();
    return 0;
}
