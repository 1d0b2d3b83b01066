#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class Image;
class InputField;
class PlayerProfileManager;
class Text;
class TweenWindow;

/// The pop-up in which the player sees their profile and changes their name and picture.
class ProfileUI : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

    void Show();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh();

    Ref<TweenWindow> _window;
    Ref<Image> _avatarImage;  ///< Keeps its own sprite until the player has a picture.
    Ref<Text> _nicknameText;
    Ref<InputField> _nicknameInput;
    Ref<SceneObject> _country;  ///< Holds the next two; hidden while the country is unknown.
    Ref<Image> _flagImage;
    Ref<Text> _countryText;

    Ref<PlayerProfileManager> _profile;
};

/// The player's picture and name on the home screen; opens the profile.
class ProfileButton : public Component {
public:
    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;

    void Refresh();

    Ref<Image> _avatarImage;  ///< Keeps its own sprite until the player has a picture.
    Ref<Text> _nameText;

    Ref<PlayerProfileManager> _profile;
    Ref<ProfileUI> _profileUI;
};

}  // namespace Kestrane
