#pragma once

#include "Engine/core/Event.h"

namespace Kestrane {

/// The points of a frame at which systems and services run, in order.
enum class Phase {
    Begin,         ///< Time has moved on. Finished requests, read-backs and scene loads report back.
    Input,         ///< Touches and keys reach the interface.
    PhysicsStep,   ///< Once for each fixed step, after the components' `FixedUpdate`.
    BeforeUpdate,  ///< After the last fixed step: bodies are interpolated.
    Update,        ///< After the components' `Update` and before routines resume. Services tick here.
    Tweens,
    Animation,
    LateUpdate,  ///< After the components' `LateUpdate`.
    Cameras,
    Effects,  ///< Particles and sound follow the frame's final poses.
    Layout,
    Draw,
    Commit,  ///< After end-of-frame routines and destruction: the frame's saves become durable.
    Present,
};

/// Raised at that point of every frame: `OnPhase(Phase::Update).Subscribe(this, &Queue::Tick);`
Event<>& OnPhase(Phase phase);

}  // namespace Kestrane
