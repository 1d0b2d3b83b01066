#include "Scripts/home/intros/SpecialItemIntroManager.h"

#include "Engine/core/Format.h"
#include "Engine/scene/Assets.h"
#include "Engine/ui/Preload.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/levels/LevelsManager.h"

namespace Kestrane {
namespace {

std::string SeenKey(SpecialItemType type) { return Format("{0}{1}", SpecialItemIntroManager::SeenKeyPrefix, EnumName(type)); }

/// The special items that a level names on its top object, read from its file and those it is made from ("use"), without building
/// the level: that loads all that it holds, some twenty milliseconds in the frame of Play, and would keep a copy of it.
std::vector<SpecialItemType> NamedSpecialItems(std::string level) {
    std::vector<SpecialItemType> types;
    for (int depth = 0; depth < 8 && Assets::Exists(level); ++depth) {
        const Json file = Assets::ReadJson(level);
        if (const Json* component = file.Find("LevelSpecialItems")) {
            if (const Json* items = component->Find("items")) {
                for (const Json& item : items->Items()) {
                    if (const auto type = item.IsString() ? ParseEnum<SpecialItemType>(item.AsString()) : std::nullopt)
                        types.push_back(*type);
                }
            }
            break;
        }
        const Json* used = file.Find("use");
        if (!used || !used->IsString()) break;
        level = used->AsString();
    }
    return types;
}

}  // namespace

void SpecialItemIntroManager::Inject(Container& services) { services(_levelsManager); }

void SpecialItemIntroManager::Expect(int levelIndex) {
    if (_open) return;
    std::string key = Format("{0} {1}", levelIndex, _levelsManager->PeekNextVariant(levelIndex).resourcesPath());
    if (key == _expectedFor) return;
    _expectedFor = std::move(key);

    const Prefab<SpecialItemIntroPopup> intro = FindPendingIntro(levelIndex);
    if (_expected && (!intro || _expected->GetComponent<SpecialItemIntroPopup>()->Type() != intro->Type())) {
        _expected->Destroy();
        _expected = nullptr;
    }
    if (!intro || _expected) return;
    // Inactive, it is only injected, which registers it to be prepared; it lies where the intro would, and is laid out as it.
    _expected = &intro.Source()->Instantiate(_popupParent.Get(), [](SceneObject& copy) {
        copy.SetActive(false);
        copy.AddComponent<Preload>();
    });
}

void SpecialItemIntroManager::TryShowIntro(int levelIndex, std::function<void()> onDone) {
    if (_open) return;
    const Prefab<SpecialItemIntroPopup> intro = FindPendingIntro(levelIndex);
    if (!intro) {
        if (onDone) onDone();
        return;
    }

    if (_expected) _expected->Destroy();
    _expected = nullptr;
    _expectedFor.clear();
    _open = &intro.Instantiate(_popupParent.Get());
    QVKAnalyticsHelper::Instance()->PopupShown(Format("{0}Intro", EnumName(intro->Type())), "SpecialItemIntro");
    _open->OnPlay.Subscribe(this, [type = intro->Type(), onDone = std::move(onDone)] {
        MarkSeen(type);
        if (onDone) onDone();
    });
}

bool SpecialItemIntroManager::IsSeen(SpecialItemType type) { return LocalStorage::GetBool(SeenKey(type)); }

void SpecialItemIntroManager::MarkSeen(SpecialItemType type) { LocalStorage::SetBool(SeenKey(type), true); }

void SpecialItemIntroManager::ResetSeen() {
    for (SpecialItemType type : EnumValues<SpecialItemType>()) LocalStorage::DeleteKey(SeenKey(type));
}

Prefab<SpecialItemIntroPopup> SpecialItemIntroManager::FindPendingIntro(int levelIndex) const {
    for (SpecialItemType type : NamedSpecialItems(_levelsManager->PeekNextVariant(levelIndex).resourcesPath())) {
        if (!IsSeen(type)) return FindPopup(type);
    }
    return {};
}

Prefab<SpecialItemIntroPopup> SpecialItemIntroManager::FindPopup(SpecialItemType type) const {
    for (const auto& popup : _popups) {
        if (popup->Type() == type) return popup;
    }
    return {};
}

}  // namespace Kestrane
