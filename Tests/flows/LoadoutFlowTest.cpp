/*
 * Plays the home screen's booster and ammunition features by touch and checks what reaches the
 * stored save, the currency balances and the match record. Each test seeds `options.stored`,
 * launches, and then drives the game through `Do` commands or calls the controllers directly.
 * Seeds must be in place before the launch that is to read them, and a second launch within a test
 * checks what the game kept by itself. Levels carry much of the logic: boosters open at 29, so
 * tests sit just below it, on it or well past it.
 */
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Image.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/MatchInfo.h"
#include "Scripts/match/weapons/PlayerRifle.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/loadout/LoadoutPopup.h"
#include "Scripts/progression/loadout/MenuButtons.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {

class LoadoutFlow : public FlowTest {
protected:
    void LaunchToHome() {
        // The second of running time lets the home screen come up before a test inspects it or
        // expects something to be absent.
        Launch();
        Do("wait 1");
    }
    /// At home after that many battles, with every intro seen and one clip of ice.
    void LaunchAsVeteran(int battles = 30) {
        options.stored["_lvl"] = battles;
        // Both intros must count as seen, because an intro puts its own `IntroPlay` button in
        // front of the home screen that the tests want to tap.
        options.stored["booster_intro_seen"] = 1;
        SkipLiveEventIntros();
        options.stored["special_ammo_inventory"] = R"({"entries":[{"type":2,"count":1,"introSeen":true}],"introSeen":true})";
        LaunchToHome();
    }
    // Waits up to ten seconds for the element, then a little longer so that a screen still moving
    // can settle before the touch. The quotes let a name contain spaces.
    void Tap(const std::string& what) {
        Do("until tappable '" + what + "' 10");
        Do("wait 0.6");
        Do("tap '" + what + "'");
    }
    void StartDuel() {
        Tap("Play");
        const GameManager& game = *FindInScenes<GameManager>();
        // Either side may have the first turn, so both states count as the start. By then the
        // match record and the rifle can be read.
        Player().WaitUntil([&] { return game.State() == GameState::Aiming || game.State() == GameState::Hiding; }, "the duel");
    }
    static void Download(std::string_view config, std::string_view json) {
        // Feeds the text to the config entry as if it had been fetched, with no network involved.
        // The running game answers with the new values at once, so a test can check them on the
        // next line.
        Asset<RemoteEntry>::Load("Config/Loadout/" + std::string(config))->Apply(RemoteFile(std::string(json)));
    }

    // These look the object up on every call because a relaunch builds the scenes anew, and a
    // reference kept from before it would be stale. They dereference without a check, so the game
    // must be launched first.
    static BoosterController& Boosters() { return *FindInScenes<BoosterController>(); }
    static SpecialAmmoController& Ammo() { return *FindInScenes<SpecialAmmoController>(); }
    static Currency& Balance(CurrencyType type) { return CurrenciesManager::Instance()->GetCurrency(type); }
};

TEST_F(LoadoutFlow, BoostersIntroduceThemselvesOnceWhenTheyUnlock) {
    SkipLiveEventIntros();
    // Ammunition has an intro with an `IntroPlay` button too. Marking it as seen means that the
    // button can only belong to the boosters here.
    options.stored["special_ammo_inventory"] = R"({"entries":[{"type":2,"count":1,"introSeen":true}],"introSeen":true})";
    options.stored["money"] = 1000;
    // One level short of the unlock: the button is locked, no intro comes within three seconds and
    // a tap on the button is refused.
    options.stored["_lvl"] = 28;
    LaunchToHome();
    EXPECT_EQ(Boosters().ButtonState(), BoosterButtonState::Locked);
    EXPECT_ANY_THROW(Do("until tappable IntroPlay 3"));
    EXPECT_ANY_THROW(Do("tap OpenBoosters"));

    options.stored["_lvl"] = 29;
    LaunchToHome();
    Tap("IntroPlay");
    EXPECT_TRUE(LocalStorage::GetBool("booster_intro_seen"));
    // The flag written by the intro has to survive the relaunch, otherwise the intro would show a
    // second time.
    LaunchToHome();
    EXPECT_ANY_THROW(Do("until tappable IntroPlay 3"));
    Tap("OpenBoosters");
    Tap("Booster1/Payment/Price");
    Do("wait 1");
    EXPECT_EQ(Boosters().ActiveBooster(), BoosterType::ExtraBullet);
}

