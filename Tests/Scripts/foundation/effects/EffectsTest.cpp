/*
 * Plays short visual effects and looks at them partway and after their end, where leftovers of an
 * interrupted run would show. The usual pattern is to start, let some time pass, disturb the
 * effect, and check that the scene settles in its authored state. Waits are therefore part of each
 * test: a check made much earlier or later would meet another phase of the effect. The objects are
 * built from JSON, with children named so that components can refer to them.
 */
#include "Engine/render/MeshRenderer.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/PostEffects.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/effects/FlickAnimator.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/effects/LifeStealFlyToUiVfx.h"
#include "Scripts/foundation/effects/ParticleAttractor.h"
#include "Scripts/foundation/effects/TitleUIVFX.h"
#include "Scripts/foundation/effects/VeilController.h"
#include "Scripts/foundation/shock_waves/ShockWave.h"
#include "Scripts/foundation/triggers/TimedTriggers.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class EffectsTest : public GameTest {
protected:
    /// A title effect on its own canvas, its label the object's first child.
    TitleUIVFX& SpawnTitle() {
        return Spawn<TitleUIVFX>(R"({"Canvas": {}, "TitleUIVFX": {"group": "Title", "titleText": "Title"},
            "children": [{"name": "Title", "CanvasGroup": {}, "Text": {}}]})");
    }
};

TEST_F(EffectsTest, AVignetteYieldsOnlyToItsOwnPriorityOrHigher) {
    auto& controller = Spawn<VignetteController>(R"({"VignetteController": {}})");
    VignetteConfig high, low;
    high.Priority = 2;
    low.Intencity = 0.25f;
    controller.PlayVignette(high);
    // Must be ignored while the stronger one runs; had it taken over, the peak would be 0.25 and
    // not 1. Once the first has faded out, the same call works.
    controller.PlayVignette(low);
    RunSeconds(0.5);
    EXPECT_NEAR(PostEffects::Current().vignette, 1, 0.01f);
    RunSeconds(0.6);
    EXPECT_EQ(PostEffects::Current().vignette, 0);
    controller.PlayVignette(low);
    RunSeconds(0.5);
    EXPECT_NEAR(PostEffects::Current().vignette, 0.25f, 0.01f);
}

TEST_F(EffectsTest, AVeilShownWhileSinkingStaysUp) {
    auto& veil = Spawn<VeilController>(R"({"VeilController": {}, "MeshRenderer": {"height": 3}})");
    EXPECT_FALSE(veil.Object().IsActiveSelf());
    veil.Show();
    veil.Hide();
    RunSeconds(0.2);
    veil.Show();
    // Longer than the sinking takes, so a hide that was not cancelled would have switched the veil
    // off by now.
    RunSeconds(1);
    EXPECT_TRUE(veil.Object().IsActiveSelf());
    EXPECT_EQ(veil.GetComponent<MeshRenderer>()->properties.height, 3);
}

TEST_F(EffectsTest, ATitleReplayedInMidPopSettlesAtItsOwnSize) {
    auto& title = SpawnTitle();
    SceneObject& label = title.Object().Child(0);
    title.Play("ONE");
    RunSeconds(0.1);
    // At this moment the label is in mid-pop. Taking its present scale for its own size would
    // leave it at the wrong size for good, hence the exact comparison with 1.
    title.Play("TWO");
    RunSeconds(0.6);
    EXPECT_EQ(label.LocalScale(), Vec3(1));
    EXPECT_EQ(label.GetComponent<CanvasGroup>()->Alpha(), 1);
    // The label still leans 14 degrees at 0.6 seconds and straightens while it is shown; the next
    // test finds it upright after 3 seconds.
    EXPECT_NEAR(label.LocalEuler().z, 14, 1);
    RunSeconds(3.5);
    EXPECT_FALSE(label.IsActiveSelf());
}

TEST_F(EffectsTest, ATitleStillUpWhenItsWindowClosesIsGoneWhenItOpensAgain) {
    auto& title = SpawnTitle();
    SceneObject& label = title.Object().Child(0);
    title.Play("ONE");
    RunSeconds(0.3);
    // The title is cut off while visible, so its own hiding never gets to run in the usual way.
    title.Object().SetActive(false);
    RunSeconds(0.2);
    title.Object().SetActive(true);
    RunSeconds(0.1);
    EXPECT_FALSE(label.IsActiveSelf());
    // Played again, it pops from the start and settles upright at its own size.
    title.Play("TWO");
    RunSeconds(0.1);
    // Not yet opaque after 0.1 seconds, which shows that the pop began anew and did not carry on
    // from the first title.
    EXPECT_LT(label.GetComponent<CanvasGroup>()->Alpha(), 1);
    RunSeconds(2.9);
    EXPECT_EQ(label.LocalScale(), Vec3(1));
    EXPECT_NEAR(label.LocalEuler().z, 0, 1);
}

TEST_F(EffectsTest, AnInterruptedFlickLeavesNoGlow) {
    auto& renderer = Spawn<MeshRenderer>(R"({"MeshRenderer": {}})");
    FlickAnimator flick;
    flick.PlayFlick({}, {&renderer});
    RunSeconds(0.25);
    EXPECT_GT(renderer.properties.emission.r, 0.9f);
    // The second flick starts while the glow is near its peak. It must not take that glow for the
    // resting colour, or the renderer would stay lit at the end.
    flick.PlayFlick({}, {&renderer});
    RunSeconds(1);
    EXPECT_EQ(renderer.properties.emission, Color::Black);
}

