/*
 * Sends hand-made SDL events through the system event handler and reads them back from the input
 * state. Events gather until the feed begins a frame, and only then do touches, fingers and keys
 * change, so each test alternates between sending events and beginning a frame.
 */
#include "Engine/platform/Input.h"

#include <gtest/gtest.h>

#include "Engine/core/AppOwned.h"
#include "Engine/platform/FrameLimiter.h"
#include "Engine/platform/SystemEvents.h"
#include "Engine/platform/Window.h"

namespace Kestrane {
namespace {

/// Feeds SDL's own events through a real 200 x 400 window.
class InputTest : public testing::Test {
protected:
    // Finger positions are fractions of the window, whereas the mouse reports whole pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        _events.Handle(event);
    }

    void Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        _events.Handle(event);
    }

    void Keyboard(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.scancode = code;
        _events.Handle(event);
    }

    // The order matters: the event handler is given the current GL window, which exists only once
    // the window above it has been built.
    AppScope _scope;
    Window _window{{.width = 200, .height = 400, .offscreen = true}};
    SystemEvents _events{*SDL_GL_GetCurrentWindow()};
};

TEST_F(InputTest, AClickWithinOneFrameIsAWholeTapFromTheBottomLeft) {
    // The right button must leave no touch, as the count of two below shows.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 100);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 100);
    EXPECT_TRUE(Input::Touches().empty());

    InputFeed::BeginFrame();
    // Press and release came within one frame, and both phases must still be reported.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
    // SDL counts y from the top and the engine from the bottom: 400 - 100 = 300.
    EXPECT_EQ(Input::Touches()[1].position, Vec2(50, 300));
    // Fingers lists those still down at the frame's start, while touches also include the ones
    // that just ended.
    EXPECT_TRUE(Input::Fingers().empty());

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersAreTrackedApartAndCancelledWithTheFocus) {
    Finger(SDL_FINGERDOWN, 900, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f);
    Finger(SDL_FINGERUP, 900, 0.25f, 0.5f);
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_NE(Input::Fingers()[0].finger, Input::Touches()[0].finger);
    // A quarter of the width is 50 pixels. The finger moved from 0.5 to 0.25 down the window,
    // which is 100 pixels up.
    EXPECT_EQ(Input::Fingers()[0].delta, Vec2(50, 100));

    Device::SetFocus(false);
    // The finger was already cancelled with the focus, so its late release must not add a second
    // touch.
    Finger(SDL_FINGERUP, 77, 0.75f, 0.25f);
    InputFeed::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, TheBackKeyIsEscapeAndRepeatsOnlyAsKeystrokes) {
    Keyboard(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    Keyboard(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
    EXPECT_TRUE(Input::WasPressed(Key::Left));

    // A second key down without a key up is a repeat: the key stays held and gives another
    // keystroke, but is not newly pressed.
    Keyboard(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    Keyboard(SDL_KEYUP, SDL_SCANCODE_LEFT);
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
    EXPECT_TRUE(Input::WasReleased(Key::Left));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

TEST(FrameLimiterTest, KeepsThePaceAndDoesNotRushAfterAHitch) {
    using namespace std::chrono_literals;
    const FrameLimiter::Clock::time_point start(100s);
    FrameLimiter limiter;
    limiter.Schedule(50, start);
    // At 50 frames a second the next one is due 20 ms after the first, however early it is asked
    // for.
    EXPECT_EQ(limiter.Schedule(50, start + 7ms), start + 20ms);
    // A frame that is long overdue starts at once and becomes the new base for the pace, so the
    // next is due at 520 ms and no missed frames are made up.
    EXPECT_EQ(limiter.Schedule(50, start + 500ms), start + 500ms);
    EXPECT_EQ(limiter.Schedule(50, start + 501ms), start + 520ms);
    // A rate of 0 sets no limit.
    EXPECT_EQ(limiter.Schedule(0, start + 521ms), start + 521ms);
}

}  // namespace
}  // namespace Kestrane
