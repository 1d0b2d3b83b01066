/*
 * Turns text commands into touches, key presses, typed text and picked files. Tap and drag are
 * whole gestures, while down, move and up leave a finger on the screen between commands, so that a
 * script can build gestures of several fingers, told apart by ID.
 */
#include "Engine/platform/ImageFileDialog.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

constexpr double DefaultDragSeconds = 0.25;

// Takes two arguments, at index and the one after it: a drag reads its start from 0 and 1, its end
// from 2 and 3, and its seconds from 4.
Vec2 PositionAt(const CommandArguments& arguments, int index) { return {arguments.Number(index), arguments.Number(index + 1)}; }

Json Tap(Driver& driver, const CommandArguments& arguments) {
    driver.Tap(PositionAt(arguments, 0));
    return {};
}

Json Drag(Driver& driver, const CommandArguments& arguments) {
    driver.Drag(PositionAt(arguments, 0), PositionAt(arguments, 2), arguments.Seconds(4, DefaultDragSeconds));
    return {};
}

Json Down(Driver& driver, const CommandArguments& arguments) {
    driver.FingerDown(arguments.Integer(0), PositionAt(arguments, 1));
    // Runs the game on, so that it meets this touch before the next command changes it.
    driver.Step();
    return {};
}

Json Move(Driver& driver, const CommandArguments& arguments) {
    driver.FingerMove(arguments.Integer(0), PositionAt(arguments, 1));
    driver.Step();
    return {};
}

Json Up(Driver& driver, const CommandArguments& arguments) {
    driver.FingerUp(arguments.Integer(0));
    driver.Step();
    return {};
}

Json PressKey(Driver& driver, const CommandArguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Text(0));
    // The name must begin with a letter, so a number is refused even if it parses as a key. The
    // cast matters because isalpha is undefined for negative chars.
    if (!key || !std::isalpha(static_cast<unsigned char>(arguments.Text(0)[0]))) throw DriverError("unknown key " + arguments.Text(0));
    driver.Press(*key);
    return {};
}

Json Type(Driver& driver, const CommandArguments& arguments) {
    // The words are joined again with single spaces.
    InputFeed::Type(fmt::format("{}", fmt::join(arguments.From(0), " ")));
    driver.Step();
    return {};
}

Json Pick(Driver&, const CommandArguments& arguments) {
    ImageFileDialog::AnswerNextWith(arguments.Text(0));
    return {};
}

}  // namespace

void AddTouchCommands(CommandTable& table) {
    table.Add("tap X Y", "touches and lifts there", Tap)
        .Add("drag X Y TO_X TO_Y [SECONDS]", "touches, slides and lifts", Drag)
        .Add("down ID X Y", "puts a finger down", Down)
        .Add("move ID X Y", "moves that finger", Move)
        .Add("up ID", "lifts that finger", Up)
        .Add("key NAME", "presses and releases a key (Escape, Return)", PressKey)
        .Add("type TEXT [TEXT]...", "enters text", Type)
        .Add("pick FILE", "makes the next image picker answer with that file", Pick);
}

}  // namespace Kestrane
