#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Json.h"
#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace Kestrane {

class Component;
class Container;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a pose, components and children. Its parent owns it; everything else holds a `Ref<SceneObject>`.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A new empty object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return _destroyPending; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;  ///< "Game/Home/PlayButton"
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    /// Becomes the last child of `parent`; null means the top of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    bool IsWithin(const SceneObject& ancestor) const;  ///< True for itself too.
    int ChildCount() const { return int(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    std::vector<SceneObject*> Children() const;  ///< A copy, so the loop over it may change the hierarchy.
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The shallowest descendant with that name; in "Panel/Title", each name is sought below the one before.
    SceneObject* Find(std::string_view path) const;
    /// This object and all below it, parents first. An inactive branch is skipped unless asked for; the start never is.
    void ForEachInTree(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Skip);

    // Components. T may be any base class or interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The component is injected and, on an active object, created and enabled before this returns; `configure` runs before that.
    template <class T>
    T& AddComponent(const std::type_identity_t<std::function<void(T&)>>& configure = nullptr);
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&CastTo<T>));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// On this object or the nearest ancestor, active or not.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindInTree(&CastTo<T>, inactive));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Typed<T>(Collect(&CastTo<T>, false, Inactive::Include));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Typed<T>(Collect(&CastTo<T>, true, inactive));
    }

    /// Calls the named action of each component that has one; false when none has.
    bool Send(std::string_view action, const Json& argument = {});
    /// The container of the nearest installer above, or the application's.
    Container& Services() const;

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, _localRotation, _localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(_localPosition, rotation, _localScale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(_localPosition, _localRotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    const Mat4& WorldMatrix() const {
        if (_poseDirty) UpdateWorldPose();
        return _worldMatrix;
    }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;  ///< Exact unless a rotated child of an unevenly scaled parent is skewed.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }
    /// Changes whenever the world pose does, so that what is derived from it can be cached.
    unsigned PoseVersion() const;

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 InverseTransformPoint(Vec3 world) const;  ///< An axis of zero scale gives 0.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Gives the component as the type sought, or null.
    using ComponentCast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* component) {
        return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(component));
    }
    void* FindComponent(ComponentCast cast) const;

private:
    friend class Component;
    friend class LifeCycle;
    friend class TemplateBuilder;

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed;
        for (void* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }
    void* FindInTree(ComponentCast cast, Inactive inactive) const;
    std::vector<void*> Collect(ComponentCast cast, bool descend, Inactive inactive) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Launch(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void NotifyChildrenChanged();
    void InvalidatePose();
    void UpdateWorldPose() const;

    std::string _name, _tag;
    SceneObject* _parent = nullptr;
    std::unique_ptr<Container> _container;  ///< Before the components and children, so that services outlive their users.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    int _layer = 0;
    bool _activeSelf = true, _activeInHierarchy = false, _isWorld = false, _destroyPending = false, _watched = false;

    Vec3 _localPosition{0}, _localScale{1};
    Quat _localRotation;
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable unsigned _poseVersion = 0;
    mutable bool _poseDirty = true;  ///< When set, it is set on every descendant too.
};

template <class T>
T& SceneObject::AddComponent(const std::type_identity_t<std::function<void(T&)>>& configure) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>()));
    if (configure) configure(component);
    Launch(component);
    return component;
}

}  // namespace Kestrane
