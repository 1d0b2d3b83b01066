/*
 * Plays out bullet hits and blasts in small staged scenes, then checks who lost health, what broke
 * and what stayed whole. The fixture binds its own ammo settings, banner and game manager first;
 * its helpers then stand characters, barrels and plates around one row of cover, and Fire sends a
 * bullet down the z axis and lets half a second pass. Where a test takes a first frame before it
 * shoots, the scene is placed, and listeners are added, before any damage falls. Outcomes are read
 * from health, chunk states, the recorded banners and references that turn false once their object
 * is destroyed.
 */
#include "Engine/render/MeshRenderer.h"
#include "Scripts/match/armor/Armor.h"
#include "Scripts/match/armor/BreakOnHit.h"
#include "Scripts/match/characters/Body.h"
#include "Scripts/match/explosions/ExplosiveBarrel.h"
#include "Scripts/match/explosions/IExplosionBanner.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/special_ammo/IceBullet.h"
#include "Tests/support/DestructionTest.h"

namespace Kestrane {
namespace {

// Hiders stand 1.15 m past the cover as the bullet sees it, which starts from z = 40.
constexpr float CoverZ = 49.6f, HiderZ = 50.75f;

// Gives one and the same effect for every ammo type, so TNT and ice both reach 2 m here. It also
// keeps the banners in the order they were shown, and serves as the owner of the routine in the
// falloff test.
struct Armoury : Tracked, ISpecialAmmo, IExplosionBanner {
    SpecialAmmoEffect effect{.areaRadius = 2, .slowFactor = 0.5f};
    std::vector<std::string> banners;

    void SetupAmmoForCurrentMatch(int) override {}
    const SpecialAmmoEffect* GetConfig(SpecialAmmoType) const override { return &effect; }
    int GetAmmoPerTurn(SpecialAmmoType) const override { return 1; }
    Asset<Sprite> GetAmmoSprite(SpecialAmmoType) const override { return {}; }
    void ShowExplosionInfo(const std::string& label) override { banners.push_back(label); }
};

// Keeps only the latest push and the frame it came in; a frame of -1 means that it was never hit.
struct Dummy : Component, IHitable {
    Vec3 force{0};
    int64_t frame = -1;

    void Hit(Vec3, Vec3 push) override { std::tie(force, frame) = std::pair(push, Time::Frame()); }
};

/// The bot's side of a level, shot at from the player's.
class Blast : public DestructionTest {
protected:
    // The services are bound before any test body runs, so whatever a test spawns finds them in
    // place.
    Blast() {
        app.Services().Bind(armoury).As<ISpecialAmmo, IExplosionBanner>();
        app.Services().Bind(game);
        MatchInfo::Current().RoundPlayerIsShooter = true;
    }

    // The body is spawned at x = 0, restarted there, and only then moved to the x asked for. The
    // doubled braces are fmt's escapes; the one placeholder takes the depth.
    Body& Stand(float x) {
        auto& body = Spawn<Body>(fmt::format(
            R"({{"use": "Templates/Characters/Duellist", "position": [0, 0, {}], "Body": {{"style": "duellistBody"}}}})", HiderZ));
        body.Restart();
        body.Object().SetPosition({x, 0, HiderZ});
        return body;
    }
    ExplosiveBarrel& Barrel(float x, float z = CoverZ) { return Place<ExplosiveBarrel>("Templates/Props/Barrel", {x, 0, z}); }
    // A plate hangs 0.33 m in front of the cover's middle, on the shooter's side, and is turned to
    // face that way.
    Armor& Plate(Vec2 at) { return Place<Armor>("Templates/Props/ArmorPlate", {at, CoverZ - 0.33f}, 180); }

    /// Fires along +z with the one bullet, as a rifle's pool would.
    void Fire(Vec2 at, SpecialAmmoType type = SpecialAmmoType::Default) {
        // The bullet is made at the first shot and used again for later ones. Its release only
        // switches it off, so the reference stays good from shot to shot.
        if (!_bullet) {
            _bullet = &Spawn<Bullet>(R"({"use": "Templates/Weapons/Bullet", "BulletEffects": null})");
            _bullet->OnBulletReleased.Subscribe(_bullet, [](Bullet& done) { done.Object().SetActive(false); });
        }
        // Switching it off first makes each shot start with a fresh activation, even if the last
        // one was never released, and the move to the muzzle happens while it is inactive. Damage
        // and type are set before Shoot.
        _bullet->Object().SetActive(false);
        _bullet->Object().SetPosition({at, 40});
        _bullet->Object().SetActive(true);
        _bullet->SetStats(20, type);
        _bullet->Shoot(Axis::Forward);
        RunSeconds(0.5);
    }

