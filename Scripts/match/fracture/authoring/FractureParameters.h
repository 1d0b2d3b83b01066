#pragma once

#include "Engine/physics/cutting/FractureTool.h"
#include "Engine/render/Material.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

/// The ways to cut, for tools. The last two have no parameter class.
KESTRANE_ENUM(FractureType, Voronoi, Clustered, Slicing, Skinned, Plane, Cutout);

/// How to cut a prop. Unless a subclass says otherwise, it is cut into the Voronoi cells of its sites.
class FractureParameters : public DataAsset {
public:
    float jointBreakForce = 400000;  ///< Newtons.
    float totalObjectMass = 10000;   ///< Kilograms.
    Asset<Material> insideMaterial;  ///< Of the cut faces; without one they get the outside's.
    bool enableIslands = false;      ///< The unconnected pieces of a cell become chunks of their own.
    std::optional<int> seed;         ///< Without one, every second cuts differently.

    void Describe(Fields& fields) override;

    /// The sites, in the mesh's space; nothing when the parameters are incomplete.
    virtual std::optional<std::vector<Vec3>> GetFractureSitesGenerator(FractureTool& tool) const = 0;
    virtual void ApplyParamsTo(FractureTool& tool) const;
};

class VoronoiParameters : public FractureParameters {
public:
    int totalChunks = 5;  ///< 2 to 1000.

    void Describe(Fields& fields) override;
    std::optional<std::vector<Vec3>> GetFractureSitesGenerator(FractureTool& tool) const override;
};

class ClusteredParameters : public FractureParameters {
public:
    int clusters = 1;            ///< 1 to 50.
    int sitesPerCluster = 30;    ///< 1 to 200.
    float clusterRadius = 0.2f;  ///< Metres.

    void Describe(Fields& fields) override;
    std::optional<std::vector<Vec3>> GetFractureSitesGenerator(FractureTool& tool) const override;
};

class SlicingParameters : public FractureParameters {
public:
    SlicingConfiguration slicing;

    void Describe(Fields& fields) override;
    std::optional<std::vector<Vec3>> GetFractureSitesGenerator(FractureTool& tool) const override;
    void ApplyParamsTo(FractureTool& tool) const override { tool.Slice(slicing); }
};

/// One chunk for each bone.
class SkinnedParameters : public FractureParameters {
public:
    Ref<SceneObject> skinnedMeshRendererObject;

    std::optional<std::vector<Vec3>> GetFractureSitesGenerator(FractureTool& tool) const override;
};

}  // namespace Kestrane
