#pragma once

#include "Engine/animation/AnimatorGraph.h"
#include "Engine/animation/PropertyBinding.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// Plays an `AnimatorGraph` on its object and those below it, between the updates and the late updates. Every call works on an
/// inactive object too, and state and parameters survive deactivation. A property that no playing clip drives any more goes back to
/// the value it had before the animator first ran, and is then left to scripts.
///
/// *Progress* is time within a state: 0 at its start, 1 at its end, and counting on from there.
class Animator : public Component {
public:
    /// A timed event with its argument. Each also goes to the action of its name on the nearest object at or above that has one.
    Event<const std::string&, const Json&> OnEvent;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    const Asset<AnimatorGraph>& Graph() const { return _graph; }
    /// Back to the first states and the parameters' initial values.
    void Restart();

    float Speed() const { return _speed; }
    void SetSpeed(float factor) { _speed = factor; }

    // Naming a parameter or a state that the graph lacks is logged as an error.

    float GetFloat(std::string_view parameter);
    int GetInteger(std::string_view parameter) { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(std::string_view parameter) { return GetFloat(parameter) != 0; }
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, float(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }  ///< Stays set until a transition uses it.
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

    /// Enters the state on whichever layer has it, even when it is playing. It shows on the next evaluation.
    void Play(std::string_view state, float progress = 0) { CrossFade(state, 0, progress); }
    void CrossFade(std::string_view state, float seconds, float progress = 0);
    /// Moves on by `seconds` and shows the result, now.
    void Evaluate(float seconds = 0);

    bool HasState(std::string_view state) const { return FindState(state).state != nullptr; }
    float StateLength(std::string_view state);  ///< Seconds at the state's own speed.
    /// Seconds into the state of its first event of that name.
    std::optional<float> EventTime(std::string_view state, std::string_view event) const;
    /// What a keyed state gives a property ("Body:position.y") at that time, without playing it; zero when it has no such keys.
    Vec4 Sample(std::string_view state, std::string_view property, float seconds) const;

    const std::string& CurrentState(int layer = 0) { return Current(layer).state->name; }  ///< During a fade, the one coming in.
    float CurrentProgress(int layer = 0) { return Current(layer).progress; }
    float CurrentLength(int layer = 0) { return StateLength(CurrentState(layer)); }
    bool HasFinished(std::string_view state) { return CurrentState() == state && CurrentProgress() >= 1; }

    int LayerCount() const { return _graph ? int(_graph->layers.size()) : 0; }
    int FindLayer(std::string_view name) const { return _graph ? IndexOfName(_graph->layers, name) : -1; }
    void SetLayerWeight(int layer, float weight);  ///< Does nothing for -1.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        float progress = 0;
        float weight = 1;
        bool fresh = true;  ///< Has not moved yet, so events at its very start are still due.
    };
    struct Layer {
        std::vector<Playback> playing;  ///< The current state last, after those that are fading out.
        float fadeLeft = 0;             ///< Seconds.
        float weight = 1;
        std::vector<bool> drives;  ///< By property: whether the mask lets it through.
    };
    struct Mix {
        Vec4 value{0}, sum{0};
        float weight = 0;
        bool driven = false, wasDriven = false;
    };
    struct StatePlace {
        int layer = 0;
        const AnimatorState* state = nullptr;
    };

    bool Prepare();
    void Bind();
    StatePlace FindState(std::string_view name) const;
    float* FindValue(std::string_view parameter);
    Playback& Current(int layer);

    void Enter(Layer& layer, const AnimatorState& state, float fade, float progress);
    void FollowTransition(int layer);
    void Fade(Layer& layer, float seconds);
    void Advance(Layer& layer, float seconds);
    void CollectEvents(const Playback& playback, float to, float length);
    void MoveByRoot(const Playback& playback, float to);
    void Blend(const Layer& layer);
    void Show();
    void RaiseEvents();

    Asset<AnimatorGraph> _graph;
    float _speed = 1;
    bool _unscaled = false;         ///< Ignores the time scale.
    bool _rootMotion = true;        ///< Whether the graph's root travel moves the object; otherwise it walks on the spot.
    bool _restartOnEnable = false;  ///< For pop-ups that are shown again and again.

    std::vector<float> _values;
    std::vector<Layer> _layers;
    std::vector<PropertyBinding> _bindings;
    std::vector<Mix> _mixes;
    std::vector<AnimationEvent> _dueEvents;
    Subscription _ticking = Subscription::None;
};

}  // namespace Kestrane
