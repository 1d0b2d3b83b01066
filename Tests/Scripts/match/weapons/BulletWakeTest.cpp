/*
 * Checks how far along a shot's path sleeping props are woken, using a real sphere cast through
 * two walls, one behind the other.
 */
#include "Scripts/match/weapons/Bullet.h"
#include "Tests/support/DestructionTest.h"

namespace Kestrane {
namespace {

using BulletWake = DestructionTest;

TEST_F(BulletWake, ASweepWakesSleepingPropsUpToTheFirstThatIsAwakeOrIsNoProp) {
    enum class Front { Asleep, Awake, Crate };
    float x = 0;  // Each case down its own lane.
    for (const auto& [front, backWakes] : {std::pair{Front::Asleep, true}, {Front::Awake, false}, {Front::Crate, false}}) {
        x += 20;
        if (front == Front::Crate) Spawn(fmt::format(R"({{"name": "Crate", "position": [{}, 1.2, -4], "BoxCollider": {{}}}})", x));
        ChunkGraphManager& near = PlaceWall({x, 0, 0});
        ChunkGraphManager& far = PlaceWall({x, 0, 4});
        RunFrames(2);
        if (front == Front::Awake) near.WakeUp();

        // The sweep runs from z -10 to 10, so it passes the crate at -4 and the walls at 0 and 4.
        // A crate in front leaves both walls asleep.
        std::array<RaycastHit, 10> hits;
        const int count = Physics::SphereCast({{x, 1.2f, -10}}, 0.1f, 20, LayerMask::Everything(), hits, Triggers::Ignore);
        Bullet::WakeSleepingGraphs(std::span(hits).first(size_t(count)));
        EXPECT_EQ(near.Asleep(), front == Front::Crate) << int(front);
        EXPECT_EQ(!far.Asleep(), backWakes) << int(front);
    }
}

}  // namespace
}  // namespace Kestrane
