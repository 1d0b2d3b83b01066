#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/match/opponents/OpponentInfo.h"

namespace Kestrane {

class Animator;
class AudioClipExtended;
class EnemyBehaviourProvider;
class IPlayerProfile;
class ProfilePreview;
class RatingHelper;
class Text;
class TweenWindow;
class UpgradeManager;

/// The versus screen: both duellists' cards, and who shoots first.
class MatchFoundUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { services(_playerProfile)(_upgradeManager)(_ratingHelper)(_enemyBehaviourProvider); }

    Routine Show(OpponentInfo opponent, bool playerShootsFirst, bool revealFirstShooter);
    void Hide(bool immediately);

private:
    void FillCards(const OpponentInfo& opponent);

    Ref<TweenWindow> _foundWindow;
    float _foundDelay = 2;  ///< Seconds for which the map shows the opponent's country.
    Ref<ProfilePreview> _playerPreview, _enemyPreview;
    Ref<SceneObject> _coinParent, _versusMark;  ///< The coin takes the place of the mark.
    Ref<Animator> _coinAnimation;
    Ref<Text> _titleText;
    std::string _initialTitle, _firstStarterText, _bonusBulletText;
    Asset<AudioClipExtended> _foundSound;

    Ref<IPlayerProfile> _playerProfile;
    Ref<UpgradeManager> _upgradeManager;
    Ref<RatingHelper> _ratingHelper;
    Ref<EnemyBehaviourProvider> _enemyBehaviourProvider;
};

}  // namespace Kestrane
