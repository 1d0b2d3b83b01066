#pragma once

#include "Engine/render/MeshRenderer.h"
#include "Scripts/progression/skins/GearPart.h"

namespace Kestrane {

/// The renderer that shows one slot of a model.
class ISlotTarget {
public:
    virtual ~ISlotTarget() = default;
    virtual Renderer& GetRenderer() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetElementData(const SkinElementData& element) = 0;
};

/// A part of the body, hidden while nothing dresses it.
class SkinnedSlotTarget : public ISlotTarget {
public:
    explicit SkinnedSlotTarget(Ref<MeshRenderer> renderer) : _renderer(std::move(renderer)) {}

    Renderer& GetRenderer() const override { return *_renderer; }
    void SetActive(bool active) override { _renderer->Object().SetActive(active); }
    void SetElementData(const SkinElementData& element) override {
        _renderer->SetMesh(element.LoadMesh());
        _renderer->SetMaterials(element.materials);
    }

private:
    Ref<MeshRenderer> _renderer;
};

/// The weapon, which is never hidden.
class WeaponSlotTarget final : public SkinnedSlotTarget {
public:
    using SkinnedSlotTarget::SkinnedSlotTarget;

    void SetActive(bool) override {}
};

}  // namespace Kestrane
