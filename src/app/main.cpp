// The game's entry: settings and command line, then the window loop or the headless loop.
#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "core/Core.h"
#include "device/Device.h"
#include "device/Folders.h"
#include "device/Settings.h"
#include "net/ReachabilityProbe.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "menu/StartUp.h"
#include "render/Window.h"
#include "services/LocalPlay.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"

namespace {

using Clock = std::chrono::steady_clock;
// Taken while the program starts (static initialisation), before main.
const Clock::time_point g_programStart = Clock::now();

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until quit
    std::string scene;
    std::optional<int> gameMode;  // the ride's game mode for a scene opened by --scene
    std::string settingsPath;
    std::string dataDir;
    bool openLinks = false;
    std::vector<std::string> push;
    std::vector<std::string> links;
    std::string purchase;
    std::string screenshot;  // PNG of the last frame
    std::string inputScript;
    bool frameStats = false;
};

// What tools/frame_times.sh reads: the time from the program's start to the end of its first
// frame, the frame times after it and the peak memory, printed as one line at the end.
class FrameStats {
public:
    explicit FrameStats(int frames) { times_.reserve(static_cast<size_t>(std::max(frames, 0))); }
    void FrameDone(Clock::time_point end) {
        if (first_ < 0) first_ = std::chrono::duration<double>(end - g_programStart).count();
        else times_.push_back(std::chrono::duration<double, std::milli>(end - last_).count());
        last_ = end;
    }
    void Print(const std::string& renderer) {
        std::sort(times_.begin(), times_.end());
        auto at = [&](double q) {
            return times_.empty() ? 0.0 : times_[std::min(times_.size() - 1, static_cast<size_t>(q * static_cast<double>(times_.size())))];
        };
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("frames %zu, median %.2f ms, p99 %.2f ms, first frame %.3f s, peak memory %.1f MiB, renderer %s\n",
                    times_.size() + (first_ < 0 ? 0 : 1), at(0.5), at(0.99), std::max(first_, 0.0),
                    static_cast<double>(usage.ru_maxrss) / 1024.0, renderer.c_str());
        std::fflush(stdout);
    }

private:
    std::vector<double> times_;  // milliseconds, reserved up front: nothing allocated per frame
    double first_ = -1;
    Clock::time_point last_;
};

int RunHeadless(const Options& opt) {
    auto& eng = engine::Engine::Get();
    // A fixed clock: the same input gives the same run.
    const double dt = 1.0 / 60.0;
    for (int i = 0; (opt.frames < 0 || i < opt.frames) && !eng.quitRequested(); ++i) eng.Frame(dt);
    return 0;
}

