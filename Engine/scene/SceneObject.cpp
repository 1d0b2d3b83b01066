/*
 * Implements the tree of objects, in which each object owns its children and components, while
 * LifeCycle handles introduction, activation and delayed destruction. A change of local pose only
 * marks the object and its descendants dirty; the world pose is rebuilt from the ancestors down
 * when it is next read. Changing parents moves ownership from one child list to the other, then
 * brings activity in line and notifies components.
 */
#include "Engine/scene/SceneObject.h"

#include "Engine/scene/Component.h"
#include "Engine/scene/LifeCycle.h"
#include "Engine/scene/Scenes.h"

namespace Kestrane {
namespace {

// A zero scale cannot be undone, so that axis gives 0 instead of infinity: (2, 3, 4) by (2, 0, 1)
// is (1, 0, 4).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
    // Children go before the object's own components, and components go in reverse order of
    // attachment.
    _children.clear();
    while (!_components.empty()) {
        // Taken off the list before it is destroyed, so its destructor does not meet it among the
        // object's components.
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return LifeCycle::Introduce(std::make_unique<SceneObject>(std::move(name)), parent ? *parent : Scenes::Active());
}

void SceneObject::Destroy() {
    // The flag lets only the first call queue the object.
    if (!std::exchange(_destroyPending, true)) LifeCycle::DestroyLater(*this);
}

void SceneObject::DestroyChildren() {
    // Iterating directly relies on Destroy leaving _children as it is.
    for (const auto& child : _children) child->Destroy();
}

std::string SceneObject::Path() const { return _parent && !_parent->_isWorld ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetActive(bool active) {
    // This compares the object's own flag, which can be true while an inactive ancestor keeps the
    // object inactive.
    if (_activeSelf == active) return;
    _activeSelf = active;
    LifeCycle::RefreshActivity(*this);
    if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (!_parent) throw std::logic_error(_name + " is in no scene and cannot be given a parent");
    if (!parent) {
        // A null parent means the topmost ancestor below the world. In World/Main/Panel/Title,
        // Title starts at Panel and stops at Main.
        for (parent = _parent; parent->_parent && !parent->_parent->_isWorld;) parent = parent->_parent;
    }
    if (parent == _parent) return;
    // IsWithin also holds for the object itself, so this rejects being one's own parent as well.
    // Otherwise the branch would own itself and be cut off from the tree.
    if (parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become a child of its own descendant");

    // The world pose must be read before the move, since afterwards it would be computed from the
    // new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent->Adopt(Detach());
    if (keepWorldPose) {
        // Expresses the old world pose in the new parent's space. A world scale of 6 under a
        // parent scaled by 2 becomes a local 3.
        SetLocalPose(parent->InverseTransformPoint(position), glm::conjugate(parent->Rotation()) * rotation,
                     DivideOrZero(scale, parent->WorldScale()));
    }
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) Guarded([&] { component->OnParentChanged(); });
    // The new ancestors may differ in activity from the old ones.
    LifeCycle::RefreshActivity(*this);
    parent->NotifyChildrenChanged();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidatePose();
    return *_children.emplace_back(std::move(child));
}

// Requires a parent. The caller receives ownership and must keep the result, or the object is
// destroyed.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out of the slot first, so that erasing it does not delete this object.
    std::unique_ptr<SceneObject> self = std::move(*slot);
    _parent->_children.erase(slot);
    // The link is cleared before the call, so the old parent's components find the object already
    // gone.
    std::exchange(_parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void SceneObject::NotifyChildrenChanged() {
    // Walked by index, because a callback may attach components and reallocate the vector.
    for (size_t i = 0; i < _components.size(); ++i) Guarded([&] { _components[i]->OnChildrenChanged(); });
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const { return this == &ancestor || (_parent && _parent->IsWithin(ancestor)); }

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return int(std::ranges::find(_parent->_children, this, &std::unique_ptr<SceneObject>::get) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex(), to = siblings.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts the siblings in between by one. In A B C D, moving B to 3 gives A C D B, and moving D
    // to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->NotifyChildrenChanged();
}

// Searches breadth first below this object, never matching the object itself. The first name may
// lie at any depth, and the rest is then looked for below it; for "Panel/Title", a Panel without a
// Title is passed over and the search goes on.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue = Children();
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* candidate = queue[next];
        if (candidate->_name == path.substr(0, slash)) {
            if (SceneObject* found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1))) return found;
        }
        for (const auto& child : candidate->_children) queue.push_back(child.get());
    }
    return nullptr;
}

void SceneObject::ForEachInTree(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
    // The starting object is visited even when it is inactive; the filter applies to descendants.
    visit(*this);
    for (size_t i = 0; i < _children.size(); ++i) {
        if (inactive == Inactive::Include || _children[i]->_activeSelf) _children[i]->ForEachInTree(visit, inactive);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Launch(Component& component) { LifeCycle::Introduce(component); }

void* SceneObject::FindComponent(ComponentCast cast) const {
    for (const auto& component : _components) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

// Goes depth first, trying the object's own components before each child's branch in turn, so a
// deep match under the first child beats a shallow one under the second.
void* SceneObject::FindInTree(ComponentCast cast, Inactive inactive) const {
    if (void* own = FindComponent(cast)) return own;
    for (const auto& child : _children) {
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        if (void* found = child->FindInTree(cast, inactive)) return found;
    }
    return nullptr;
}

std::vector<void*> SceneObject::Collect(ComponentCast cast, bool descend, Inactive inactive) const {
    std::vector<void*> found;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object._components) {
            if (void* match = cast(component.get())) found.push_back(match);
        }
    };
    // ForEachInTree is not const, hence the cast; collect itself only reads.
    descend ? const_cast<SceneObject*>(this)->ForEachInTree(collect, inactive) : collect(*this);
    return found;
}

bool SceneObject::Send(std::string_view action, const Json& argument) {
    bool received = false;
    for (size_t i = 0; i < _components.size(); ++i) {
        const Actions::Call call = Actions::Find(*_components[i], action);
        if (call) Guarded([&] { call(argument); });
        // Counts that the action was found, whatever happens inside the guarded call.
        received |= bool(call);
    }
    return received;
}

// The nearest container at or above the object wins, with the application's own as the last
// resort.
Container& SceneObject::Services() const { return _container ? *_container : _parent ? _parent->Services() : AppOwned<Container>(); }

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == _localPosition && rotation == _localRotation && scale == _localScale) return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    InvalidatePose();
}

