#pragma once

#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

/// One of an arena's level templates.
struct ArenaVariant {
    std::string prefab;

    void Describe(Fields& fields) { fields("prefab", prefab); }
    std::string resourcesPath() const;
};

/// What never changes about an arena.
struct ArenaData : DataAsset {
    std::string arenaName;  ///< The key by which remote configuration knows it.
    std::string Picture;    ///< Resource path of the image on its card.
    std::vector<ArenaVariant> AvailableVariants;
    std::string CollectibleSpawnConfig;  ///< Resource path of its pickup tuning; empty for no pickups.
    std::string Scene;                   ///< Loaded beside the game's scene, under each of its levels; empty for none.

    void Describe(Fields& fields) override;
};

/// A playable arena.
struct Arena {
    std::vector<ArenaVariant> Variants;  ///< Those in use, in the order of their rotation.
    Asset<ArenaData> Data;

    void Describe(Fields& fields) { fields("Variants", Variants)("Data", Data); }
};

struct JsonArena {
    std::string name;
    std::vector<ArenaVariant> variants;

    void Describe(Fields& fields) { fields("name", name)("variants", variants); }
};

/// The row of arenas. An arena index anywhere in the game is an index into `Arenas`.
class ArenaConfig : public RemoteJsonEntry<std::vector<JsonArena>> {
public:
    static constexpr std::string_view LEVELS_PATH = "Levels/";

    std::vector<Arena> Arenas;
    std::vector<Asset<ArenaData>> ArenaDatabase;
    Arena Tutorial;

    bool Validate(const std::vector<JsonArena>& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const std::vector<JsonArena>& payload) override;

private:
    void DescribeValues(Fields& fields) override { fields("Arenas", Arenas)("ArenaDatabase", ArenaDatabase)("Tutorial", Tutorial); }
    Asset<ArenaData> FindData(std::string_view name) const;
    void Check(const JsonArena& arena, std::vector<std::string>& problems) const;
};

struct JsonArenaUnlockTrophies {
    std::vector<int> unlockTrophies;

    void Describe(Fields& fields) { fields("unlockTrophies", unlockTrophies); }
};

/// Which arena a trophy count has reached.
class ArenaUnlockTrophiesConfig : public RemoteJsonEntry<JsonArenaUnlockTrophies> {
public:
    std::vector<int> UnlockTrophies;  ///< By arena: starts at 0 and never decreases.

    /// An arena beyond the list has the last threshold.
    int GetUnlockTrophiesForArena(int arenaIndex) const { return UnlockTrophies.at(size_t(std::min(arenaIndex, LastIndex()))); }
    /// The last threshold reached; -1 below the first.
    int MaxUnlockedArena(int trophies) const;
    /// The same among the playable arenas, all of which the last threshold unlocks.
    int GetMaxUnlockedArena(int trophies, int maxArenaIndex) const;
    /// The most trophies that still belong to that arena, for a player who has `trophies`.
    int GetArenaTrophiesUpperBound(int arenaIndex, int trophies) const;

    bool Validate(const JsonArenaUnlockTrophies& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const JsonArenaUnlockTrophies& payload) override;

private:
    void DescribeValues(Fields& fields) override { fields("UnlockTrophies", UnlockTrophies); }
    int LastIndex() const { return int(UnlockTrophies.size()) - 1; }
};

}  // namespace Kestrane
