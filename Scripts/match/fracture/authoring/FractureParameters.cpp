/*
 * Turns each parameter set into sites for the tool and lists its fields for `Fields`. Cutting
 * enters at `ApplyParamsTo`, which asks the virtual `GetFractureSitesGenerator` for points and
 * hands them to the Voronoi cut; slicing overrides that step and needs no sites. An absent result
 * means that the parameters are incomplete, while an empty list still counts as an answer.
 */
#include "Scripts/match/fracture/authoring/FractureParameters.h"

#include "Engine/render/SkinnedMeshRenderer.h"

namespace Kestrane {

void FractureParameters::Describe(Fields& fields) {
    fields("jointBreakForce", jointBreakForce)("totalObjectMass", totalObjectMass)("insideMaterial", insideMaterial);
    fields("enableIslands", enableIslands)("seed", seed);
}

void FractureParameters::ApplyParamsTo(FractureTool& tool) const {
    if (const auto sites = GetFractureSitesGenerator(tool)) tool.Voronoi(*sites);
}

void VoronoiParameters::Describe(Fields& fields) {
    FractureParameters::Describe(fields);
    fields("totalChunks", totalChunks);
}

std::optional<std::vector<Vec3>> VoronoiParameters::GetFractureSitesGenerator(FractureTool& tool) const {
    // Clamped here, at use, so the stored number may lie outside the range: 1 asks for 2 sites,
    // 5000 for 1000.
    return tool.UniformSites(Clamp(totalChunks, 2, 1000));
}

void ClusteredParameters::Describe(Fields& fields) {
    FractureParameters::Describe(fields);
    fields("clusters", clusters)("sitesPerCluster", sitesPerCluster)("clusterRadius", clusterRadius);
}

std::optional<std::vector<Vec3>> ClusteredParameters::GetFractureSitesGenerator(FractureTool& tool) const {
    return tool.ClusteredSites(Clamp(clusters, 1, 50), Clamp(sitesPerCluster, 1, 200), clusterRadius);
}

void SlicingParameters::Describe(Fields& fields) {
    FractureParameters::Describe(fields);
    fields("slices", slicing.slices)("offsetVariations", slicing.offsetVariations)("angleVariations", slicing.angleVariations);
    fields("amplitude", slicing.amplitude)("frequency", slicing.frequency)("octaveNumber", slicing.octaveNumber);
    fields("surfaceResolution", slicing.surfaceResolution);
}

std::optional<std::vector<Vec3>> SlicingParameters::GetFractureSitesGenerator(FractureTool&) const {
    Log::Warning("[SlicingParameters] Sites Generator is not available for Slicing fracture type.");
    // An empty list, not `nullopt`, so a visualisation of a slicing cut is an object without
    // markers.
    return std::vector<Vec3>{};
}

std::optional<std::vector<Vec3>> SkinnedParameters::GetFractureSitesGenerator(FractureTool&) const {
    if (!skinnedMeshRendererObject) {
        Log::Error("No object reference se to skinnedMeshRendererObject");
        return std::nullopt;
    }
    const auto* renderer = skinnedMeshRendererObject->GetComponent<SkinnedMeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Log::Error(skinnedMeshRendererObject->Name() + " has no skinned mesh renderer");
        return std::nullopt;
    }
    std::vector<Vec3> sites;
    // Missing bones are skipped, so there can be fewer sites than bones. Positions go from world
    // space into the renderer's: with it at x = 10, unturned and unscaled, a bone at x = 12 gives
    // 2.
    for (const Ref<SceneObject>& bone : renderer->Bones())
        if (bone) sites.push_back(renderer->Object().InverseTransformPoint(bone->Position()));
    return sites;
}

}  // namespace Kestrane
