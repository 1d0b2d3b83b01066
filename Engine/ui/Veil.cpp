#include "Engine/ui/Veil.h"

#include <algorithm>

#include "Engine/core/AppOwned.h"
#include "Engine/ui/RectTransform.h"

namespace Kestrane {
namespace {

/// The veils shown, in the order they came up.
struct ShownVeils {
    std::vector<Ref<Veil>> veils;
};

}  // namespace

RectTransform* Veil::Window() const {
    SceneObject* window = Object().Parent();
    return window ? window->GetComponent<RectTransform>() : nullptr;
}

void Veil::OnEnable() {
    AppOwned<ShownVeils>().veils.emplace_back(this);
    Restack();
}

void Veil::OnDisable() {
    std::erase_if(AppOwned<ShownVeils>().veils, [this](const Ref<Veil>& veil) { return !veil || veil == this; });
    if (RectTransform* window = Window()) window->SetDrawn(true);
    Restack();
}

void Veil::Restack() {
    auto& veils = AppOwned<ShownVeils>().veils;
    std::erase(veils, nullptr);
    const RectTransform* latest = veils.empty() ? nullptr : veils.back()->Window();
    for (const Ref<Veil>& veil : veils) {
        // A window shown inside another keeps the one around it.
        if (RectTransform* window = veil->Window()) window->SetDrawn(!latest || latest->Object().IsWithin(window->Object()));
    }
}

}  // namespace Kestrane
