#pragma once

#include "Engine/render/Material.h"
#include "Engine/render/Mesh.h"
#include "Engine/scene/Assets.h"
#include "Scripts/foundation/types/GearTypes.h"

namespace Kestrane {

KESTRANE_ENUM(Sex, Unisex, Male, Female);

/// What one slot's renderer shows. Its mesh is loaded when a body puts it on, so that the many looks that are described but not
/// worn hold no meshes, and those that a body has taken off can be let go.
struct SkinElementData {
    std::string mesh;                        ///< A mesh's resource path; empty for none.
    std::vector<Asset<Material>> materials;  ///< Empty: those that the mesh names.

    void Describe(Fields& fields) { fields("Mesh", mesh)("Materials", materials); }
    Asset<Mesh> LoadMesh() const { return mesh.empty() ? Asset<Mesh>{} : Asset<Mesh>::Load(mesh); }  ///< Throws `AssetError`.
};

struct SkinVersions {
    Sex sex = Sex::Unisex;
    SkinElementData elementData;

    void Describe(Fields& fields) { fields("Sex", sex)("ElementData", elementData); }
};

/// One visual element, cut for each sex that can wear it.
struct GearVisualisationConfig : DataAsset {
    std::vector<SkinVersions> holdersData;

    void Describe(Fields& fields) override { fields("holdersData", holdersData); }
};

/// What a skin or a gear element puts in one slot. Without a visualisation it hides whatever is there.
struct GearPart {
    GearSlot slot = GearSlot::Eyebrows;
    Asset<GearVisualisationConfig> visualisation;

    void Describe(Fields& fields) { fields("slot", slot)("visualisation", visualisation); }

    /// The element for that sex, else the unisex one, else null. Of two for one sex the later counts.
    const SkinElementData* TryGetElementData(Sex sex) const;
};

}  // namespace Kestrane
