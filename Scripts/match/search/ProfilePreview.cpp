/*
 * Fills one player's card from values that the caller hands over, keeping no copy of the numbers,
 * so a change shows up only after another call.
 */
#include "Scripts/match/search/ProfilePreview.h"

#include "Engine/ui/Image.h"
#include "Scripts/foundation/text/FormatHelper.h"

namespace Kestrane {

void ProfilePreview::Describe(Fields& fields) {
    fields("nickname", _nickname)("flag", _flag)("imageAvatar", _imageAvatar)("defaultAvatar", _defaultAvatar);
    fields("ratingText", _ratingText)("healthText", _healthText)("damageText", _damageText);
    fields("healthIcon", _healthIcon)("damageIcon", _damageIcon);
}

void ProfilePreview::SetIdentity(std::string nickname, const Asset<Sprite>& flag, const Asset<Sprite>& picture) {
    _nickname->SetText(std::move(nickname));
    _flag->SetSprite(flag);
    // Without a sprite the image is switched off, since an empty one could still be drawn as a
    // blank box.
    _flag->SetEnabled(bool(flag));
    _imageAvatar->SetSprite(picture ? picture : _defaultAvatar);
}

void ProfilePreview::SetNumbers(int rating, int health, int damage) {
    // The three numbers pass through the same grouping, so they read alike.
    _ratingText.SetText(FormatHelper::Grouped(rating));
    _healthText.SetText(FormatHelper::Grouped(health));
    _damageText.SetText(FormatHelper::Grouped(damage));
}

void ProfilePreview::SetStatIcons(const Asset<Sprite>& health, const Asset<Sprite>& damage) {
    // Each icon is judged by itself, so one missing picture does not hide the other.
    const auto show = [](Image& image, const Asset<Sprite>& icon) {
        image.SetSprite(icon);
        image.SetEnabled(bool(icon));
    };
    show(*_healthIcon, health);
    show(*_damageIcon, damage);
}

}  // namespace Kestrane
