/*
 * Runs an animator graph on a scene object, once per animation phase while enabled or whenever
 * `Evaluate` is called. An evaluation follows transitions, fades and advances the playing states,
 * blends their clips into one mix per property, writes the mixes through the bindings, and raises
 * events last. Layers and parameter values are built lazily by `Prepare`, so calls that need them
 * go through it first. `_bindings`, `_mixes` and each layer's `drives` are indexed like the
 * graph's properties, and `_layers` like its layers.
 */
#include "Engine/animation/Animator.h"

#include "Engine/scene/Frame.h"

namespace Kestrane {

void Animator::Describe(Fields& fields) {
    fields("graph", _graph)("speed", _speed)("unscaled", _unscaled)("rootMotion", _rootMotion)("restartOnEnable", _restartOnEnable);
}

void Animator::DescribeActions(Actions& actions) {
    actions("Play", [this](const std::string& state) { Play(state); });
    actions("SetTrigger", [this](const std::string& trigger) { SetTrigger(trigger); });
}

void Animator::OnEnable() {
    // Delta time and speed are read inside the callback, so changes to `_unscaled` or `_speed`
    // take effect on the next tick.
    _ticking =
        OnPhase(Phase::Animation).Subscribe(this, [this] { Evaluate((_unscaled ? Time::UnscaledDelta() : Time::Delta()) * _speed); });
}

void Animator::OnDisable() {
    OnPhase(Phase::Animation).Unsubscribe(_ticking);
    if (_restartOnEnable) Restart();  // Now, so that what is played just before the next activation is kept.
}

// Empty layers are the signal for `Prepare` to rebuild both layers and parameter values. The
// bindings stay, and with them the rest values.
void Animator::Restart() { _layers.clear(); }

bool Animator::Prepare() {
    if (!_graph || !_layers.empty()) return bool(_graph);
    _values.clear();
    for (const AnimatorParameter& parameter : _graph->parameters) _values.push_back(parameter.initial);
    // Playbacks point into the graph's own states, which must stay in place meanwhile. `front`
    // relies on the graph compiler refusing a layer without states. First states start here
    // without `OnStateEnter` being called.
    for (const AnimatorLayer& layer : _graph->layers) _layers.push_back({{{&layer.states.front()}}, 0, layer.weight, {}});
    return true;
}

void Animator::Bind() {
    if (_bindings.empty()) {
        for (const AnimatedProperty& property : _graph->properties) _bindings.emplace_back(property, Object());
        _mixes.assign(_bindings.size(), {});
    }
    for (size_t i = 0; i < _layers.size(); ++i) {
        const std::vector<std::string>& mask = _graph->layers[i].mask;
        // Starts where `drives` ends, so the mask is worked out once per layer and again only
        // after a restart has emptied it. A target moved to another parent in between keeps its
        // old answer.
        for (size_t property = _layers[i].drives.size(); property < _bindings.size(); ++property) {
            const auto covers = [&, target = _bindings[property].Target()](const std::string& name) {
                const SceneObject* top = Object().Find(name);
                return target && top && target->IsWithin(*top);
            };
            _layers[i].drives.push_back(mask.empty() || std::ranges::any_of(mask, covers));
        }
    }
}

// The pointer leads into `_values`, so use it at once: the next rebuild in `Prepare` invalidates
// it.
float* Animator::FindValue(std::string_view parameter) {
    if (!Prepare()) return nullptr;
    const int index = IndexOfName(_graph->parameters, parameter);
    if (index < 0) Log::Error(fmt::format("Animator on {}: no parameter '{}'", Object().Path(), parameter));
    return index < 0 ? nullptr : &_values[index];
}

float Animator::GetFloat(std::string_view parameter) {
    const float* value = FindValue(parameter);
    return value ? *value : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (float* stored = FindValue(parameter)) *stored = value;
}

// Searches from the first layer up, so a state name used on two layers finds the lower one.
Animator::StatePlace Animator::FindState(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const std::vector<AnimatorState>& states = _graph->layers[layer].states;
        if (const int index = IndexOfName(states, name); index >= 0) return {layer, &states[index]};
    }
    return {};
}

Animator::Playback& Animator::Current(int layer) {
    Prepare();
    return _layers.at(layer).playing.back();
}

