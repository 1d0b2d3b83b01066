/*
 * Answers questions about the running game's state without changing the game: stored values, the
 * scene's tree, object counts and memory. The log, events and sounds commands take the recorder's
 * lists, so each line is reported once and the next call starts from empty. Census and tree read
 * the scene as it stands and can be repeated freely.
 */
#include <malloc.h>

#include <map>

#include "Engine/core/AppOwned.h"
#include "Engine/core/Event.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Assets.h"
#include "Engine/scene/Routine.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/TweenStep.h"
#include "Tools/drive/commands/Commands.h"

namespace Kestrane {
namespace {

constexpr int DefaultTreeDepth = 3;

Json Store(Driver&, const CommandArguments&) {
    Json::Object values;
    // A stored value is a variant, and the visit gives each its own JSON type instead of turning
    // it into text.
    for (const auto& [key, value] : Preferences::All())
        values.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    return Json::Object{{"values", std::move(values)}};
}

Json NewLogLines(Driver& driver, const CommandArguments&) {
    // Indexed by the numeric value of LogLevel, so the names must keep that enum's order, and a
    // new level needs a name here.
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

// The strings are moved out, which is possible because TakeSounds has handed the list over.
Json NewSounds(Driver& driver, const CommandArguments&) {
    Json::Array clips;
    for (std::string& clip : driver.Recorded().TakeSounds()) clips.push_back(std::move(clip));
    return Json::Object{{"clips", std::move(clips)}};
}

Json Stats(Driver& driver, const CommandArguments&) { return driver.Stats().Take(); }

// A depth of 0 describes the object and its components but leaves out its children, without a mark
// that there are some. The active key appears only on an object that is itself switched off; one
// that is hidden by its parent does not show it.
Json DescribeObject(const SceneObject& object, int depth) {
    const Vec3 position = object.Position();
    Json described = Json::Object{{"name", object.Name()}, {"position", Json::Array{position.x, position.y, position.z}}};
    if (!object.IsActiveSelf()) described.Set("active", false);
    // Both stay null until something is pushed, which is how the keys for empty lists are left out
    // below.
    Json components, children;
    // Dereferencing the component makes typeid give its actual class, not the base class.
    for (const auto& component : object.Components()) components.Push(ReplaceAll(TypeName(typeid(*component)), "Kestrane::", ""));
    for (int index = 0; depth > 0 && index < object.ChildCount(); ++index) children.Push(DescribeObject(object.Child(index), depth - 1));
    if (!components.IsNull()) described.Set("components", std::move(components));
    if (!children.IsNull()) described.Set("children", std::move(children));
    return described;
}

Json Tree(Driver&, const CommandArguments& arguments) {
    // Without arguments the whole world is described; a depth can be given only after an object's
    // name.
    const SceneObject* top = arguments.Count() > 0 ? Scenes::World().Find(arguments.Text(0)) : &Scenes::World();
    if (!top) throw DriverError("there is no object " + arguments.Text(0));
    return Json::Object{{"object", DescribeObject(*top, arguments.Count() > 1 ? arguments.Integer(1) : DefaultTreeDepth)}};
}

/// How many objects each branch of the scene holds, down to `depth`, for those of at least `least` objects.
int CountBranches(SceneObject& object, const std::string& path, int depth, int least, Json::Object& branches) {
    // Starts at 1 for the object itself. The recursion goes on below the depth limit, because a
    // listed branch must count everything under it; the depth only decides what is listed.
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        count += CountBranches(child, path.empty() ? child.Name() : path + "/" + child.Name(), depth - 1, least, branches);
    }
    // With a depth of 3 the root's children arrive with 2 and their grandchildren with 0, so three
    // levels are listed. A branch of 10 objects meets the default least and one of 9 does not. The
    // root has an empty path and is left out, and a branch is listed after those inside it.
    if (depth >= 0 && count >= least && !path.empty()) branches.emplace_back(path, count);
    return count;
}

// The recorder's counts are read without taking its lists, so a census leaves the log, events and
// sounds for their own commands.
Json Census(Driver& driver, const CommandArguments& arguments) {
    constexpr int DefaultDepth = 3, SmallestBranch = 10;
    Json::Object branches;
    const int objects =
        CountBranches(Scenes::World(), "", arguments.Count() > 0 ? arguments.Integer(0) : DefaultDepth, SmallestBranch, branches);
    // An ordered map, so the types come out by name and two censuses are easy to compare. Inactive
    // objects are walked too, which matches the objects counted by branch.
    std::map<std::string, int> componentCounts;
    Scenes::World().ForEachInTree(
        [&](SceneObject& object) {
            for (const auto& component : object.Components()) ++componentCounts[ReplaceAll(TypeName(typeid(*component)), "Kestrane::", "")];
        },
        Inactive::Include);
    Json::Object components, assets;
    for (const auto& [type, count] : componentCounts) components.emplace_back(type, count);
    std::map<std::string, int> assetCounts;
    Json::Array paths;  // Of the loaded assets of the type asked for.
    for (auto& [type, path] : AssetCache::Loaded()) {
        ++assetCounts[type];
        // The type must match in full, as it is spelled among the asset counts. Without a second
        // argument the list of paths stays empty.
        if (arguments.Count() > 1 && type == arguments.Text(1)) paths.push_back(std::move(path));
    }
    for (const auto& [type, count] : assetCounts) assets.emplace_back(type, count);
    // The allocator counts blocks it has mapped directly apart from those in its arenas, so the
    // two are added for what is in use: 30 MB in arenas and 12 MB mapped give 42. Freed space is
    // reported on its own, which helps to tell a growing heap from a fragmented one. Both are
    // rounded to two decimals.
    const struct mallinfo2 heap = mallinfo2();
    constexpr double Megabyte = 1 << 20;
    return Json::Object{
        {"objects", objects},
        {"branches", std::move(branches)},
        {"components", std::move(components)},
        {"assets", std::move(assets)},
        {"paths", std::move(paths)},
        {"subscriptions", EventBase::CountAll()},
        {"routines", Detail::RoutineCount()},
        {"tweens", AppOwned<TweenPlayer>().Count()},
        {"heap_mb", std::round(double(heap.uordblks + heap.hblkhd) / Megabyte * 100) / 100},
        {"heap_free_mb", std::round(double(heap.fordblks) / Megabyte * 100) / 100},  // Freed, and kept by the allocator.
        {"recorded", Json::Object{{"log", driver.Recorded().LogCount()},
                                  {"events", driver.Recorded().EventCount()},
                                  {"sounds", driver.Recorded().SoundCount()},
                                  {"frames", driver.Stats().FrameCount()}}},
    };
}

}  // namespace

void AddInspectionCommands(CommandTable& table) {
    // The texts name the arguments by position, and they must be kept in step with the indexes
    // that the functions above read.
    table.Add("store", "every stored key and its value", Store)
        .Add("log", "the log's lines since the last call", NewLogLines)
        .Add("events", "the analytics events since the last call", NewEvents)
        .Add("sounds", "the clips started since the last call, effects and tunes", NewSounds)
        .Add("stats", "frame times, draw calls and memory since the last call", Stats)
        .Add("census [DEPTH] [ASSET_TYPE]",
             "what the game holds: objects by branch, components, assets (and the paths of that type), subscriptions, routines, tweens, "
             "the heap",
             Census)
        .Add("tree [OBJECT] [DEPTH]", "the scene's objects and their components", Tree);
}

}  // namespace Kestrane
