#include "Scripts/match/levels/LevelController.h"

#include "Engine/physics/PositionConstraint.h"
#include "Engine/scene/Layers.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"

namespace Kestrane {

void LevelSide::Describe(Fields& fields) { fields("Covers", Covers); }

void MovingCoverHidingSpot::Describe(Fields&) {}

void LevelController::Describe(Fields& fields) {
    fields("PlayerSide", PlayerSide)("EnemySide", EnemySide)("ScopeBounds", ScopeBounds)("MoveBound", MoveBound)("_ambient", _ambient);
}

void LevelController::OnCreate() { PlaySound(_ambient); }

void LevelController::Init() {
    if (std::exchange(_inited, true)) return;
    for (SceneObject* cover : PlayerSide->Covers->Children()) Covers.emplace_back(cover);
    for (SceneObject* cover : EnemySide->Covers->Children()) EnemyCovers.emplace_back(cover);
}

}  // namespace Kestrane
