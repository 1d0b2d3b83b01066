#include "Engine/render/passes/DrawQueue.h"

#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>

#include "Engine/core/Time.h"
#include "Engine/render/gl/Buffer.h"

namespace Kestrane {
namespace {

constexpr size_t MaxStreamedVertices = 900;  ///< A larger mesh costs more to transform here than its own draw call does.

/// Passes that draw shapes tell materials apart only by their sidedness.
const Material& ShapeOf(const Material& material) {
    static const Material oneSided, twoSided{.twoSided = true};
    return material.twoSided ? twoSided : oneSided;
}

bool SharesState(const DrawQueue::Batch& a, const DrawQueue::Batch& b) {
    return a.mesh == b.mesh && a.properties == b.properties && (a.material == b.material || *a.material == *b.material);
}

/// Brings streamed items with the same state together, and puts the meshes behind them, near to far.
void SortOpaque(std::vector<DrawQueue::Batch>& items) {
    const auto meshes = std::stable_partition(items.begin(), items.end(), [](const auto& item) { return !item.mesh; });
    std::stable_sort(meshes, items.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (auto group = items.begin(); group != meshes;)
        group = std::stable_partition(group + 1, meshes, [&](const auto& item) { return SharesState(item, *group); });
}

struct DeleteFence {
    void operator()(GLsync fence) const { glDeleteSync(fence); }
};

}  // namespace

struct DrawQueue::Fenced {
    /// Behind the last draw that reads the storage, once the storage has been left for the next.
    std::unique_ptr<std::remove_pointer_t<GLsync>, DeleteFence> drawn;

