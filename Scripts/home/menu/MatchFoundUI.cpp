/*
 * Plays the versus screen as a timed routine: the opponent's card is prepared while the map is
 * still up, then both cards appear, then, if asked, a coin shows who shoots first. Show drives the
 * order and calls FillCards just before the window opens, so ratings and strengths are read at
 * that moment. Hide only puts the coin and the window away; the versus mark is set back by the
 * next Show.
 */
#include "Scripts/home/menu/MatchFoundUI.h"

#include "Engine/animation/Animator.h"
#include "Engine/ui/Preload.h"
#include "Scripts/foundation/audio/AudioClipExtended.h"
#include "Scripts/foundation/helpers/FlagsDataBase.h"
#include "Scripts/foundation/settings/HapticFeedback.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/match/opponents/EnemyBehaviourProvider.h"
#include "Scripts/match/ports/MetaGame.h"
#include "Scripts/match/rating/RatingHelper.h"
#include "Scripts/match/search/ProfilePreview.h"
#include "Scripts/progression/gear/UpgradeManager.h"

namespace Kestrane {
namespace {

constexpr float RevealDelay = 1.5f, VerdictDelay = 1.15f;  // Seconds.

}  // namespace

void MatchFoundUI::Describe(Fields& fields) {
    fields("_foundWindow", _foundWindow)("foundDelay", _foundDelay)("versusMark", _versusMark)("playerPreview", _playerPreview)(
        "enemyPreview", _enemyPreview);
    fields("coinParent", _coinParent)("coinAnimation", _coinAnimation)("titleText", _titleText)("foundSound", _foundSound);
    fields("initialTitle", _initialTitle)("firstStarterText", _firstStarterText)("bonusBulletText", _bonusBulletText);
}

// The opponent is taken by value because the routine reads it again after its first wait, when a
// caller's reference could be gone.
Routine MatchFoundUI::Show(OpponentInfo opponent, bool playerShootsFirst, bool revealFirstShooter) {
    HapticFeedback::Light();
    // An earlier reveal may have left the coin in the mark's place, so both are set back before
    // anything shows.
    _coinParent->SetActive(false);
    _versusMark->SetActive(true);
    // The opponent's picture and flag are made while the map shows the country, rather than in the frame that shows the cards.
    _enemyPreview->SetIdentity(opponent.Nickname(), opponent.Flag(), opponent.AvatarSprite());
    Preload::Changed(_enemyPreview->Object());
    co_await Seconds{_foundDelay};
    _titleText->SetText(_initialTitle);
    FillCards(opponent);
    _foundWindow->SetActive(true);
    PlaySound(_foundSound);
    // Without a reveal the versus mark stays up, and the title keeps its first text.
    if (!revealFirstShooter) co_return HapticFeedback::Light();

    co_await Seconds{RevealDelay};
    _versusMark->SetActive(false);
    _coinParent->SetActive(true);
    _coinAnimation->Play(playerShootsFirst ? "First" : "Bullet");
    HapticFeedback::Light();
    // With the default found delay of 2 seconds, the cards come at 2, the coin at 3.5 and the
    // verdict at 4.65, if both kinds of seconds run alike.
    co_await RealSeconds{VerdictDelay};
    _titleText->SetText(playerShootsFirst ? _firstStarterText : _bonusBulletText);
}

void MatchFoundUI::FillCards(const OpponentInfo& opponent) {
    const Asset<Sprite> health = _upgradeManager->GetStatIcon(UpgradeType::Health);
    const Asset<Sprite> damage = _upgradeManager->GetStatIcon(UpgradeType::Damage);
    for (ProfilePreview* card : {&*_playerPreview, &*_enemyPreview}) card->SetStatIcons(health, damage);
    _enemyPreview->SetIdentity(opponent.Nickname(), opponent.Flag(), opponent.AvatarSprite());
    _enemyPreview->SetNumbers(_ratingHelper->EnemyRating(), _enemyBehaviourProvider->EnemyHealth(), _enemyBehaviourProvider->EnemyDamage());
    const FighterStrength strength = _upgradeManager->PlayerStrength();
    _playerPreview->SetIdentity(_playerProfile->Nickname(), FlagsDataBase::TryGetByCountry(_playerProfile->CountryCode()),
                                _playerProfile->Avatar());
    _playerPreview->SetNumbers(_ratingHelper->PlayerRating(), strength.health, strength.damage);
}

void MatchFoundUI::Hide(bool immediately) {
    _coinParent->SetActive(false);
    _foundWindow->SetActive(false, immediately);
}

}  // namespace Kestrane
