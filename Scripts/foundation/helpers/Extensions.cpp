/*
 * Holds small independent helpers for poses, animator timing and text.
 */
#include "Scripts/foundation/helpers/Extensions.h"

#include "Engine/animation/Animator.h"
#include "Engine/core/Format.h"
#include "Engine/scene/Tween.h"

namespace Kestrane {

Vec3 Extensions::ClosestPoint(const SceneObject& box, Vec3 target) {
    // The absolute value keeps the lower clamp bound below the upper one when an axis is mirrored
    // by a negative scale.
    const Vec3 extents = glm::abs(box.LocalScale()) / 2.f;
    const Vec3 local = box.InverseTransformDirection(target - box.Position());
    return box.Position() + box.TransformDirection(glm::clamp(local, -extents, extents));
}

void Extensions::CopyTransformTo(const SceneObject& from, SceneObject& to) {
    // The parent goes first, since moving it later would carry along children that are already
    // placed. Children without a counterpart are left alone.
    to.SetPositionAndRotation(from.Position(), from.Rotation());
    for (int i = 0; i < std::min(from.ChildCount(), to.ChildCount()); ++i) CopyTransformTo(from.Child(i), to.Child(i));
}

Tween Extensions::PlayAndWaitForCompletion(Animator& animator, std::string_view stateName, std::function<void()> callback) {
    animator.Play(stateName);
    animator.Evaluate();
    return Tween::Delay(animator, animator.CurrentLength(), std::move(callback)).SetUnscaled();
}

std::string Extensions::ToSnakeCase(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string result;
    for (const char c : text) {
        // A digit starts a word only after a non-digit, so "Level12" gives "level_12", while each
        // capital starts its own: "ABTest" gives "a_b_test".
        const bool startsWord = !result.empty() && ((c >= 'A' && c <= 'Z') || (isDigit(c) && !isDigit(result.back())));
        if (startsWord) result += '_';
        result += c;
    }
    return ToLower(result);
}

std::string Extensions::FormatIdleNumber(int number) {
    if (number <= 9999) return ToString(number);
    double scaled = number;
    int divisions = 0;
    // 12345 is divided once to 12.345, so index 0 picks 'K' and the text is "12.3K".
    for (; scaled >= 1000; ++divisions) scaled /= 1000;
    return ToString(scaled, "0.#") + "KMB"[divisions - 1];
}

}  // namespace Kestrane
