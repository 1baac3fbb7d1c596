#pragma once
// The game's window: SDL2 with its 2-D renderer. At the start of a frame it hands the window's
// events to Input; at the end it draws the world through the live camera, then the canvases
// (through Dear ImGui), saves a screenshot if one was asked for, and presents.
//
// Under a virtual X server or without a GPU it falls back to SDL's software renderer, which
// is also what tests ask for (KESTRINE_RENDER_DRIVER=software forces it too).
#include <memory>
#include <string>

#include "core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;
struct ImGuiContext;
typedef struct _SDL_GameController SDL_GameController;

namespace engine::render {

class GpuTextures;
class UiRenderer;
struct WorldFrame;

struct WindowOptions {
    bool software = false;  // use the software renderer from the start
    bool vsync = true;
};

class Window : public System {
public:
    // Throws std::runtime_error when no video device can be opened.
    Window(const std::string& title, int width, int height, WindowOptions options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void BeginFrame() override;
    void EndFrame() override;

    // Writes the next frame drawn as a PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Whether the last screenshot asked for was written.
    bool screenshotSaved() const { return screenshotSaved_; }

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& rendererName() const { return rendererName_; }

private:
    void PumpEvents();
    void UpdateSize();
    void Draw();
    void SaveScreenshot();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ImGuiContext* imgui_ = nullptr;
    SDL_GameController* pad_ = nullptr;
    std::unique_ptr<GpuTextures> textures_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<WorldFrame> world_;
    std::shared_ptr<bool> alive_;
    int width_, height_;
    float pointerScaleX_ = 1, pointerScaleY_ = 1;
    std::string rendererName_;
    std::string screenshotPath_;
    bool screenshotSaved_ = false;
    bool fontPixelsFreed_ = false;
};

}  // namespace engine::render