TEST_F(EffectsTest, AttractedParticlesBurstOnArrivalOrOnceWhenNoneArrives) {
    // With a life of 10 seconds the ten particles arrive and each gives a hit; with 0.2 they die
    // on the way and a single hit stands in for them.
    for (const auto& [lifetime, bursts] : {std::pair{10.0f, 10}, {0.2f, 1}}) {
        // The particles have no speed of their own, so only the attractor can bring them to the
        // goal. The hits live for 10 seconds, so they are all still there to be counted.
        auto& attractor = Spawn<particleAttractorLinear>(
            R"({"ParticleSystem": {"speed": 0}, "particleAttractorLinear": {"collisionHitParticleSystem": "Hit"},
            "children": [{"name": "Hit", "ParticleSystem": {"lifetime": 10}}, {"name": "Goal", "position": [4, 0, 0]}]})");
        attractor.GetComponent<ParticleSystem>()->settings.lifetime = lifetime;
        attractor.SendParticlesToTarget(attractor.Object().Find("Goal"));
        RunSeconds(1);
        EXPECT_FALSE(attractor.IsSendingParticles());
        EXPECT_EQ(attractor.Object().Find("Hit")->GetComponent<ParticleSystem>()->ParticleCount(), bursts);
    }
}

TEST_F(EffectsTest, StolenLifeFliesToItsBarEvenWhenTheBarWasHidden) {
    Spawn(R"({"name": "Eye", "position": [0, 0, -10], "Camera": {}})");
    // Canvas and bar are both inactive with an active panel between them, so showing the bar alone
    // would not make it visible.
    SceneObject& hud = Spawn(R"({"name": "Hud", "active": false, "Canvas": {}, "children": [
        {"name": "Panel", "RectTransform": {}, "children": [{"name": "Bar", "active": false, "RectTransform": {"size": 100}}]}]})");
    auto& effect = Spawn<LifeStealFlyToUiVfx>(R"({"ParticleSystem": {}, "particleAttractorLinear": {}, "LifeStealFlyToUiVfx": {}})");
    SceneObject& bar = *hud.Find("Panel/Bar");
    effect.Play(Vec3(1, 0, 0), bar.GetComponent<RectTransform>());
    EXPECT_TRUE(bar.IsActiveInHierarchy()) << "The bar and the canvas that holds it are shown.";
    EXPECT_TRUE(effect.GetComponent<particleAttractorLinear>()->IsSendingParticles());
}

TEST_F(EffectsTest, AShockWaveReachesItsChannelWithinItsRadiusInTime) {
    const auto listener = [](const char* name, int distance, int channel) {
        // Doubled braces come out as single ones in the JSON; the single pairs are the places for
        // name, distance and channel.
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, 0], "MeshRenderer": {{}},
            "ColorShakerSWListener": {{"meshRenderer": ".", "shakeCurve": 1, "swImpactPreset": {{"chanel": {}}}}}}})",
                           name, distance, channel);
    };
    // Far is at 101, outside the radius, though on the right channel. Deaf is only 1 away but on
    // another channel. So each of them fails for one reason alone.
    auto& source = Spawn<ShockWaveSource>(fmt::format(R"({{"ShockWaveSource": {{"defaultSWSourcePreset": {{"impactCurve": 1}}}},
        "ShockWaveController": {{"shockWaveSources": ["."], "shockWaveListeners": ["Near", "Far", "Deaf"]}}, "children": [{}, {}, {}]}})",
                                                      listener("Near", 50, 0), listener("Far", 101, 0), listener("Deaf", 1, 1)));
    const auto reached = [&](const char* name) {
        return source.Object().Find(name)->GetComponent<MeshRenderer>()->properties.color != Color::White;
    };
    RunFrames();
    source.InvokeShock();
    RunSeconds(0.45);
    // The wave travels: at a distance of 50 it has not arrived after 0.45 seconds, but has a
    // second later.
    EXPECT_FALSE(reached("Near"));
    RunSeconds(1);
    EXPECT_TRUE(reached("Near"));
    EXPECT_FALSE(reached("Far") || reached("Deaf"));
}

TEST_F(EffectsTest, TimedTriggersFireOnlyForWhatStaysLongEnough) {
    // Each text ends inside an open object, which the format string below completes with the
    // interaction mask.
    for (const char* component : {R"("AdvancedTrigger": {"triggerDelay": 1,)", R"("DelayedTrigger": {"progressUI": ".",)"}) {
        auto& trigger = Spawn<InteractionTrigger>(fmt::format(
            R"({{{} "interactionMask": "Default"}}, "BoxCollider": {{"isTrigger": true}}, "Image": {{}}, "ProgressUI": {{"fullBar": "."}}}})",
            component));
        SceneObject& visitor = Spawn(R"({"SphereCollider": {}, "Rigidbody": {"isKinematic": true}})");
        int fired = 0;
        trigger.OnTriggerEnterE.Subscribe(trigger, [&] { ++fired; });
        // In for 0.8 seconds, out for 1, then in for 3. The first stay is too short, and the time
        // outside must not count, or 0.8 + 1 would pass the delay of 1. The long stay fires once,
        // not again for each further delay.
        for (const auto& [height, seconds] : {std::pair{0.0f, 0.8}, {9.0f, 1.0}, {0.0f, 3.0}}) {
            EXPECT_EQ(fired, 0);
            visitor.SetPosition({0, height, 0});
            RunSeconds(seconds);
        }
        EXPECT_EQ(fired, 1) << component;
        // The visitor still stands at the origin, where the next trigger appears, and would
        // otherwise set it off as well.
        visitor.SetActive(false);
        trigger.Object().SetActive(false);
    }
}

}  // namespace
}  // namespace Kestrane
