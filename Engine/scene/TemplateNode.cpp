/*
 * Expands a template document into a plain tree of nodes with no parameters, styles or includes
 * left to follow. Parameters are filled into the whole document first. Then each object applies
 * its style, takes the included template as its base if it names one, and lays its own members
 * over that. Each included file gets an Expander of its own, one level deeper, and parsed
 * documents are cached for the application and copied before expansion changes them.
 */
#include "Engine/scene/TemplateNode.h"

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Registry.h"
#include "Engine/scene/Styles.h"

namespace Kestrane {
namespace {

// The file asked for is at depth 0. An include from depth 32 is refused, which ends the recursion
// when files include each other.
constexpr int MaxIncludeDepth = 32;

/// Parsed files, since a widget is included hundreds of times.
struct Documents {
    std::map<std::string, Json> byFile;
};

const Json& Document(const std::string& file) {
    auto& documents = AppOwned<Documents>().byFile;
    if (const auto known = documents.find(file); known != documents.end()) return known->second;
    const Registry::Importer* importer = AppOwned<Registry>().FindImporter(file);
    // The right side runs first, so a failed read leaves no entry behind. References returned
    // earlier stay valid as the map grows.
    return documents[file] = importer ? (*importer)(file) : Assets::ReadJson(file);
}

std::string Interpolate(std::string text, const Json& parameters) {
    for (const auto& [name, value] : parameters.Members()) {
        const std::string mark = "${" + name + "}";
        for (size_t at = text.find(mark); at != text.npos;) {
            const std::string replacement = value.IsString() ? value.AsString() : value.Dump();
            // Resumes after the inserted text, so a value that contains its own mark cannot loop
            // forever. With n = 5, "Lv ${n}!" has its mark at 3, becomes "Lv 5!", and the search
            // goes on from 4.
            at = text.replace(at, mark.size(), replacement).find(mark, at + replacement.size());
        }
    }
    return text;
}

const Json* ParameterNamedBy(const Json& json, const Json& parameters) {
    // "${title}" finds nothing here, as the name sought would be "{title}", and so is left to
    // Interpolate. A "$name" that matches no parameter stays plain text.
    return json.IsString() && json.AsString().starts_with('$') ? parameters.Find(std::string_view(json.AsString()).substr(1)) : nullptr;
}

/// Replaces "$name" by the parameter's value and "${name}" inside a string by its text. What is set to a null parameter is left out.
void FillParameters(Json& json, const Json& parameters) {
    // Only references to a null parameter count. A null written out is kept, because it removes a
    // component or object when overriding. The test must come before the values are filled, after
    // which the two look alike.
    const auto isUnset = [&](const Json& value) {
        const Json* parameter = ParameterNamedBy(value, parameters);
        return parameter && parameter->IsNull();
    };
    if (const Json* parameter = ParameterNamedBy(json, parameters)) {
        // The value keeps its type: with count = 3, "$count" becomes the number 3, but "${count}"
        // becomes the text "3".
        json = *parameter;
    } else if (json.IsString() && json.AsString().find("${") != std::string::npos) {
        json = Interpolate(json.AsString(), parameters);
    } else if (json.IsArray()) {
        std::erase_if(json.Items(), isUnset);
        for (Json& item : json.Items()) FillParameters(item, parameters);
    } else if (json.IsObject()) {
        std::erase_if(json.Members(), [&](const Json::Member& member) { return isUnset(member.second); });
        for (auto& [name, value] : json.Members()) FillParameters(value, parameters);
    }
}

/// The node with that path below `top`, and its parent. Names are sought as `SceneObject::Find` seeks them.
std::pair<TemplateNode*, TemplateNode*> FindBelow(TemplateNode& top, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<TemplateNode*> parents{&top};
    // Breadth first: the list grows as it is walked, hence the index. If a matching "Panel" has no
    // "Title" below it, the search for "Panel/Title" goes on to the next "Panel".
    for (size_t next = 0; next < parents.size(); ++next) {
        for (TemplateNode& child : parents[next]->children) {
            parents.push_back(&child);
            if (child.name != path.substr(0, slash)) continue;
            if (slash == path.npos) return {&child, parents[next]};
            if (const auto found = FindBelow(child, path.substr(slash + 1)); found.first) return found;
        }
    }
    return {};
}

/// Expands one file.
class Expander {
public:
    Expander(std::string file, int depth) : _file(std::move(file)), _depth(depth) {}

