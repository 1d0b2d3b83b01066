#pragma once

#include "Engine/physics/cutting/CutMesh.h"
#include "Engine/render/Mesh.h"

namespace Kestrane {

/// All of the mesh's triangles, as one outside.
CutMesh ToCutMesh(const Mesh& mesh);

/// A chunk of `source` with two sub-meshes, the outside and the inside, both in the source's first material. The inside is painted in
/// one colour that suits the whole source: where shells overlap, their cut faces lie in one plane and would flicker otherwise.
std::shared_ptr<Mesh> ToChunkMesh(const CutMesh& chunk, const Mesh& source);

}  // namespace Kestrane
