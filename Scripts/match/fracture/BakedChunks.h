#pragma once

#include "Engine/render/Mesh.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// The chunks of one model, cut when the game was built (Tools/fracture). As an asset, the model's path with the extension ".chunks".
struct ChunkSet {
    std::vector<std::shared_ptr<Mesh>> chunks;

    static std::shared_ptr<ChunkSet> Load(const std::string& path);
    /// The content of the file.
    std::string Save() const;
};

/// Gives its object a child for each chunk of a `ChunkSet`, just before the `ChunkGraphManager` beside it looks for them.
class BakedChunks : public Component {
public:
    void Describe(Fields& fields) override { fields("chunks", _chunks); }
    int ExecutionOrder() const override { return -30; }

private:
    void OnCreate() override;

    Asset<ChunkSet> _chunks;
};

}  // namespace Kestrane
