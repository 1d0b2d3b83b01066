/*
 * Shows the profile in a window and on a button, both redrawn from `PlayerProfileManager` whenever
 * `OnProfileChanged` is raised. Edits go the other way: the input field and the avatar action call
 * the nickname and avatar controllers, whose own events come back through the manager as a
 * `Refresh`.
 */
#include "Scripts/progression/profile/ProfileUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "Scripts/foundation/windows/TweenWindow.h"
#include "Scripts/progression/profile/PlayerProfileManager.h"

namespace Kestrane {

void ProfileUI::Describe(Fields& fields) {
    fields("_window", _window)("_avatarImage", _avatarImage)("_nicknameText", _nicknameText)("_nicknameInput", _nicknameInput);
    fields("_country", _country)("_flagImage", _flagImage)("_countryText", _countryText);
}

void ProfileUI::DescribeActions(Actions& actions) {
    actions("ChooseAvatar", [this] { _profile->AvatarController().GetImageFromGallery(); });
}

void ProfileUI::Inject(Container& services) { services(_profile); }

void ProfileUI::Show() { _window->SetActive(true); }

void ProfileUI::OnCreate() {
    _profile->OnProfileChanged.Subscribe(this, &ProfileUI::Refresh);
    _nicknameInput->OnEndEdit.Subscribe(this,
                                        [this](const std::string& text) { _profile->NicknameController().ChangePlayerNickname(text); });
}

void ProfileUI::Refresh() {
    // Without a picture the image keeps the sprite it already has.
    if (const Asset<Sprite> avatar = _profile->Avatar()) _avatarImage->SetSprite(avatar);
    _nicknameText->SetText(_profile->Nickname());
    // A picture or country can arrive while the player is typing, and the focus test keeps that
    // refresh from overwriting their text.
    if (!_nicknameInput->IsFocused()) _nicknameInput->SetTextWithoutNotify(_profile->Nickname());

    const Asset<Sprite> flag = _profile->FlagController().GetFlagSprite();
    _flagImage->SetSprite(flag);
    _countryText->SetText(_profile->GetCountryName());
    // Goes by the flag and not the code, so a known country without a flag is hidden too.
    _country->SetActive(bool(flag));
}

void ProfileButton::Describe(Fields& fields) { fields("_avatarImage", _avatarImage)("_nameText", _nameText); }

void ProfileButton::DescribeActions(Actions& actions) {
    actions("OpenProfile", [this] { _profileUI->Show(); });
}

void ProfileButton::Inject(Container& services) { services(_profile)(_profileUI); }

void ProfileButton::OnCreate() {
    _profile->OnProfileChanged.Subscribe(this, &ProfileButton::Refresh);
    // Draws what is known already, as the profile may have been loaded before this button was
    // created.
    Refresh();
}

void ProfileButton::Refresh() {
    if (const Asset<Sprite> avatar = _profile->Avatar()) _avatarImage->SetSprite(avatar);
    _nameText->SetText(_profile->Nickname());
}

}  // namespace Kestrane
