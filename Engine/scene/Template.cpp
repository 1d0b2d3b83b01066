/*
 * Turns expanded template nodes into object trees. A Template keeps its node tree after the first
 * build, and each build makes a fresh, detached copy of the objects from it. Instantiating builds
 * such a copy, lets the caller prepare it, and only then hands it to LifeCycle, which puts it
 * under its parent. The prototype is a copy that skips that last step.
 */
#include "Engine/scene/Template.h"

#include "Engine/scene/Layers.h"
#include "Engine/scene/LifeCycle.h"
#include "Engine/scene/Registry.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/TemplateNode.h"

namespace Kestrane {
namespace {

struct ObjectProperties {
    bool active = true;
    std::string layer, tag;
    Vec3 position{0}, scale{1};
    Quat rotation;

    void Describe(Fields& fields) {
        fields("active", active)("layer", layer)("tag", tag)("position", position)("rotation", rotation)("scale", scale);
    }
};

/// A component's own fields and the switch that all components have.
struct ComponentFields {
    Component& component;
    bool enabled = true;

    void Describe(Fields& fields) {
        component.Describe(fields);
        fields("componentEnabled", enabled);
    }
};

}  // namespace

/// Makes all objects and components first and reads fields afterwards, so that references may point anywhere in the tree.
class TemplateBuilder {
public:
    std::unique_ptr<SceneObject> Build(const TemplateNode& root) {
        auto tree = std::make_unique<SceneObject>(root.name);
        Fill(*tree, root);
        for (const Unread& unread : _unread) {
            At(unread.component->Object(), *unread.node, [&] { Read(unread); });
        }
        return tree;
    }

private:
    // Points into the node tree, which must therefore stay alive and unchanged until the build
    // ends.
    struct Unread {
        Component* component;
        const TemplateNode* node;
        const std::pair<std::string, Json>* source;
    };

    template <class Step>
    static void At(const SceneObject& object, const TemplateNode& node, Step step) {
        try {
            step();
        } catch (const std::runtime_error& error) {
            throw AssetError(fmt::format("{}: {}: {}", node.files, object.Path(), error.what()));
        }
    }

    void Fill(SceneObject& object, const TemplateNode& node) {
        At(object, node, [&] {
            SetProperties(object, FromJson<ObjectProperties>(node.properties, JsonForm::Authored));
            // Attach alone, without the Launch that AddComponent adds, so the component exists but
            // does not start here.
            for (const auto& source : node.components) _unread.push_back({&object.Attach(Make(source.first)), &node, &source});
        });
        // The child is adopted before it is filled, because its layer may come from its parent and
        // error messages use its path. This runs outside At, so a fault in a child is reported
        // with that child's place alone.
        for (const TemplateNode& child : node.children) Fill(object.Adopt(std::make_unique<SceneObject>(child.name)), child);
    }

    static void SetProperties(SceneObject& object, const ObjectProperties& properties) {
        object._activeSelf = properties.active;
        object.SetTag(properties.tag);
        // Without a layer of its own, an object takes its parent's, which is already set because
        // parents are filled first. A root without one gets 0.
        object.SetLayer(!properties.layer.empty() ? LayerIndex(properties.layer) : object.Parent() ? object.Parent()->Layer() : 0);
        object.SetLocalPose(properties.position, properties.rotation, properties.scale);
    }

    static std::unique_ptr<Component> Make(std::string_view key) {
        // The part from "#" on only keeps keys apart, so that one object can hold several
        // components of a type: "Image#2" makes an "Image".
        const std::string_view type = key.substr(0, key.find('#'));
        const auto factory = AppOwned<Registry>().FindComponent(type);
        if (!factory) throw JsonError(fmt::format("unknown component \"{}\"", type));
        return factory();
    }

    static void Read(const Unread& unread) {
        JsonReader reader{JsonForm::Authored, {}, &unread.component->Object()};
        // Starts from the component's current state, so JSON without "componentEnabled" leaves it
        // as the component was made.
        ComponentFields fields{*unread.component, unread.component->IsEnabled()};
        FieldRef(fields).ReadAt(unread.source->first, unread.source->second, reader);
        unread.component->SetEnabled(fields.enabled);
    }

    // Never cleared, so a builder serves for one Build only.
    std::vector<Unread> _unread;
};

Template::Template(std::string path) : _path(std::move(path)) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::Load(const std::string& path) {
    return std::make_shared<Template>(Assets::Resolve(path, {".json", ".glb"}));
}

std::shared_ptr<Template> Template::FromJson(const Json& document, std::string name) {
    auto made = std::make_shared<Template>(std::move(name));
    // Expanded here rather than on first use, so a faulty document throws from this call. The name
    // stands in for the file in messages.
    made->_root = std::make_unique<TemplateNode>(TemplateNode::FromJson(document, made->_path));
    return made;
}

std::unique_ptr<SceneObject> Template::Build() const {
    // If reading throws, _root stays null and the next call tries again.
    if (!_root) _root = std::make_unique<TemplateNode>(TemplateNode::FromFile(_path));
    return TemplateBuilder().Build(*_root);
}

SceneObject& Template::Prototype() const {
    // Built once and shared by all callers, so a change made to it would show in every later read.
    if (!_prototype) _prototype = Build();
    return *_prototype;
}

SceneObject& Template::Instantiate(SceneObject* parent, const std::function<void(SceneObject&)>& prepare) const {
    std::unique_ptr<SceneObject> tree = Build();
    if (prepare) prepare(*tree);
    return LifeCycle::Introduce(std::move(tree), parent ? *parent : Scenes::Active());
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& under = parent ? *parent : Scenes::Active();
    return Instantiate(&under, [&](SceneObject& object) {
        // Converts the world pose to one local to the parent. The conjugate undoes the parent's
        // rotation: under a parent turned by 90 degrees, a wanted 120 about the same axis becomes
        // a local 30. The scale stays the template's own.
        object.SetLocalPose(under.InverseTransformPoint(position), glm::conjugate(under.Rotation()) * rotation, object.LocalScale());
    });
}

}  // namespace Kestrane
