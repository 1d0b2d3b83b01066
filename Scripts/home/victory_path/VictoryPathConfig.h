#pragma once

#include "Engine/scene/Template.h"
#include "Scripts/foundation/remote/RemoteEntry.h"
#include "Scripts/home/victory_path/VictoryPathLayout.h"
#include "Scripts/home/victory_path/VictoryPathTrack.h"

namespace Kestrane {

/// The values that a download replaces, all at once: a member that it leaves out becomes false, 0 or empty.
struct VictoryPathTuning {
    bool isEnabled = false;
    int unlockBattleCount = 0;   ///< Battles played before a run can start.
    int minFirstRunSeconds = 0;  ///< A first run that would be shorter goes on to the end of the next window.
    std::string track;           ///< The layout of new runs; empty for the first.
    int maxHearts = 0;
    int startHearts = 0;
    int checkpointResetHearts = 0;   ///< Hearts after going back to the checkpoint.
    int checkpointRefillHearts = 0;  ///< Reaching a checkpoint raises the hearts to this.
    int rvReviveHearts = 0;          ///< Hearts after a video revive.
    int rvRevivesPerSegment = 0;     ///< Video revives between two checkpoints; negative for any number.
    bool extraHeartRvEnabled = false;
    bool gemReviveEnabled = false;
    int gemRevivePrice = 0;  ///< Gems.

    void Describe(Fields& fields);
};

class VictoryPathConfig : public RemoteJsonEntry<std::optional<VictoryPathTuning>>, public VictoryPathTuning {
public:
    using RemotePayload = std::optional<VictoryPathTuning>;
    using RemoteEntry::Describe;

    std::vector<Prefab<VictoryPathLayout>> trackLayouts;

    VictoryPathConfig();

    /// The layout of that name; the first for an unknown name.
    Prefab<VictoryPathLayout> GetLayout(const std::string& trackName) const;
    /// One for each layout, in order.
    std::vector<VictoryPathTrack> BuildTracks() const;

    bool Validate(const RemotePayload& payload, std::vector<std::string>& problems) override;
    void ApplyPayload(const RemotePayload& payload) override { VictoryPathTuning::operator=(payload.value()); }

private:
    void DescribeValues(Fields& fields) override;
};

}  // namespace Kestrane
