#pragma once

#include "Engine/physics/Collider.h"
#include "Engine/scene/Layers.h"

namespace Kestrane {

/// Reports the colliders of chosen layers that enter and leave the trigger volume beside it.
class InteractionTrigger : public Component, public ITriggerListener {
public:
    Event<Collider&> OnTriggerEnterE, OnTriggerExitE;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;

    void SetInteractable(bool on);
    virtual void Show() { SetInteractable(true); }
    virtual void Hide() { SetInteractable(false); }

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

protected:
    /// Called for the colliders that count.
    virtual void Entered(Collider& other) { InvokeOnEnter(other); }
    virtual void Left(Collider& other) { InvokeOnExit(other); }
    void InvokeOnEnter(Collider& other) { OnTriggerEnterE(other); }
    void InvokeOnExit(Collider& other) { OnTriggerExitE(other); }

private:
    LayerMask _interactionMask;
    Ref<Collider> _trigger;  ///< The one on this object when not set.
};

/// Passes the contacts with objects of one tag, or with any when it has none, to calls wired in the scene.
template <class Contact>
class TaggedRelay : public Component {
public:
    void Describe(Fields& fields) override { fields("_tag", _tag)("_onTrigger", _onTrigger); }

protected:
    void Relay(const Collider& other, Contact contact) {
        if (_tag.empty() || other.Object().Tag() == _tag) _onTrigger(contact);
    }

private:
    std::string _tag;
    Event<Contact> _onTrigger;
};

class OnCollisionTrigger : public TaggedRelay<const Collision&>, public ICollisionListener {
    void OnCollisionEnter(const Collision& collision) override { Relay(collision.collider, collision); }
};

class OnTriggerTrigger : public TaggedRelay<Collider&>, public ITriggerListener {
    void OnTriggerEnter(Collider& other) override { Relay(other, other); }
};

}  // namespace Kestrane
