/*
 * A manager plays pooled frost zones, and a character's own effect must run while one of its
 * colliders is inside a zone. The tests move the figure or wait out a zone, then read the result
 * from the particle emission.
 */
#include "Scripts/match/area_effects/AoeVfxManager.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class AreaEffects : public GameTest {
protected:
    bool IsFrosted() {
        // Gives the figure's effect a few frames to notice that it has moved or that a zone has
        // changed.
        RunFrames(3);
        return figure.GetComponentInChildren<ParticleSystem>()->IsEmitting();
    }

    AoeVfxManager& manager = Spawn<AoeVfxManager>(
        R"({"AoeVfxManager": {"poolSize": 2, "definitions": [{"id": "Frost", "zone": "Effects/Zones/Frost", "radius": 2}]}})");
    SceneObject& figure = Spawn(R"({"layer": "Player", "children": [
        {"name": "Head", "position": [1, 0, 0], "Rigidbody": {"isKinematic": true}, "SphereCollider": {"radius": 0.1}},
        {"name": "Foot", "Rigidbody": {"isKinematic": true}, "SphereCollider": {"radius": 0.1}},
        {"use": "Effects/Zones/CharacterFrost", "active": true, "AoeCharacterVfx": {"detectionColliders": ["Head", "Foot"]}}]})");
};

TEST_F(AreaEffects, ACharactersEffectPlaysWhileAnyColliderIsInAnyZone) {
    manager.Play(AoeVfxId::Frost, {0, 0, 0});
    manager.Play(AoeVfxId::Frost, {-2, 0, 0});
    // Zones of radius 2 at 0 and -2 cover -4 to 2. The foot is at x and the head at x + 1: at 1.5
    // only the foot is inside, at -4.5 only the head, and at -5.5 neither.
    for (const auto& [x, frosted] : {std::pair(-0.5f, true), {1.5f, true}, {2.5f, false}, {-4.5f, true}, {-5.5f, false}}) {
        figure.SetPosition({x, 0, 0});
        EXPECT_EQ(IsFrosted(), frosted) << x;
    }
}

TEST_F(AreaEffects, AFullPoolReusesItsOldestZoneAndAFadedOneComesBack) {
    AoeVfxInstance* first = manager.Play(AoeVfxId::Frost, {0, 0, 0});
    AoeVfxInstance* second = manager.Play(AoeVfxId::Frost, {50, 0, 0}, 0, 100);
    EXPECT_FLOAT_EQ(second->Radius(), 0.01f);
    EXPECT_TRUE(IsFrosted());

    EXPECT_EQ(manager.Play(AoeVfxId::Frost, {0, 0, 0}, 3, 1), first);
    EXPECT_TRUE(IsFrosted()) << "the reused zone finds the character anew";
    RunSeconds(1.1);
    EXPECT_FALSE(IsFrosted());
    EXPECT_TRUE(first->IsActive()) << "still fading";
    RunSeconds(3);
    EXPECT_FALSE(first->IsActive());
    // The second zone is now the older one but still running, so the faded one is taken first.
    EXPECT_EQ(manager.Play(AoeVfxId::Frost, {0, 0, 0}), first);

    EXPECT_EQ(manager.Play(AoeVfxId::TNT, {0, 0, 0}), nullptr);
    EXPECT_TRUE(Logged("No AOE VFX definition registered for TNT."));
}

}  // namespace
}  // namespace Kestrane
