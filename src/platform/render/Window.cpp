/*
 * Opens the game's SDL window with its renderer and ImGui context, turns SDL events into calls on
 * Input, and draws a frame in layers: the world, the lower canvases, the service overlays, then
 * the upper canvases. Input reaches the window through a callback the constructor registers, while
 * EndFrame draws, takes any requested screenshot and presents. Everything is measured in renderer
 * pixels: UpdateSize keeps that size and the factors that bring mouse positions into it. The ImGui
 * context is a process-wide setting, so code here selects its own before using it.
 */
#include "render/Window.h"

#include "render/ServiceOverlays.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/Log.h"
#include "input/Input.h"
#include "render/Fonts.h"
#include "render/GpuTextures.h"
#include "render/Screen.h"
#include "render/UiRenderer.h"
#include "render/WorldRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::render {

using input::Input;
using input::Key;

namespace {

// Letters, digits and function keys are mapped by their distance from the first of the run, so Key
// must list A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps: SDLK_c is SDLK_a + 2 and becomes
// Key::A + 2. Keycodes follow the user's keyboard layout, not the physical position. A key without
// a mapping gives Key::None, which PumpEvents drops.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        // Android's Back button acts as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// True only when the variable is exactly "software"; unset or any other value leaves the choice to
// the window options.
bool ForceSoftware() {
    const char* v = std::getenv("KESTRINE_RENDER_DRIVER");
    return v && std::strcmp(v, "software") == 0;
}

}  // namespace

// Each step needs the ones before it: SDL video, window, renderer, ImGui with its backends, then
// the drawing helpers. A constructor that throws gets no destructor call, so each failure branch
// undoes by hand what was already opened.
Window::Window(const std::string& title, int width, int height, WindowOptions options)
    : alive_(std::make_shared<bool>(true)), width_(width), height_(height) {
#if defined(__SANITIZE_ADDRESS__)
    // The X11 and D-Bus libraries that SDL opens keep a little memory for the life of the
    // process; that is not ours to free, so the leak checker is told to look away here.
    __lsan::ScopedDisabler systemLibraries;
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    // Unlike video, a missing controller subsystem is only logged; the game still runs with
    // keyboard, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log::Info("no game controller support: {}", SDL_GetError());
    // The side view is drawn back to front: no depth buffer to allocate and clear.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        // Copied before the clean-up, since further SDL calls may replace the error text.
        std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot open a window: " + err);
    }
    if (!options.software && !ForceSoftware())
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Reached with a null renderer either because software was asked for or because the
    // accelerated attempt failed, so one fallback serves both. The hints must be set before the
    // renderer is created, as SDL reads them then.
    if (!renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Show the software renderer's picture straight on the window, not through an OpenGL
        // texture: that detour costs the software path most of its frame and 90 MiB of memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string err = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        throw std::runtime_error("cannot create a renderer: " + err);
    }
    SDL_RendererInfo info;
    // The name is more than a log entry: Draw compares it with "software" to tell BuildWorldFrame
    // which kind of renderer it has.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    log::Info("window {}x{}, renderer {}", width, height, rendererName_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    IMGUI_CHECKVERSION();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file: the game draws with ImGui, it has no ImGui windows
    io.LogFilename = nullptr;
    // Fonts have to be in place before the first frame, when the renderer backend uploads the font
    // picture.
    Fonts::Load();
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);

    textures_ = std::make_unique<GpuTextures>(renderer_);
    world_ = std::make_unique<WorldFrame>();
    // The lookup captures this and reads textures_ at each call, so the window must stay at its
    // address and textures_ must exist whenever canvases are drawn.
    ui_ = std::make_unique<UiRenderer>([this](const Sprite& s) -> void* { return textures_->Get(s); });
    // Replaces the requested size with the one actually obtained and publishes it to Screen before
    // anything is drawn.
    UpdateSize();
    // Without this SDL may send no SDL_TEXTINPUT events, the source of typed characters in
    // PumpEvents.
    SDL_StartTextInput();

    // Input keeps the callback and may outlive the window. The weak pointer expires once the
    // destructor resets alive_, so a late call does nothing instead of using a dead this; a shared
    // pointer here would keep the flag alive and defeat the check.
    std::weak_ptr<bool> alive = alive_;
    Input::SetEventPump([this, alive] {
        if (!alive.expired()) PumpEvents();
    });
}