int RunWindow(const Options& opt) {
    auto& eng = engine::Engine::Get();
    engine::render::Window* window = nullptr;
    try {
        // Measuring frame times means drawing as fast as the game can, not at the display's refresh.
        engine::render::WindowOptions options;
        options.vsync = !opt.frameStats;
        window = eng.AddSystem<engine::render::Window>("Kestrine", 1280, 720, options);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        return 1;
    }
    std::unique_ptr<FrameStats> stats;
    if (opt.frameStats) stats = std::make_unique<FrameStats>(opt.frames);
    auto last = Clock::now();
    for (int i = 0; (opt.frames < 0 || i < opt.frames) && !eng.quitRequested(); ++i) {
        if (!opt.screenshot.empty() && i == opt.frames - 1) window->RequestScreenshot(opt.screenshot);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (window drag, debugger) counts as one slow frame, not a burst.
        if (dt > 0.25) dt = 0.25;
        // A scripted run keeps the headless clock: its frame numbers then mean the same game
        // time however slowly the frames are drawn (a software renderer draws a few a second).
        if (!opt.inputScript.empty()) dt = 1.0 / 60.0;
        eng.Frame(dt);
        if (stats) stats->FrameDone(Clock::now());
    }
    if (stats) stats->Print(window->rendererName());
    if (!opt.screenshot.empty() && !window->screenshotSaved()) {
        engine::log::Error("no screenshot was written to {}", opt.screenshot);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kestrine: a side-view motorcycle stunt game"};
    Options opt;
    app.add_flag("--headless", opt.headless, "run without a window, with a fixed 60 Hz clock");
    app.add_option("--frames", opt.frames, "stop after this many frames");
    app.add_option("--scene", opt.scene, "open this scene first instead of the boot scene");
    app.add_option("--game-mode", opt.gameMode, "with --scene: ride it in this game mode (13: the crash test)");
    app.add_option("--settings", opt.settingsPath, "the settings file (else $KESTRINE_SETTINGS, else ~/.config/kestrine/settings.json)");
    app.add_option("--data-dir", opt.dataDir, "where the game keeps its files (default $XDG_DATA_HOME/kestrine)");
    app.add_flag("--open-links", opt.openLinks, "hand links and mail to xdg-open (otherwise they are only logged)");
    app.add_option("--push", opt.push, "deliver a push message key=value (repeatable)");
    app.add_option("--link", opt.links, "deliver a dynamic link (repeatable)");
    app.add_option("--purchase", opt.purchase, "how store purchases end in this run: ok, fail, cancel, redeliver (delivered twice) or pending (never ends)");
    app.add_option("--screenshot", opt.screenshot, "with --frames N: write the last frame as a PNG file and exit");
    app.add_option("--input", opt.inputScript, "play a timeline of input (JSON, see input/InputScript.h)");
    app.add_flag("--frame-stats", opt.frameStats,
                 "with the window: draw without waiting for the display's refresh and print the frame times, the time "
                 "to the first frame and the peak memory at the end");
    CLI11_PARSE(app, argc, argv);

    if (!opt.screenshot.empty() && (opt.headless || opt.frames < 1)) {
        engine::log::Error("--screenshot needs the window and --frames N (N at least 1)");
        return 2;
    }
    if (!opt.inputScript.empty()) {
        std::string error;
        auto script = engine::input::InputScript::LoadFile(opt.inputScript, &error);
        if (!script) {
            engine::log::Error("{}", error);
            return 2;
        }
        engine::input::Input::Play(std::move(*script));
    }

    engine::Application::isHeadless = opt.headless;
    if (!opt.dataDir.empty()) engine::device::Folders::SetDataFolder(opt.dataDir);
    auto settings = engine::device::LoadSettings(opt.settingsPath);
    if (!settings.ok) {
        engine::log::Error("{}", settings.error);
        return 2;
    }
    engine::Application::isEditor = settings.settings.editor;
    engine::device::Device::SetOpenLinksExternally(opt.openLinks && !opt.headless);
    WebServices::Init();
    WebURL::Init();
    // The offline banner and the ad host's connectivity error follow whether the server's host answers.
    engine::net::ReachabilityProbe::Start(settings.settings.serverBaseUrl);
    if (auto e = engine::services::ApplyLocalPlayEvents({opt.push, opt.links, opt.purchase}); !e.empty()) {
        engine::log::Error("{}", e);
        return 2;
    }

    FixCultureRuntime::FixCulture();
    RegisterGameScenes();
    if (!opt.scene.empty()) {
        if (!engine::SceneManager::HasScene(opt.scene)) {
            engine::log::Error("no scene named '{}'", opt.scene);
            return 2;
        }
        if (opt.gameMode) MainmenuManager::gameMode = *opt.gameMode;
        engine::SceneManager::LoadScene(opt.scene);
    } else {
        engine::SceneManager::LoadScene(0);
    }
    int rc = opt.headless ? RunHeadless(opt) : RunWindow(opt);
    engine::Engine::Get().RequestQuit();
    engine::Engine::Get().Frame(0);  // deliver the quit to the components
    engine::Engine::Get().Frame(0);  // and the destruction their quit hooks asked for (leaving steps)
    engine::store::Preferences::CloseMain();
    engine::store::EncryptedPreferences::CloseMain();
    engine::Engine::Reset();
    return rc;
}
