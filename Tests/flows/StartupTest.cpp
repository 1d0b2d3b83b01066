/*
 * Launches the whole game and checks what has to hold from the splash onwards: the bound services,
 * the order of the loading steps, the remote values, the hand-closed ads and the launch count.
 * Most tests set the launch options or write files first, launch into the game scene, and then
 * question it through text commands or its services. Launching again within a test keeps the same
 * save, which is how values that last are told from those that do not. The last test drives the
 * game object itself, because it has to stop between two frames.
 */
#include <sys/stat.h>

#include "Engine/core/Strings.h"
#include "Engine/platform/PreferenceFile.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/ads/AdHelper.h"
#include "Scripts/foundation/ads/AdsConfig.h"
#include "Scripts/foundation/ads/InterstitialMenuAction.h"
#include "Scripts/foundation/ads/RateUsHelper.h"
#include "Scripts/foundation/effects/LensEffects.h"
#include "Scripts/foundation/helpers/DeviceClock.h"
#include "Scripts/foundation/menu_queue/MenuActionQueue.h"
#include "Scripts/foundation/pools/PoolSystem.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/foundation/ports/HomePages.h"
#include "Scripts/foundation/ports/IHomeTab.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/ports/ITutorialLevel.h"
#include "Scripts/foundation/ports/IWeeklyMissionProgress.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/sdk/QVKCore.h"
#include "Scripts/foundation/sdk/local/LocalPlayerInfo.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/foundation/windows/TabsManager.h"
#include "Scripts/home/calendar/LiveOpsCalendar.h"
#include "Scripts/home/carousel/LevelSelector.h"
#include "Scripts/home/headshot_league/HeadshotLeagueManager.h"
#include "Scripts/home/tutorials/MenuTutorialRunner.h"
#include "Scripts/home/tutorials/TutorialHighlightController.h"
#include "Scripts/home/victory_path/VictoryPathCheats.h"
#include "Scripts/home/victory_path/VictoryPathManager.h"
#include "Scripts/home/weekly_missions/WeeklyMissions.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/flow/WinStreakCounter.h"
#include "Scripts/match/hud/UIManager.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/opponents/BotProfileHelper.h"
#include "Scripts/match/opponents/BotRatingProvider.h"
#include "Scripts/match/opponents/BotsData.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/ports/IBoosters.h"
#include "Scripts/match/ports/ICharacterSkin.h"
#include "Scripts/match/ports/IPlayerEquipment.h"
#include "Scripts/match/ports/ISpecialAmmo.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/tutorial/TutorialManager.h"
#include "Scripts/progression/ammo/SpecialAmmoController.h"
#include "Scripts/progression/boosters/BoosterController.h"
#include "Scripts/progression/chests/GearChestController.h"
#include "Scripts/progression/currencies/CurrenciesManager.h"
#include "Scripts/progression/gear/EquipmentManager.h"
#include "Scripts/progression/gear/GearDatabase.h"
#include "Scripts/progression/gear/UpgradeManager.h"
#include "Scripts/progression/gear/suggestion/ItemUpgradeSuggestionController.h"
#include "Scripts/progression/ports/IArenaCarousel.h"
#include "Scripts/progression/ports/ILoadoutTutorials.h"
#include "Scripts/progression/ports/ITopUp.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/shop/purchases/IAPHelper.h"
#include "Scripts/shop/purchases/PendingOfferRewardMenuAction.h"
#include "Scripts/shop/timed_videos/TimedRvController.h"
#include "Scripts/shop/top_up/TopUpManager.h"
#include "Scripts/shop/totem/TotemOfferController.h"
#include "Tests/flows/FlowTest.h"

namespace Kestrane {
namespace {
namespace fs = std::filesystem;

class StartupTest : public FlowTest {
protected:
    // The folder is a member, so it exists by the time this body runs, and its path is in the
    // options before a test can launch.
    StartupTest() { options.remoteConfigFolder = remote.Path(); }

    void LaunchIntoTheGame() {
        Launch();
        // Both conditions are needed: the game scene is preloaded while the splash is still up, so
        // finding it alone would not mean that the splash is over.
        Player().WaitUntil([] { return Scenes::Find("Game") && !Scenes::Find("Splash"); }, "the game scene", 2);
    }

