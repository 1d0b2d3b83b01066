/*
 * Shows the visible interface as JSON, taps one of its elements, or runs the game until an element
 * or text appears. Tapping and waiting for something tappable share FindTappable, so both
 * understand a name in the same way.
 */
#include "Tools/drive/Elements.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

Json ListElements(Driver&, const CommandArguments&) {
    Json::Array elements;
    for (const UIElement& element : InspectUI()) {
        // Once y is flipped, the corner with the greatest y is the top left one, so a rect goes
        // out as left, top, width and height, rounded to whole numbers.
        const Vec2 corner = Driver::FlipY({element.rect.x, element.rect.Max().y});
        const Json::Array rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(element.rect.width), RoundToInt(element.rect.height)};
        elements.push_back(Json::Object{{"path", element.path}, {"text", element.text}, {"rect", rect}, {"tappable", element.tappable}});
    }
    return Json::Object{{"elements", std::move(elements)}};
}

Json TapElement(Driver& driver, const CommandArguments& arguments) {
    // Looks once and does not wait; for a control that is still to come, until tappable goes
    // first.
    const std::optional<UIElement> element = FindTappable(arguments.Text(0));
    if (!element) throw DriverError(fmt::format("nothing tappable is called \"{}\"", arguments.Text(0)));
    driver.Tap(TouchPoint(*element));
    return {};
}

// The text serves both as the condition's argument and, in quotes, as the name of what is awaited.
// The answer is the seconds that WaitUntil returns, and the default timeout holds when none is
// given.
Json Until(Driver& driver, const CommandArguments& arguments, const std::function<bool(std::string_view)>& holds) {
    const std::string& text = arguments.Text(0);
    const double timeout = arguments.Seconds(1, Driver::DefaultTimeout);
    return Json::Object{{"seconds", driver.WaitUntil([&] { return holds(text); }, '"' + text + '"', timeout)}};
}

Json UntilText(Driver& driver, const CommandArguments& arguments) { return Until(driver, arguments, IsTextVisible); }

Json UntilTappable(Driver& driver, const CommandArguments& arguments) {
    return Until(driver, arguments, [](std::string_view text) { return FindTappable(text).has_value(); });
}

}  // namespace

void AddInterfaceCommands(CommandTable& table) {
    table.Add("ui", "lists visible texts and controls", ListElements)
        .Add("tap TEXT", "taps the element with that path or caption", TapElement)
        .Add("until text TEXT [SECONDS]", "runs until a visible text contains TEXT", UntilText)
        .Add("until tappable TEXT [SECONDS]", "runs until tap TEXT would work", UntilTappable);
}

}  // namespace Kestrane