TEST_F(LoadoutFlow, TheLockedBoosterButtonShowsItsOwnChestDimmed) {
    options.stored["_lvl"] = 3;
    LaunchToHome();
    auto& button = *FindInScenes<BoosterMenuButton>();
    const auto image = [&](std::string_view name) { return button.Object().Find(name)->GetComponent<Image>(); };
    const auto chest = Asset<Sprite>::Load("Icons/booster_damage");  // Another chest picture, as a skin of the button might have.
    // The picture is swapped on the normal face only. `Refresh` must carry it over to the dimmed
    // face, which shows that the locked look follows the button's current chest rather than a
    // fixed one.
    image("Chest")->SetSprite(chest);
    button.Refresh();
    EXPECT_EQ(image("Dimmed")->GetSprite(), chest);
    EXPECT_EQ(image("Dimmed")->GetColor(), *Color::FromHex("#8A93AD"));
    EXPECT_EQ(image("Chest")->GetColor(), Color(1, 1, 1, 1)) << "Only the locked face is dimmed.";
}

TEST_F(LoadoutFlow, ABoughtBoosterOutlivesARelaunchAndReachesTheRifle) {
    LaunchAsVeteran();
    const int cost = Boosters().GetBoosterCost(BoosterType::ExtraBullet);
    // One coin short: the tap must leave no booster active. The window stays open, so the same
    // button is tapped again below with the exact price, which brings the balance to 0.
    Balance(CurrencyType::Money).SetValue(cost - 1, false);
    Tap("OpenBoosters");
    Tap("Booster1/Payment/Price");
    EXPECT_EQ(Boosters().ActiveBooster(), BoosterType::None);

    Balance(CurrencyType::Money).SetValue(cost, false);
    Tap("Booster1/Payment/Price");
    EXPECT_EQ(Balance(CurrencyType::Money).Value(), 0);

    LaunchToHome();
    // One of three chests is used, and the count comes from the save since the game was just
    // relaunched.
    EXPECT_EQ(Boosters().ChestsLeft(), 2);
    StartDuel();
    EXPECT_EQ(MatchInfo::Current().PlayerBooster, BoosterType::ExtraBullet);
    // The match record alone would not prove that the booster works, so the rifle's magazine is
    // checked as well.
    EXPECT_EQ(FindInScenes<GameManager>()->GetPlayerRifle().MagazineCapacity(), 4);
}

TEST_F(LoadoutFlow, TheChestCoolsDownFromItsLastOpening) {
    LaunchAsVeteran();
    Tap("OpenBoosters");
    Tap("Booster3/Payment/Video");
    // The reward arrives only when the video has ended, so the test waits for the booster instead
    // of checking right after the tap.
    Player().WaitUntil([] { return Boosters().ActiveBooster() == BoosterType::SpeedBoost; }, "the video's reward");
    EXPECT_FALSE(Boosters().CanOpenChest());

    // Direct calls open the two remaining chests without the window, although `CanOpenChest` is
    // false while the first booster runs.
    Boosters().Activate(BoosterType::DamageBoost);
    Boosters().Activate(BoosterType::DamageBoost);
    // The numbers fit a wait of twelve hours, or 43200 seconds, from the last opening: 43200 - 301
    // = 42899 seconds, shown as 11h 54m. Skipping 42900 more makes 43201 in all, just past the
    // end, and all three chests are back.
    Do("skip 301");
    EXPECT_EQ(Boosters().ButtonState(), BoosterButtonState::Cooldown);
    Do("until text '11h 54m' 2");
    Do("skip 42900");
    EXPECT_EQ(Boosters().ChestsLeft(), 3);
}

TEST_F(LoadoutFlow, TheBotCarriesOnlyWhatThePlayerHasUnlocked) {
    LaunchAsVeteran(6);
    // Chances of 1 take the luck out of the draw, so an empty booster slot can only come from the
    // level.
    Download("BotBoostersConfig", R"({"BotBoostersConfig":{"entries":[{"boosterChanceGlobal":1,"speedChance":1}]}})");
    Download("BotSpecialAmmoConfig", R"({"BotSpecialAmmoConfig":{"entries":[{"ammoChanceGlobal":1}]}})");
    FindInScenes<GameManager>()->SetupLoadout();
    EXPECT_EQ(MatchInfo::Current().BotBooster, BoosterType::None);
    EXPECT_EQ(MatchInfo::Current().BotAmmoType, SpecialAmmoType::Healing);

    // Raising the stored level is enough for the next draw; no relaunch is needed. Only speed has
    // a chance in the downloaded entry, hence the speed boost.
    LocalStorage::SetLevel(29);
    Boosters().SetupBoostersForCurrentMatch(7);
    EXPECT_EQ(MatchInfo::Current().BotBooster, BoosterType::SpeedBoost);
}

