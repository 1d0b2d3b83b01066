#include "Scripts/match/levels/LevelsManager.h"

#include "Engine/core/Format.h"
#include "Engine/core/Memory.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/RenderAssets.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Preload.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/fracture/BakedChunks.h"
#include "Scripts/match/levels/LevelController.h"

namespace Kestrane {
namespace {

constexpr int SettlingSteps = 2;

/// Destruction waits for the frame's end; until then it must not touch the level that replaces it.
void Remove(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void LevelsManager::OnCreate() {
    _variantCounter = LocalStorage::GetInt(VARIANT_COUNTER_KEY, -1);
    _arenaConfig->OnValueApplied.Subscribe(this, [this] { OnLevelDefinitionChanged(); });
    _unlockTrophiesConfig->OnValueApplied.Subscribe(this, [this] { OnLevelDefinitionChanged(); });
}

int LevelsManager::GetNextVariantCounter(const Arena& arena) const {
    const int64_t count = std::ssize(arena.Variants);
    return int(((_variantCounter + int64_t(1)) % count + count) % count);
}

ArenaVariant LevelsManager::PeekNextVariant(int index) const {
    const Arena& arena = GetArena(index);
    return HasCheatVariantOverride(arena) ? _cheatVariantOverride->Variants[0] : arena.Variants[size_t(GetNextVariantCounter(arena))];
}

void LevelsManager::SetLevel(int index, Callback onLoaded) {
    const Arena& arena = GetArena(index);
    const ArenaVariant variant = PeekNextVariant(index);
    if (HasCheatVariantOverride(arena)) {
        _cheatVariantOverride.reset();
    } else {
        _variantCounter = GetNextVariantCounter(arena);
        LocalStorage::SetInt(VARIANT_COUNTER_KEY, _variantCounter);
    }
    SetLevel(arena, variant, std::move(onLoaded));
}

void LevelsManager::SetLevel(const Arena& arena, int variant, Callback onLoaded) {
    SetLevel(arena, arena.Variants.at(size_t(Clamp(variant, 0, int(arena.Variants.size()) - 1))), std::move(onLoaded));
}

void LevelsManager::SetLevel(const Arena& arena, const ArenaVariant& variant, Callback onLoaded) {
    Preload::Reach(MatchComing);
    const bool otherArena = _currentArena.Data && _currentArena.Data != arena.Data;
    RemoveLevel();
    _release.Stop();
    _release = StartRoutine(ReleaseLastLevel(otherArena));
    _currentArena = arena;
    if (arena.Data && !arena.Data->Scene.empty()) _loadedScene = &Scenes::Load(arena.Data->Scene);

    const std::string path = variant.resourcesPath();
    if (!Assets::Exists(path)) return Log::Error("[Arenas] no variant prefab at Resources path '" + path + "'");
    _currentLevelPrefabName = variant.prefab;
    _currentLevel = &Prefab<LevelController>::Load(path).Instantiate(&Object());
    _currentLevel->Init();
    for (int step = 0; step < SettlingSteps; ++step) Physics::Simulate(Time::FixedDelta);

    OnLevelChanged(_currentArena, *_currentLevel);
    if (onLoaded) onLoaded();
}

void LevelsManager::ReadAhead(int index) {
    _readAhead.Stop();
    _readAhead = StartRoutine(ReadLevel(PeekNextVariant(index).resourcesPath()));
}

Routine LevelsManager::ReadLevel(std::string path) {
    co_await NextFrame{};
    // Its copy for reading is built from all that it holds, which the asset cache then keeps for the level's instance.
    if (const auto level = Asset<Template>::TryLoad(path)) level->Prototype();
}

// Within an arena its templates stay loaded, for its next level; the looks that the last opponent wore can go.
Routine LevelsManager::ReleaseLastLevel(bool otherArena) {
    co_await NextFrame{};
    if (!otherArena) co_return void(ReleaseUnusedMeshes());
    const int released = ReleaseUnusedArt() + AssetCache::ReleaseUnused({typeid(ChunkSet)});
    Log::Info(Format("[Arenas] let go of {0} templates, models and textures that the last arena used", released));
}

// Going home lets a match's level go, and the allocator would keep what it freed for the next level: the home screen can do with less.
Routine LevelsManager::GiveBackLastLevel() {
    co_await NextFrame{};
    Memory::GiveBackFreed();
}

void LevelsManager::Clear() {
    if (!RemoveLevel()) return;
    _release.Stop();
    _release = StartRoutine(GiveBackLastLevel());
}

bool LevelsManager::RemoveLevel() {
    const Ref<LevelController> level = std::exchange(_currentLevel, nullptr);
    const Ref<SceneObject> scene = std::exchange(_loadedScene, nullptr);
    if (level) Remove(level->Object());
    if (scene) Remove(*scene);
    return level || scene;
}

}  // namespace Kestrane
