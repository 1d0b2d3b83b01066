#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/text/FormattedText.h"

namespace Kestrane {

class Image;
class Sprite;

/// One duellist's card on the versus screen.
class ProfilePreview : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a flag none is shown, and without a picture the default one.
    void SetIdentity(std::string nickname, const Asset<Sprite>& flag, const Asset<Sprite>& picture);
    void SetNumbers(int rating, int health, int damage);
    /// The pictures beside the health and the damage: the player's own stat pictures, on either card.
    void SetStatIcons(const Asset<Sprite>& health, const Asset<Sprite>& damage);

private:
    Ref<Text> _nickname;
    Ref<Image> _flag, _imageAvatar, _healthIcon, _damageIcon;
    FormattedText _ratingText, _healthText, _damageText;
    Asset<Sprite> _defaultAvatar;
};

}  // namespace Kestrane
