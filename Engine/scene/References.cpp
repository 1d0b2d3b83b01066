/*
 * Turns the names written in templates into live objects, components and callable actions.
 * References and calls that name an object search outward from the reader's scope through
 * FindNearest, while a bare action only climbs the ancestors. The acceptor handed to a search is
 * part of the match, so an object with the right name but without the wanted component or action
 * is passed over. A name that finds nothing raises JsonError.
 */
#include "Engine/scene/References.h"

#include "Engine/scene/Component.h"

namespace Kestrane {
namespace {

using Acceptor = std::function<bool(SceneObject&)>;

/// Breadth first through a branch, leaving out the part that has been searched already.
SceneObject* FindInBranch(SceneObject& top, const SceneObject* searched, const Acceptor& accepts) {
    // The vector is walked by index because push_back may reallocate it while the loop runs.
    std::vector<SceneObject*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject& candidate = *queue[next];
        // Skipping here also keeps the children out of the queue, so the whole searched branch is
        // left out.
        if (&candidate == searched) continue;
        if (accepts(candidate)) return &candidate;
        for (int i = 0; i < candidate.ChildCount(); ++i) queue.push_back(&candidate.Child(i));
    }
    return nullptr;
}

/// Whether the object has the path's last name, and its ancestors have the others in order.
bool MatchesPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(slash + 1);
    if (name != "*" && name != object.Name()) return false;
    if (slash == path.npos) return true;
    // Names may lie several levels apart, so each ancestor is tried. "Panel/Title" fits a Title
    // inside a Row inside a Panel: Row fails, Panel matches.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

SceneObject* FindNearest(const JsonReader& reader, std::string_view path, const Acceptor& accepts) {
    if (!reader.scope) throw JsonError("only a template can refer to an object");
    if (path == ".") return accepts(*reader.scope) ? reader.scope : nullptr;
    const Acceptor matches = [&](SceneObject& object) { return MatchesPath(object, path) && accepts(object); };
    const SceneObject* searched = nullptr;
    // The order in the loop step matters: searched takes the finished branch before top moves up.
    for (SceneObject* top = reader.scope; top; searched = top, top = top->Parent()) {
        if (SceneObject* found = FindInBranch(*top, searched, matches)) return found;
    }
    return nullptr;
}

std::optional<Detail::WiredCall> FindAction(SceneObject& object, std::string_view action) {
    // Components are asked first, so one that describes its own "SetActive" or "Destroy" takes
    // precedence over the built-in action.
    for (const auto& component : object.Components()) {
        if (Actions::Call call = Actions::Find(*component, action)) return Detail::WiredCall{*component, std::move(call)};
    }
    if (action == "SetActive") return Detail::WiredCall{object, [&object](const Json& active) { object.SetActive(active.AsBool()); }};
    if (action == "Destroy") return Detail::WiredCall{object, [&object](const Json&) { object.Destroy(); }};
    return std::nullopt;
}

// For "Hint.SetActive(false)" the callee is "Hint.SetActive", the path "Hint", the action
// "SetActive" and the argument false.
Detail::WiredCall ResolveCall(std::string_view text, const JsonReader& reader) {
    const size_t bracket = text.find('(');
    const std::string_view callee = text.substr(0, bracket);
    const size_t dot = callee.rfind('.');
    const std::string_view action = callee.substr(dot + 1);

    std::optional<Detail::WiredCall> wired;
    // The test stores its result in wired as it goes, which is why both searches below can ignore
    // what they return.
    const Acceptor hasAction = [&](SceneObject& object) { return (wired = FindAction(object, action)).has_value(); };
    if (dot != callee.npos) {
        FindNearest(reader, callee.substr(0, dot), hasAction);
    } else {
        for (SceneObject* object = reader.scope; object && !hasAction(*object);) object = object->Parent();
    }
    if (!wired) throw JsonError(fmt::format("nothing answers to \"{}\"", callee));
    if (bracket != text.npos) {
        const Json argument = Json::Parse(text.substr(bracket + 1, text.rfind(')') - bracket - 1));
        // The written argument is parsed once and replaces whatever the event passes.
        wired->call = [call = wired->call, argument](const Json&) { call(argument); };
    }
    return *wired;
}

}  // namespace

// The component describes all its actions to a visitor that keeps only the wanted one. The result
// is empty if none has that name; if several do, the last described wins.
Actions::Call Actions::Find(Component& component, std::string_view name) {
    Actions actions;
    actions._wanted = name;
    component.DescribeActions(actions);
    return std::move(actions._found);
}

void* Detail::ResolveReference(const Json& json, const JsonReader& reader, SceneObject::ComponentCast cast, const std::type_info& type) {
    if (json.IsNull() || json.AsString().empty()) return nullptr;
    SceneObject* object =
        FindNearest(reader, json.AsString(), [&](SceneObject& candidate) { return !cast || candidate.FindComponent(cast); });
    if (!object) throw JsonError(fmt::format("no {} is named \"{}\"", TypeName(type), json.AsString()));
    return cast ? object->FindComponent(cast) : object;
}

std::vector<Detail::WiredCall> Detail::ResolveCalls(const Json& json, const JsonReader& reader) {
    std::vector<WiredCall> calls;
    // A single call is treated as a list of one. A null is skipped, so a null field gives no
    // calls.
    for (const Json& call : json.IsArray() ? json.Items() : Json::Array{json}) {
        if (!call.IsNull()) calls.push_back(ResolveCall(call.AsString(), reader));
    }
    return calls;
}

}  // namespace Kestrane
