// The game's entry: settings and command line, then the window loop or the headless loop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <memory>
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
#include "menu/SceneList.h"
#include "menu/StartUp.h"
#include "render/Window.h"
#include "services/LocalPlay.h"
#include "store/EncryptedPreferences.h"
#include "store/Preferences.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until quit
    std::string scene;
    std::string settingsPath;
    std::string dataDir;
    bool openLinks = false;
    std::vector<std::string> push;
    std::vector<std::string> links;
    std::string purchase;
    std::string screenshot;  // PNG of the last frame
    std::string inputScript;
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
        window = eng.AddSystem<engine::render::Window>("Kestrine", 1280, 720);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        return 1;
    }
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; (opt.frames < 0 || i < opt.frames) && !eng.quitRequested(); ++i) {
        if (!opt.screenshot.empty() && i == opt.frames - 1) window->RequestScreenshot(opt.screenshot);
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (window drag, debugger) counts as one slow frame, not a burst.
        if (dt > 0.25) dt = 0.25;
        // A scripted run keeps the headless clock: its frame numbers then mean the same game
        // time however slowly the frames are drawn (a software renderer draws a few a second).
        if (!opt.inputScript.empty()) dt = 1.0 / 60.0;
        eng.Frame(dt);
    }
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
    app.add_option("--settings", opt.settingsPath, "the settings file (else $KESTRINE_SETTINGS, else ~/.config/kestrine/settings.json)");
    app.add_option("--data-dir", opt.dataDir, "where the game keeps its files (default $XDG_DATA_HOME/kestrine)");
    app.add_flag("--open-links", opt.openLinks, "hand links and mail to xdg-open (otherwise they are only logged)");
    app.add_option("--push", opt.push, "deliver a push message key=value (repeatable)");
    app.add_option("--link", opt.links, "deliver a dynamic link (repeatable)");
    app.add_option("--purchase", opt.purchase, "how store purchases end in this run: ok, fail or cancel");
    app.add_option("--screenshot", opt.screenshot, "with --frames N: write the last frame as a PNG file and exit");
    app.add_option("--input", opt.inputScript, "play a timeline of input (JSON, see input/InputScript.h)");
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
