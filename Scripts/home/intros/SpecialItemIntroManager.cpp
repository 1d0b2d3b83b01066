#include "Scripts/home/intros/SpecialItemIntroManager.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/LocalStorage.h"
#include "Scripts/match/levels/LevelsManager.h"

namespace Kestrane {
namespace {

std::string SeenKey(SpecialItemType type) { return Format("{0}{1}", SpecialItemIntroManager::SeenKeyPrefix, EnumName(type)); }

}  // namespace

void SpecialItemIntroManager::Inject(Container& services) { services(_levelsManager); }

void SpecialItemIntroManager::TryShowIntro(int levelIndex, std::function<void()> onDone) {
    if (_open) return;
    const Prefab<SpecialItemIntroPopup> intro = FindPendingIntro(levelIndex);
    if (!intro) {
        if (onDone) onDone();
        return;
    }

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
    const auto level = Asset<Template>::TryLoad(_levelsManager->PeekNextVariant(levelIndex).resourcesPath());
    const LevelSpecialItems* specialItems = level ? level->Prototype().GetComponent<LevelSpecialItems>() : nullptr;
    if (!specialItems) return {};

    for (SpecialItemType type : specialItems->Items()) {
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
