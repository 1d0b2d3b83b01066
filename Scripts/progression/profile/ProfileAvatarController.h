#pragma once

#include "Engine/core/Event.h"
#include "Engine/scene/Assets.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

/// The player's own picture: picked from the device, cropped to a square and kept as a PNG file.
class ProfileAvatarController : public Tracked {
public:
    static constexpr std::string_view PLAYER_AVATAR_DATA_KEY = "playerAvatarKey";

    Event<> OnAvatarChanged;

    void Describe(Fields& fields) { fields("maxImageSize", _maxImageSize)("circleCrop", _circleCrop); }

    /// Empty when the player has chosen none.
    const Asset<Sprite>& Avatar() const { return _avatar; }

    /// A file that cannot be read or decoded is logged and means no picture.
    void LoadAvatar();
    /// Opens the device's picker and then the cropper; backing out of either changes nothing.
    void GetImageFromGallery();
    /// Deletes the file.
    void ClearAvatar();

private:
    void SetAvatarTexture(Bitmap picture);
    void SaveAvatar(const Bitmap& picture);

    int _maxImageSize = 512;   ///< Pixels along a picked image's longer side.
    bool _circleCrop = false;  ///< The look of the cropper's frame.

    Asset<Sprite> _avatar;
};

}  // namespace Kestrane
