#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/windows/InfoPopup.h"
#include "Scripts/match/levels/LevelSpecialItems.h"

namespace Kestrane {

class LevelsManager;

/// Explains one kind of special item.
class SpecialItemIntroPopup : public InfoPopup {
public:
    void Describe(Fields& fields) override { fields("type", _type); }

    SpecialItemType Type() const { return _type; }

private:
    SpecialItemType _type = SpecialItemType::MovingWall;
};

/// Introduces each special item once, between Play and the first match that has it; at most one a match.
class SpecialItemIntroManager : public Component {
public:
    static constexpr std::string_view SeenKeyPrefix = "SpecialItemIntroSeen_";

    void Describe(Fields& fields) override { fields("popups", _popups)("popupParent", _popupParent); }
    void Inject(Container& services) override;

    /// Looks at the level that this arena will load next. `onDone` runs after the intro's Play button, or at once when none is due.
    /// Asking while an intro is open does nothing.
    void TryShowIntro(int levelIndex, std::function<void()> onDone);
    /// While the home screen is up: has the pictures and glyphs of the intro that Play would open for this arena made ahead, on a
    /// hidden copy of it, so that the frame that opens it makes none. Cheap while the arena and its next level stay the same.
    void Expect(int levelIndex);

    static bool IsSeen(SpecialItemType type);
    static void MarkSeen(SpecialItemType type);
    static void ResetSeen();

private:
    Prefab<SpecialItemIntroPopup> FindPendingIntro(int levelIndex) const;
    Prefab<SpecialItemIntroPopup> FindPopup(SpecialItemType type) const;

    std::vector<Prefab<SpecialItemIntroPopup>> _popups;
    Ref<SceneObject> _popupParent;

    Ref<LevelsManager> _levelsManager;
    Ref<SpecialItemIntroPopup> _open;
    Ref<SceneObject> _expected;  ///< The hidden copy, never shown: the opened intro is a copy of its own.
    std::string _expectedFor;    ///< The arena and level that it was chosen for.
};

}  // namespace Kestrane
