#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

constexpr int DefaultTreeDepth = 3;

Json Store(Driver&, const CommandArguments&) {
    Json::Object values;
    for (const auto& [key, value] : Preferences::All())
        values.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    return Json::Object{{"values", std::move(values)}};
}

Json NewLogLines(Driver& driver, const CommandArguments&) {
    constexpr std::array LevelNames{"info", "warning", "error"};
    Json::Array lines;
    for (const auto& [level, text] : driver.Recorded().TakeLog())
        lines.push_back(Json::Object{{"level", LevelNames[size_t(level)]}, {"text", text}});
    return Json::Object{{"lines", std::move(lines)}};
}

Json NewEvents(Driver& driver, const CommandArguments&) {
    Json::Array events;
    for (const AnalyticsEvent& event : driver.Recorded().TakeEvents()) {
        events.push_back(Json::Object{{"name", event.name}, {"params", event.ParametersAsJson()}});
    }
    return Json::Object{{"events", std::move(events)}};
}

Json Stats(Driver& driver, const CommandArguments&) { return driver.Stats().Take(); }

Json DescribeObject(const SceneObject& object, int depth) {
    const Vec3 position = object.Position();
    Json described = Json::Object{{"name", object.Name()}, {"position", Json::Array{position.x, position.y, position.z}}};
    if (!object.IsActiveSelf()) described.Set("active", false);
    Json components, children;
    for (const auto& component : object.Components()) components.Push(ReplaceAll(TypeName(typeid(*component)), "Kestrane::", ""));
    for (int index = 0; depth > 0 && index < object.ChildCount(); ++index) children.Push(DescribeObject(object.Child(index), depth - 1));
    if (!components.IsNull()) described.Set("components", std::move(components));
    if (!children.IsNull()) described.Set("children", std::move(children));
    return described;
}

Json Tree(Driver&, const CommandArguments& arguments) {
    const SceneObject* top = arguments.Count() > 0 ? Scenes::World().Find(arguments.Text(0)) : &Scenes::World();
    if (!top) throw DriverError("there is no object " + arguments.Text(0));
    return Json::Object{{"object", DescribeObject(*top, arguments.Count() > 1 ? arguments.Integer(1) : DefaultTreeDepth)}};
}

}  // namespace

void AddInspectionCommands(CommandTable& table) {
    table.Add("store", "every stored key and its value", Store)
        .Add("log", "the log's lines since the last call", NewLogLines)
        .Add("events", "the analytics events since the last call", NewEvents)
        .Add("stats", "frame times, draw calls and memory since the last call", Stats)
        .Add("tree [OBJECT] [DEPTH]", "the scene's objects and their components", Tree);
}

}  // namespace Kestrane
