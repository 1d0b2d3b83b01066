#pragma once

#include "Engine/scene/Component.h"

namespace Kestrane {

class AudioClipExtended;
class MovingRail;
class VeilController;

/// One side of the duel.
class LevelSide : public Component {
public:
    Ref<SceneObject> Covers;   ///< Its children are the side's cover boxes: each has a cover's centre, and its size as its scale.
    Ref<VeilController> Veil;  ///< Raised during this side's lead-in.

    void Describe(Fields& fields) override;

    /// Gives every breakable prop on this side its cover box, so that a level only has to place the props.
    void AddCoverBoxes();
    void ShowVeil() const;
    void HideVeil() const;
};

/// A cover box that rides along with a rail.
class MovingCoverHidingSpot : public Component {
public:
    void Describe(Fields& fields) override;

    MovingRail* Rail() const { return rail.Get(); }
    void SetRail(MovingRail& carrier);
    /// From now on it keeps its present offset from the rail's slider.
    void AttachToRail();

private:
    Ref<MovingRail> rail;
};

/// The top of a level template.
class LevelController : public Component {
public:
    Ref<LevelSide> PlayerSide, EnemySide;
    Vec2 ScopeBounds{2.8125f, 15};  ///< Degrees of pitch and of yaw that the player's rifle may turn either way.
    Vec2 MoveBound{-8, 8};          ///< The least and the greatest world x that characters may walk to.

    // Filled by `Init`.
    std::vector<Ref<SceneObject>> Covers, EnemyCovers;
    std::vector<Ref<SceneObject>> EnemyMovingCovers;  ///< The children of the bot's side that are rails on the "Props" layer.

    void Describe(Fields& fields) override;

    void Init();
    /// Any slow motion stops the rails outright.
    void SetTimeScale(float value);
    static bool IsMovingRail(const SceneObject& cover);

protected:
    void OnCreate() override;

private:
    Asset<AudioClipExtended> _ambient;
    std::vector<Ref<MovingRail>> _rails;
    bool _inited = false;
};

}  // namespace Kestrane