    bool IsIdle() const {
        if (!drawn) return true;
        const GLenum status = glClientWaitSync(drawn.get(), 0, 0);
        return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
    }
    void Leave() {
        if (!drawn) drawn.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    }
};

struct DrawQueue::VerticesOnGpu : Fenced {
    std::unique_ptr<VertexArray> array = Vertex::CreateArray();
    size_t written = 0;  ///< Bytes of the frame's vertices that are in the storage.
};

struct DrawQueue::IndicesOnGpu : Fenced {
    GpuBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

size_t DrawQueue::HashPlacement::operator()(const MeshPlacement& placement) const {
    // FNV-1a over the words of the placement. Matrices that are equal but for the sign of a zero only miss each other.
    uint64_t digest = 14695981039346656037u;
    const auto mix = [&](uint64_t word) { digest = (digest ^ word) * 1099511628211u; };
    mix(reinterpret_cast<uintptr_t>(placement.mesh));
    mix(placement.revision);
    uint32_t words[16];
    std::memcpy(words, &placement.model, sizeof(words));
    for (uint32_t word : words) mix(word);
    return size_t(digest);
}

namespace {

/// Enough that the storage that comes round again has been drawn from, as a rule: a frame's vertices, and its passes' indices.
constexpr size_t FramesOfVertices = 3, PassesOfIndices = 6;
/// Frames that draw in one go many times over (a test taking picture after picture) start afresh past this many vertices.
constexpr size_t MaxFrameVertices = 1 << 20;

}  // namespace

DrawQueue::DrawQueue() : _verticesOnGpu(FramesOfVertices), _indicesOnGpu(PassesOfIndices) {}
DrawQueue::~DrawQueue() = default;

void DrawQueue::Begin(const Viewpoint& viewpoint, DrawPurpose purpose, std::function<bool(const Bounds&)> sees) {
    _viewpoint = viewpoint;
    _purpose = purpose;
    _sees = std::move(sees);
    if (Time::Frame() != _frame || _stream.vertices.size() > MaxFrameVertices) StartFrame();
    _stream.indices.clear();
    _opaque.clear();
    _blended.clear();
}

void DrawQueue::StartFrame() {
    _frame = Time::Frame();
    _stream.vertices.clear();
    _bakedMeshes.clear();
    _bakedSkins.clear();
    VerticesOnGpu& last = _verticesOnGpu[_verticesInUse];
    if (last.written > 0) last.Leave();
    _verticesInUse = (_verticesInUse + 1) % _verticesOnGpu.size();
    VerticesOnGpu& next = _verticesOnGpu[_verticesInUse];
    GpuBuffer& storage = next.array->Vertices();
    if (!next.IsIdle()) storage.Reserve(storage.Capacity(), GL_STREAM_DRAW);
    next.drawn.reset();
    next.written = 0;
}

void DrawQueue::SetSource(const RenderProperties& properties, const Bounds& worldBounds) {
    _properties = _purpose == DrawPurpose::Picture ? properties : RenderProperties{};
    _properties.objectBit = _purpose == DrawPurpose::Vision ? properties.objectBit : 0;
    _distance = glm::distance(worldBounds.center, _viewpoint.position);
    _radius = glm::length(worldBounds.Extents());
    _addedLow = Vec3(Infinity);
    _addedHigh = Vec3(-Infinity);
}

std::optional<Bounds> DrawQueue::Added() const {
    if (!glm::all(glm::lessThanEqual(_addedLow, _addedHigh))) return std::nullopt;
    return Bounds::FromMinMax(_addedLow, _addedHigh);
}

void DrawQueue::AddSpan(size_t first) {
    const Baked span = Bake(first);
    _addedLow = glm::min(_addedLow, span.low);
    _addedHigh = glm::max(_addedHigh, span.high);
}

DrawQueue::Baked DrawQueue::Bake(size_t firstVertex) const {
    Baked baked{uint32_t(firstVertex), Vec3(Infinity), Vec3(-Infinity)};
    for (const Vertex& vertex : std::span(_stream.vertices).subspan(firstVertex)) {
        baked.low = glm::min(baked.low, vertex.position);
        baked.high = glm::max(baked.high, vertex.position);
    }
    return baked;
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& model, Materials materials) {
    const float determinant = glm::determinant(glm::mat3(model));
    if (determinant == 0 || !WantsAny(materials)) return;
    if (mesh.vertices.size() > MaxStreamedVertices || determinant < 0) {
        const Bounds drawn = mesh.LocalBounds().Transformed(model);
        _addedLow = glm::min(_addedLow, drawn.Min());
        _addedHigh = glm::max(_addedHigh, drawn.Max());
        for (size_t i = 0; i < materials.size(); ++i) {
            if (!Wants(*materials[i])) continue;
            const std::span<const MeshChunk> chunks = mesh.Chunks(i);
            if (chunks.empty()) Add(*materials[i], &mesh, model, mesh.subMeshes[i].firstIndex, mesh.subMeshes[i].indexCount);
            for (const MeshChunk& chunk : chunks)
                if (!_sees || _sees(chunk.bounds.Transformed(model))) Add(*materials[i], &mesh, model, chunk.firstIndex, chunk.indexCount);
        }
        return;
    }

    const Baked& baked = BakedMesh(mesh, model);
    _addedLow = glm::min(_addedLow, baked.low);
    _addedHigh = glm::max(_addedHigh, baked.high);
    AddStreamedTriangles(mesh, baked.firstVertex, materials);
}

const DrawQueue::Baked& DrawQueue::BakedMesh(const Mesh& mesh, const Mat4& model) {
    const auto [placed, isNew] = _bakedMeshes.try_emplace({&mesh, mesh.Revision(), model});
    if (!isNew) return placed->second;
    const size_t first = _stream.vertices.size();
    _stream.vertices.insert(_stream.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Normals too, though only the picture reads them, as the picture draws most of what the passes before it drew.
    const glm::mat3 linear(model), normalMatrix = glm::inverseTranspose(linear);
    for (Vertex& vertex : std::span(_stream.vertices).subspan(first)) {
        vertex.position = linear * vertex.position + Vec3(model[3]);
        vertex.normal = normalMatrix * vertex.normal;
    }
    return placed->second = Bake(first);
}

void DrawQueue::AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> meshToWorldByBone, Materials materials) {
    if (!WantsAny(materials)) return;
    const Baked& baked = BakedSkin(mesh, meshToWorldByBone);
    _addedLow = glm::min(_addedLow, baked.low);
    _addedHigh = glm::max(_addedHigh, baked.high);
    AddStreamedTriangles(mesh, baked.firstVertex, materials);
}

const DrawQueue::Baked& DrawQueue::BakedSkin(const Mesh& mesh, std::span<const Mat4> meshToWorldByBone) {
    for (const SkinPlacement& placed : _bakedSkins)
        if (placed.mesh == &mesh && placed.revision == mesh.Revision() && std::ranges::equal(placed.pose, meshToWorldByBone))
            return placed.baked;
    const size_t first = _stream.vertices.size();
    _stream.vertices.insert(_stream.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    mesh.Skin(meshToWorldByBone, std::span(_stream.vertices).subspan(first));
    return _bakedSkins.emplace_back(&mesh, mesh.Revision(), std::vector(meshToWorldByBone.begin(), meshToWorldByBone.end()), Bake(first))
        .baked;
}

void DrawQueue::AddStreamedTriangles(const Mesh& mesh, uint32_t firstVertex, Materials materials) {
    for (size_t i = 0; i < materials.size(); ++i) {
        const auto indices = std::span(mesh.indices).subspan(mesh.subMeshes[i].firstIndex, mesh.subMeshes[i].indexCount);
        AddGeometry(*materials[i], [&](Stream& stream) {
            const auto added = stream.indices.insert(stream.indices.end(), indices.begin(), indices.end());
            std::for_each(added, stream.indices.end(), [=](uint32_t& index) { index += firstVertex; });
        });
    }
}

bool DrawQueue::Wants(const Material& material) const {
    return _purpose == DrawPurpose::Picture || (material.IsOpaque() && (_purpose == DrawPurpose::Vision || material.castShadows));
}

bool DrawQueue::WantsAny(Materials materials) const {
    return std::ranges::any_of(materials, [&](const Material* material) { return Wants(*material); });
}

void DrawQueue::Add(const Material& material, const Mesh* mesh, const Mat4& model, int firstIndex, int indexCount) {
    if (indexCount == 0) return;
    const Material& drawnWith = _purpose == DrawPurpose::Picture ? material : ShapeOf(material);
    // An opaque mesh is ranked by its far side, so that a backdrop round the viewpoint comes after what stands in it.
    const float distance = material.IsOpaque() ? _distance + _radius : _distance;
    (material.IsOpaque() ? _opaque : _blended).push_back({&drawnWith, _properties, mesh, model, firstIndex, indexCount, distance});
}

std::span<const DrawQueue::Batch> DrawQueue::Finish() {
    _sees = nullptr;
    SortOpaque(_opaque);
    std::ranges::stable_sort(_blended, {}, [](const Batch& item) { return std::pair(item.material->order, -item.distance); });
    _batches.clear();
    _batchedIndices.clear();
    for (const Batch& item : _opaque) MergeIntoBatches(item);
    for (const Batch& item : _blended) MergeIntoBatches(item);
    if (!_batchedIndices.empty()) {
        UploadNewVertices();
        _indicesOnGpu[_indicesInUse].Leave();
        _indicesInUse = (_indicesInUse + 1) % _indicesOnGpu.size();
        IndicesOnGpu& next = _indicesOnGpu[_indicesInUse];
        _verticesOnGpu[_verticesInUse].array->UseIndices(next.indices);
        const size_t bytes = _batchedIndices.size() * sizeof(uint32_t);
        next.IsIdle() ? next.indices.Rewrite(_batchedIndices.data(), bytes, GL_STREAM_DRAW)
                      : next.indices.Upload(_batchedIndices.data(), bytes, GL_STREAM_DRAW);
        next.drawn.reset();
    }
    return _batches;
}

void DrawQueue::UploadNewVertices() {
    VerticesOnGpu& onGpu = _verticesOnGpu[_verticesInUse];
    GpuBuffer& storage = onGpu.array->Vertices();
    const size_t bytes = _stream.vertices.size() * sizeof(Vertex);
    if (bytes <= onGpu.written) return;
    if (bytes > storage.Capacity()) {
        // Fresh storage with room to spare, as it costs its page faults again, holding the frame's vertices from the first: the
        // earlier passes keep the old.
        storage.Reserve(bytes * 2, GL_STREAM_DRAW);
        onGpu.written = 0;
    }
    // What the frame's earlier passes drew from stays as it is, so the new vertices need not wait for their drawing.
    storage.WriteUnsynchronized(reinterpret_cast<const std::byte*>(_stream.vertices.data()) + onGpu.written, onGpu.written,
                                bytes - onGpu.written);
    onGpu.written = bytes;
}

void DrawQueue::MergeIntoBatches(const Batch& item) {
    const int firstIndex = item.mesh ? item.firstIndex : int(_batchedIndices.size());
    if (!item.mesh) {
        const auto first = _stream.indices.begin() + item.firstIndex;
        _batchedIndices.insert(_batchedIndices.end(), first, first + item.indexCount);
    }
    Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (last && last->firstIndex + last->indexCount == firstIndex && SharesState(*last, item) && last->model == item.model)
        last->indexCount += item.indexCount;
    else
        _batches.emplace_back(item).firstIndex = firstIndex;
}

void DrawQueue::Draw(const Batch& batch) const {
    Gl::Set(GL_CULL_FACE, !batch.material->twoSided);
    glFrontFace(glm::determinant(glm::mat3(batch.model)) < 0 ? GL_CCW : GL_CW);
    (batch.mesh ? batch.mesh->OnGpu() : *_verticesOnGpu[_verticesInUse].array).Draw(batch.indexCount, batch.firstIndex);
}

}  // namespace Kestrane