TEST_F(LoadoutFlow, FaultyDownloadsDoNoHarm) {
    LaunchAsVeteran();
    // The unknown type spoils the whole file: an error is reported, and the valid-looking level 99
    // beside it is not taken over either.
    Download("BoostersConfig", R"({"BoostersConfig":{"unlockLevel":99,"boosters":[{"type":"Nonsense"}]}})");
    EXPECT_NE(TakeErrors(), "");
    EXPECT_EQ(Boosters().UnlockLevel(), 29);

    // Here only the entry of type None is dropped and the other is kept. Its 90 seconds appear in
    // the window as 1.5 min.
    Download("BoostersConfig", R"({"BoostersConfig":{"boosters":[{"type":"None"},{"type":"SpeedBoost","activeDuration":90}]}})");
    EXPECT_EQ(Boosters().GetBoosterInfos().size(), 1u);
    Tap("OpenBoosters");
    Do("until text '1.5 min' 2");

    // Keys must match a type's name exactly. Ice moves to level 40 and is locked for this level 30
    // player, while the lower-case key changes nothing, so Tnt stays open.
    Download("SpecialAmmoTypesConfig", R"({"SpecialAmmoTypesConfig":{"ammoTypes":{"Ice":{"unlockLevel":40},"tnt":{"unlockLevel":40}}}})");
    EXPECT_FALSE(Ammo().IsUnlocked(SpecialAmmoType::Ice));
    EXPECT_TRUE(Ammo().IsUnlocked(SpecialAmmoType::Tnt));
}

TEST_F(LoadoutFlow, AmmunitionUnlocksOnceIsBoughtAndIsSpentOnADuel) {
    options.stored["_lvl"] = 8;
    LaunchToHome();
    Tap("IntroPlay");
    Do("until text 'Ice Ammo' 2");
    EXPECT_EQ(Ammo().GetCount(SpecialAmmoType::Healing), 3) << "an unlock that was passed is granted silently";
    Tap("Claim");

    LaunchToHome();
    Balance(CurrencyType::Gem).SetValue(15, false);
    Tap("OpenAmmo");
    Tap("Ammo3");
    Tap("Buy");
    Tap("Buy");
    EXPECT_EQ(Balance(CurrencyType::Gem).Value(), 0);
    // Four is the total of what the claim granted and what the gems bought, carried across the
    // relaunch.
    EXPECT_EQ(Ammo().GetCount(SpecialAmmoType::Ice), 4);
    Tap("Equip");
    Tap("AmmoInventoryPopup/Frame/Close");

    StartDuel();
    EXPECT_EQ(MatchInfo::Current().PlayerAmmoType, SpecialAmmoType::Ice);
    // The clip is taken when the duel starts: 4 becomes 3 before a shot is fired.
    EXPECT_EQ(Ammo().GetCount(SpecialAmmoType::Ice), 3);
}

TEST_F(LoadoutFlow, TheLoadoutPopupDoesNotContinueWithAnEmptyType) {
    LaunchAsVeteran();
    Balance(CurrencyType::Money).SetValue(10'000, false);
    LoadoutPopup& popup = Prefab<LoadoutPopup>::Load("Templates/Loadout/LoadoutPopup").Instantiate();
    std::optional<BoosterInfo> chosen;
    // Subscribed before the popup is shown so that no choice is missed. The callback writes to a
    // local variable, which must outlive the popup's use.
    popup.OnLoadoutSelected.Subscribe(&popup, [&](std::optional<BoosterInfo> info) { chosen = std::move(info); });
    popup.Show();

    Tap("Booster2/Payment/Price");
    Tap("Ammo3");
    Do("until text 'Out of Healing Ammo' 1");
    // The save holds ice only, so the healing type picked here is empty. This Continue must do
    // nothing; only after Unequip may the next one report the loadout.
    Tap("Continue");
    Tap("Unequip");
    EXPECT_FALSE(chosen);

    Tap("Continue");
    Do("wait 1");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Definition->type, BoosterType::DamageBoost);
    // The popup only hands the choice to its subscriber. Activating the booster is left to whoever
    // listens.
    EXPECT_EQ(Boosters().ActiveBooster(), BoosterType::None);
}

}  // namespace
}  // namespace Kestrane
