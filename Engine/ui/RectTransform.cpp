/*
 * Works out a rectangle's size and its object's local position from anchors, inset, content or a
 * layout's slot. Two paths lead to Place: Resolved climbs to the parents first, so that getters
 * and setters work from placed parents, while LayOut goes down the tree, fitting content,
 * arranging parts and then visiting active children. Both need ApplyPreset to have replaced the
 * unset NaN fields and FollowParent to have refreshed the cached parent.
 */
#include "Engine/ui/RectTransform.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layouts.h"
#include "Engine/ui/UIParticles.h"
#include "Engine/ui/draw/Projection.h"

namespace Kestrane {
namespace {

// In shares of the parent, with y up. The arithmetic depends on the order of the enum:
// MiddleStretch is one past TopStretch, so its y is 1 - 1/2 = 0.5, with full width and no height.
Rect AnchorSpan(Anchor anchor) {
    const int index = int(anchor);
    if (anchor >= Anchor::Stretch) return {0, 0, 1, 1};
    if (anchor >= Anchor::LeftStretch) return {float(index - int(Anchor::LeftStretch)) / 2, 0, 0, 1};
    if (anchor >= Anchor::TopStretch) return {0, 1 - float(index - int(Anchor::TopStretch)) / 2, 1, 0};
    const Vec2 point = AlignmentPoint(Alignment(index));
    return {point.x, point.y, 0, 0};
}

Anchor ImpliedAnchor(glm::bvec2 sized) {
    if (sized.x) return sized.y ? Anchor::Center : Anchor::CenterStretch;
    return sized.y ? Anchor::MiddleStretch : Anchor::Stretch;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    // Every walk over a canvas comes through here, and comparing types is far cheaper than casting.
    for (const std::unique_ptr<Component>& component : object.Components()) {
        // The class is final, so an exact type match misses nothing.
        if (Component& candidate = *component; typeid(candidate) == typeid(RectTransform)) return static_cast<RectTransform&>(candidate);
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _anchor)("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", _pivot);
    fields("pos", _position)("x", _position.x)("y", _position.y)("size", _size)("width", _size.x)("height", _size.y);
    fields("inset", _inset)("flex", _flex)("ignoreLayout", _ignoreLayout);
}

void RectTransform::ApplyPreset() {
    // Once only, or values set since then would be overwritten.
    if (std::exchange(_presetApplied, true)) return;
    _sized = glm::not_(glm::isnan(_size));
    const bool named = std::isnan(_anchorMin.x) && std::isnan(_anchorMax.x);
    const Rect span = AnchorSpan(_anchor.value_or(named ? ImpliedAnchor(_sized) : Anchor::Stretch));
    if (std::isnan(_anchorMin.x)) _anchorMin = span.Min();
    if (std::isnan(_anchorMax.x)) _anchorMax = span.Max();
    if (std::isnan(_pivot.x)) _pivot = span.Center();
    // Top with only a width keeps it and fits the height to the content. TopStretch with the same
    // width drops it, because x is stretched.
    for (const int axis : {0, 1}) {
        const bool stretched = span.Size()[axis] > 0;
        if (named && stretched) _sized[axis] = false;
        _fits[axis] = named && !stretched && !_sized[axis];
        if (!_sized[axis]) _size[axis] = 0;
    }
}

void RectTransform::FollowParent() {
    SceneObject* parent = Object().Parent();
    // A parent that had no rectangle is asked again each time, as it may have gained one.
    if (_parentObject == parent && (_parent || !parent)) return;
    const Ref<SceneObject> former = std::exchange(_parentObject, parent);
    _parent = !parent ? nullptr : parent->GetComponentInParent<Canvas>() ? &Of(*parent) : parent->GetComponent<RectTransform>();
    if (former == parent) return;

    // A move that kept the world pose shows as a new local position, except between parents that share an origin.
    _placed.origin = Vec2(Unset);
    // Here the local position still equals the one last written and would pass for unmoved. NaN
    // equals nothing, so Place measures the offset anew from the new origin.
    if (former && parent && former->WorldMatrix() == parent->WorldMatrix()) _placedAt = Vec2(Unset);
    if (std::exchange(_slot, std::nullopt) && !(parent && parent->GetComponent<LayoutGroup>())) KeepSlotSize();
}

/// Lifted out of a layout, it stays as large as it was there.
void RectTransform::KeepSlotSize() {
    _anchorMin = _anchorMax = Vec2(0.5f);
    _size = _placed.size;
    _fits = glm::bvec2(false);
}

RectTransform* RectTransform::ParentRect() {
    FollowParent();
    return _parent.Get();
}

Canvas* RectTransform::RootCanvas() {
    Canvas* root = nullptr;
    for (RectTransform* rectangle = this; rectangle; rectangle = rectangle->ParentRect()) {
        if (Canvas* canvas = rectangle->Object().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

RectTransform& RectTransform::Resolved() {
    ApplyPreset();
    if (RectTransform* parent = ParentRect()) parent->Resolved();
    Place();
    return *this;
}

RectTransform::Placement RectTransform::AnchoredPlacement() const {
    if (_slot) return {_slot->Min() + _slot->Size() * _pivot, _slot->Size()};
    Rect parent = _parent ? _parent->LaidOutRect() : Rect{};
    if (_anchor == Anchor::Screen) parent = Canvas::UnsafeMargins().Grow(parent);
    const Rect span = _inset.Shrink(Rect::FromMinMax(parent.Min() + _anchorMin * parent.Size(), parent.Min() + _anchorMax * parent.Size()));
    // An axis whose anchors coincide gets its length from _size alone. Otherwise the span counts
    // too: anchors 0 and 1 in a parent 400 wide, with insets of 10 on both sides, give 380 plus
    // _size.
    const Vec2 stretch = glm::mix(span.Size(), Vec2(0), glm::equal(_anchorMin, _anchorMax));
    return {span.Min() + span.Size() * _pivot, stretch + _size};
}

void RectTransform::Place() {
    Placement placement = AnchoredPlacement();
    for (const Ref<UIComponent>& part : Parts()) {
        if (part->IsEnabled()) part->Constrain(placement);
    }
    const Vec3 local = Object().LocalPosition();
    // A position other than the last one written came from outside and becomes the new offset.
    // With origin 50 and offset 5 the object stood at 55; moved to 70, its offset is 20 and
    // outlasts later changes of origin.
    if (Vec2(local) != _placedAt) _position = Vec2(local) - (std::isnan(_placed.origin.x) ? placement.origin : _placed.origin);
    _placedAt = placement.origin + _position;
    if (Vec2(local) != _placedAt) Object().SetLocalPosition({_placedAt, local.z});
    // The placement is stored before the event, so handlers read the new size.
    if (std::exchange(_placed, placement).size != placement.size) OnSizeChanged();
}

void RectTransform::PlaceAfterChange() {
    const Vec2 size = _placed.size;
    Place();
    // Children follow a mere move through their parent's transform; only a new size calls for
    // laying them out again.
    if (_placed.size != size) LayOut();
}

void RectTransform::RebuildLayout() { Resolved().LayOut(); }

void RectTransform::LayOut() {
    ApplyPreset();
    FollowParent();
    if (IContentSize* content = glm::any(_fits) && !_slot ? Content() : nullptr) {
        if (_fits.x) _size.x = content->PreferredWidth();
        // Height comes second because it may depend on the width just fitted.
        if (_fits.y) _size.y = content->PreferredHeight(AnchoredPlacement().size.x);
    }
    Place();
    // By index, because a hook may add components and children.
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i] && _parts[i]->IsEnabled()) _parts[i]->Arrange();
    }
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (SceneObject& child = Object().Child(i); child.IsActiveSelf()) Of(child).LayOut();
    }
}

const std::vector<Ref<UIComponent>>& RectTransform::Parts() {
    const auto& components = Object().Components();
    // The count alone would miss one component removed and another added, so lost parts are
    // checked for as well.
    if (components.size() == _componentCount && std::ranges::all_of(_parts, [](const auto& part) { return bool(part); })) return _parts;
    UIParticles::Adopt(Object());
    _componentCount = components.size();
    _parts.clear();
    _content = nullptr;
    for (const auto& component : components) {
        Ref<UIComponent> part = dynamic_cast<UIComponent*>(&*component);
        if (!part) continue;
        _parts.push_back(part);
        auto* content = dynamic_cast<IContentSize*>(part.Get());
        // The first content wins, unless a layout group is found.
        if (content && (!_content || dynamic_cast<LayoutGroup*>(part.Get()))) _content = content;
    }
    return _parts;
}

IContentSize* RectTransform::Content() {
    Parts();
    return _content.Get();
}

std::optional<float> RectTransform::PreferredWidth() {
    ApplyPreset();
    if (_sized.x) return _size.x;
    return Content() ? std::optional(_content->PreferredWidth()) : std::nullopt;
}

std::optional<float> RectTransform::PreferredHeight(float width) {
    ApplyPreset();
    if (_sized.y) return _size.y;
    return Content() ? std::optional(_content->PreferredHeight(width)) : std::nullopt;
}

bool RectTransform::Fills(int axis) {
    ApplyPreset();
    return !_sized[axis] && !_fits[axis];
}

void RectTransform::SetIgnoresLayout(bool ignore) {
    _ignoreLayout = ignore;
    if (ignore) _slot.reset();
}

void RectTransform::SetSlot(std::optional<Rect> slot) {
    // A change of parent still unnoticed would later clear the slot set here.
    FollowParent();
    if (_slot == slot) return;
    _slot = slot;
    // The offset restarts from the slot, and the current position is noted as known so that Place
    // does not take it for a move from outside.
    _position = Vec2(0);
    _placedAt = Object().LocalPosition();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Resolving first takes in any outside move, which would otherwise replace the new position in
    // Place.
    Resolved()._position = position;
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Resolved();
    _anchorMin = min;
    _anchorMax = max;
    for (const int axis : {0, 1}) {
        // A fitted length must go once the axis stretches, or it would be added to the span.
        if (min[axis] != max[axis] && std::exchange(_fits[axis], false)) _size[axis] = 0;
    }
    PlaceAfterChange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Resolved()._pivot = pivot;
    // Children are placed relative to the pivot, so they need a new layout even though the size is
    // unchanged.
    LayOut();
}

void RectTransform::SetInset(const Insets& inset) {
    Resolved()._inset = inset;
    PlaceAfterChange();
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetLength(int axis, float length) {
    // Zeroed so that the placement shows the span alone. With a span of 300, a length of 200
    // stores -100; with coinciding anchors it stores 200.
    Resolved()._size[axis] = 0;
    _size[axis] = _slot ? length : length - AnchoredPlacement().size[axis];
    _sized[axis] = true;
    _fits[axis] = false;
    if (_slot) (axis == 0 ? _slot->width : _slot->height) = length;
    PlaceAfterChange();
}

Mat4 RectTransform::LocalToClip() {
    const Canvas* canvas = Resolved().RootCanvas();
    return (canvas ? canvas->WorldToClip() : Canvas::ScreenToClip()) * Object().WorldMatrix();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) { return Project(LocalToClip(), local); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) { return Unproject(LocalToClip(), screen).value_or(Vec2(0)); }

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Insets& padding) {
    const std::optional<Vec2> local = Unproject(LocalToClip(), screen);
    return local && padding.Grow(LaidOutRect()).Contains(*local);
}

Rect RectTransform::ScreenRect() {
    const Mat4 toClip = LocalToClip();
    return ProjectedBox(toClip, LaidOutRect());
}

Rect RectTransform::RectIn(RectTransform& other) {
    // Going by way of the screen lets the two rectangles stand under different canvases.
    const Mat4 from = LocalToClip(), to = other.LocalToClip();
    return MappedBox(LaidOutRect(), [&](Vec2 corner) { return Unproject(to, Project(from, corner)).value_or(Vec2(0)); });
}

}  // namespace Kestrane
