#pragma once

#include "Engine/core/Ref.h"

namespace Kestrane {

class IState {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;

protected:
    ~IState() = default;
};

/// Holds one current `IState`, or none. Setting the current state again leaves and re-enters it.
template <class State>
class StateMachine {
public:
    State* CurrentState() const { return _current.Get(); }

    void SetState(State* newState) {
        if (_current) _current->Exit();
        _current = newState;
        if (newState) newState->Enter();
    }

private:
    Ref<State> _current;
};

}  // namespace Kestrane