// Takes things down in reverse: the event pump is disarmed first, the ImGui backends close before
// their context, and the textures go before the renderer they were made with.
Window::~Window() {
    alive_.reset();
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
    textures_.reset();
    if (pad_) SDL_GameControllerClose(pad_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    // The last user of SDL also lets go of what SDL holds for the whole process (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Width and height come from the renderer's output, falling back to the window size if that is
// zero. SDL reports the mouse in window units, which can differ: an 800-wide window with 1600
// pixels of output gives a factor of 2, so a mouse at x = 100 is passed on as 200. A window side
// of zero gives factor 1 rather than a division by zero.
void Window::UpdateSize() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    width_ = ow > 0 ? ow : ww;
    height_ = oh > 0 ? oh : wh;
    pointerScaleX_ = ww > 0 ? static_cast<float>(width_) / ww : 1;
    pointerScaleY_ = wh > 0 ? static_cast<float>(height_) / wh : 1;
    Screen::SetSize(width_, height_);
}

// Empties the SDL queue on each call, so all events waiting at that moment reach Input together.
void Window::PumpEvents() {
    SDL_Event ev;
    auto at = [this](float x, float y) { return Vector2{x * pointerScaleX_, y * pointerScaleY_}; };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                Engine::Get().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SendApplicationFocus(true);
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    Input::ReleaseAll();  // keys let go while away must not stay held
                    Engine::Get().SendApplicationFocus(false);
                }
                // SIZE_CHANGED comes for resizes by the user and by the program alike, so the size
                // is refreshed in both cases.
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key k = MapKey(ev.key.keysym.sym);
                // Repeats are not new presses, so a held key reaches PressKey once. Repeated
                // characters still arrive as SDL_TEXTINPUT; Backspace yields no text, hence its
                // own "\b".
                if (ev.type == SDL_KEYDOWN && ev.key.repeat) {
                    if (k == Key::Backspace) Input::TypeText("\b");  // held Backspace keeps deleting
                    break;
                }
                if (k == Key::None) break;
                if (ev.type == SDL_KEYDOWN) Input::PressKey(k);
                else Input::ReleaseKey(k);
                break;
            }
            case SDL_TEXTINPUT:
                Input::TypeText(ev.text.text);
                break;
            case SDL_MOUSEMOTION:
                // SDL can also report a finger as a made-up mouse. Those copies are skipped here
                // and for the buttons, otherwise one touch would move both pointer 0 and its own
                // finger pointer.
                if (ev.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(0, at(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                // Left is 0, right is 1, and whatever else the mouse has counts as 2.
                int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Input::MouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN, at(ev.button.x, ev.button.y));
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::Scroll(ev.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers are pointers 1 and up; the mouse is pointer 0.
                int id = 1 + static_cast<int>(ev.tfinger.fingerId % 1000);
                // Touch positions are fractions of the window from 0 to 1, so they are multiplied
                // by the pixel size directly, without the mouse factors: 0.5 on a width of 1280 is
                // 640. The id above stays within 1 to 1000 for non-negative finger ids; finger
                // 1003 becomes pointer 4.
                Vector2 p{ev.tfinger.x * width_, ev.tfinger.y * height_};
                if (ev.type == SDL_FINGERDOWN) Input::PointerDown(id, p);
                else if (ev.type == SDL_FINGERUP) Input::PointerUp(id, p);
                else Input::PointerMove(id, p);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // One pad at a time: others plugged in while it is open are ignored. In this event
                // "which" is a device index, as SDL_GameControllerOpen wants, but in the removal
                // event it is an instance id, which is why that branch compares against the
                // joystick's id.
                if (!pad_) {
                    pad_ = SDL_GameControllerOpen(ev.cdevice.which);
                    if (pad_) Input::SetGamepadConnected(true);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == ev.cdevice.which) {
                    SDL_GameControllerClose(pad_);
                    pad_ = nullptr;
                    Input::SetGamepadConnected(false);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Input::GamepadButtonEvent(ev.cbutton.button, ev.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // Axes beyond those the enum knows are dropped before the cast.
                if (ev.caxis.axis < static_cast<int>(input::GamepadAxis::Count))
                    Input::GamepadAxisEvent(static_cast<input::GamepadAxis>(ev.caxis.axis), ev.caxis.value / 32767.0f);
                break;
            default:
                break;
        }
    }
}

// Polls nothing itself; SDL events come in through the pump the constructor gave to Input.
void Window::BeginFrame() { Input::Update(); }

// Paints the whole frame but does not present it, so EndFrame can still read the picture back.
void Window::Draw() {
    // Into last frame's lists: nothing to allocate.
    BuildWorldFrame(*world_, width_, height_, rendererName_ == "software");
    const WorldFrame& world = *world_;
    // Clamping comes before the cast so that a colour out of range cannot wrap round: 1.2 gives
    // 255, and 0.5 gives 127.5, rounded to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawColor(renderer_, b(world.background.r), b(world.background.g), b(world.background.b), 255);
    SDL_RenderClear(renderer_);
    for (const auto& batch : world.batches) {
        SDL_Texture* tex = batch.texture ? textures_->Get(batch.texture) : nullptr;
        // Opaque batches unblended: the picture is the same, and a software rasteriser is spared
        // reading back every pixel it covers.
        SDL_BlendMode mode = batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        // SDL_RenderGeometry takes its blend mode from the texture if there is one and from the
        // renderer's draw mode if not, so the mode is set on whichever applies.
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        else SDL_SetRenderDrawBlendMode(renderer_, mode);
        // With no index list, every three vertices in a row form a triangle.
        SDL_RenderGeometry(renderer_, tex, batch.vertices.data(), static_cast<int>(batch.vertices.size()), nullptr, 0);
        if (tex && !batch.blend) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);  // as canvases draw it
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Draw in renderer pixels, the units of Screen and of the pointer.
    ImGuiIO& io = ImGui::GetIO();
    // The SDL backend's NewFrame has just written its own size and scale, in window units. These
    // values must therefore be set after it and before ImGui::NewFrame, which reads them. The
    // scale is 1 because the size is already in pixels.
    io.DisplaySize = ImVec2(static_cast<float>(width_), static_cast<float>(height_));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    if (!fontPixelsFreed_) {
        // The font picture is on the renderer now (the backend's first NewFrame put it there);
        // ImGui's own copies of it are 20 MiB that nothing reads again.
        io.Fonts->ClearTexData();
        fontPixelsFreed_ = true;
    }
    ImGui::NewFrame();
    // The background list is painted beneath the foreground list. The overlays and the upper
    // canvases share the foreground list, where later additions cover earlier ones, so these calls
    // must keep their order.
    ui_->DrawBelowServiceScreens(ImGui::GetBackgroundDrawList());
    DrawServiceOverlays(ImGui::GetForegroundDrawList(), width_, height_);
    ui_->DrawAboveServiceScreens(ImGui::GetForegroundDrawList());
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // Comes after rendering because the draw data refer to textures by raw pointer until then.
    textures_->Purge();
}

// Runs between Draw and the present, since the back buffer's contents are not dependable after
// presenting. The path is taken and cleared first, so a request is served once even if reading
// fails; screenshotSaved_ holds the outcome.
void Window::SaveScreenshot() {
    std::string path = std::move(screenshotPath_);
    screenshotPath_.clear();
    // Four bytes a pixel, 3,686,400 for 1280x720; the cast makes the whole product a size_t.
    std::vector<uint8_t> px(static_cast<size_t>(width_) * height_ * 4);
    SDL_Rect all{0, 0, width_, height_};
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4) != 0) {
        log::Error("screenshot: cannot read the picture: {}", SDL_GetError());
        screenshotSaved_ = false;
        return;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so alpha is at 3, 7, 11
    // and so on.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window has no transparency
    screenshotSaved_ = WritePng(path, width_, height_, px);
    if (screenshotSaved_) log::Info("screenshot written to {}", path);
}

void Window::EndFrame() {
    Draw();
    if (!screenshotPath_.empty()) SaveScreenshot();
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler systemLibraries;  // X11's shared-memory extension, as in the constructor
#endif
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::render
