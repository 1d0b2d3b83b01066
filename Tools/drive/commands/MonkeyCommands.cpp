#include "Tools/drive/Elements.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

/// Plays at random, the way a child or a pocket does.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Dice()) {}

    void Play(double seconds) {
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            Act();
            _driver.Step(_dice.Range(0, MaxPauseFrames));
        }
    }

private:
    static constexpr int MaxPauseFrames = 20;
    static constexpr int OtherFinger = 1000;  ///< Out of the way of those that a script holds.

    void Act() {
        const float roll = _dice.Value();
        if (roll < 0.55f) return _driver.Tap(Somewhere());
        if (roll < 0.68f) return DoubleTap();
        if (roll < 0.85f) return Drag();
        if (roll < 0.95f) return UseTwoFingers();
        _driver.Press(Key::Escape);
    }

    void DoubleTap() {
        const Vec2 spot = Somewhere();
        _driver.Tap(spot);
        _driver.Tap(spot);
    }

    void Drag() {
        const Vec2 from = Somewhere();
        const Vec2 to = Anywhere();
        _driver.Drag(from, to, _dice.Range(0.05f, 0.8f));
    }

    /// One finger rests while another taps or drags, and may slip before it lifts.
    void UseTwoFingers() {
        _driver.FingerDown(OtherFinger, Somewhere());
        if (Toss()) _driver.Step();
        Toss() ? Drag() : _driver.Tap(Somewhere());
        if (Toss()) _driver.FingerMove(OtherFinger, Anywhere());
        _driver.FingerUp(OtherFinger);
        _driver.Step();
    }

    bool Toss() { return _dice.Value() < 0.5f; }
    Vec2 Anywhere() { return Vec2{_dice.Value(), _dice.Value()} * Screen::Size(); }

    /// Mostly on something that takes taps, or the monkey would seldom leave a screen.
    Vec2 Somewhere() {
        std::vector<UIElement> targets = InspectUI();
        std::erase_if(targets, [](const UIElement& element) { return !element.isControl || !element.tappable; });
        if (targets.empty() || _dice.Value() < 0.25f) return Anywhere();
        return TouchPoint(targets[_dice.Range(0, int(targets.size()))]);
    }

    Driver& _driver;
    RandomStream& _dice;
};

Json RunMonkey(Driver& driver, const CommandArguments& arguments) {
    Monkey(driver).Play(arguments.Seconds(0));
    return {};
}

}  // namespace

void AddMonkeyCommands(CommandTable& table) {
    table.Add("monkey SECONDS", "random taps, double taps, drags, second fingers and back keys", RunMonkey);
}

}  // namespace Kestrane
