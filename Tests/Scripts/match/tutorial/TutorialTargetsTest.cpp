/*
 * Checks that a tutorial target counts as complete once hit, with or without a collider to switch
 * off. Both tests call Hit directly with empty arguments, so no shot or physics is involved.
 */
#include "Scripts/match/tutorial/TutorialTargets.h"

#include "Engine/physics/Collider.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

using TutorialShootTargetTest = GameTest;

// It differs from the target in the first test by having no collider, and its name is what the
// logged error must begin with.
constexpr const char* BareTarget = R"({
    "name": "Lonely", "TutorialShootTarget": {"textPosition": ".", "particleOnHit": "Burst"},
    "children": [{"name": "Burst", "ParticleSystem": {}}]
})";

TEST_F(TutorialShootTargetTest, AHitSwitchesOffItsOwnColliderWhenNoneIsNamed) {
    SceneObject& object = Spawn(R"({"BoxCollider": {}, "TutorialShootTarget": {"textPosition": ".", "particleOnHit": "Burst"},
        "children": [{"name": "Burst", "ParticleSystem": {}}]})");
    object.GetComponent<TutorialShootTarget>()->Hit({}, {});
    EXPECT_TRUE(object.GetComponent<TutorialShootTarget>()->IsComplete());
    EXPECT_FALSE(object.GetComponent<BoxCollider>()->IsEnabled()) << "later rounds fly through it";
}

TEST_F(TutorialShootTargetTest, WithoutAnyColliderItSaysSoAndStillCompletes) {
    auto& target = Spawn<TutorialShootTarget>(BareTarget);
    EXPECT_EQ(TakeErrors(), "Lonely has no collider\n");
    target.Hit({}, {});
    EXPECT_TRUE(target.IsComplete());
}

}  // namespace
}  // namespace Kestrane
