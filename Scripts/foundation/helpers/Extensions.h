#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "Engine/core/OrderedMap.h"
#include "Engine/core/Random.h"

namespace Kestrane {

class Animator;
class SceneObject;
class Tween;

namespace Extensions {

bool ContainsIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

void Shuffle(auto& list) { Random::Shuffle(list); }

/// The key's list, which is added when missing.
template <class Key, class Value>
std::vector<Value>& GetListFor(OrderedMap<Key, std::vector<Value>>& lists, const Key& key) {
    return lists[key];
}

/// The point nearest to `target` in the box that has the object's pose, and its local scale as size.
Vec3 ClosestPoint(const SceneObject& box, Vec3 target);
/// Copies the world pose, and then that of each child by index.
void CopyTransformTo(const SceneObject& from, SceneObject& to);

/// Plays a state and calls back when it has run its length, in unscaled time. The timer ends with the animator.
Tween PlayAndWaitForCompletion(Animator& animator, std::string_view stateName, std::function<void()> callback);

/// "PlayBattles2" gives "play_battles_2".
std::string ToSnakeCase(std::string_view text);
/// Plain up to 9999, then "12.3K", "1M", "2.1B".
std::string FormatIdleNumber(int number);

}  // namespace Extensions

}  // namespace Kestrane
