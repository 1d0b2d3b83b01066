/*
 * Spawns particle systems from JSON settings, runs the clock and compares particle counts, bounds
 * and stop events with what the settings ask for.
 */
#include "Engine/render/ParticleSystem.h"

#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsSay) {
    // The count is taken after 2.5 seconds, and a lifetime of 9 keeps every particle alive until
    // then. The expected counts follow from a cycle of one second: a looping burst of 7 fires at
    // 0, 1 and 2, which makes 21. Bursts at 0.2 and 0.9 fire three times and twice, 3 * 1 + 2 * 10
    // = 23, and a looping rate of 5 gives 12 whole particles.
    const std::pair<const char*, int> cases[] = {
        {R"("burst": 7)", 7},
        {R"("burst": 7, "loop": true)", 21},
        {R"("burst": 7, "delay": 3)", 0},
        {R"("bursts": [{"time": 0.2, "count": 1}, {"time": 0.9, "count": 10}], "loop": true)", 23},
        {R"("rate": 10.5)", 10},
        {R"("rate": 5, "loop": true)", 12},
        {R"("rate": 500, "maxParticles": 40)", 40},
        {R"("burst": 7, "emissionEnabled": false)", 0},
        {R"("burst": 7, "playOnEnable": false)", 0},
    };
    for (const auto& [settings, count] : cases) {
        const auto& system = Spawn<ParticleSystem>(fmt::format(R"({{"ParticleSystem": {{"lifetime": 9, {}}}}})", settings));
        RunSeconds(2.5);
        EXPECT_EQ(system.ParticleCount(), count) << settings;
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheEmitter) {
    for (const auto& [space, x] : {std::pair{"Local", 5.0f}, {"World", 1.0f}}) {
        auto& system = Spawn<ParticleSystem>(fmt::format(R"({{"position": [1, 0, 0], "ParticleSystem": {{"space": "{}"}}}})", space));
        // The particle is born at x 1 before the emitter goes to x 5, so the bounds tell which of
        // the two it follows.
        system.Emit(1);
        system.Object().SetPosition({5, 0, 0});
        EXPECT_NEAR(system.WorldBounds().center.x, x, 1e-4f) << space;
    }
}

TEST_F(ParticleSystemTest, StopsOnceWhenItsChildrenAreDoneToo) {
    auto& effect = Spawn<ParticleSystem>(R"({"ParticleSystem": {"burst": 1, "duration": 0.1, "lifetime": 0.2, "stopAction": "Deactivate"},
        "children": [{"ParticleSystem": {"burst": 1, "duration": 0.1, "lifetime": 1}}]})");
    int stops = 0;
    effect.OnStopped.Subscribe(effect, [&] { ++stops; });
    // The parent's own particle is gone by 0.3 seconds, but the child's lives for a second, so at
    // 0.8 the effect must still be running.
    RunSeconds(0.8);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect.Object().IsActiveSelf());

    // Switching the object on again must replay the burst, though it was the stop action that
    // switched it off.
    effect.Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(effect.ParticleCount(), 1);
}

}  // namespace
}  // namespace Kestrane
