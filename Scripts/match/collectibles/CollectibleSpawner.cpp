/*
 * Each prepared bot turn starts a measurement of the cover, whose answer arrives on a later frame
 * and leads to `Spawn`. That removes the old pickups, draws an item for each possible spot, picks
 * some of the spots in clumps and places them. A collected item reports back to `Grant`, which
 * gives health at once and adds trophies and money to the match. `_spawnedRewards` holds what was
 * placed, so that a restart or the next layout can remove it.
 */
#include "Scripts/match/collectibles/CollectibleSpawner.h"

#include "Engine/core/Format.h"
#include "Engine/core/Random.h"
#include "Scripts/match/characters/PlayerController.h"
#include "Scripts/match/collectibles/LevelVision.h"
#include "Scripts/match/flow/GameManager.h"
#include "Scripts/match/hud/CombatText.h"
#include "Scripts/match/levels/LevelController.h"
#include "Scripts/match/levels/LevelsManager.h"
#include "Scripts/match/ports/MetaGame.h"

namespace Kestrane {
namespace {

// `run` is how many spots in a row were just picked. With an even chance of 0.5 and a bias of 0.4,
// a run starts with 0.3, is certain to get its second spot, and goes on with 0.7 for each one
// after.
float PickChance(float evenChance, int run, float bias) {
    if (run == 0) return evenChance * (1 - bias);
    return run == 1 ? 1 : evenChance + (1 - evenChance) * bias;
}

}  // namespace

std::vector<int> PickClumpedSpots(int spots, int count, float bias) {
    std::vector<int> picked;
    int run = 0;
    // Going down makes `spot + 1` the number of spots still open, so `count / (spot + 1)` is the
    // chance that would spread the rest evenly.
    for (int spot = spots - 1; spot >= 0 && count > 0; --spot) {
        run = Random::Chance(PickChance(float(count) / float(spot + 1), run, bias)) ? run + 1 : 0;
        if (run == 0) continue;
        picked.push_back(spot);
        --count;
    }
    // The lowered chance to start a run can leave picks over, even when all spots are wanted: 3 of
    // 3 with a bias of 0.4 begins at 0.6. The first free spots make up the number.
    for (int spot = 0; spot < spots && count > 0; ++spot) {
        if (std::ranges::count(picked, spot) > 0) continue;
        picked.push_back(spot);
        --count;
    }
    std::ranges::sort(picked);
    return picked;
}

void CollectibleSpawner::Describe(Fields& fields) {
    fields("_templates", _templates)("_collectibleSize", _collectibleSize)("_collectiblePlayerSize", _collectiblePlayerSize);
    fields("_collectibleSpawnHeight", _collectibleSpawnHeight)("_collectibleClumpBias", _collectibleClumpBias);
    fields("_levelCollectiblesConfig", _levelCollectiblesConfig)("_levelVision", _levelVision);
}

void CollectibleSpawner::Inject(Container& services) { services(_gameManager)(_levelsManager).Optional(_prizes); }

void CollectibleSpawner::OnCreate() {
    _gameManager->OnRestarted.Subscribe(this, &CollectibleSpawner::Clear);
    _gameManager->OnEnemyTurnPrepared.Subscribe(this, &CollectibleSpawner::AnalyzeLevel);
    for (const TypedTemplate& typed : _templates) {
        if (!typed.prefab) continue;
        // Holding the textures in `_pictures` keeps them loaded for as long as the spawner lives.
        const auto held = ParticleSystem::HoldTextures(*typed.prefab.Source());
        _pictures.insert(_pictures.end(), held.begin(), held.end());
    }
}

void CollectibleSpawner::AnalyzeLevel() {
    if (!_levelCollectiblesConfig || !_levelCollectiblesConfig->isEnabled) return;
    const Ref<LevelController> level = _levelsManager->CurrentLevel();
    _levelVision->AnalyzeLevel(level->MoveBound, _collectibleSize, _collectiblePlayerSize,
                               [self = Ref<CollectibleSpawner>(this), level](const BarrierData& barriers) {
                                   // The spawner or the level may be gone by the time the answer
                                   // comes.
                                   if (self && level) self->Spawn(barriers);
                               });
}

void CollectibleSpawner::Spawn(const BarrierData& barriers) {
    Log::Info(Format("Level analyzed, found {0} blocks", barriers.chunks ? barriers.chunks->size() : 0));
    // Comes before the early return, so the last turn's pickups go even when no new ones can be
    // laid out.
    Clear();
    const std::string& table = _levelsManager->CurrentArena().Data->CollectibleSpawnConfig;
    if (!barriers.chunks || table.empty()) return;

    const auto config = Asset<CollectibleSpawnConfig>::Load(table);
    const std::vector<SpawnPositionData> candidates = DrawCandidates(barriers, *config);
    const int spots = int(candidates.size());
    // The upper end of the range is left out, hence the + 1: 2 and 4 give 2, 3 or 4. Fewer
    // candidates lower the count.
    const int count = std::min(spots, Random::Range(config->minCount, config->maxCount + 1));
    // Clumps are neighbours in the candidate list. Spots that got no item are not in it, so two
    // neighbours may lie further apart on the ground.
    for (const int index : PickClumpedSpots(spots, count, _collectibleClumpBias)) Place(candidates[index]);
}

std::vector<CollectibleSpawner::SpawnPositionData> CollectibleSpawner::DrawCandidates(const BarrierData& barriers,
                                                                                      const CollectibleSpawnConfig& config) const {
    std::vector<SpawnPositionData> candidates;
    for (const CollectibleSpot& spot : barriers.GetAllCollectibleSpawnPositions(_gameManager->Player().Object().Position().x)) {
        const CollectibleTypeEntry* item = config.GetRandomItemForDangerLevel(spot.danger);
        if (!item) continue;
        const auto look = std::ranges::find(_templates, item->type, &TypedTemplate::currencyType);
        // Only the first template of a type is looked at; if it has no prefab, the spot is
        // dropped.
        if (look != _templates.end() && look->prefab) candidates.push_back({spot, *item, look->prefab});
    }
    return candidates;
}

void CollectibleSpawner::Place(const SpawnPositionData& candidate) {
    MatchInfo& match = MatchInfo::Current();
    // Only the spot's x is used. Its depth has no part in the height, and z is the player's at
    // this moment.
    const Vec3 position{candidate.spot.position.x, _collectibleSpawnHeight, _gameManager->Player().Object().Position().z};
    // The item and the match get the same record, on which the item marks itself collected.
    const auto data = std::make_shared<LevelCollectibleData>(
        LevelCollectibleData{match.PlayerHidingRounds, candidate.item.type, candidate.item.reward, candidate.spot.danger});

    LevelCollectibleItem& item =
        candidate.prefab.Instantiate(position, Euler(Vec3(0)), &_levelsManager->CurrentLevel()->PlayerSide->Object());
    item.Init(data);
    item.OnCollect.Subscribe(this, &CollectibleSpawner::Grant);
    _spawnedRewards.emplace_back(&item.Object());
    match.AddCollectibleData(data);
}

void CollectibleSpawner::Grant(LevelCollectibleItem& item) {
    MatchInfo& match = MatchInfo::Current();
    const float amount = item.Data().amount;
    const auto announce = [&](int gain) { CombatTextManager::Show(item.Object().Position(), Format("+{0}", gain), true); };
    switch (item.Data().currencyType) {
        case CurrencyType::Trophy:
            // The sum keeps its fraction; only the text is rounded.
            match.CollectibleTrophyReward += amount;
            announce(RoundToInt(amount));
            break;
        // Shows what `AddHealth` returns, not the configured share.
        case CurrencyType::Health: announce(_gameManager->Player().AddHealth(amount, false)); break;
        case CurrencyType::Money:
            match.CollectibleMoneyMultiplier += amount;
            // The multiplier grows without `_prizes` too; only the text needs them. A share of 0.1
            // of a prize of 250 shows +25.
            if (_prizes) announce(RoundToInt(amount * float(_prizes->GetMoneyReward(match.SelectedLeague).RewardMoneyWin)));
            break;
        default: break;
    }
}

void CollectibleSpawner::Clear() {
    // The list is emptied before anything is destroyed, so it never holds rewards that are on
    // their way out.
    for (const Ref<SceneObject>& reward : std::exchange(_spawnedRewards, {})) {
        if (reward) reward->Destroy();
    }
}

}  // namespace Kestrane