void SceneObject::InvalidatePose() {
    // A dirty object has only dirty descendants, so there is nothing left to mark. Several moves
    // without a read in between therefore notify watching components once.
    if (std::exchange(_poseDirty, true)) return;
    for (size_t i = 0; _watched && i < _components.size(); ++i) {
        if (_components[i]->_watchesTransform) _components[i]->OnTransformChanged();
    }
    for (const auto& child : _children) child->InvalidatePose();
}

void SceneObject::UpdateWorldPose() const {
    const Mat4 local = Trs(_localPosition, _localRotation, _localScale);
    // WorldMatrix() brings the parent up to date, so the next line can read its _worldRotation
    // directly. Swapping the two lines could use a stale rotation.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
    _poseDirty = false;
    ++_poseVersion;
}

Quat SceneObject::Rotation() const {
    if (_poseDirty) UpdateWorldPose();
    return _worldRotation;
}

unsigned SceneObject::PoseVersion() const {
    // The version rises only on a rebuild, so a pending change must be applied first or the caller
    // would miss it.
    if (_poseDirty) UpdateWorldPose();
    return _poseVersion;
}

Vec3 SceneObject::WorldScale() const {
    // Must come before _worldRotation is read, since this call refreshes it.
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(_worldRotation);
    // Projecting each column on its rotated axis keeps the sign, which a length would lose: an
    // unrotated x scale of -2 gives -2, not 2.
    return {glm::dot(axes[0], Vec3{matrix[0]}), glm::dot(axes[1], Vec3{matrix[1]}), glm::dot(axes[2], Vec3{matrix[2]})};
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes the transforms level by level from the top, each as translation, rotation, then scale.
// With position (1, 0, 0), scale 2 and no rotation or parent, (5, 0, 0) becomes (2, 0, 0). No
// matrix is inverted, so a zero scale still gives a finite result.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

}  // namespace Kestrane
