/*
 * Turns command lines and gestures into frames of the game, each of a fixed length. Whatever takes
 * game time, from the launch to a drag, ends in Step, which has the frame statistics measure every
 * frame it runs. Finger and key calls only change the input feed, so the gestures run a frame
 * after each change to let the game see it.
 */
#include "Tools/drive/Driver.h"

#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

constexpr uint64_t DefaultSeed = 1;
constexpr int TapFrames = 3;  ///< How long a tap's finger stays down.

GameOptions Repeatable(GameOptions options) {
    options.window.offscreen = true;
    options.seed = options.seed.value_or(DefaultSeed);
    // A seed alone does not fix the game's clock: for two runs to start at the same time, the
    // caller must pass `now` as well.
    if (!options.now) options.now = DateTime::FromUnixSeconds(std::time(nullptr));
    return options;
}

// Rounds to the nearest frame: 0.25 s is 15 frames, while 0.008 s is none, so such a Wait returns
// at once.
int64_t FramesIn(double seconds) { return std::llround(seconds / Driver::FrameSeconds); }

}  // namespace

// The dice start from the complement of the game's seed: one seed fixes both streams without
// making them equal.
Driver::Driver(const GameOptions& options) : _dice(~options.seed.value_or(DefaultSeed)), _game(Repeatable(options)) {
    Screen::SetShown(false);
    Step();
}

Json Driver::Run(std::string_view line) { return AllCommands().Run(*this, SplitWords(line)); }

Json Driver::Answer(std::string_view line) {
    try {
        Json answer = Json::Object{{"ok", true}};
        if (const Json members = Run(line); members.IsObject()) answer.Merge(members);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _stats.Measure([this] { _game.RunFrame(FrameSeconds); });
}

void Driver::Wait(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

double Driver::WaitUntil(const std::function<bool()>& condition, std::string_view awaited, double timeout) {
    int64_t frames = 0;
    for (; !condition(); ++frames) {
        // The condition is looked at before this check, so one that holds at the start costs no
        // frame, and one that comes true in the very last frame still counts.
        if (frames >= FramesIn(timeout)) throw DriverError(fmt::format("waited {} s in vain for {}", timeout, awaited));
        Step();
    }
    return std::round(frames * FrameSeconds * 1000) / 1000;
}

void Driver::FingerDown(int finger, Vec2 position) {
    if (InputFeed::IsFingerDown(finger)) throw DriverError(fmt::format("finger {} is down already", finger));
    InputFeed::FingerDown(finger, FlipY(position));
}

void Driver::FingerMove(int finger, Vec2 position) {
    if (!InputFeed::IsFingerDown(finger)) throw DriverError(fmt::format("finger {} is not down", finger));
    InputFeed::FingerMove(finger, FlipY(position));
}

void Driver::FingerUp(int finger) {
    if (!InputFeed::IsFingerDown(finger)) throw DriverError(fmt::format("finger {} is not down", finger));
    InputFeed::FingerUp(finger);
}

int Driver::FreeFinger() {
    int finger = 0;
    while (InputFeed::IsFingerDown(finger)) ++finger;
    return finger;
}

// The frame after touching down plus two frames of moves on the spot make the three of TapFrames;
// a fourth shows the release.
void Driver::Tap(Vec2 position) { Drag(position, position, (TapFrames - 1) * FrameSeconds); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    const int finger = FreeFinger();
    FingerDown(finger, from);
    Step();
    // At least one move, or a drag of zero seconds would lift the finger at `from` without
    // reaching `to`.
    const int64_t frames = std::max<int64_t>(1, FramesIn(seconds));
    for (int64_t frame = 1; frame <= frames; ++frame) {
        FingerMove(finger, from + (to - from) * (float(frame) / float(frames)));
        Step();
    }
    FingerUp(finger);
    Step();
}

void Driver::Press(Key key) {
    InputFeed::KeyDown(key);
    Step();
    InputFeed::KeyUp(key);
    Step();
}

}  // namespace Kestrane
