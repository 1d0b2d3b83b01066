#include "Engine/platform/Device.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Json Wait(Driver& driver, const CommandArguments& arguments) {
    driver.Wait(arguments.Seconds(0));
    return {};
}

/// Goes through all that a sleeping phone does: focus and fingers are lost, the store is committed, and both come back.
Json Skip(Driver& driver, const CommandArguments& arguments) {
    const TimeSpan asleep = TimeSpan::FromSeconds(arguments.Seconds(0));
    Device::SetFocus(false);
    Device::SetPaused(true);
    WallClock::Advance(asleep);
    Device::SetPaused(false);
    Device::SetFocus(true);
    driver.Step();
    return {};
}

Json Help(Driver&, const CommandArguments&) { return Json::Object{{"commands", AllCommands().Describe()}}; }

Json Quit(Driver&, const CommandArguments&) {
    Device::Quit();
    return {};
}

}  // namespace

void AddSessionCommands(CommandTable& table) {
    table.Add("wait SECONDS", "runs frames", Wait)
        .Add("skip SECONDS", "moves the wall clock on, as if the phone had slept", Skip)
        .Add("help", "lists the commands", Help)
        .Add("quit", "shuts down cleanly, as the end of input does", Quit);
}

}  // namespace Kestrane