    TemplateNode Expand(Json document, const Json& arguments) {
        try {
            TakeParameters(document, arguments);
            TemplateNode root = ExpandObject(document);
            // "Widgets/Row.json" without a name gives "Row". An including object's own name is
            // laid over this later.
            if (!document.Find("name")) root.name = std::filesystem::path(_file).stem();
            return root;
        } catch (const std::runtime_error& error) {
            // After a throw, _place has not been cut back, so it still names the object being
            // expanded.
            throw AssetError(fmt::format("{}: {}{}", _file, _place.empty() ? "" : _place + ": ", error.what()));
        }
    }

private:
    static void TakeParameters(Json& document, const Json& arguments) {
        // The "params" member both declares the parameters and gives their defaults; an argument
        // that is not declared there is an error.
        Json parameters = document.Find("params") ? document["params"] : Json::Object{};
        document.Erase("params");
        for (const auto& [name, value] : arguments.IsNull() ? Json::Object{} : arguments.Members()) {
            if (!parameters.Find(name)) throw JsonError(fmt::format("has no parameter \"{}\"", name));
            parameters.Set(name, value);
        }
        if (!parameters.Members().empty()) FillParameters(document, parameters);
    }

    TemplateNode ExpandObject(Json& source) {
        const size_t placeLength = _place.size();
        if (source["name"].IsString()) _place += (_place.empty() ? "" : "/") + source["name"].AsString();
        // Comes before the include, so a style can itself supply "use" and "with".
        Styles::Apply(source);
        TemplateNode node = source.Find("use") ? Include(source["use"].AsString(), source["with"]) : TemplateNode{};
        source.Erase("use");
        source.Erase("with");
        Override(node, source);
        _place.resize(placeLength);
        return node;
    }

    TemplateNode Include(const std::string& path, const Json& arguments) const {
        if (_depth >= MaxIncludeDepth) throw JsonError("templates include each other in a circle");
        const std::string file = Assets::Resolve(path, {".json", ".glb"});
        return Expander(file, _depth + 1).Expand(Document(file), arguments);
    }

    void Override(TemplateNode& node, Json& source) {
        // Builds the chain shown in error messages, innermost file first, such as "Button.json <
        // Home.json". The check keeps a file from being added twice in a row.
        if (!node.files.ends_with(_file)) node.files += (node.files.empty() ? "" : " < ") + _file;
        for (auto& [key, value] : source.Members()) {
            if (key == "name") {
                node.name = value.AsString();
            } else if (key == "children") {
                // Added after the children that came from the include, not in place of them.
                for (Json& child : value.Items()) node.children.push_back(ExpandObject(child));
            } else if (key == "set") {
                // Sees only the children present by now: included ones and those from a "children"
                // member handled earlier in this loop.
                for (auto& [path, changes] : value.Members()) OverrideBelow(node, path, changes);
            } else if (std::isupper(static_cast<unsigned char>(key[0])) || AppOwned<Registry>().FindComponent(key)) {
                OverrideComponent(node, key, value);
            } else {
                Styles::FillValues(value);
                node.properties.Set(key, value);
            }
        }
    }

    void OverrideBelow(TemplateNode& top, const std::string& path, Json& changes) {
        const auto [node, parent] = FindBelow(top, path);
        if (!node) throw JsonError(fmt::format("\"set\" finds no object \"{}\"", path));
        if (changes.IsNull()) {
            // The pointer's distance from the first child is its index: 2 for the third. The erase
            // shifts the later siblings, so node must not be used after it.
            parent->children.erase(parent->children.begin() + (node - parent->children.data()));
            return;
        }
        Styles::Apply(changes);
        Override(*node, changes);
    }

    static void OverrideComponent(TemplateNode& node, const std::string& key, Json& fields) {
        if (fields.IsNull()) {
            node.components.Erase(key);
            return;
        }
        // Filled first, because the whole value may be an "@name" whose object is needed before a
        // "style" member can be looked up.
        Styles::FillValues(fields);
        Styles::Apply(fields);
        // Fields not mentioned keep their included values: {"size": 2, "color": "red"} overridden
        // by {"color": "blue"} keeps size 2.
        node.components[key].Merge(fields);
    }

    std::string _file, _place;
    int _depth;
};

}  // namespace

TemplateNode TemplateNode::FromFile(std::string_view path) {
    const std::string file = Assets::Resolve(path, {".json", ".glb"});
    return FromJson(Document(file), file);
}

TemplateNode TemplateNode::FromJson(const Json& document, const std::string& name) { return Expander(name, 0).Expand(document, {}); }

}  // namespace Kestrane
