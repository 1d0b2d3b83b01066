/*
 * Compiles a graph file into the form that the animator plays. `AnimatorGraph::OnLoaded` reads the
 * parameters, then has a `GraphCompiler` add the base layer and the further layers. The compiler
 * replaces the names of states, parameters and properties with indices, and turns authored keys
 * and model clips alike into tracks. Unknown names and malformed entries throw `JsonError`, with
 * the state and property put before the message. The rest evaluates conditions and blended lengths
 * while the graph plays.
 */
#include "Engine/animation/AnimatorGraph.h"

#include <sstream>

#include "Engine/animation/Animator.h"
#include "Engine/render/Model.h"

namespace Kestrane {
namespace {

// The records of a graph file, as written.

struct TransitionSource {
    std::string to;
    // One condition as a string or a list of them that must hold together; null means no
    // condition.
    Json when;
    // `after` is the progress that the state must have reached, not seconds; `fade` is in seconds.
    float after = 0, fade = 0;

    void Describe(Fields& fields) { fields("to", to)("when", when)("after", after)("fade", fade); }
};

struct StateSource {
    // The name of a model clip, or an object with `by` and `blend`.
    Json clip;
    // Leaving this out differs from leaving it empty: without it, a state may pick up the model
    // clip that shares its name.
    std::optional<OrderedMap<std::string, Json>> keys;
    // `length` is a lower bound and counts for keyed states only; `fade` belongs to `next`.
    float length = 0, speed = 1, fade = 0;
    bool loop = false;
    std::string speedParameter, next;
    std::vector<Json> events;
    std::vector<TransitionSource> transitions;
    std::vector<Asset<StateBehaviour>> behaviours;

    void Describe(Fields& fields) {
        fields("clip", clip)("keys", keys)("length", length)("loop", loop)("speed", speed)("speedParameter", speedParameter);
        fields("events", events)("next", next)("fade", fade)("transitions", transitions)("behaviours", behaviours);
    }
};

struct LayerSource {
    std::string name;
    float weight = 1;
    std::vector<std::string> mask;
    OrderedMap<std::string, StateSource> states;
    // Given to each state of the layer, ahead of the state's own transitions.
    std::vector<TransitionSource> any;

