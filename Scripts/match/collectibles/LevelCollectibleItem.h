#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/match/flow/MatchInfo.h"

namespace Kestrane {

class CollectibleVisuals;
class InteractionTrigger;

/// A pickup on the player's side, collected once by walking through it.
class LevelCollectibleItem : public Component {
public:
    static constexpr std::string_view AnalyticsSource = "level_collectible";

    Event<LevelCollectibleItem&> OnCollect;

    void Describe(Fields& fields) override;

    /// It cannot be collected before this.
    void Init(std::shared_ptr<LevelCollectibleData> data) { _data = std::move(data); }
    const LevelCollectibleData& Data() const { return *_data; }

protected:
    void OnCreate() override;

private:
    void Collect();

    Ref<InteractionTrigger> interactionTrigger;
    Ref<CollectibleVisuals> visuals;
    std::shared_ptr<LevelCollectibleData> _data;
};

}  // namespace Kestrane