    TemporaryFolder remote;
};

template <class... Service>
std::vector<const void*> Addresses(Container& services) {
    // A braced list is evaluated from left to right, so the addresses come out in the order of the
    // template arguments, and two results can be compared place by place.
    return {static_cast<const void*>(&services.Get<Service>())...};
}

/// Where each service of the game scene lives, those of the main installer first, then those of the gear, lesson and pool installers.
std::vector<const void*> GameSceneServices() {
    Container& services = FindInScenes<GameManager>()->Object().Services();
    // The interface and the class must lead to one clock, so the list below names only the class.
    EXPECT_EQ(&services.Get<IClock>(), &services.Get<DeviceClock>());
    return Addresses<GameManager, BotsData, PlayerProfileManager, UIManager, ChromaticAberrationController, VignetteController,
                     LevelsManager, TutorialManager, EnemyBehaviourProvider, RatingHelper, BotRatingProvider, LevelSelector,
                     BotProfileHelper, MoneyRewardProvider, SkinManager, TabsManager, UpgradeManager, CurrenciesManager, WinStreakCounter,
                     TopUpManager, TimedRvController, IAPHelper, TotemOfferController, GearChestController, ItemUpgradeSuggestionController,
                     HeadshotLeagueManager, BoosterController, SpecialAmmoController, WeeklyMissions, WeeklyMissionGoActionRouter,
                     MenuActionConfig, MenuActionQueue, VictoryPathConfig, LiveOpsCalendarConfig, LiveOpsCalendar, DeviceClock,
                     IVictoryPathStore, IVictoryPathSchedule, IVictoryPathRewards, IVictoryPathGems, VictoryPathManager, VictoryPathCheats,
                     InterstitialMenuAction, PendingOfferRewardMenuAction, GearDatabase, EquipmentManager, MenuTutorialRunner,
                     TutorialHighlightController, PoolSystem>(services);
}

/// The names of those that nothing is bound to.
template <class... Port>
std::vector<std::string> Unbound(Container& services) {
    // Names are collected rather than counted, so that a failure prints which ports are missing.
    std::vector<std::string> names;
    ((services.Find<Port>() ? void() : names.push_back(TypeName(typeid(Port)))), ...);
    return names;
}

// A feature takes most of what a higher layer gives it as optional, and goes without when nothing is bound; in the game all of it is.
TEST_F(StartupTest, EveryPortThatAFeatureReachesUpwardIsBound) {
    LaunchIntoTheGame();
    Do("home");
    Container& services = FindInScenes<GameManager>()->Object().Services();
    // The extra parentheses keep the macro from splitting its argument at the commas between the
    // template arguments.
    EXPECT_EQ((Unbound<IArenaCarousel, IBalances, IBattleRecord, IBoosters, IBotStrength, IChestTrack, IHomeScreen, IHomeTab,
                       ILeagueStanding, ILoadedLevel, ILoadoutTutorials, IMatchPrizes, IMoney, IOpponentName, IOpponentSkins,
                       IPlayerEquipment, IPlayerProfile, IPlayerSkin, IPlayerStrength, ISelectedArena, ISpecialAmmo, ITopUp,
                       ITrophyProgress, ITutorialLevel, IUpgradeSuggestion, IWeeklyMissionProgress, IWinStreak>(services)),
              std::vector<std::string>{});
    EXPECT_TRUE(IOfferEngine::Find());
}

// Each is one instance for the whole scene, found or made once, whatever is played.
TEST_F(StartupTest, EveryServiceOfTheGameSceneIsBoundOnceAndOutlivesAMatch) {
    LaunchIntoTheGame();
    Do("home");
    const std::vector<const void*> before = GameSceneServices();
    // The first address is also checked against the object found in the scene, which ties the
    // container's answer to the manager that really runs there.
    EXPECT_EQ(before.front(), FindInScenes<GameManager>());

    Do("tap Play");
    Do("autoplay 1");
    Do("home");
    EXPECT_EQ(GameSceneServices(), before);
}

TEST_F(StartupTest, TheSplashLogsItsStepsInOrder) {
    LaunchIntoTheGame();
    std::string steps;
    const Json log = Do("log");
    for (const Json& line : log["lines"].Items()) {
        const std::string& text = line["text"].AsString();
        // The step's words start after the first "s ", so "[Splash] 0.4s First frame drawn" would
        // give "First frame drawn". The prefix itself holds no such pair. In a line without one,
        // npos + 2 wraps round to 1 and nearly the whole line is kept, which the comparison below
        // then rejects.
        if (text.starts_with("[Splash] ")) steps += text.substr(text.find("s ") + 2) + "\n";
    }
    EXPECT_EQ(steps,
              "SplashManager created\nFirst frame drawn\nGame scene preload started\nQVK setup start\nQVK setup end\n"
              "Progress loop start (waitForRemoteConfig=True)\nGame scene preload ready (0.9)\nRemote config applied\n"
              "Remote config wait done (waited=True, applied=True, offerApiReady=True)\nProgress loop done, bar full\n"
              "Game scene activation allowed\nGame scene activation done\n");
}

TEST_F(StartupTest, DownloadedValuesLastForOneLaunch) {
    Files::Write(remote.Path() / "ads/ads.csv", "name,minBattleIndexInters\r\nAdsConfig,1\r\n");
    // Only one of the file's entries is given. It must still be applied, while the absent one is
    // reported as an error.
    Files::Write(remote.Path() / "bots/bot_switches.json", R"({"PanicModeConfig": {"runDurationMax": 2.5}})");
    LaunchIntoTheGame();
    EXPECT_EQ(Asset<AdsConfig>::Load("AdsConfig")->minBattleIndexInters, 1);
    EXPECT_EQ(ToJson(*Asset<RemoteEntry>::Load("Config/Bots/PanicModeConfig"))["runDurationMax"], Json(2.5));
    EXPECT_TRUE(Contains(TakeErrors(), R"(bot_switches.json has no "WallHackConfig" entry)"));

    // A folder that does not exist stands for a launch with nothing downloaded. The value must
    // then be 5 again and not the 1 of the launch before.
    options.remoteConfigFolder = remote.Path() / "gone";
    LaunchIntoTheGame();
    EXPECT_EQ(Asset<AdsConfig>::Load("AdsConfig")->minBattleIndexInters, 5);
    // The count of 2 shows that the save did carry over, so the old value is not back merely
    // because the store was emptied.
    EXPECT_EQ(Do("store")["values"]["app_launch_count"], Json(2));
    EXPECT_EQ(QVKCore::GetSessionNumber(), 2);
}

TEST_F(StartupTest, RubbishInEveryRemoteFileDoesNotStopTheGame) {
    LaunchIntoTheGame();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : RemoteConfigController::Entries())
        files.push_back(remote.Path() / entry->remoteFeatureName / entry->remoteFileName);
    // Neither name is valid UTF-8: the byte ff cannot occur in it, and c3 needs a second byte
    // after it. Code that turns paths into text has to cope with both.
    Files::Write(remote.Path() / "\xff\xfe/\xc3.json", "{}");
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that
    // opened whatever it found here would hang the launch.
    ASSERT_EQ(mkfifo((remote.Path() / "\xff\xfe/pipe").c_str(), 0600), 0);