    void Describe(Fields& fields) { fields("name", name)("weight", weight)("mask", mask)("states", states)("any", any); }
};

template <class T>
T Read(const Json& json) {
    // Null stands for a part that was left out and reads as an empty value instead of failing.
    return json.IsNull() ? T{} : FromJson<T>(json, JsonForm::Authored);
}

int Require(const auto& items, std::string_view name, std::string_view what) {
    const int index = IndexOfName(items, name);
    if (index < 0) throw JsonError(fmt::format("unknown {} '{}'", what, name));
    return index;
}

/// Runs `work`, putting `place` before the message of whatever fault it finds.
void At(std::string_view place, const auto& work) {
    try {
        work();
    } catch (const JsonError& error) {
        // Places nest, so a message can read "Walk: Body:position.y: keys must be in order of
        // time".
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

/// Turns a file's names into indices, and its keys and model clips into tracks.
class GraphCompiler {
public:
    GraphCompiler(AnimatorGraph& graph, std::vector<Asset<Model>> models, std::string rootNode)
        : _graph(graph), _models(std::move(models)), _rootNode(std::move(rootNode)) {}

    void AddLayer(const LayerSource& source) {
        if (source.states.empty()) throw JsonError("a layer needs a state");
        AnimatorLayer layer{source.name, source.weight, source.mask, {}};
        // Names go in before anything is connected, because a transition may lead to a state
        // further down the file.
        for (const auto& entry : source.states) layer.states.emplace_back().name = entry.first;
        for (AnimatorState& state : layer.states) {
            At(state.name, [&] {
                Fill(state, *source.states.Find(state.name));
                Connect(state, source, layer);
            });
        }
        _graph.layers.push_back(std::move(layer));
    }

private:
    void Fill(AnimatorState& state, const StateSource& source) {
        // Events come before the motion, since `KeyedMotion` stretches the clip to reach the last
        // of them.
        for (const Json& event : source.events) {
            const Json::Array& parts = event.Items();
            if (parts.size() < 2) throw JsonError("an event is [time, name] or [time, name, argument]");
            state.events.push_back({parts[0].AsFloat(), parts[1].AsString(), parts.size() > 2 ? parts[2] : Json{}});
        }
        // An explicit clip comes first, then authored keys, then a model clip named like the
        // state. With none of these the state gets a clip without tracks, which still has a length
        // and can time events.
        const bool fromModel = !source.clip.IsNull() || (!source.keys && FindModelClip(state.name));
        state.motion = fromModel ? ReadMotion(source.clip.IsNull() ? Json(state.name) : source.clip) : KeyedMotion(source, state.events);
        state.loop = source.loop;
        state.speed = source.speed;
        if (!source.speedParameter.empty()) state.speedParameter = Parameter(source.speedParameter);
        state.behaviours = source.behaviours;
    }

    void Connect(AnimatorState& state, const LayerSource& layerSource, const AnimatorLayer& layer) {
        const auto isTrigger = [&](const AnimatorCondition& condition) { return _graph.parameters[condition.parameter].isTrigger; };
        // The animator takes the first transition that qualifies, so these outrank the state's
        // own, and `next` comes last.
        for (const TransitionSource& any : layerSource.any) {
            AnimatorTransition& transition = state.transitions.emplace_back(ReadTransition(any, layer));
            // Such a transition can lead back to the state it starts from. A trigger may restart
            // that state because it is used up; a lasting condition would enter it again on each
            // evaluation.
            transition.mayRestart = std::ranges::any_of(transition.conditions, isTrigger);
        }
        const StateSource& source = *layerSource.states.Find(state.name);
        for (const TransitionSource& own : source.transitions) state.transitions.push_back(ReadTransition(own, layer));
        // Waits for progress 1, the end of the state's first pass, and has no conditions.
        if (!source.next.empty()) state.transitions.push_back(ReadTransition({source.next, {}, 1, source.fade}, layer));
    }

    AnimatorTransition ReadTransition(const TransitionSource& source, const AnimatorLayer& layer) const {
        AnimatorTransition transition{Require(layer.states, source.to, "state"), {}, source.after, source.fade};
        const auto texts = source.when.IsString() ? std::vector{source.when.AsString()} : Read<std::vector<std::string>>(source.when);
        for (const std::string& text : texts) transition.conditions.push_back(ReadCondition(text));
        return transition;
    }

    AnimatorCondition ReadCondition(const std::string& text) const {
        using enum AnimatorCondition::Test;
        // Without a space the text is a flag: "grounded" or "!grounded". A comparison needs its
        // spaces, as in "speed > 0.5"; "speed>0.5" would be looked up as a parameter name.
        if (text.find(' ') == std::string::npos) {
            return text.starts_with('!') ? AnimatorCondition{Parameter(text.substr(1)), Equal}
                                         : AnimatorCondition{Parameter(text), NotEqual};
        }
        static const OrderedMap<std::string, AnimatorCondition::Test> tests{{"!=", NotEqual}, {"==", Equal}, {"<", Less}, {">", Greater}};
        std::string name, test;
        float value = 0;
        if (!(std::istringstream(text) >> name >> test >> value) || !tests.Contains(test)) throw JsonError("bad condition '" + text + "'");
        return {Parameter(name), *tests.Find(test), value};
    }

    Motion ReadMotion(const Json& json) {
        Motion motion;
        if (json.IsString()) {
            motion.clip = ImportedClip(json.AsString());
            return motion;
        }
        motion.parameter = Parameter(json["by"].AsString());
        // Each entry is a pair of threshold and motion. The motion may be a blend itself, so this
        // recurses.
        for (const auto& [threshold, child] : Read<std::vector<std::array<Json, 2>>>(json["blend"])) {
            motion.children.emplace_back(ReadMotion(child)).threshold = threshold.AsFloat();
        }
        if (motion.children.empty()) throw JsonError("a blend needs a clip");
        // Puts the children in rising order however the file lists them; those with equal
        // thresholds keep the file's order.
        std::ranges::stable_sort(motion.children, {}, &Motion::threshold);
        return motion;
    }

    Motion KeyedMotion(const StateSource& source, const std::vector<AnimationEvent>& events) {
        AnimationClip clip;
        clip.length = source.length;
        // The clip lasts as long as the latest of its stated length, events and keys: a length of
        // 0 with an event at 0.8 and a last key at 1.2 gives 1.2.
        for (const AnimationEvent& event : events) clip.length = std::max(clip.length, event.time);
        for (const auto& entry : source.keys.value_or(OrderedMap<std::string, Json>{})) {
            At(entry.first, [&] {
                // Authored rotations are Euler angles, so these tracks are not marked as
                // orientations and their signs are left as written.
                clip.tracks.push_back({Property(AnimatedProperty::Parse(entry.first)), false, AnimationTrack::ParseKeys(entry.second)});
            });
            // The last key is the latest one, since `ParseKeys` insists on order and returns at
            // least one key.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
        Motion motion;
        motion.clip = std::make_shared<AnimationClip>(std::move(clip));
        return motion;
    }

    const ModelClip* FindModelClip(std::string_view name) const {
        // Models are searched in the order listed, so the first one with a clip of that name wins.
        for (const Asset<Model>& model : _models) {
            if (const ModelClip* clip = model->FindClip(name)) return clip;
        }
        return nullptr;
    }

    std::shared_ptr<const AnimationClip> ImportedClip(const std::string& name) {
        const ModelClip* source = FindModelClip(name);
        if (!source) throw JsonError("unknown clip '" + name + "'");
        auto clip = std::make_shared<AnimationClip>();
        clip->length = source->length;
        for (const ModelChannel& channel : source->channels) {
            AnimationTrack& track = clip->tracks.emplace_back(ImportedTrack(channel));
            if (channel.node == _rootNode && channel.property == ModelChannel::Property::Position) TakeTravel(track, *clip);
        }
        return clip;
    }

    AnimationTrack ImportedTrack(const ModelChannel& channel) {
        using enum AnimatedProperty::Kind;
        AnimatedProperty property;
        property.object = channel.node;
        // Indexed by the channel's property, so this order must match that of
        // `ModelChannel::Property`.
        property.kind = std::array{Position, Orientation, Scale}[size_t(channel.property)];
        AnimationTrack track{Property(property), property.kind == Orientation, {}};
        for (size_t i = 0; i < channel.times.size(); ++i)
            track.keys.push_back({channel.times[i], channel.values[i], Ease::Linear, channel.stepped});
        return track;
    }

    /// The root keeps its rise and fall; its way over the ground will move the whole object instead.
    static void TakeTravel(AnimationTrack& root, AnimationClip& clip) {
        // The copy must be made before the root's keys are changed. A key of (1, 0.9, 2) leaves
        // (1, 0, 2) as travel and (0, 0.9, 0) on the root.
        clip.travel = root;
        for (AnimationTrack::Key& key : clip.travel.keys) key.value.y = 0;
        for (AnimationTrack::Key& key : root.keys) key.value.x = key.value.z = 0;
    }

    int Parameter(std::string_view name) const { return Require(_graph.parameters, name, "parameter"); }

    int Property(const AnimatedProperty& property) {
        // Clips that drive the same property share one index, and so one mix in the animator,
        // which is what lets them blend. Object, kind and axis must all agree: "Body:position" and
        // "Body:position.y" are two entries.
        const size_t index = size_t(std::ranges::find(_graph.properties, property) - _graph.properties.begin());
        if (index == _graph.properties.size()) _graph.properties.push_back(property);
        return int(index);
    }

    AnimatorGraph& _graph;
    std::vector<Asset<Model>> _models;
    // The node whose position channel becomes the clip's travel.
    std::string _rootNode;
};

}  // namespace

// `Evaluate` carries on after a transition has called this, so a pose is still shown.
void DisableAnimatorOnEnter::OnStateEnter(Animator& animator) { animator.SetEnabled(false); }

float Motion::Length(const std::vector<float>& values) const {
    float length = 0;
    // An average by weight: a clip of 1 s at 0.25 and one of 0.6 s at 0.75 give 0.25 + 0.45 = 0.7
    // s.
    ForEachClip(values, 1, [&](const AnimationClip& part, float weight) { length += part.length * weight; });
    return length;
}

bool AnimatorCondition::Holds(const std::vector<float>& values) const {
    switch (test) {
        case Test::NotEqual: return values[parameter] != value;
        // Compares exactly, which suits flags and whole numbers; a computed fraction may miss by a
        // rounding error.
        case Test::Equal: return values[parameter] == value;
        case Test::Less: return values[parameter] < value;
        case Test::Greater: return values[parameter] > value;
    }
    return false;
}

void AnimatorGraph::Describe(Fields& fields) {
    fields("models", _models)("rootMotion", _rootMotion)("parameters", _parameters)("states", _states)("any", _any)("layers", _layers);
}

void AnimatorGraph::OnLoaded() {
    // Parameters must be in place before the compiler runs, because conditions, blends and speeds
    // look them up by name.
    for (const auto& [name, value] : Read<OrderedMap<std::string, Json>>(_parameters)) {
        const bool isTrigger = value == Json("trigger");
        // Flags become 1 or 0 and triggers start unset, so one list of floats holds them all.
        parameters.push_back({name, isTrigger ? 0 : value.IsBool() ? float(value.AsBool()) : value.AsFloat(), isTrigger});
    }
    GraphCompiler compiler(*this, Read<std::vector<Asset<Model>>>(_models), Read<std::string>(_rootMotion));
    // The top-level states form layer 0 at full weight. The animator takes root motion from this
    // layer alone, so it has to be added first.
    compiler.AddLayer({"Base", 1, {}, Read<OrderedMap<std::string, StateSource>>(_states), Read<std::vector<TransitionSource>>(_any)});
    for (const LayerSource& layer : Read<std::vector<LayerSource>>(_layers)) compiler.AddLayer(layer);
    // The compiled layers have taken the place of these source records.
    _parameters = _states = _any = _layers = {};
}

}  // namespace Kestrane
