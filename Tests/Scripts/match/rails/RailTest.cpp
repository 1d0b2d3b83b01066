/*
 * Checks the rail's motion first as plain arithmetic, then on a spawned rail whose slider carries
 * a cover. RailMotion takes travel length, speed, ramp time and wait, and gives positions as a
 * fraction of the travel. The spawned tests run simulated time and compare the slider, the
 * reported turns and the cover's chunks with that motion.
 */
#include "Scripts/match/rails/MovingRail.h"
#include "Tests/support/DestructionTest.h"

namespace Kestrane {
namespace {

class Rail : public DestructionTest {
protected:
    // The settings are the inside of a JSON object, without its braces.
    MovingRail& Lay(std::string_view settings) {
        return Spawn<MovingRail>(fmt::format(R"({{"use": "Templates/Props/Rail", "MovingRail": {{{}}}}})", settings));
    }
};

TEST(RailMotion, RampsCruisesAndRests) {
    const RailMotion steady(4, 2, 0, 1), ramped(4, 2, 1, 0), triangular(1, 2, 2, 0);
    // 4 / 2 = 2 s of travel and 1 s of rest, so at 2.5 s the slider already waits at the end.
    EXPECT_FLOAT_EQ(steady.HalfTime(), 3);
    EXPECT_NEAR(steady.PositionAt(0.5f), 0.25f, 1e-5);
    EXPECT_NEAR(steady.PositionAt(2.5f), 1, 1e-5);
    EXPECT_FLOAT_EQ(ramped.HalfTime(), 3);
    // Speeding up to 2 within 1 s, it has gone 0.5 * 2 * 0.5^2 = 0.25 of 4 after half a second.
    EXPECT_NEAR(ramped.PositionAt(0.5f), 0.0625f, 1e-5);
    EXPECT_NEAR(ramped.TimeAtPosition(0.75f), 2, 1e-4);
    // Too short to reach full speed: at an acceleration of 2 / 2 = 1, half the way takes 1 s.
    EXPECT_FLOAT_EQ(triangular.HalfTime(), 2);
    EXPECT_NEAR(triangular.PositionAt(1), 0.5f, 1e-5);
}

TEST_F(Rail, StartsWhereItIsPutTurnsAtTheEndsAndStopsInSlowMotion) {
    MovingRail& rail = Lay(R"("length": 6.5, "normalizedPosition": 0.25, "direction": -1, "rampTime": 0, "turnWait": 1)");
    std::vector<int> turns;
    rail.DirectionChanged.Subscribe(rail, [&](int direction) { turns.push_back(direction); });
    // The slider is 2.5 long, so its centre travels 6.5 - 2.5 = 4, starting from 1.25: 1.25 + 0.25
    // * 4 = 2.25.
    EXPECT_FLOAT_EQ(rail.Slider().Position().x, 2.25f);
    EXPECT_NEAR(rail.Object().Find("Track")->GetComponent<MeshRenderer>()->WorldBounds().Max().x, 6.5f, 1e-4);

    RunSeconds(1.5);
    EXPECT_NEAR(rail.Slider().Position().x, 1.25f, 1e-3);
    rail.SetTimeScale(0.9f);
    RunSeconds(3);
    // The turn is reported when the wait ends, not on arrival, and a scale of 0.9 halts the wait
    // altogether.
    EXPECT_TRUE(turns.empty());
    rail.SetTimeScale(1);
    RunSeconds(6.5);
    EXPECT_EQ(turns, (std::vector{1, -1}));
    EXPECT_NEAR(rail.Slider().Position().x, 4.25f, 0.05f);
}

TEST_F(Rail, WithoutRoomOrSpeedTheSliderStaysStill) {
    for (const char* settings : {R"("length": 2)", R"("speed": 0)"}) {
        MovingRail& rail = Lay(settings);
        const float start = rail.Slider().Position().x;
        RunSeconds(1);
        EXPECT_EQ(rail.Slider().Position().x, start);
        rail.Object().SetActive(false);
    }
    EXPECT_TRUE(Logged("Rail length 2 must exceed slider length 2.5"));
}

TEST_F(Rail, CarriesItsCoverAsleepAndAwakeAndLeavesDebrisBehind) {
    MovingRail& rail = Lay(R"("speed": 1.5)");
    auto& cover = *rail.Slider().GetComponentInChildren<ChunkGraphManager>();
    RunSeconds(0.5);
    ShootThrough(cover, {rail.Slider().Position().x, 1.5f});
    const int shotOut = CountIn(cover, ChunkState::Detached);
    ASSERT_GT(shotOut, 0);

    for (int second = 0; second < 30; ++second) {
        rail.SetTimeScale(second == 3 ? 0.4f : 1);
        RunSeconds(1);
        ASSERT_EQ(CountIn(cover, ChunkState::Detached), shotOut) << second;
        for (const ChunkNode* chunk : ChunksOf(cover))
            ASSERT_EQ(Displacement(*chunk) > 0.04f, chunk->State() == ChunkState::Detached) << second << " " << Displacement(*chunk);
    }
}

}  // namespace
}  // namespace Kestrane
