/*
 * A character body is shot, blown up, healed, slowed and moved. What it announces is gathered as
 * text in heard, so one comparison checks values and order together. The constructor restarts the
 * body before it subscribes, which keeps anything the restart announces out of that text.
 */
#include "Scripts/match/characters/Body.h"

#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/weapons/Rifle.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class BodyTest : public GameTest {
protected:
    BodyTest() {
        Assets::AddFile(
            "Slug.json",
            R"({"Rigidbody": {"useGravity": false}, "Bullet": {"_hitMask": "Everything", "_hitRadius": 0.02, "_gravityMultiplier": 0}})");
        Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [99, 2, 99]}})");
        body.Restart();
        body.OnHitted.Subscribe(body, [this](BodyPartHandler& zone, int damage, CombatDamageSource) {
            heard += fmt::format("{} {}; ", EnumName(zone.bodyPart), damage);
        });
        body.OnHealthChanged.Subscribe(body, [this](int health, int, bool) { heard += fmt::format("{} left; ", health); });
        RunFrames(2);
    }
    void ShootAt(const char* bone) {
        Rifle& rifle = Spawn<Rifle>(R"({"Rifle": {"_bulletTemplate": "Slug", "_damage": 50}})");
        rifle.Object().SetPosition(body.Object().Find(bone)->GetComponent<Collider>()->WorldBounds().center - Vec3(0, 0, 20));
        rifle.Reload();
        rifle.Shoot();
        RunSeconds(0.3);
    }

    Body& body = Spawn<Body>(R"({"use": "Templates/Characters/Duellist", "Body": {"style": "duellistBody", "offsetAmount": 0.5}})");
    std::string heard;
};

TEST_F(BodyTest, ABulletHurtsByZoneAndPassesThroughAFallenBody) {
    ShootAt("LeftKnee");
    // The rifle's 50 is weighted by zone: 38 for the legs here, and below 100 for the head and 50
    // for the body.
    EXPECT_EQ(heard, "Legs 38; 62 left; ");
    RunSeconds(3);
    EXPECT_LT(body.Head().Position().y, 0.5f);
    ShootAt("Chest");
    EXPECT_EQ(body.Health(), 62);

    body.DisableRagdoll();
    RunFrames(2);
    EXPECT_EQ(body.Object().Find("Weapon")->Parent()->Name(), "RightPalm");
    heard.clear();
    ShootAt("Head");
    // The full 100 is announced as damage though only 62 were left, while health stops at 0.
    EXPECT_EQ(heard, "Head 100; 0 left; ");
}

TEST_F(BodyTest, AShieldingPlateStopsOneBullet) {
    Spawn(
        R"({"position": [0, 1, -1], "Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": [1, 1, 0.1]}, "Armor": {}, "rotation": [0, 180, 0]})");
    ShootAt("Chest");
    EXPECT_EQ(heard, "");
    RunSeconds(2);
    // The same shot again: the plate that stood between rifle and chest must no longer stop it.
    ShootAt("Chest");
    EXPECT_EQ(heard, "Body 50; 50 left; ");
}

TEST_F(BodyTest, OnlyTheFirstOfTwoBlastsCountsAsAHitAndHealingIsCapped) {
    for (int blast = 0; blast < 2; ++blast)
        body.Hit(*body.Chest().GetComponent<BodyPartHandler>(), 10, CombatDamageSource::ExplosiveBarrel);
    EXPECT_EQ(body.AddHealth(0.5f, false), 20);
    // The first blast is announced as a hit, the second only lowers health. From 80 there is room
    // for just 20, and AddHealth returns what was really added.
    EXPECT_EQ(heard, "90 left; Body 10; 80 left; 100 left; ");
    EXPECT_EQ(MatchInfo::Current().BotCombat.heal, 20);
}

TEST_F(BodyTest, TheSlowestZoneCountsAndSlowMotionFreezes) {
    const auto pace = [&] {
        const float x = body.Object().Position().x;
        RunSeconds(0.5);
        // Start minus end, since the body moves towards negative x here; doubling turns the way of
        // half a second into speed per second.
        return (x - body.Object().Position().x) * 2;
    };
    body.Move({1, 1});
    RunSeconds(1.5);
    EXPECT_NEAR(pace(), 2, 0.05f);
    const Tracked thick, thin;
    body.EnterSlowZone(thick, 0.5f);
    body.EnterSlowZone(thin, 0.7f);
    // 2 times 0.5; multiplying both zones would give 0.7. Leaving the thick one then gives 2 times
    // 0.7 = 1.4.
    EXPECT_NEAR(pace(), 1, 0.05f);
    body.ExitSlowZone(thick);
    EXPECT_NEAR(pace(), 1.4f, 0.05f);
    body.SetTimeScale(0.9f);
    EXPECT_EQ(pace(), 0);
}

TEST_F(BodyTest, InterruptedCrawlsDoNotAddUp) {
    body.SetPose(1, 0.5f);
    for (int i = 0; i < 10; ++i) {
        body.Move({0.2f, 0.25f}, false);
        body.MoveRelease(0);
        RunFrames(3);
        body.Move({0.2f, 0.5f}, false);
        body.MoveRelease(0);
        RunFrames(20);
    }
    // Ten rounds may leave 0.01 in all, so a steady drift of 0.002 a round would already fail.
    EXPECT_NEAR(body.Object().Position().x, 0, 0.01f);
}

}  // namespace
}  // namespace Kestrane