void Animator::CrossFade(std::string_view state, float seconds, float progress) {
    if (!Prepare()) return;
    const StatePlace place = FindState(state);
    if (!place.state) return Log::Error(fmt::format("Animator on {}: no state '{}'", Object().Path(), state));
    Enter(_layers[place.layer], *place.state, seconds, progress);
}

float Animator::StateLength(std::string_view state) {
    const AnimatorState* found = Prepare() ? FindState(state).state : nullptr;
    // For a blend this depends on the current parameter values. The state's speed parameter is
    // left out.
    return found && found->speed > 0 ? found->motion.Length(_values) / found->speed : 0;
}

std::optional<float> Animator::EventTime(std::string_view state, std::string_view event) const {
    const AnimatorState* found = FindState(state).state;
    const int index = found ? IndexOfName(found->events, event) : -1;
    return index < 0 ? std::nullopt : std::optional{found->events[index].time};
}

Vec4 Animator::Sample(std::string_view state, std::string_view property, float seconds) const {
    const AnimatorState* found = FindState(state).state;
    if (!found || !found->motion.clip) return Vec4(0);
    const AnimatedProperty wanted = AnimatedProperty::Parse(property);
    for (const AnimationTrack& track : found->motion.clip->tracks) {
        // The whole property must match, axis included: asking for "Body:position.y" does not find
        // a track for "Body:position".
        if (_graph->properties[track.property] == wanted) return track.Sample(seconds);
    }
    return Vec4(0);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && Prepare()) _layers.at(layer).weight = Clamp01(weight);
}

void Animator::Evaluate(float seconds) {
    if (!Prepare()) return;
    // The size is read again on each pass and layers go by index, because a state's behaviour may
    // empty `_layers` during the loop.
    for (int layer = 0; layer < int(_layers.size()); ++layer) FollowTransition(layer);
    if (!Prepare()) return;  // A state's behaviour may have restarted the animator.
    Bind();
    for (Layer& layer : _layers) {
        Fade(layer, seconds);
        Advance(layer, seconds);
    }
    Show();
    // Raised after the pose is written and the layers are no longer being walked, so a listener
    // may play a state or restart.
    RaiseEvents();
}

void Animator::Enter(Layer& layer, const AnimatorState& state, float fade, float progress) {
    // A cut drops what was playing. With a fade, the earlier playbacks keep their present weights
    // and the new one starts at 0, so a fade can begin in the middle of another.
    if (fade <= 0) layer.playing.clear();
    layer.playing.push_back({&state, progress, fade <= 0 ? 1.0f : 0.0f});
    layer.fadeLeft = fade;
    // Must stay last: a behaviour may restart the animator, after which `layer` is gone.
    for (const Asset<StateBehaviour>& behaviour : state.behaviours) behaviour->OnStateEnter(*this);
}

void Animator::FollowTransition(int layer) {
    const Playback& current = _layers[layer].playing.back();
    // The first transition that qualifies wins, and a layer takes at most one per evaluation.
    for (const AnimatorTransition& transition : current.state->transitions) {
        const AnimatorState& target = _graph->layers[layer].states[transition.target];
        if (current.progress < transition.exitProgress || (&target == current.state && !transition.mayRestart)) continue;
        if (!std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) { return condition.Holds(_values); }))
            continue;

        // A trigger is used up by the transition that is taken. Layers are visited in order, so a
        // higher layer no longer sees a trigger that a lower one has just used.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (_graph->parameters[condition.parameter].isTrigger) _values[condition.parameter] = 0;
        }
        // Entering changes `playing`, which leaves `current` dangling, so nothing may follow this.
        return Enter(_layers[layer], target, transition.fade, 0);
    }
}

void Animator::Fade(Layer& layer, float seconds) {
    if (layer.playing.size() == 1) return;
    // Scaling by the share of the remaining time gives an even fade with weights that add up to 1.
    // With 0.4 s left and steps of 0.1 s, `kept` is 0.75, then 2/3, so the old state goes 1, 0.75,
    // 0.5.
    const float kept = 1 - Clamp01(seconds / layer.fadeLeft);
    layer.fadeLeft -= seconds;
    for (Playback& playback : layer.playing) playback.weight *= kept;
    layer.playing.back().weight += 1 - kept;
    if (kept == 0) layer.playing.erase(layer.playing.begin(), layer.playing.end() - 1);
}