    Armoury armoury;
    GameManager game;

private:
    Ref<Bullet> _bullet;
};

TEST(ExplosionPoint, MustBeFiveMetresFromTheMuzzleAndNotBehindIt) {
    // The limit itself counts as far enough: 4.99 fails and 5.0 passes. The point at -6 is more
    // than 5 m away and still fails, so distance alone does not decide.
    for (const auto& [z, valid] : {std::pair(4.99f, false), {5.0f, true}, {-6.0f, false}})
        EXPECT_EQ(ExplosionUtility::IsValidExplosionPoint({0, 0, z}, Vec3(0), Axis::Forward), valid) << z;
}

TEST_F(Blast, APlateStopsExactlyOneBullet) {
    ChunkGraphManager& wall = PlaceWall({0, 0, CoverZ});
    Armor& plate = Plate({0, 1.2f});
    Body& body = Stand(0);
    // Held as a Ref because the bolt is expected to be destroyed later, when a plain pointer would
    // dangle.
    const Ref<SceneObject> bolt = plate.Object().Find("Bolt1");
    RenderProperties& look = plate.GetComponent<MeshRenderer>()->properties;
    constexpr Color paint{0.5f, 0.6f, 0.7f};
    look.color = paint;
    look.objectBit = 1u << 3;  // as the bot's hiding vision marks a moving cover's parts
    RunFrames();

    Fire({0, 1.2f});
    EXPECT_FALSE(plate.IsShielding());
    EXPECT_EQ(look.objectBit, RenderProperties{}.objectBit) << "a fallen plate is no part of the cover";
    EXPECT_EQ(look.color, paint) << "and looks as it did";
    EXPECT_EQ(body.Health(), 100);
    EXPECT_EQ(CountIn(wall, ChunkState::Detached), 0);
    // Three seconds for the plate to drop; it must end up over a metre from the cover, towards the
    // shooter.
    RunSeconds(3);
    EXPECT_FALSE(bolt);
    EXPECT_LT(plate.Object().Position().z, CoverZ - 1);

    // The same shot again, now with nothing in its way, must reach both the wall and the body
    // behind it. This proves that the plate alone saved them the first time.
    Fire({0, 1.2f});
    EXPECT_LT(body.Health(), 100);
    EXPECT_GT(CountIn(wall, ChunkState::Detached), 0);
}

TEST_F(Blast, SparesTheChunksBehindAPlateAndThenFellsIt) {
    ChunkGraphManager& wall = PlaceWall({0, 0, CoverZ});
    Armor& plate = Plate({0, 1.2f});
    ExplosiveBarrel& barrel = Barrel(0, CoverZ - 1.5f);
    RunFrames();
    const std::vector<Ref<ChunkNode>> held = plate.AnchoredChunks();
    ASSERT_FALSE(held.empty());
    size_t knockedOut = 0;
    // Checked at each break and not at the end: the plate has to be still up whenever a chunk
    // goes, or the chunks behind it would lose their cover too early.
    wall.OnNodeBroken.Subscribe(wall, [&] {
        ++knockedOut;
        EXPECT_TRUE(plate.IsShielding());
    });

    barrel.Hit({}, {});
    // Stops at the first frame in which the plate has given way, and after 60 frames at the
    // latest, so that a plate that never falls fails the test instead of hanging it.
    for (int frame = 0; frame < 60 && plate.IsShielding(); ++frame) RunFrames();
    // Every chunk but the held ones is reported exactly once. The held chunks' own shield outlasts
    // the plate for a moment and must be gone 0.15 s later.
    EXPECT_EQ(knockedOut, ChunksOf(wall).size() - held.size());
    EXPECT_TRUE(held.front()->GetComponent<ChunkShield>()->IsShielded());
    RunSeconds(0.15);
    EXPECT_FALSE(held.front()->GetComponent<ChunkShield>()->IsShielded());
}

TEST_F(Blast, BarrelsChainAndHurtOnlyWhoIsInTheOpen) {
    // The second barrel is 3 m from the first and goes up with it; the third is 9 m from the
    // second and must not. The exposed body is 2 m from the second barrel, the sheltered one 2.5 m
    // from the first.
    const Ref<ExplosiveBarrel> first = &Barrel(-5), second = &Barrel(-2), apart = &Barrel(7);
    Body &exposed = Stand(0), &sheltered = Stand(-7.5f);
    // A thin slab from x = -6.1 to -5.9, which the straight line from the barrel at -5 to the body
    // at -7.5 has to cross. Being a trigger, it stops the blast without being solid.
    Spawn(R"({"position": [-6, 0, 50], "BoxCollider": {"isTrigger": true, "size": [0.2, 8, 8]}, "ExplosionBlocker": {}})");
    std::vector<CombatDamageSource> hits;
    exposed.OnHitted.Subscribe(exposed, [&](BodyPartHandler&, int, CombatDamageSource source) { hits.push_back(source); });

    Fire({-5, 0.6f});
    EXPECT_TRUE(first->IsExploded() && second->IsExploded() && !apart->IsExploded());
    EXPECT_EQ(armoury.banners, (std::vector<std::string>{"Barrel Shot", "Barrel Shot"}));
    // Two barrels went off and a body has several zones, yet one hit is all that may be reported.
    EXPECT_EQ(hits, std::vector{CombatDamageSource::ExplosiveBarrel});
    EXPECT_GT(exposed.Health(), 50) << "one zone only, and less than in the middle";
    EXPECT_EQ(sheltered.Health(), 100);
    RunSeconds(5.5);
    EXPECT_FALSE(first || second);
}

TEST_F(Blast, FallsOffWithDistanceAndIsSpreadOverFramesPastVanishedTargets) {
    std::vector<Dummy*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(&Spawn(fmt::format(R"({{"position": [{}, 9, 0], "SphereCollider": {{}}}})", 1.5 + i * 0.5)).AddComponent<Dummy>());
    Explosion explosion{.epicenter = {0, 9, 0}, .explosionRadius = 4, .hitMask = LayerMask::Everything(), .epicenterForce = 100};
    // Six targets over three frames make two a frame: 0 and 1 at once, 2 and 3 in the next frame,
    // 4 and 5 in the one after, which is the i / 2 below.
    explosion.distributePerFrames = 3;
    RunFrames();
    const int64_t start = Time::Frame();
    StartRoutine(armoury, ExplosionUtility::ExplodeRoutine(explosion));
    // Destroyed once the routine is under way. Its turn passes without a hit, and the target after
    // it must still be struck in the third frame.
    row[4]->Object().Destroy();
    RunFrames(5);
    for (const int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(row[i]->frame - start, i / 2) << i;
        // The push falls in a straight line to zero at the radius. The first sphere's centre is
        // 1.5 m away but it takes 100 * (1 - 1 / 4) = 75, so the distance is measured to its near
        // side. Each next one is 0.5 m farther and loses 12.5.
        EXPECT_NEAR(row[i]->force.x, 75 - i * 12.5, 1e-3) << i;
    }
}

TEST_F(Blast, TntHurtsBehindCoverButNotPastAPlateNorTwice) {
    PlaceWall({0, 0, CoverZ});
    PlaceWall({-7, 0, CoverZ});
    Plate({-7, 1.2f});
    Body &hidden = Stand(0.9f), &armoured = Stand(-7), &inTheOpen = Stand(7);
    std::vector<CombatDamageSource> hits;
    int healthChanges = 0;
    for (Body* body : {&hidden, &armoured, &inTheOpen}) {
        body->OnHitted.Subscribe(body, [&](BodyPartHandler&, int, CombatDamageSource source) { hits.push_back(source); });
        body->OnHealthChanged.Subscribe(body, [&] { ++healthChanges; });
    }
    RunFrames();

    // One shot for each body, in this order: the wall beside the hidden one, the plate before the
    // armoured one, and the third body itself. The armoured one adds no entry, and the direct hit
    // is not followed by a second one from its own blast.
    for (const float x : {0, -7, 7}) Fire({x, 1.2f}, SpecialAmmoType::Tnt);
    EXPECT_EQ(hits, (std::vector{CombatDamageSource::AoeInstant, CombatDamageSource::DirectBullet}));
    EXPECT_EQ(healthChanges, 2);
    EXPECT_EQ(armoured.Health(), 100);
}

TEST_F(Blast, IceSlowsWhoeverIsInItsCloudUntilTheTurnPasses) {
    PlaceWall({0, 0, CoverZ});
    Body& body = Stand(1.2f);
    RunFrames();
    Fire({0, 1.2f}, SpecialAmmoType::Ice);
    const auto clouds = Scenes::World().GetComponentsInChildren<IceCloudZone>();
    ASSERT_EQ(clouds.size(), 1u);
    // The shot struck at a height of 1.2, but the cloud lies on the ground at the hiders' depth,
    // behind the cover.
    EXPECT_TRUE(clouds[0]->Object().Position() == Vec3(0, 0, HiderZ));

    // With a radius of 2, x = 4 is outside and keeps full speed, while x = -1 is inside and gets
    // the slow factor of 0.5. The state change in each round shows that a hit does not end the
    // cloud; only Hiding does, further down.
    for (const auto& [x, speed] : {std::pair(4.0f, 1.0f), {-1.0f, 0.5f}}) {
        body.Object().SetPosition({x, 0, HiderZ});
        game.OnStateChanged(GameState::HittedEnemy);
        RunFrames(3);
        EXPECT_EQ(body.SlowMultiplier(), speed) << x;
    }
    EXPECT_TRUE(body.Object().Find("Frost")->GetComponent<ParticleSystem>()->IsEmitting());
    game.OnStateChanged(GameState::Hiding);
    RunFrames();
    EXPECT_EQ(body.SlowMultiplier(), 1);
}

TEST_F(Blast, ASimplePropComesApartOnce) {
    SceneObject& prop =
        Spawn(R"({"Rigidbody": {}, "BreakOnHit": {"coreMass": 5, "splitParts": [{"part": "Lid", "mass": 2}], "hitVFX": "Chips"},
                                  "children": [{"name": "Lid", "position": [0, 2, 0], "BoxCollider": {}},
                                               {"name": "Chips", "active": false, "ParticleSystem": {"playOnEnable": false, "burst": 4}}]})");
    // The push is zero, so the prop must break from being hit at all, not from the force.
    prop.GetComponent<IHitable>()->Hit({0.5f, 1.5f, 0}, {});
    RunFrames();
    EXPECT_EQ(prop.GetComponent<Rigidbody>()->mass, 5);
    EXPECT_EQ(prop.Find("Lid")->GetComponent<Collider>()->AttachedRigidbody()->mass, 2);
    // With the component gone, a second hit finds nothing to break.
    EXPECT_FALSE(prop.GetComponent<IHitable>());
    const SceneObject& chips = *prop.Find("Chips");
    EXPECT_TRUE(chips.IsActiveSelf() && chips.Position() == Vec3(0.5f, 1.5f, 0)) << "the break's debris flies from where it was struck";
}

TEST_F(Blast, TheLevelsSimplePropsDropTheirPartsAtTheFirstShot) {
    // Each shot strikes the prop's fixed core, where its parts hang or sit.
    for (const auto& [path, aim] : {std::pair("Templates/Props/DockLamp", Vec2(0, 2)),
                                    {"Templates/Props/SaloonSign", Vec2(0, 1.5f)},
                                    {"Templates/Props/TempleBell", Vec2(0, 1.9f)}}) {
        SceneObject& prop = Prefab<>::Load(path).Instantiate({0, 0, CoverZ}, Quat{});
        RunFrames();
        // The heights are noted before the shot, as the fall is measured against them. The core is
        // left out because it has to stay.
        std::vector<std::pair<Ref<SceneObject>, float>> parts;
        for (SceneObject* part : prop.Children())
            if (part->GetComponent<Collider>() && part->Name() != "Core") parts.emplace_back(part, part->Position().y);
        ASSERT_FALSE(parts.empty()) << path;

        Fire(aim);
        RunSeconds(2);
        EXPECT_FALSE(prop.GetComponent<BreakOnHit>()) << path;
        EXPECT_EQ(prop.Position(), Vec3(0, 0, CoverZ)) << path << ": the core stays";
        for (const auto& [part, height] : parts) {
            EXPECT_LT(part->Position().y, height - 0.8f) << path << " " << part->Name();
            EXPECT_GT(part->Position().y, 0) << path << " " << part->Name() << " lands on the ground";
        }
        // Cleared away, with a frame for it to take effect, so that the next prop stands there
        // alone.
        prop.Destroy();
        RunFrames();
    }
}

TEST_F(Blast, ABlastShieldBesideABarrelSparesWhoeverHidesBehindTheCoverPastIt) {
    // As in Outpost: a barrel in the row, the shield 0.9 m along it, then sandbags with someone crouching or standing behind them.
    for (const auto& [shielded, height] : {std::pair(true, 0.5f), {true, 1.0f}, {false, 0.5f}}) {
        const Ref<ChunkGraphManager> low = &Place<ChunkGraphManager>("Templates/Covers/OutpostLow", {3, 0, CoverZ});
        const Ref<SceneObject> shield =
            shielded ? &Prefab<>::Load("Templates/Props/BlastShield").Instantiate({0.9f, 0, CoverZ}, Quat{}) : nullptr;
        ExplosiveBarrel& barrel = Barrel(0);
        Body& hiding = Stand(3);
        hiding.SetPose(0, height);
        RunFrames();

        barrel.Hit({}, {});
        RunSeconds(1);
        EXPECT_EQ(hiding.Health() == 100, shielded) << height;
        // The shield is null in the last case, hence the test. The barrel is not listed; the five
        // seconds below give it time to vanish by itself.
        for (const Ref<SceneObject>& left : {Ref(&low->Object()), Ref(&hiding.Object()), shield})
            if (left) left->Destroy();
        RunSeconds(5);
    }
}

}  // namespace
}  // namespace Kestrane
