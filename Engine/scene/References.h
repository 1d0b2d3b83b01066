// How a template names other objects and calls their methods.
//
// A `Ref` field is written as an object's name. The nearest match wins: the component's own object and those below it, then its
// parent's branch, and so on up to the top of what is being instantiated. "Panel/Title" is a Title somewhere below a Panel, "." is
// the component's own object, and "*" the nearest component of the field's type whatever its name.
//
// An `Event` field is written as a call or a list of calls: "Close" is that action of the nearest object at or above that has it,
// "Veil.Show" names the object, and "Hint.SetActive(false)" gives a JSON argument. Without one, an event's single bool, number or
// string is passed on. Every object has the actions `SetActive` and `Destroy`.
#pragma once

#include "Engine/core/Event.h"
#include "Engine/core/Fields.h"
#include "Engine/scene/SceneObject.h"

namespace Kestrane {

/// The visitor that `DescribeActions` lists callable methods to: `actions("Close", this, &Popup::Close)("Hide", [this] { ... });`
class Actions {
public:
    using Call = std::function<void(const Json& argument)>;

    static Call Find(Component& component, std::string_view name);

    template <class Callback>
    Actions& operator()(std::string_view name, Callback callback) {
        if (name != _wanted) return *this;
        if constexpr (std::is_invocable_v<Callback>) {
            _found = [callback](const Json&) { callback(); };
        } else {
            _found = WithArgument(std::function(callback));
        }
        return *this;
    }
    template <class T, class Class, class... Argument>
    Actions& operator()(std::string_view name, T* self, void (Class::*method)(Argument...)) {
        return (*this)(name, [self, method](Argument... argument) { (self->*method)(argument...); });
    }

private:
    template <class Result, class Argument>
    static Call WithArgument(std::function<Result(Argument)> callback) {
        return [callback](const Json& argument) { callback(FromJson<std::decay_t<Argument>>(argument, JsonForm::Authored)); };
    }

    std::string_view _wanted;
    Call _found;
};

namespace Detail {

struct WiredCall {
    Owner target;
    Actions::Call call;
};

/// The object (when `cast` is null) or component that a reference names; null for a null or empty one.
void* ResolveReference(const Json& json, const JsonReader& reader, SceneObject::ComponentCast cast, const std::type_info& type);
std::vector<WiredCall> ResolveCalls(const Json& json, const JsonReader& reader);

}  // namespace Detail

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& reference, const Json& json, JsonReader& reader) {
        SceneObject::ComponentCast cast = nullptr;
        if constexpr (!std::is_same_v<T, SceneObject>) cast = &SceneObject::CastTo<T>;
        reference = static_cast<T*>(Detail::ResolveReference(json, reader, cast, typeid(T)));
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Json& json, JsonReader& reader) {
        for (const Detail::WiredCall& wired : Detail::ResolveCalls(json, reader)) {
            if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, Json> && ...) && !(std::is_pointer_v<Args> && ...)) {
                event.Subscribe(wired.target, wired.call);
            } else {
                event.Subscribe(wired.target, [call = wired.call] { call({}); });
            }
        }
    }
};

}  // namespace Kestrane