void Animator::Advance(Layer& layer, float seconds) {
    if (seconds <= 0) return;
    for (Playback& playback : layer.playing) {
        const AnimatorState& state = *playback.state;
        const float length = state.motion.Length(_values);
        const float rate = std::max(0.0f, state.speed * (state.speedParameter < 0 ? 1 : _values[state.speedParameter]));
        // A state without length gains a whole unit per step, so transitions that wait for its end
        // can go ahead.
        const float to = playback.progress + (length > 0 ? seconds * rate / length : 1);
        // Events and root motion need the old progress and `fresh`, so both come before the
        // update. States that are fading out raise no events.
        if (&playback == &layer.playing.back()) CollectEvents(playback, to, length);
        if (&layer == &_layers.front() && _rootMotion) MoveByRoot(playback, to);
        playback.progress = to;
        playback.fresh = false;
    }
}

void Animator::CollectEvents(const Playback& playback, float to, float length) {
    for (const AnimationEvent& event : playback.state->events) {
        float due = length > 0 ? event.time / length : 0;
        // Moves the event to its latest loop at or before `to`. At 0.5 s of a 2 s loop, going from
        // 2.1 to 2.4, `due` is 0.25 + 2 = 2.25 and it is raised. A step across several loops
        // raises it once.
        if (playback.state->loop) due += std::max(0.0f, std::floor(to - due));
        if (due <= to && (due > playback.progress || (playback.fresh && due == playback.progress))) _dueEvents.push_back(event);
    }
}

void Animator::MoveByRoot(const Playback& playback, float to) {
    // Travel stops at the end of a state that does not loop, while its progress counts on.
    const float limit = playback.state->loop ? Infinity : 1;
    Vec3 travel{0};
    playback.state->motion.ForEachClip(_values, playback.weight, [&](const AnimationClip& clip, float weight) {
        travel += (clip.TravelAt(std::min(to, limit)) - clip.TravelAt(std::min(playback.progress, limit))) * weight;
    });
    Object().SetLocalPosition(Object().LocalPosition() + Object().LocalRotation() * (travel * Object().LocalScale()));
}

void Animator::Blend(const Layer& layer) {
    for (const Playback& playback : layer.playing) {
        const float progress = playback.state->loop ? Fraction(playback.progress) : Clamp01(playback.progress);
        playback.state->motion.ForEachClip(_values, playback.weight * layer.weight, [&](const AnimationClip& clip, float weight) {
            for (const AnimationTrack& track : clip.tracks) {
                if (!layer.drives[track.property]) continue;
                Mix& mix = _mixes[track.property];
                const Vec4 value = track.Sample(progress * clip.length);
                // Opposite signs of one rotation would cancel out in the sum, so the sample is
                // turned to agree with what is summed so far, or with the value from below.
                const bool opposed = track.isOrientation && glm::dot(value, mix.weight > 0 ? mix.sum : mix.value) < 0;
                mix.sum += value * (opposed ? -weight : weight);
                mix.weight += weight;
            }
        });
    }
    for (Mix& mix : _mixes) {
        if (mix.weight == 0) continue;
        // The value from below fills the weight left over: 10 below and a sample of 20 at weight
        // 0.5 give 10 + 10 * 0.5 = 15. Sum and weight are cleared for the next layer.
        mix = {mix.sum + mix.value * (1 - mix.weight), Vec4(0), 0, true, mix.wasDriven};
    }
}

void Animator::Show() {
    for (size_t i = 0; i < _mixes.size(); ++i) _mixes[i].value = _bindings[i].Rest();
    for (const Layer& layer : _layers) {
        if (layer.weight > 0) Blend(layer);
    }
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const bool driven = std::exchange(_mixes[i].driven, false);
        // The exchange comes first in the condition so that `wasDriven` is updated in either case.
        // A property that has just stopped being driven is written once more, with its rest value,
        // and then left alone.
        if (std::exchange(_mixes[i].wasDriven, driven) || driven) _bindings[i].Write(_mixes[i].value);
    }
}

void Animator::RaiseEvents() {
    // The list is taken out first, so a listener that evaluates the animator again starts with an
    // empty one.
    for (const AnimationEvent& event : std::exchange(_dueEvents, {})) {
        OnEvent(event.name, event.argument);
        SceneObject* receiver = &Object();
        while (receiver && !receiver->Send(event.name, event.argument)) receiver = receiver->Parent();
    }
}

}  // namespace Kestrane
