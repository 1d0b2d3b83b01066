/*
 * Checks and applies the remote arena list and the trophy thresholds, and answers which arena a
 * trophy count reaches. Remote entries carry only names and variants; the fixed data behind a name
 * comes from ArenaDatabase. Each Validate adds its findings to a shared list, and ApplyPayload
 * does no checks of its own, so it relies on a payload that has passed.
 */
#include "Scripts/match/levels/ArenaConfig.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"

namespace Kestrane {

std::string ArenaVariant::resourcesPath() const { return std::string(ArenaConfig::LEVELS_PATH) + prefab; }

void ArenaData::Describe(Fields& fields) {
    fields("Name", arenaName)("Picture", Picture)("AvailableVariants", AvailableVariants);
    fields("CollectibleSpawnConfig", CollectibleSpawnConfig)("Scene", Scene);
}

// Returns the first match, or null for an unknown name.
Asset<ArenaData> ArenaConfig::FindData(std::string_view name) const {
    const auto found = std::ranges::find_if(ArenaDatabase, [&](const Asset<ArenaData>& data) { return data->arenaName == name; });
    return found == ArenaDatabase.end() ? nullptr : *found;
}

bool ArenaConfig::Validate(const std::vector<JsonArena>& payload, std::vector<std::string>& problems) {
    // The list may already hold problems from elsewhere, so success means that this call added
    // none.
    const size_t known = problems.size();
    if (payload.empty()) problems.emplace_back("arena list is empty");
    for (const JsonArena& arena : payload) Check(arena, problems);
    return problems.size() == known;
}

// The first three faults end the check of an arena, while unknown variants are all reported.
void ArenaConfig::Check(const JsonArena& arena, std::vector<std::string>& problems) const {
    const Asset<ArenaData> data = FindData(arena.name);
    if (!data) return problems.push_back("unknown arena '" + arena.name + "'");
    if (data == Tutorial.Data) return problems.push_back("arena '" + arena.name + "' uses the tutorial, which is not allowed");
    if (arena.variants.empty()) return problems.push_back("arena '" + arena.name + "' lists no variants");
    for (const ArenaVariant& variant : arena.variants) {
        if (std::ranges::count(data->AvailableVariants, variant.prefab, &ArenaVariant::prefab) > 0) continue;
        problems.push_back("unknown variant '" + variant.prefab + "' in arena '" + arena.name + "'");
    }
}

void ArenaConfig::ApplyPayload(const std::vector<JsonArena>& payload) {
    // The payload replaces the whole row, and its order sets the arena indices.
    Arenas.clear();
    std::vector<std::string> summary;
    for (const JsonArena& arena : payload) {
        Arenas.push_back({arena.variants, FindData(arena.name)});
        summary.push_back(Format("{0} ({1})", arena.name, int(arena.variants.size())));
    }
    Log::Info("[ArenaConfig] Json loaded successfully - " + Join(", ", summary));
}

// Finds the first threshold above `trophies` and steps back one. With 0, 100, 300, a count of 100
// gives 1 and 99 gives 0; among equal thresholds the last one wins.
int ArenaUnlockTrophiesConfig::MaxUnlockedArena(int trophies) const {
    return int(std::ranges::upper_bound(UnlockTrophies, trophies) - UnlockTrophies.begin()) - 1;
}

// With thresholds 0, 100, 300 and a maxArenaIndex of 4, 150 trophies give 1, but 300 reach the
// last threshold and give 4.
int ArenaUnlockTrophiesConfig::GetMaxUnlockedArena(int trophies, int maxArenaIndex) const {
    const int reached = MaxUnlockedArena(trophies);
    return reached > maxArenaIndex || reached == LastIndex() ? maxArenaIndex : reached;
}

int ArenaUnlockTrophiesConfig::GetArenaTrophiesUpperBound(int arenaIndex, int trophies) const {
    constexpr int Unbounded = std::numeric_limits<int>::max();
    if (arenaIndex < 0) return Unbounded;
    // The player's own current arena is capped at what he has now. With thresholds 0, 100, 300 and
    // 150 trophies, arena 0 gives 99, arena 1 gives 150 and arena 2 is unbounded.
    if (std::min(arenaIndex, LastIndex()) == MaxUnlockedArena(trophies)) return trophies;
    return arenaIndex < LastIndex() ? UnlockTrophies[size_t(arenaIndex) + 1] - 1 : Unbounded;
}

bool ArenaUnlockTrophiesConfig::Validate(const JsonArenaUnlockTrophies& payload, std::vector<std::string>& problems) {
    const std::vector<int>& trophies = payload.unlockTrophies;
    const size_t known = problems.size();
    if (trophies.empty()) {
        // A first threshold of 0 keeps MaxUnlockedArena from returning -1 for a player without
        // trophies.
        problems.emplace_back("no unlock trophies");
    } else if (trophies[0] != 0) {
        problems.push_back(Format("the first arena must unlock at 0 trophies, not {0}", trophies[0]));
    }
    for (size_t i = 1; i < trophies.size(); ++i) {
        // Equal neighbours pass. A decrease would break the binary search in MaxUnlockedArena.
        if (trophies[i] >= trophies[i - 1]) continue;
        problems.push_back(Format("trophies decrease at index {0}: {1} -> {2}", int(i), trophies[i - 1], trophies[i]));
    }
    return problems.size() == known;
}

void ArenaUnlockTrophiesConfig::ApplyPayload(const JsonArenaUnlockTrophies& payload) {
    UnlockTrophies = payload.unlockTrophies;
    Log::Info("[ArenaUnlockTrophiesConfig] Json loaded successfully - " + Join(", ", UnlockTrophies));
}

}  // namespace Kestrane
