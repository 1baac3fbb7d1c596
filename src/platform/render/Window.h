#pragma once
// The SDL2 window: polls window events at the start of a frame and presents at its end.
#include <string>

#include "core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

class Window : public System {
public:
    // Throws std::runtime_error when no video device can be opened.
    Window(const std::string& title, int width, int height);
    ~Window() override;

    void BeginFrame() override;
    void EndFrame() override;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
};

}  // namespace engine::render
