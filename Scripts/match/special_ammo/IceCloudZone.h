#pragma once

#include "Scripts/foundation/types/GameState.h"
#include "Scripts/match/area_effects/AoeVfxInstance.h"
#include "Scripts/match/special_ammo/SideDepths.h"

namespace Kestrane {

class Body;
class GameManager;

/// Slows every character that has a bone inside it, until the turn passes or the match ends.
class IceCloudZone : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Puts the cloud on the ground of the side being shot at.
    void Init(float posX, float radius, float slowFactor);

private:
    void FixedUpdate() override;
    void OnDestroy() override { SetBodiesInside({}); }

    void SetBodiesInside(std::vector<Ref<Body>> bodies);
    void FollowState(GameState state);

    SideDepths _depths;
    int _turnCountToLive = 1;
    Ref<AoeVfxInstance> _vfx;

    Ref<GameManager> _gameManager;
    float _radius = 0;
    float _slowFactor = 1;
    LayerMask _playerLayerMask;
    std::vector<Ref<Body>> _bodiesInside;
    int _turnsEnded = 0;
};

}  // namespace Kestrane