    for (const std::string& rubbish :
         {std::string("\0\xff,\n\x80", 5), std::string(100'000, '['), std::string("null"), std::string("[null, 7]")}) {
        for (const auto& file : files) Files::Write(file, rubbish);
        LaunchIntoTheGame();
        // The launch returns once the game scene is up; the extra second lets errors from the
        // frames after it show as well.
        Do("wait 1");
        EXPECT_FALSE(Contains(TakeErrors(), "Unhandled exception"));
    }
}

TEST_F(StartupTest, APlayerClosesAdsAndDialogsByHand) {
    options.ads = AdPlayback::ByPlayer;
    LaunchIntoTheGame();
    std::vector<bool> rewards;
    const auto show = [&] { AdHelper::ShowReward("test", Owner::App(), [&](bool rewarded) { rewards.push_back(rewarded); }); };
    show();
    Do("until text 'Reward in 2'");
    // Leaving with two seconds still to go must report false. The second ad is watched until the
    // reward is earned and must report true.
    Do("key Escape");
    show();
    Do("until text 'Reward earned'");
    Do("tap Continue");
    // Comparing the whole list also checks that each ad answered exactly once and in order.
    EXPECT_EQ(rewards, (std::vector{false, true}));

    RateUsHelper::ShowRateUs();
    Do("wait 0.5");
    Do("events");
    Do("tap Star4");
    EXPECT_TRUE(Contains(Do("events").Dump(), R"({"name":"rateUsPopup","params":{"response":"4"}})"));
}

// What a kill leaves is what the last commit wrote, which a copy of the save taken between two commits shows. The launch is counted
// and its session started in the same commit, so that the next launch never finds the one without the other.
TEST_F(StartupTest, AKillBeforeTheFirstFrameCountsNeitherTheLaunchNorItsSession) {
    TemporaryFolder kills;
    const auto copySave = [&](const std::string& name) {
        fs::create_directory(kills.Path() / name);
        for (const fs::directory_entry& file : fs::directory_iterator(options.dataFolder)) {
            // Matching by prefix also takes files that share the save's name with something added,
            // so that a copy holds all that a launch would find beside it.
            if (file.path().filename().string().starts_with(PreferenceFile::FileName))
                fs::copy_file(file.path(), kills.Path() / name / file.path().filename());
        }
    };
    options.window.offscreen = true;
    {
        // The game is built directly instead of through Launch, which would run past the moment of
        // interest. The block ends its life before the copies are opened.
        Game game(options);
        copySave("before the first frame");
        game.RunFrame(Driver::FrameSeconds);
        copySave("after it");
    }
    // Both counters must agree in each copy: 0 and 0 before the first frame, 1 and 1 after it. A
    // copy with 1 and 0 would mean that they were written by separate commits.
    for (const auto& [name, launched] : {std::pair{"before the first frame", 0}, {"after it", 1}}) {
        Preferences::Open(kills.Path() / name);
        EXPECT_EQ(LocalStorage::AppLaunchCount(), launched) << name;
        EXPECT_EQ(LocalPlayerInfo().GetSessionNumber(), launched) << name;
    }
    // The preferences are reached through static calls and still refer to the last copy, so they
    // are closed before the temporary folder goes.
    Preferences::Close();
}

}  // namespace
}  // namespace Kestrane
