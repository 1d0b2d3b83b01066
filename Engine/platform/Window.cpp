/*
 * Opens the game's window on a desktop or offscreen and keeps one graphics context through all of
 * them. The constructor starts SDL's video driver, swaps in a new SDL window with the context
 * current on it, and then either sets Screen by hand or leaves that to a SystemEvents. The SDL
 * window and context live in the file's shared surface, not in the Window object, whose destructor
 * only marks them as unused.
 */
#include "Engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Engine/platform/SystemEvents.h"

namespace Kestrane {
namespace {

/// The most of the desktop's height that a new window takes, which leaves room for its title bar.
constexpr float DesktopShare = 0.92f;
constexpr int MinimumWidth = 240;   ///< Pixels.
constexpr int MinimumHeight = 400;  ///< Pixels.

/// Never released: graphics drivers do not take well to being shut down while the process exits.
struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool inUse = false;
} surface;

// Also false before video has started, when SDL has no driver to name.
bool IsOffscreenDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name && (name == std::string_view("offscreen") || name == std::string_view("dummy"));
}

/// Asking SDL is the real test, but on a bare Linux console its probing prints errors of its own.
bool MayHaveDisplay() {
    if (SDL_GetPlatform() != std::string_view("Linux")) return true;
    // SDL_getenv serves as the test itself: a variable counts once it is set, even to nothing.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}, SDL_getenv);
}

[[noreturn]] void ThrowNoGraphics() {
    throw std::runtime_error(std::string("This game needs OpenGL ES 3.1, which the graphics driver does not offer (") + SDL_GetError() +
                             ").");
}

// SDL reads these attributes when it creates a window or context, so they must be set before
// either.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

float ScaleToFitDesktop(int height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
    // Shrinks but never enlarges: with 1000 usable pixels and a height of 1170 the scale is about
    // 0.786, which makes a 540 x 1170 window about 424 x 920.
    return std::min(1.0f, DesktopShare * static_cast<float>(desktop.h) / static_cast<float>(height));
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    RequestContext();
    if (options.offscreen) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    const Vec2 size = Vec2(options.width, options.height) * (options.offscreen ? 1 : ScaleToFitDesktop(options.height));
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                          static_cast<int>(size.y), flags);
    if (!window) ThrowNoGraphics();
    return window;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
}

void PublishRefreshRates(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    std::vector<double> rates;
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        // A rate of 0 means that the display does not tell. Modes that differ only in size repeat
        // their rate in the list.
        if (SDL_GetDisplayMode(display, index, &mode) == 0 && mode.refresh_rate > 0) rates.push_back(mode.refresh_rate);
    }
    if (!rates.empty()) Screen::SetRefreshRates(std::move(rates));
}

void StartVideo(bool offscreen) {
    // The override outranks an SDL_VIDEODRIVER in the environment, while the default priority lets
    // that variable choose. Hints for the driver must come before video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "", offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // SDL's handlers turn an interrupt into a quit event, which nobody would read offscreen, where
    // PumpEvents does nothing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Otherwise each touch would arrive a second time as a mouse click and press finger 0 as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) || ((offscreen || MayHaveDisplay()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // Video that is already running keeps its driver, so a process that began offscreen cannot go
    // on to open a desktop window, nor the other way round.
    if (started && offscreen == IsOffscreenDriver()) return;
    if (offscreen) ThrowNoGraphics();
    throw std::runtime_error("There is no display to open a window on: run the game from a desktop session.");
}

/// An offscreen window cannot be resized, so each opening gets a new one, and the context moves over to it.
SDL_Window* ReplaceWindow(const WindowOptions& options) {
    SDL_Window* window = CreateWindow(options);
    if (!surface.context) surface.context = SDL_GL_CreateContext(window);
    if (!surface.context || SDL_GL_MakeCurrent(window, surface.context) != 0) ThrowNoGraphics();
    // The old window goes only after the context is current on the new one, so the context never
    // loses its window and GL objects carry over.
    if (SDL_Window* previous = std::exchange(surface.window, window)) SDL_DestroyWindow(previous);
    return window;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    StartVideo(options.offscreen);
    SDL_Window* window = ReplaceWindow(options);
    surface.inUse = true;
    if (options.offscreen) {
        // No SystemEvents exists offscreen to publish a size, so Screen takes it straight from the
        // options.
        Screen::Resize(options.width, options.height);
        Screen::SetInsets(options.insets);
        return;
    }
    // Applies to the current context, so it has to follow ReplaceWindow.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    if (!options.icon.empty()) SetIcon(window, options.icon);
    PublishRefreshRates(window);
    _events = std::make_unique<SystemEvents>(*window);
}

Window::~Window() { surface.inUse = false; }

bool Window::IsOpen() { return surface.inUse; }
bool Window::IsOnDesktop() { return IsOpen() && !IsOffscreenDriver(); }

void Window::PumpEvents() {
    if (_events) _events->Pump();
}

void Window::Present() {
    if (_events) SDL_GL_SwapWindow(surface.window);
}

}  // namespace Kestrane
