// Templates are JSON files that describe a tree of objects; Docs/Content.md has the format.
#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

struct TemplateNode;

/// A tree of objects that can be instantiated many times. Its file is read on first use, which throws an `AssetError` that names the
/// file and the place of a fault.
class Template {
public:
    explicit Template(std::string path);
    ~Template();

    static std::shared_ptr<Template> Load(const std::string& path);
    static std::shared_ptr<Template> FromJson(const Json& document, std::string name = "Inline");

    const std::string& Path() const { return _path; }

    /// A new copy, as the last child of `parent` or at the top of the active scene: injected and, when active, created and enabled.
    /// `prepare` runs on it before any of that, while it has no parent.
    SceneObject& Instantiate(SceneObject* parent = nullptr, const std::function<void(SceneObject&)>& prepare = nullptr) const;
    /// The same at a pose in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// A copy that is in no scene and never comes to life, for reading the template's values.
    SceneObject& Prototype() const;
    /// A copy with its fields read and nothing else done.
    std::unique_ptr<SceneObject> Build() const;

private:
    std::string _path;
    mutable std::unique_ptr<TemplateNode> _root;
    mutable std::unique_ptr<SceneObject> _prototype;
};

/// A template known by a component on its top object; in JSON, the template's resource path. `Prefab<>` is any template.
///
///     Prefab<MissionRow> _rowTemplate;
///     MissionRow& row = _rowTemplate.Instantiate(_list.Get());
template <class T = SceneObject>
class Prefab {
public:
    Prefab() = default;
    Prefab(Asset<Template> source) : _source(std::move(source)) {}
    static Prefab Load(std::string_view path) { return Asset<Template>::Load(path); }

    T& Instantiate(SceneObject* parent = nullptr) const { return Pick(_source->Instantiate(parent)); }
    T& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const {
        return Pick(_source->Instantiate(position, rotation, parent));
    }

    /// Reads the template's own values, without instantiating it.
    const T* operator->() const { return &Pick(_source->Prototype()); }
    const Asset<Template>& Source() const { return _source; }
    explicit operator bool() const { return bool(_source); }
    bool operator==(const Prefab&) const = default;

private:
    T& Pick(SceneObject& object) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) throw AssetError(_source->Path() + ": its top object has no " + TypeName(typeid(T)));
            return *component;
        }
    }

    Asset<Template> _source;
};

/// A path, or a small template written in place.
template <class T>
struct Codec<Prefab<T>> {
    static void Read(Prefab<T>& prefab, const Json& json, JsonReader& reader) {
        prefab = json.IsObject() ? Asset<Template>(Template::FromJson(json)) : FromJson<Asset<Template>>(json, reader.form);
    }
};

}  // namespace Kestrane
