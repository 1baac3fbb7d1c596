#include "render/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "core/Log.h"

namespace engine::render {

Window::Window(const std::string& title, int width, int height) : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::BeginFrame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) Engine::Get().RequestQuit();
        if (ev.type == SDL_WINDOWEVENT) {
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SendApplicationFocus(true);
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Get().SendApplicationFocus(false);
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                width_ = ev.window.data1;
                height_ = ev.window.data2;
            }
        }
    }
}

void Window::EndFrame() {
    SDL_SetRenderDrawColor(renderer_, 24, 28, 36, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::render
