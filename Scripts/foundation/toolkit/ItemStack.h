/*
 * Keeps an ordered list of items and flies new ones to their places under an origin object; the
 * derived classes turn an item's number into a position. Adding changes the list at once, while
 * the jumps are still running. Removing takes an item off the list and detaches it from the
 * origin, but does not move the items that stay.
 */
#pragma once

#include <span>

#include "Engine/core/Random.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {

/// Lays items (components of type T) out on a pile, each jumping into its place.
template <class T>
class ItemStack {
public:
    // Raised after the list has changed, once for a whole batch of added or removed items.
    Event<> OnStackUpdate;

    virtual ~ItemStack() = default;
    virtual void Describe(Fields& fields) {
        fields("origin", _origin)("stackedRotation", _stackedRotation)("stackedDistribution", _stackedDistribution);
        fields("isLimited", _isLimited)("capacity", _capacity)("addItemDuration", _addItemDuration)("jumpPower", _jumpPower);
        fields("addItemEase", _addItemEase)("addCooldown", _addCooldown);
    }
    /// Local to the origin.
    virtual Vec3 GetPosition(int itemNumber) const = 0;

    const std::vector<Ref<T>>& StackedItems() const { return _stackedItems; }
    int ItemsAmount() const { return int(_stackedItems.size()); }
    int Capacity() const { return _capacity; }
    bool IsEmpty() const { return _stackedItems.empty(); }
    // Without `_isLimited` the capacity is ignored and the stack is never full.
    bool IsFull() const { return _isLimited && ItemsAmount() >= _capacity; }

    /// An item that does not fit still flies in, and loses its component on arrival.
    void AddItems(std::span<T* const> items) {
        // Taken before the loop, since the list grows inside it and `before + i` would otherwise
        // count the new items twice.
        const int before = ItemsAmount();
        for (int i = 0; i < std::ssize(items); ++i) {
            T* item = items[i];
            // On a limited stack the numbers wrap, so that items beyond the capacity land on
            // places within the pile. With a capacity of 5, 4 items stacked and 3 added, the
            // numbers are 4, 0 and 1: the first is kept and the other two lose their components on
            // arrival. The test for 0 avoids a remainder by zero.
            const Tween arrival =
                AnimateAddition(*item, _isLimited && _capacity != 0 ? (before + i) % _capacity : before + i, _addCooldown * float(i));
            if (IsFull()) {
                arrival.OnComplete([item] { item->DestroyComponent(); });
            } else {
                _stackedItems.push_back(item);
            }
        }
        OnStackUpdate();
    }

    // Moves the item without listing it; `AddItems` does the listing.
    Tween AnimateAddition(T& item, int itemNumber, float delay) {
        // The parent is set before the jump is made because `GetPosition` is local to the origin.
        item.Object().SetParent(_origin.Get());
        Tween::KillAll(item.Object());
        const Vec3 rotation = _stackedRotation + Random::InsideUnitSphere() * _stackedDistribution;
        return Tween::Sequence(item)
            .Insert(delay, Tween::LocalJump(item, GetPosition(itemNumber), _jumpPower, 1, _addItemDuration).SetEase(_addItemEase))
            .Insert(delay, Tween::LocalRotate(item, rotation, _addItemDuration).SetEase(_addItemEase));
    }

    T& RemoveItem(T& item) {
        // An item that is not on the list is still detached, and the event is still raised.
        std::erase(_stackedItems, &item);
        item.Object().SetParent(nullptr);
        OnStackUpdate();
        return item;
    }
    /// Both throw on an empty stack.
    T& RemoveFirst() { return RemoveItem(*_stackedItems.at(0)); }
    // On an empty stack `size() - 1` wraps round to a huge index, which `at` rejects by throwing.
    T& RemoveLast() { return RemoveItem(*_stackedItems.at(_stackedItems.size() - 1)); }

    std::vector<Ref<T>> RemoveAllItems() {
        // The list is emptied first, so listeners to the event find an empty stack.
        const auto removed = std::exchange(_stackedItems, {});
        for (const Ref<T>& item : removed) {
            // A listed item may have been destroyed since it was added; its empty reference is
            // skipped here but stays in the returned list.
            if (item) item->Object().SetParent(nullptr);
        }
        OnStackUpdate();
        return removed;
    }

private:
    Ref<SceneObject> _origin;
    Vec3 _stackedRotation{0};        ///< Euler degrees.
    float _stackedDistribution = 0;  ///< Degrees of random spread.
    bool _isLimited = false;
    int _capacity = 5;
    float _addItemDuration = 0.25f;  ///< Seconds.
    float _jumpPower = 1;            ///< Metres.
    Ease _addItemEase = Ease::OutCubic;
    float _addCooldown = 0.25f;  ///< Seconds between items added together.
    // In the order of adding, so `RemoveFirst` takes the oldest.
    std::vector<Ref<T>> _stackedItems;
};

/// Straight up.
template <class T>
class ItemStack1D : public ItemStack<T> {
public:
    void Describe(Fields& fields) override {
        ItemStack<T>::Describe(fields);
        fields("elevation", _elevation);
    }
    Vec3 GetPosition(int itemNumber) const override { return Axis::Up * (_elevation * float(itemNumber)); }

private:
    float _elevation = 0.5f;  ///< Metres an item.
};

/// Rows along z, side by side along x, in layers.
template <class T>
class ItemStack2D : public ItemStack<T> {
public:
    void Describe(Fields& fields) override {
        ItemStack<T>::Describe(fields);
        fields("dimensionalCapacity", _dimensionalCapacity)("gaps", _gaps)("offset", _offset);
    }
    Vec3 GetPosition(int itemNumber) const override {
        // At least 1 each way, or the divisions below could be by zero.
        const Vec2i size = glm::max(_dimensionalCapacity, 1);
        const int layerSize = size.x * size.y, inLayer = itemNumber % layerSize;
        // Whole-number division picks the row and the layer. With 3 by 3, item 14 is number 5 in
        // layer 1, so it gets row 1 and place 2: (1, 1, 2) times the gaps, plus the offset.
        return _gaps * Vec3(inLayer / size.x, itemNumber / layerSize, inLayer % size.x) + _offset;
    }

private:
    Vec2i _dimensionalCapacity{3, 3};  ///< Items a row, rows a layer.
    Vec3 _gaps{0.5f}, _offset{0};      ///< Metres.
};

}  // namespace Kestrane
