#pragma once

#include "Scripts/progression/boosters/BoosterOffers.h"

namespace Kestrane {

class Animator;
class AudioClipExtended;
class ILoadoutTutorials;

/// The open booster chest. Buying a booster activates it and closes the chest.
class BoosterChestPopup : public Component {
public:
    Event<> OnClosed;

    void Describe(Fields& fields) override;
    void DescribeActions(Actions& actions) override { actions("Close", this, &BoosterChestPopup::Close); }
    void Inject(Container& services) override;

    void Show();
    void Close();

private:
    void Activate(const std::string& source, const BoosterInfo& info);

    Ref<Animator> _animator, _chestAnimation;
    Ref<BoosterOffers> _offers;
    Ref<Text> _chestsLeftText;
    std::vector<Ref<SceneObject>> _limitedChestViews;  ///< Hidden when openings are not counted.
    Asset<AudioClipExtended> _openSound, _activateSound;

    Ref<BoosterController> _boosterController;
    Ref<ILoadoutTutorials> _tutorials;
    std::string _resultSource = "close", _resultBooster;
    bool _closing = false;
    bool _tutorialOpen = false;
};

}  // namespace Kestrane
