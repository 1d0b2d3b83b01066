/*
 * Writes chunk meshes to a file, reads them back and turns them into child objects. Save and
 * ChunkFileReader mirror each other, so a change to the order of the lists in one has to be made
 * in the other. Reading checks sizes and triangle indices as it goes and throws an AssetError at
 * the first mismatch.
 */
#include "Scripts/match/fracture/BakedChunks.h"

#include "Scripts/match/fracture/ChunkNode.h"
#include "Scripts/match/fracture/authoring/Shardwright.h"

namespace Kestrane {
namespace {

// The file is a sequence of lists, each a 32-bit size in bytes and the items as they lie in memory: the signature, then for each chunk
// its vertices and, for the outside and the inside, the triangles and the name of the material.
constexpr std::string_view Signature = "Kestrane chunks 1";

// Items are copied byte for byte, so their type must be trivially copyable, and a changed Vertex
// layout no longer fits files already written. Three 32-bit indices become the size 12 and then 12
// bytes.
template <class List>
void WriteList(std::string& file, const List& items) {
    const auto size = uint32_t(items.size() * sizeof(items[0]));
    file.append(reinterpret_cast<const char*>(&size), sizeof size).append(reinterpret_cast<const char*>(items.data()), size);
}

class ChunkFileReader {
public:
    explicit ChunkFileReader(const std::string& path) : _path(path), _bytes(Assets::ReadFile(path)) {
        // Also moves the cursor past the signature, to the first chunk or the end of the file.
        Require(List<std::string>() == Signature);
    }

    bool AtEnd() const { return _cursor == _bytes.size(); }

    std::shared_ptr<Mesh> Chunk() {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = List<std::vector<Vertex>>();
        for (int side = 0; side < 2; ++side) {
            // Read into a local before the material's name, because C++ does not fix the order in
            // which a call's arguments are evaluated.
            const auto triangles = List<std::vector<uint32_t>>();
            // With 8 vertices, index 7 passes and index 8 throws.
            Require(std::ranges::all_of(triangles, [&](uint32_t index) { return index < mesh->vertices.size(); }));
            mesh->AddSubMesh(triangles, List<std::string>());
        }
        mesh->Finish();
        return mesh;
    }

private:
    template <class Items>
    Items List() {
        constexpr size_t ItemSize = sizeof(typename Items::value_type);
        uint32_t size = 0;
        Take(&size, sizeof size);
        // Checked before the resize, so that a damaged size cannot ask for more memory than the
        // file is long. A size of 10 fails for 4-byte items.
        Require(size % ItemSize == 0 && size <= _bytes.size());
        Items items;
        items.resize(size / ItemSize);
        Take(items.data(), size);
        return items;
    }

    void Take(void* target, size_t size) {
        // Near the end of the file copy returns fewer bytes than asked for, which throws; the
        // cursor therefore never passes the end.
        Require(_bytes.copy(static_cast<char*>(target), size, _cursor) == size);
        _cursor += size;
    }

    void Require(bool sound) const {
        if (!sound) throw AssetError(_path + ": not a readable set of chunks");
    }

    std::string _path, _bytes;
    size_t _cursor = 0;
};

}  // namespace

std::shared_ptr<ChunkSet> ChunkSet::Load(const std::string& path) {
    auto set = std::make_shared<ChunkSet>();
    for (ChunkFileReader reader(path); !reader.AtEnd();) set->chunks.push_back(reader.Chunk());
    return set;
}

std::string ChunkSet::Save() const {
    std::string file;
    WriteList(file, Signature);
    for (const auto& mesh : chunks) {
        WriteList(file, mesh->vertices);
        // Chunk reads exactly two sides, so each mesh needs exactly two submeshes, the outside
        // first; any other number would shift every list that follows.
        for (const SubMesh& side : mesh->subMeshes) {
            WriteList(file, std::span(mesh->indices).subspan(side.firstIndex, side.indexCount));
            WriteList(file, side.material);
        }
    }
    return file;
}

void BakedChunks::OnCreate() {
    int number = 0;
    for (const auto& mesh : _chunks->chunks) {
        SceneObject& chunk = Shardwright::AddChunkObject(Object(), mesh, number++);
        // Added before the ChunkNode, which gathers its object's mesh colliders in OnCreate.
        Shardwright::CreateColliderForChunk(chunk);
        chunk.AddComponent<ChunkNode>();
    }
}

}  // namespace Kestrane
