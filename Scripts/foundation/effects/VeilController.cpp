/*
 * Raises and lowers a set of mesh sheets by scaling their heights with one shared share, from 0
 * (flat) to 1 (full height). Show jumps to 1, while Hide tweens down from the current share and
 * then deactivates the object.
 */
#include "Scripts/foundation/effects/VeilController.h"

#include "Engine/render/MeshRenderer.h"

namespace Kestrane {
namespace {

constexpr float SinkSeconds = 0.5f;

}  // namespace

void VeilController::OnCreate() {
    // The authored heights must be read before SetRaised scales them, as they are the base of each
    // later height.
    for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>())
        _sheets.push_back({renderer, renderer->properties.height});
    SetRaised(_raised);
    // A Show that came before creation has left _raised at 1, and the object then stays active.
    if (_raised == 0) Object().SetActive(false);
}

void VeilController::SetRaised(float share) {
    _raised = share;
    for (const Sheet& sheet : _sheets) sheet.renderer->properties.height = sheet.defaultHeight * share;
}

void VeilController::Show() {
    _sequence.Kill();
    SetRaised(1);
    Object().SetActive(true);
}

void VeilController::Hide() {
    _sequence.Kill();
    _sequence = Tween::Value(this, _raised, 0, SinkSeconds, [this](float share) { SetRaised(share); }).SetUnscaled().OnComplete([this] {
        Object().SetActive(false);
    });
}

}  // namespace Kestrane
