#include "Engine/ui/Veil.h"

#include <algorithm>

#include "Engine/core/AppOwned.h"
#include "Engine/ui/Image.h"

namespace Kestrane {
namespace {

/// The veils shown, in the order they came up.
struct ShownVeils {
    std::vector<Ref<Veil>> veils;
};

}  // namespace

void Veil::OnCreate() {
    _image = GetComponent<Image>();
    if (_image) _alpha = _image->Alpha();
}

void Veil::OnEnable() {
    AppOwned<ShownVeils>().veils.emplace_back(this);
    Restack();
}

void Veil::OnDisable() {
    std::erase_if(AppOwned<ShownVeils>().veils, [this](const Ref<Veil>& veil) { return !veil || veil == this; });
    Restack();
}

void Veil::Restack() {
    auto& veils = AppOwned<ShownVeils>().veils;
    std::erase(veils, nullptr);
    for (size_t i = 0; i < veils.size(); ++i) {
        if (veils[i]->_image) veils[i]->_image->SetAlpha(i == 0 ? veils[i]->_alpha : std::min(veils[i]->_alpha, veils[i]->_stackedAlpha));
    }
}

}  // namespace Kestrane
