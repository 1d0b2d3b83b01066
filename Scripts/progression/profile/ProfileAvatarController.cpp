/*
 * Loads, picks and stores the player's picture. A stored file and a fresh crop both go through
 * `SetAvatarTexture`, which replaces the sprite and raises `OnAvatarChanged`; only a fresh crop is
 * then encoded and saved.
 */
#include "Scripts/progression/profile/ProfileAvatarController.h"

#include "Engine/ui/ImageCropper.h"
#include "Engine/ui/ImagePicker.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"
#include "Scripts/foundation/storage/BytesDataHandler.h"

namespace Kestrane {

void ProfileAvatarController::LoadAvatar() {
    std::optional<std::string> bytes;
    // A read that fails leaves `bytes` empty, which then counts as having no picture.
    Guarded([&bytes] { bytes = BytesDataHandler::TryLoad(PLAYER_AVATAR_DATA_KEY); });
    if (!bytes) return;

    std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
    if (!picture) return Log::Warning("[Profile] the stored avatar is not a picture");
    SetAvatarTexture(std::move(*picture));
}

void ProfileAvatarController::GetImageFromGallery() {
    ImagePicker::Pick(this, _maxImageSize, [this](Bitmap picked) {
        ImageCropper::Show(std::move(picked), _circleCrop).OnCropped.Subscribe(this, [this](const Bitmap& cropped) {
            // Listeners hear of the new picture before it is written to storage.
            SetAvatarTexture(cropped);
            SaveAvatar(cropped);
            QVKAnalyticsHelper::Instance()->ProfileSubmit(true);
        });
    });
}

// Touches only the stored data: `_avatar` keeps its sprite and no event is raised.
void ProfileAvatarController::ClearAvatar() { BytesDataHandler::Clear(PLAYER_AVATAR_DATA_KEY); }

void ProfileAvatarController::SetAvatarTexture(Bitmap picture) {
    _avatar = std::make_shared<Sprite>(std::move(picture));
    OnAvatarChanged();
}

void ProfileAvatarController::SaveAvatar(const Bitmap& picture) { BytesDataHandler::Save(PLAYER_AVATAR_DATA_KEY, picture.EncodePng()); }

}  // namespace Kestrane
