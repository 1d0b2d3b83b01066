#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/ports/AnalyticsSources.h"
#include "Scripts/match/levels/ArenaConfig.h"

namespace Kestrane {

class LevelController;

/// Chooses, loads and clears levels. One stored counter, shared by all arenas, rotates through their variants.
class LevelsManager : public Component, public ILoadedLevel {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view VARIANT_COUNTER_KEY = "VariantCounterKey";
    /// The step of the game that the match's screens wait for before their pictures are made (`Preload`): a match is on its way,
    /// from Play or from a level that opens by itself. Until then the home screen does not hold them.
    static constexpr std::string_view MatchComing = "MatchComing";

    Event<const Arena&, LevelController&> OnLevelChanged;  ///< A level is ready; raised before its load's callback.
    Event<> OnLevelDefinitionChanged;                      ///< Remote configuration has replaced the arenas or their thresholds.

    void Describe(Fields& fields) override { fields("_arenaConfig", _arenaConfig)("_unlockTrophiesConfig", _unlockTrophiesConfig); }

    const std::vector<Arena>& Arenas() const { return _arenaConfig->Arenas; }
    const ArenaUnlockTrophiesConfig& ArenaTrophies() const { return *_unlockTrophiesConfig; }
    const Arena& GetArena(int index) const { return Arenas().at(size_t(Clamp(index, 0, int(Arenas().size()) - 1))); }
    int MaxUnlockedArena(int rating) const { return ArenaTrophies().GetMaxUnlockedArena(rating, int(Arenas().size()) - 1); }

    LevelController* CurrentLevel() const { return _currentLevel.Get(); }
    const Arena& CurrentArena() const { return _currentArena; }  ///< The one last asked for.
    std::string LevelTemplateName() const override { return _currentLevelPrefabName; }
    int VariantCounter() const override { return _variantCounter; }

    /// Loads the next level of that arena in place of the current one. The callback runs once it is ready, and never when its
    /// template is missing.
    void SetLevel(int index, Callback onLoaded);
    void SetLevel(const Arena& arena, int variant, Callback onLoaded);
    void SetLevel(const Arena& arena, const ArenaVariant& variant, Callback onLoaded);
    void SetTutorialLevel(Callback onLoaded) { SetLevel(_arenaConfig->Tutorial, 0, std::move(onLoaded)); }
    /// Takes the level away, and once it has gone gives back the memory that it took.
    void Clear();

    int GetNextVariantCounter(const Arena& arena) const;
    /// What `SetLevel` would load for that arena index.
    ArenaVariant PeekNextVariant(int index) const;
    /// Reads the next level of that arena, and loads what it holds, a frame from now: during the search, so that neither the frame
    /// of Play nor the one that loads the level has that work too.
    void ReadAhead(int index);

    /// Makes the next load of that arena, and only that load, use this variant.
    void CheatSetVariant(const Arena& arena, const ArenaVariant& variant) { _cheatVariantOverride = Arena{{variant}, arena.Data}; }
    bool HasCheatVariantOverride(const Arena& arena) const { return _cheatVariantOverride && _cheatVariantOverride->Data == arena.Data; }
    std::string CheatPendingVariantOverride() const { return _cheatVariantOverride ? _cheatVariantOverride->Variants[0].prefab : "None"; }

protected:
    void OnCreate() override;

private:
    /// Once the level that was replaced has gone, gives back the memory that it took, and when it was of another arena lets go of the
    /// art that only that arena used: a player keeps to one arena at a time.
    Routine ReleaseLastLevel(bool otherArena);
    Routine ReadLevel(std::string path);
    Routine GiveBackLastLevel();
    bool RemoveLevel();

    Asset<ArenaConfig> _arenaConfig;
    Asset<ArenaUnlockTrophiesConfig> _unlockTrophiesConfig;

    Ref<LevelController> _currentLevel;
    Arena _currentArena;
    std::string _currentLevelPrefabName;
    int _variantCounter = -1;
    std::optional<Arena> _cheatVariantOverride;  ///< An arena with the one variant to load.
    Ref<SceneObject> _loadedScene;
    RoutineHandle _release, _readAhead;
};

}  // namespace Kestrane
