#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"
#include "Engine/platform/Device.h"

namespace Kestrane {

/// A window's traffic with the system: turns SDL's events into `InputFeed`, `Screen` and `Device` calls, and carries out the game's
/// requests for the on-screen keyboard, haptics and the browser.
class SystemEvents : public Tracked {
public:
    explicit SystemEvents(SDL_Window& window);

    void Pump();
    void Handle(const SDL_Event& event);

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void PublishSize();
    /// From the window's points, measured from the top, to the screen's pixels, measured from the bottom.
    Vec2 ToScreen(int x, int y) const;
    void Vibrate(HapticEffect effect);

    SDL_Window& _window;
    std::map<SDL_FingerID, int> _fingers;  ///< The system's arbitrary identifiers, and the small numbers that the game sees.
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _motor;
};

}  // namespace Kestrane
