// Each booster and each kind of special ammunition, from the home screen into a duel, for the player and for the bot.
#include "Engine/animation/Animator.h"
#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Image.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/match/bots/Enemy.h"
#include "Scripts/match/characters/BodyPartHandler.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchConfigs.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Tests/flows/FlowTest.h"
#include "Tools/drive/AutoPlayer.h"

namespace Kestrane {
namespace {

// One case of the test. The player and the bot both get the same booster and ammunition, and a
// field left at its default means that nothing special is carried.
struct Loadout {
    BoosterType booster = BoosterType::None;
    SpecialAmmoType ammo = SpecialAmmoType::Default;
    const char* boosterButton = "";  ///< In the booster chest, by its place.
    const char* botBoosterRow = "";  ///< The bot's chances, as downloaded.
};

class LoadoutDuelTest : public FlowTest, public testing::WithParamInterface<Loadout> {
protected:
    // Applies the text straight to the entry's asset, as if it had just been downloaded. Called
    // after the launch and before Play, so the duel is set up from these values.
    static void Download(std::string_view config, std::string_view json) {
        Asset<RemoteEntry>::Load("Config/Loadout/" + std::string(config))->Apply(RemoteFile(std::string(json)));
    }
    void Tap(const std::string& what) {
        Do("until tappable '" + what + "' 10");
        Do("wait 0.6");
        Do("tap '" + what + "'");
    }
    // Needs a GameManager in the loaded scenes; the test first calls it once the versus screen has
    // appeared.
    GameManager& Game() { return *FindInScenes<GameManager>(); }
    // Looks the manager up again at each poll and names the awaited state, which tells a timeout
    // on Aiming from one on Hiding.
    void WaitFor(GameState state, double seconds = 60) {
        Player().WaitUntil([&] { return Game().State() == state; }, EnumName(state), seconds);
    }
    static Asset<Sprite> IconOn(const std::string& card, const std::string& slot) {
        const auto* image = Scenes::World().Find("Versus/" + card + "/LoadoutPreview/" + slot + "/Icon")->GetComponent<Image>();
        // A switched-off image counts as no icon, so it equals the null that a missing booster
        // definition gives.
        return image->IsEnabled() ? image->GetSprite() : nullptr;
    }
    /// The player's and the bot's own, the bot's drawn by arena from chances of 1.
    void LaunchArmed(const Loadout& loadout) {
        // Stored values go into the options before Launch. Level 30 matters further down, where it
        // is compared with the unlock levels.
        options.stored["_lvl"] = 30;
        options.stored["booster_intro_seen"] = 1;
        options.stored["money"] = 100'000;
        // Plain ammunition needs no inventory. Otherwise the player owns two of the type under
        // test and has it equipped already, with the introductions marked as seen so that none
        // interrupts the way to the duel.
        if (loadout.ammo != SpecialAmmoType::Default) {
            const std::string type = std::to_string(int(loadout.ammo));
            options.stored["special_ammo_inventory"] =
                R"({"entries":[{"type":)" + type + R"(,"count":2,"introSeen":true}],"equippedType":)" + type + R"(,"introSeen":true})";
        }
        Launch();
        Do("home");
        // With the draw for the first shooter off, the turns come in a known order: the test waits
        // for Aiming first and for Hiding second.
        Asset<FirstShooterRandomizationConfig>::Load("Config/Match/FirstShooterRandomizationConfig")->isEnabled = false;
        // Only the type under test can be drawn for the bot.
        std::string rows;
        // The type under test unlocks at 5 and the others at 99, so at level 30 it alone is open.
        // With plain ammunition all three stay locked.
        for (SpecialAmmoType type : {SpecialAmmoType::Healing, SpecialAmmoType::Ice, SpecialAmmoType::Tnt}) {
            rows += std::string(rows.empty() ? "" : ",") + '"' + EnumName(type) + R"(":{"unlockLevel":)" +
                    (type == loadout.ammo ? "5" : "99") + R"(,"freeClipsOnUnlock":0,"bulletPerTurn":1,"gemPricePerClip":10})";
        }
        Download("SpecialAmmoTypesConfig", R"({"SpecialAmmoTypesConfig":{"ammoTypes":{)" + rows + "}}}");
        // A chance of 1 makes the bot's special ammunition certain and 0 rules it out, so no case
        // depends on luck.
        Download("BotSpecialAmmoConfig", std::string(R"({"BotSpecialAmmoConfig":{"entries":[{"ammoChanceGlobal":)") +
                                             (loadout.ammo == SpecialAmmoType::Default ? "0" : "1") + "}]}}");
        Download("BotBoostersConfig", R"({"BotBoostersConfig":{"entries":[)" + std::string(loadout.botBoosterRow) + "]}}");
        // The bot's booster comes from the chances above, but the player's is bought by hand in
        // the chest, out of the stored money.
        if (loadout.booster != BoosterType::None) {
            Tap("OpenBoosters");
            Tap(std::string(loadout.boosterButton) + "/Payment/Price");
            Do("wait 1");
        }
    }
    /// Keeps the side that is being shot at standing in the open.
    static void Expose(Body& body, const char* side) {
        // Routines stop first, or one still running could move the body again after the pose is
        // set. The side's props are switched off last, so that nothing is left to stop a bullet.
        body.StopAllRoutines();
        body.SetPose(0, 1);
        body.MoveRelease(0);
        for (SceneObject* prop : Scenes::World().Find(side)->Children()) prop->SetActive(false);
    }
    static Vec3 CentreOf(Rigidbody& bone) { return bone.GetComponent<Collider>()->WorldBounds().center; }
    // Inactive objects are searched too, so the rifle is found even while it is hidden.
    static Rifle& BotRifle(GameManager& game) { return *game.CurrentEnemy().Object().GetComponentInChildren<Rifle>(Inactive::Include); }
};

// Follows one loadout through the duel: the chosen booster, the versus cards, the player's shot at
// the bot, then the bot's shot at the player. Each shot is compared with health read just before
// it.
TEST_P(LoadoutDuelTest, IsLoadedShownAndFeltOnBothSides) {
    const Loadout loadout = GetParam();
    LaunchArmed(loadout);
    auto& boosters = *FindInScenes<BoosterController>();
    auto& ammo = *FindInScenes<SpecialAmmoController>();
    // Fatal, since every later check presumes that the purchase went through.
    ASSERT_EQ(boosters.ActiveBooster(), loadout.booster);

    Tap("Play");
    Do("until text VS 20");
    const MatchInfo& match = MatchInfo::Current();
    EXPECT_EQ(match.PlayerBooster, loadout.booster);
    EXPECT_EQ(match.BotBooster, loadout.booster);
    EXPECT_EQ(match.PlayerAmmoType, loadout.ammo);
    EXPECT_EQ(match.BotAmmoType, loadout.ammo);
    // GetDefinition may give null, as for no booster; a null sprite then matches the switched-off
    // icon on the card.
    const auto boosterIcon = [&]() -> Asset<Sprite> {
        const BoosterDefinition* definition = boosters.GetDefinition(loadout.booster);
        return definition ? definition->icon : nullptr;
    };
    for (const char* card : {"PlayerCard", "EnemyCard"}) {
        EXPECT_EQ(IconOn(card, "BoosterSlot"), boosterIcon()) << card;
        // A card without a booster shows the bare plate in its place, never an empty square.
        const SceneObject* bare = Scenes::World().Find("Versus/" + std::string(card) + "/LoadoutPreview/BoosterSlot/Empty");
        EXPECT_EQ(bare->IsActiveSelf(), loadout.booster == BoosterType::None) << card;
        EXPECT_EQ(IconOn(card, "AmmoSlot"), ammo.GetAmmoIcon(loadout.ammo)) << card;
    }

    GameManager& game = Game();
    WaitFor(GameState::Aiming);
    PlayerRifle& rifle = game.GetPlayerRifle();
    EXPECT_EQ(rifle.LoadedAmmo(), loadout.ammo);
    // The magazine holds 3 rounds, and 4 with the extra bullet; the bot's rifle is held to the
    // same numbers below.
    EXPECT_EQ(rifle.MagazineCapacity(), loadout.booster == BoosterType::ExtraBullet ? 4 : 3);
    EXPECT_FLOAT_EQ(game.Player().GetAnimator().Speed(), loadout.booster == BoosterType::SpeedBoost ? 1.25f : 1);

    // The player's shot, at the bot that hides.
    Enemy& bot = game.HidingEnemy();
    EXPECT_FLOAT_EQ(bot.GetAnimator().Speed(), loadout.booster == BoosterType::SpeedBoost ? 1.25f : 1);
    Expose(bot, "EnemySide");
    Player().Wait(0.5);
    game.Player().ApplyHealthStats(float(game.Player().Health() + 50));  // Room to heal.
    // Read after the player's health was raised, so that the raise itself cannot pass for healing.
    const int playerBefore = game.Player().Health(), botBefore = bot.Health();
    // Damage is scaled by the body part hit. The shot goes to the chest, so the chest's modifier
    // gives the expected numbers.
    const float modifier = bot.Chest().GetComponent<BodyPartHandler>()->damageModifier;
    AutoPlayer(Player(), 1).ShootAt(CentreOf(bot.Chest()));
    WaitFor(GameState::HittedEnemy, 5);
    Player().Wait(1);
    const int dealt = botBefore - bot.Health();
    // Healing helps the shooter, ice slows the one who is hit, and Tnt must exceed a plain hit of
    // 25 times the modifier. The booster cases carry plain ammunition and land in the default
    // branch, where the player's health must not change.
    switch (loadout.ammo) {
        case SpecialAmmoType::Healing: EXPECT_GT(game.Player().Health(), playerBefore); break;
        case SpecialAmmoType::Ice: EXPECT_LT(bot.GetAnimator().Speed(), 1); break;
        case SpecialAmmoType::Tnt: EXPECT_GT(dealt, RoundToInt(modifier * 25)); break;
        default: EXPECT_EQ(game.Player().Health(), playerBefore); break;
    }
    if (loadout.booster == BoosterType::DamageBoost) {
        // Rounded twice: 25 * 1.25 = 31.25 becomes 31 before the modifier applies. A modifier of 4
        // would give 124, where rounding only at the end would give 125.
        EXPECT_EQ(dealt, RoundToInt(modifier * RoundToInt(25 * 1.25f)));
    } else if (loadout.ammo == SpecialAmmoType::Default) {
        EXPECT_EQ(dealt, RoundToInt(modifier * 25));
    }

    // The bot's turn.
    WaitFor(GameState::Hiding, 10);
    Rifle& botRifle = BotRifle(game);
    EXPECT_EQ(botRifle.LoadedAmmo(), loadout.ammo);
    EXPECT_EQ(botRifle.MagazineCapacity(), loadout.booster == BoosterType::ExtraBullet ? 4 : 3);
    // The bot's base damage comes from the behaviour provider, not from the player's 25, and the
    // boosted value is compared unrounded.
    const float botDamage = float(FindInScenes<EnemyBehaviourProvider>()->EnemyDamage());
    EXPECT_FLOAT_EQ(botRifle.Damage(), loadout.booster == BoosterType::DamageBoost ? botDamage * 1.25f : botDamage);

    Expose(game.Player(), "PlayerSide");
    // Read anew, because the player's shot has changed the bot's health and may have healed the
    // player.
    const int botHealth = bot.Health(), health = game.Player().Health();
    WaitFor(GameState::HittedPlayer, 30);
    Player().Wait(1);
    // The roles are swapped: now the bot heals and the player is slowed. Where the bot's bullet
    // lands is not chosen here, so Tnt only has to do some damage.
    switch (loadout.ammo) {
        case SpecialAmmoType::Healing: EXPECT_GT(bot.Health(), botHealth); break;
        case SpecialAmmoType::Ice: EXPECT_LT(game.Player().GetAnimator().Speed(), 1); break;
        case SpecialAmmoType::Tnt: EXPECT_GT(health - game.Player().Health(), 0); break;
        default: break;
    }
    // The bot finds no cover in an arena without any and may say so; the fixture fails on any other error.
}

// Boosters and special ammunition are never combined, so a failing case points to a single effect.
INSTANTIATE_TEST_SUITE_P(
    EachKind, LoadoutDuelTest,
    testing::Values(Loadout{BoosterType::ExtraBullet, SpecialAmmoType::Default, "Booster1",
                            R"({"boosterChanceGlobal":1,"extraBulletChance":1})"},
                    Loadout{BoosterType::DamageBoost, SpecialAmmoType::Default, "Booster2", R"({"boosterChanceGlobal":1})"},
                    Loadout{BoosterType::SpeedBoost, SpecialAmmoType::Default, "Booster3", R"({"boosterChanceGlobal":1,"speedChance":1})"},
                    Loadout{BoosterType::None, SpecialAmmoType::Healing, "", ""}, Loadout{BoosterType::None, SpecialAmmoType::Ice, "", ""},
                    Loadout{BoosterType::None, SpecialAmmoType::Tnt, "", ""}),
    [](const testing::TestParamInfo<Loadout>& info) {
        // Names the case after its one special item, which keeps the six names distinct, as the
        // test framework requires.
        return info.param.booster != BoosterType::None ? EnumName(info.param.booster) : EnumName(info.param.ammo);
    });

}  // namespace
}  // namespace Kestrane
