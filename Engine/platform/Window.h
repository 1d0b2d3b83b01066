#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/platform/Screen.h"

namespace Kestrane {

class SystemEvents;

struct WindowOptions {
    std::string title;
    int width = Screen::DefaultWidth;    ///< Pixels. On a desktop too small for it the window shrinks, keeping its shape.
    int height = Screen::DefaultHeight;  ///< Pixels.
    bool offscreen = false;              ///< Draws with no display, for the driver and tests.
    Screen::Insets insets;               ///< Pixels that a phone's notch and gesture bar would take; offscreen only.
    std::filesystem::path icon;
};

/// The game's one window, which keeps `Screen`, `Input` and `Device` up to date. Its framebuffer has 24 depth and 8 stencil bits.
/// The first window makes an OpenGL ES 3.1 context that stays current until the process ends, and later ones reuse it: GL objects
/// and compiled shaders may outlive a restart of the game.
class Window {
public:
    /// Throws, with one line that a player can act on, when there is no display or no OpenGL ES 3.1.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Whether a window exists. Most tests run without one, and must not draw.
    static bool IsOpen();
    /// Whether that window is one that a person sees.
    static bool IsOnDesktop();

    /// Takes in what the system has to say: touches, keys, size, focus, pause and quit. While paused it sleeps until there is news.
    void PumpEvents();
    /// Shows what was drawn.
    void Present();

private:
    std::unique_ptr<SystemEvents> _events;  ///< None when offscreen.
};

}  // namespace Kestrane
