// What the window does on the main thread to draw a frame of the test ride, without a window: the
// world's triangles through the live camera and the canvases' draw lists through Dear ImGui (no
// renderer behind it, so pictures are left untextured). Per frame, at 1280x720, in the middle of
// the ride. The rasterising is the GPU's or Mesa's and is measured by tools/frame_times.sh.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "core/Core.h"
#include "device/Device.h"
#include "device/Folders.h"
#include "input/InputScript.h"
#include "menu/ClassState.h"
#include "menu/SceneList.h"
#include "render/Fonts.h"
#include "render/Screen.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"
#include "ride/scenes/RideScene.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<BikeObject> FirstShopBike() {
    std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
    auto j = nlohmann::json::parse(in, nullptr, false);
    auto record = std::make_shared<BikeObject>();
    if (j.is_discarded() || !BikeObject::TryParse(j["shopbike"][0].get<std::string>(), *record)) return nullptr;
    return record;
}

// The test track with the first shop bike, ridden for a few seconds on the throttle.
void RideAWhile() {
    engine::Engine::Reset();
    ResetAllClassState();
    RegisterGameScenes();
    LoderClass::bikeObj = FirstShopBike();
    engine::render::Screen::SetSize(kWidth, kHeight);
    engine::SceneManager::LoadScene(TestRide::kSceneName);
    engine::input::InputScript s;
    s.Press(0, engine::input::Key::UpArrow);
    engine::input::Input::Play(s);
    engine::Engine::Get().StepFrames(300, kFrame);
}

void BM_WorldFrame(benchmark::State& state) {
    RideAWhile();
    engine::render::WorldFrame frame;
    size_t triangles = 0;
    for (auto _ : state) {
        engine::render::BuildWorldFrame(frame, kWidth, kHeight);
        triangles = frame.triangleCount();
        benchmark::DoNotOptimize(frame.batches.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] = static_cast<double>(frame.batches.size());
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_CanvasDrawLists(benchmark::State& state) {
    RideAWhile();
    ImGuiContext* ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kWidth, kHeight);
    io.DeltaTime = static_cast<float>(kFrame);
    engine::render::Fonts::Load();
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    engine::render::UiRenderer ui([](const engine::render::Sprite&) -> void* { return nullptr; });
    int vertices = 0, commands = 0;
    for (auto _ : state) {
        ImGui::NewFrame();
        ui.Draw(ImGui::GetBackgroundDrawList());
        ImGui::Render();
        ImDrawData* d = ImGui::GetDrawData();
        vertices = d->TotalVtxCount;
        commands = 0;
        for (int i = 0; i < d->CmdListsCount; ++i) commands += d->CmdLists[i]->CmdBuffer.Size;
    }
    state.counters["vertices"] = vertices;
    state.counters["draw_calls"] = commands;
    state.counters["atlas_w"] = w; state.counters["atlas_h"] = h;
    ImGui::DestroyContext(ctx);
}
BENCHMARK(BM_CanvasDrawLists)->Unit(benchmark::kMicrosecond);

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

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetLevel(engine::log::Level::Warn);
    BenchData data;
    engine::device::Device::ResetForTests();
    engine::device::Folders::SetDataFolder(data.path());
    engine::Application::isHeadless = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Engine::Reset();
    ResetAllClassState();
    return 0;
}
