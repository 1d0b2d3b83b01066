#pragma once

#include "Scripts/match/fracture/ChunkNode.h"

namespace Kestrane {

/// Holds chunks in place from its first frame, by the collider beside it.
class ChunkAnchor : public Component {
public:
    void Describe(Fields& fields) override { fields("anchoredChunks", _anchoredChunks)("reach", _reach); }

    const std::vector<Ref<ChunkNode>>& AnchoredChunks() const { return _anchoredChunks; }
    /// Lets every chunk go, for good.
    void RemoveAnchors();

protected:
    ChunkAnchor() = default;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::vector<Ref<ChunkNode>> _anchoredChunks;
    float _reach = 0;  ///< Metres. Chunks this near the collider are held too, so a level need not name the chunks of a cut.
};

/// Holds its chunks for the life of the level.
class GroundAnchor : public ChunkAnchor {};

}  // namespace Kestrane
