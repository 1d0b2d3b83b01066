#pragma once

#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Template.h"
#include "Scripts/match/collectibles/BarrierData.h"
#include "Scripts/match/collectibles/CollectibleSpawnConfig.h"
#include "Scripts/match/collectibles/LevelCollectibleItem.h"

namespace Kestrane {

class GameManager;
class IMatchPrizes;
class LevelVision;
class LevelsManager;

/// Chooses `count` of a row of `spots`, or all when there are fewer, and gives their indices in order. They come in clumps: the
/// first of a run always gets a neighbour, and `bias` (0..1) makes runs rarer and longer.
std::vector<int> PickClumpedSpots(int spots, int count, float bias);

/// Lays out pickups on the player's side for each of the bot's turns. Health is given on the spot; money and trophies are noted in
/// `MatchInfo` for the result screen to pay.
class CollectibleSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    void OnCreate() override;

private:
    struct TypedTemplate {
        CurrencyType currencyType = CurrencyType::Money;
        Prefab<LevelCollectibleItem> prefab;

        void Describe(Fields& fields) { fields("currencyType", currencyType)("prefab", prefab); }
    };

    /// A spot, and what would lie there.
    struct SpawnPositionData {
        CollectibleSpot spot;
        CollectibleTypeEntry item;
        Prefab<LevelCollectibleItem> prefab;
    };

    void AnalyzeLevel();
    void Spawn(const BarrierData& barriers);
    std::vector<SpawnPositionData> DrawCandidates(const BarrierData& barriers, const CollectibleSpawnConfig& config) const;
    void Place(const SpawnPositionData& candidate);
    void Grant(LevelCollectibleItem& item);
    void Clear();

    std::vector<TypedTemplate> _templates;  ///< The first of a type serves it.
    float _collectibleSize = 0.5f;          ///< Metres between spots, at least.
    float _collectiblePlayerSize = 1;       ///< Metres kept free to either side of the player.
    float _collectibleSpawnHeight = 0.5f;   ///< Metres.
    float _collectibleClumpBias = 0.4f;     ///< 0..1.
    Asset<LevelCollectiblesConfig> _levelCollectiblesConfig;
    Ref<LevelVision> _levelVision;

    Ref<GameManager> _gameManager;
    Ref<LevelsManager> _levelsManager;
    Ref<IMatchPrizes> _prizes;
    std::vector<Ref<SceneObject>> _spawnedRewards;
    std::vector<std::shared_ptr<const Texture>> _pictures;  ///< Of the pickups' effects, read ahead of the turn that lays them out.
};

}  // namespace Kestrane
