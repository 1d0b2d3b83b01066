#pragma once

#include "Engine/scene/Component.h"
#include "Scripts/foundation/remote/RemoteEntry.h"

namespace Kestrane {

class ScrollView;

class SidePanelScrollConfig : public RemoteJsonEntry<> {
public:
    bool autoScrollEnabled = true;    ///< Auto-scroll on/off. Manual scrolling always works.
    float autoScrollDuration = 1.5f;  ///< Seconds from top to bottom.
    float autoScrollWait = 3;         ///< Seconds of rest at either end.
    float resumeCooldown = 5;         ///< Seconds after the last touch.

protected:
    void DescribeValues(Fields& fields) override;
};

/// Slowly scrolls the idle list beside it back and forth, to show that there is more. Runs on unscaled time.
class SidePanelAutoScroll : public Component {
public:
    void Describe(Fields& fields) override { fields("config", _config); }

private:
    struct Move {
        float from, to;  ///< Normalised positions.
        float duration, time = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    bool IsHandled() const;
    void StartMove();
    void Advance();

    Asset<SidePanelScrollConfig> _config;
    Ref<ScrollView> _scrollRect;
    float _pausedUntil = 0, _waitLeft = 0;
    std::optional<Move> _move;
};

}  // namespace Kestrane
