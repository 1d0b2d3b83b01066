#pragma once

#include <memory>
#include <optional>

#include "Engine/animation/AnimationClip.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {

class Animator;

/// Something that a state does to its animator. A graph lists these by their registered type.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Animator&) {}
};

/// Switches the animator off, so that a finished object costs nothing and scripts may move its parts.
class DisableAnimatorOnEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

struct AnimatorParameter {
    std::string name;
    float initial = 0;  ///< Switches and triggers are 0 or 1.
    bool isTrigger = false;
};

/// A clip, or a blend of further motions along one parameter. Blended clips play in step, whatever their lengths.
struct Motion {
    std::shared_ptr<const AnimationClip> clip;
    int parameter = -1;
    std::vector<Motion> children;  ///< In order of threshold.
    float threshold = 0;           ///< The value of the parent's parameter at which only this motion plays.

    /// Calls `visit(clip, weight)` for each clip that has a share at these parameter values.
    void ForEachClip(const std::vector<float>& values, float weight, const auto& visit) const {
        if (clip) return visit(*clip, weight);
        const auto next = std::ranges::upper_bound(children, values[parameter], {}, &Motion::threshold);
        if (next == children.begin()) return next->ForEachClip(values, weight, visit);
        const float share = next == children.end() ? 0 : InverseLerp(next[-1].threshold, next->threshold, values[parameter]);
        next[-1].ForEachClip(values, weight * (1 - share), visit);
        if (share > 0) next->ForEachClip(values, weight * share, visit);
    }
    float Length(const std::vector<float>& values) const;  ///< Seconds.
};

struct AnimatorCondition {
    enum class Test { NotEqual, Equal, Less, Greater };

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;

    bool Holds(const std::vector<float>& values) const;
};

struct AnimatorTransition {
    int target = 0;  ///< A state of the same layer.
    std::vector<AnimatorCondition> conditions;
    float exitProgress = 0;  ///< Not before this share of the state has played.
    float fade = 0;          ///< Seconds.
    bool mayRestart = true;  ///< Whether it may lead from its target to its target.
};

struct AnimatorState {
    std::string name;
    Motion motion;
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;  ///< In order of precedence; those from any state come first.
    std::vector<Asset<StateBehaviour>> behaviours;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::vector<std::string> mask;      ///< The layer drives only these objects and those below them; empty for all.
    std::vector<AnimatorState> states;  ///< It starts in the first.
};

/// States, clips and the ways between them, shared by every animator that plays them. Docs/Content.md has the file format.
class AnimatorGraph : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatedProperty> properties;
    std::vector<AnimatorLayer> layers;  ///< Later ones are laid over earlier ones.

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    Json _models, _rootMotion, _parameters, _states, _any, _layers;  ///< The file's members, until they are compiled.
};

/// The index of the item with that name, or -1.
int IndexOfName(const auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : int(found - items.begin());
}

}  // namespace Kestrane
