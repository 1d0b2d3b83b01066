/*
 * Prepares a level's covers and drives its moving rails. Each side builds boxes around its
 * breakable props, and Init then gathers those boxes with the covers already placed, finds the
 * rails and ties the moving hiding spots to them. SetTimeScale works on the rails that Init found,
 * so it does nothing before that.
 */
#include "Scripts/match/levels/LevelController.h"

#include "Engine/physics/PositionConstraint.h"
#include "Engine/scene/Layers.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/effects/VeilController.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/rails/MovingRail.h"

namespace Kestrane {

void LevelSide::Describe(Fields& fields) { fields("Covers", Covers)("Veil", Veil); }

void LevelSide::ShowVeil() const {
    if (Veil) Veil->Show();
}

void LevelSide::HideVeil() const {
    if (Veil) Veil->Hide();
}

void LevelSide::AddCoverBoxes() {
    for (ChunkGraphManager* prop : Object().GetComponentsInChildren<ChunkGraphManager>()) {
        // The box takes its centre and size from the prop's world bounds, so the prop needs a
        // MeshRenderer, and Covers should be unscaled for the local scale to equal the world size.
        const Bounds bounds = prop->Object().GetComponent<MeshRenderer>()->WorldBounds();
        SceneObject& box = SceneObject::Create(prop->Object().Name() + "Box", Covers.Get());
        box.SetPosition(bounds.center);
        box.SetLocalScale(bounds.size);
        // A prop carried by a rail needs a box that moves along; here the rail is only noted, and
        // Init attaches it later.
        if (auto* rail = prop->Object().GetComponentInParent<MovingRail>()) box.AddComponent<MovingCoverHidingSpot>().SetRail(*rail);
    }
}

void MovingCoverHidingSpot::Describe(Fields& fields) { fields("rail", rail); }

void MovingCoverHidingSpot::SetRail(MovingRail& carrier) { rail = &carrier; }

void MovingCoverHidingSpot::AttachToRail() { Object().GetOrAddComponent<PositionConstraint>().Attach(rail->Slider()); }

void LevelController::Describe(Fields& fields) {
    fields("PlayerSide", PlayerSide)("EnemySide", EnemySide)("ScopeBounds", ScopeBounds)("MoveBound", MoveBound)("_ambient", _ambient);
}

void LevelController::OnCreate() { PlaySound(_ambient); }

void LevelController::Init() {
    // Running twice would add a second set of boxes and list each cover again.
    if (std::exchange(_inited, true)) return;
    // The boxes must exist before the loops below read the children of Covers.
    PlayerSide->AddCoverBoxes();
    EnemySide->AddCoverBoxes();
    for (SceneObject* cover : PlayerSide->Covers->Children()) Covers.emplace_back(cover);
    for (SceneObject* cover : EnemySide->Covers->Children()) EnemyCovers.emplace_back(cover);
    for (SceneObject* prop : EnemySide->Object().Children()) {
        if (prop->Layer() == LayerIndex("Props") && IsMovingRail(*prop)) EnemyMovingCovers.emplace_back(prop);
    }
    for (MovingRail* rail : Object().GetComponentsInChildren<MovingRail>(Inactive::Include)) _rails.emplace_back(rail);
    // One pass serves both the spots made by AddCoverBoxes and those that had their rail set as a
    // field.
    for (auto* spot : Object().GetComponentsInChildren<MovingCoverHidingSpot>(Inactive::Include)) spot->AttachToRail();
}

void LevelController::SetTimeScale(float value) {
    for (const Ref<MovingRail>& rail : _rails) {
        // Slow motion stops the rails outright: 0.3 becomes 0, while 1 and 2 pass unchanged.
        if (rail) rail->SetTimeScale(value < 1 ? 0 : value);
    }
}

bool LevelController::IsMovingRail(const SceneObject& cover) { return cover.GetComponent<MovingRail>() != nullptr; }

}  // namespace Kestrane
