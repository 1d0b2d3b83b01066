#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kestrane {

/// Keeps released items for reuse, up to a cap. Items are cheap handles, such as a `Ref`; one that tests false while idle is dropped.
template <class Item>
class ObjectPool {
public:
    using Hook = std::function<void(Item&)>;

    struct Hooks {
        std::function<Item()> create;
        Hook onGet, onRelease;
        Hook onDestroy;  ///< For an item released into a full pool, which then forgets it.
    };

    enum class Reuse {
        LatestFirst,
        FavouriteFirst,  ///< One item is kept at hand and goes out first; the rest go out latest first.
    };

    ObjectPool(Hooks hooks, int maxIdle, Reuse reuse = Reuse::LatestFirst) : _hooks(std::move(hooks)), _maxIdle(maxIdle), _reuse(reuse) {
        if (maxIdle < 1) throw std::invalid_argument("a pool must be able to keep at least one item");
    }

    Item Get() {
        Item item = std::exchange(_favourite, Item{});
        for (; !item && !_idle.empty(); _idle.pop_back()) item = std::move(_idle.back());
        if (!item) item = _hooks.create();
        if (_hooks.onGet) _hooks.onGet(item);
        return item;
    }

    void Release(Item item) {
        if (_hooks.onRelease) _hooks.onRelease(item);
        const bool keepsFavourite = _reuse == Reuse::FavouriteFirst;
        if (keepsFavourite && !_favourite) {
            _favourite = std::move(item);
        } else if (int(_idle.size()) + keepsFavourite < _maxIdle) {
            _idle.push_back(std::move(item));
        } else if (_hooks.onDestroy) {
            _hooks.onDestroy(item);
        }
    }

private:
    Hooks _hooks;
    int _maxIdle;
    Reuse _reuse;
    Item _favourite{};
    std::vector<Item> _idle;
};

}  // namespace Kestrane
