#pragma once

#include "Engine/core/Curve.h"
#include "Scripts/foundation/types/Acquisition.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/progression/chests/ChestsData.h"
#include "Scripts/progression/chests/GearChestUnlockUI.h"

namespace Kestrane {

class Animator;
class ChestConfigProvider;
class CurrenciesManager;
class GearDatabase;
class GearStatManager;
class IWeeklyMissionProgress;
class RatingHelper;

/// Gives every chest in the game, and runs the chest track on the home page. A chest is granted in full, and saved, before it is shown,
/// so an interrupted opening loses nothing. Chests open one at a time; one asked for while another is on screen waits for it.
///
/// To give chests and show them at once (the sequence ends when the player has collected the last one):
///
///     const Asset<ChestConfig>& chest = provider.GetChestConfig("chest_elite");  // or GetChestConfig(CurrencyType::EliteChest)
///     controller.OpenChest(chest, 1, false, [] { /* collected */ }, "weekly_mission");
///
/// To grant them now and show them later, as a purchase does:
///
///     std::vector<ChestRewards> rewards = controller.GenerateChests(chest, 2, "shop", Acquisition::Iap(productId));
///     controller.ShowChests(chest->chestType, std::move(rewards), onDone);
///
/// Both raise `OnChestFullyOpened` once the last chest is collected. Crates of special ammunition ("ammo_crate_small") go the same
/// way, through `GenerateAmmoCrates` and `ShowAmmoCrates`.
class GearChestController : public Component, public IChestTrack {
public:
    using Callback = std::function<void()>;

    Event<> OnChestFullyOpened;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("ClickCollect", this, &GearChestController::ClickCollect); }
    void Inject(Container& services) override;

    bool IsChestAvailable() const;
    int FirstChestTrophyRequirement() const override { return _chestsData->FirstChestTrophyRequirement(); }
    /// Refreshes the track for the current trophies.
    void UpdateUI();

    /// Grants `count` chests at once and shows them one after another. With `offerBonusWithRv`, each can be followed by a bonus chest
    /// for a watched video. `acquisition` defaults to gameplay. A count below 1 shows nothing and calls `onFullyComplete` at once.
    void OpenChest(Asset<ChestConfig> chest, int count, bool offerBonusWithRv, Callback onFullyComplete, std::string acquisitionSource,
                   std::optional<Acquisition> acquisition = {});
    /// Grants `count` chests without showing them.
    std::vector<ChestRewards> GenerateChests(const ChestConfig& chest, int count, std::string_view acquisitionSource,
                                             const Acquisition& acquisition);
    /// Shows chests that were already granted, with the look of their kind.
    void ShowChests(CurrencyType chestType, std::vector<ChestRewards> chests, Callback onFullyComplete);
    /// Grants `count` crates of clips, each clip of a type that the player has unlocked. An unknown crate gives none.
    std::vector<ChestRewards> GenerateAmmoCrates(std::string_view crateType, int count, const Acquisition& acquisition);
    /// Shows crates that were already granted; an unknown crate shows nothing. Crates do not raise `OnChestFullyOpened`.
    void ShowAmmoCrates(std::string_view crateType, std::vector<ChestRewards> crates, Callback onFullyComplete);
    /// Grants one chest.
    ChestRewards GenerateChestContent(const ChestConfig& chest, std::string_view acquisitionSource, const Acquisition& acquisition);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void ClickCollect();
    void KeepNudging(bool on);
    /// Swaps the progress for the collect group, and the background, as a chest becomes ready or stops being so.
    void SetAvailable(bool ready);
    /// Segment i is lit from a progress of i / n on; the last one only when the chest is ready.
    void LightSegments(float progress, bool ready);
    /// The unlit segments flash one after another, and the count shakes.
    void RefuseCollect();
    struct Sequence {
        Asset<ChestConfig> chest;
        std::vector<ChestRewards> chests;
        Callback onFullyComplete;
        std::optional<std::string> bonusSource;  ///< Set when each chest may be followed by a bonus chest.
    };

    void ShowNext(std::shared_ptr<Sequence> sequence, size_t index);
    void ShowNextCrate(Asset<AmmoCrateShopConfig> crate, std::shared_ptr<std::vector<ChestRewards>> crates, size_t index,
                       Callback onFullyComplete);
    void Complete(const Callback& onFullyComplete);
    void DropExtras(const RandomChestConfig& chest, ChestRewards& rewards, const Acquisition& acquisition);

    Asset<ChestsData> _chestsData;
    Ref<GearChestUnlockUI> _unlockUI;
    Ref<Image> _chestPreview;
    std::vector<Ref<Image>> _progressBars;  ///< The segments of the bar, in order.
    Color _completeColor = Color::White, _incompleteColor = Color::White, _negativeColor{1, 0.3f, 0.3f, 1};
    float _barInterval = 0.1f;  ///< Seconds between two segments that change.
    std::vector<bool> _lit;
    Ref<Text> _titleText, _progressText, _countText;
    std::string _progressTextFormat = "{0}/{1}";  ///< The trophies now, and those at which the chest is ready.
    Ref<SceneObject> _countBadge;
    Ref<SceneObject> _progressParent;               ///< Shown while the chest is still being earned.
    std::vector<Ref<SceneObject>> _collectParents;  ///< Shown only while a chest is ready.
    Ref<Image> _backgroundImage;
    Asset<Sprite> _progressBg, _completeBg;
    Ref<Animator> _animator;                        ///< Told "Collect" when a chest becomes ready, and "Idle" when it stops being so.
    float _punchScale = 0.1f, _punchRotation = 15;  ///< Of the ready chest's nudge: a share, and degrees.
    int _scaleVibrato = 5, _rotationVibrato = 5;    ///< Shakes in each nudge.
    float _punchDuration = 1, _punchInterval = 2;   ///< Seconds.
    /// Shapes each refusal: 0 is at rest, 1 fully shrunk or grown and in `_negativeColor`, over the half second that it takes.
    Curve _negativeCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    Asset<AudioClipExtended> _negativeSFX;
    Tween _idle, _refusal;
    std::optional<Color> _restingProgressColor;  ///< Of the progress text, taken before its first refusal.
    std::optional<bool> _shownReady;             ///< As the view last showed it.

    Ref<ChestConfigProvider> _provider;
    Ref<RatingHelper> _rating;
    Ref<GearFactory> _factory;
    Ref<GearDatabase> _database;
    Ref<GearStatManager> _stats;
    Ref<CurrenciesManager> _currencies;
    Ref<SpecialAmmoController> _ammo;
    Ref<IWeeklyMissionProgress> _weeklyMissions;
};

}  // namespace Kestrane
