#include "Engine/render/passes/DrawQueue.h"

#include <glm/gtc/matrix_inverse.hpp>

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

struct DrawQueue::StreamOnGpu {
    std::unique_ptr<VertexArray> array = Vertex::CreateArray();
    /// Behind the last draw that reads it, once the next pass has begun.
    std::unique_ptr<std::remove_pointer_t<GLsync>, DeleteFence> drawn;

    bool IsIdle() const {
        if (!drawn) return true;
        const GLenum status = glClientWaitSync(drawn.get(), 0, 0);
        return status == GL_ALREADY_SIGNALED || status == GL_CONDITION_SATISFIED;
    }
};

namespace {

/// More than a frame's passes, so that the storage that comes round again has been drawn from, as a rule.
constexpr size_t StreamsOnGpu = 6;

}  // namespace

DrawQueue::DrawQueue() : _streamsOnGpu(StreamsOnGpu) {}
DrawQueue::~DrawQueue() = default;

void DrawQueue::Begin(const Viewpoint& viewpoint, DrawPurpose purpose, std::function<bool(const Bounds&)> sees) {
    _viewpoint = viewpoint;
    _purpose = purpose;
    _sees = std::move(sees);
    _stream.vertices.clear();
    _stream.indices.clear();
    _opaque.clear();
    _blended.clear();
}

void DrawQueue::SetSource(const RenderProperties& properties, const Bounds& worldBounds) {
    _properties = _purpose == DrawPurpose::Picture ? properties : RenderProperties{};
    _properties.objectBit = _purpose == DrawPurpose::Vision ? properties.objectBit : 0;
    _distance = glm::distance(worldBounds.center, _viewpoint.position);
    _radius = glm::length(worldBounds.Extents());
}

void DrawQueue::AddMesh(const Mesh& mesh, const Mat4& model, Materials materials) {
    const float determinant = glm::determinant(glm::mat3(model));
    if (determinant == 0 || !WantsAny(materials)) return;
    if (mesh.vertices.size() > MaxStreamedVertices || determinant < 0) {
        for (size_t i = 0; i < materials.size(); ++i) {
            if (!Wants(*materials[i])) continue;
            const std::span<const MeshChunk> chunks = mesh.Chunks(i);
            if (chunks.empty()) Add(*materials[i], &mesh, model, mesh.subMeshes[i].firstIndex, mesh.subMeshes[i].indexCount);
            for (const MeshChunk& chunk : chunks)
                if (!_sees || _sees(chunk.bounds.Transformed(model))) Add(*materials[i], &mesh, model, chunk.firstIndex, chunk.indexCount);
        }
        return;
    }

    const size_t first = _stream.vertices.size();
    _stream.vertices.insert(_stream.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    const glm::mat3 linear(model), normalMatrix = glm::inverseTranspose(linear);
    for (Vertex& vertex : std::span(_stream.vertices).subspan(first)) {
        vertex.position = linear * vertex.position + Vec3(model[3]);
        if (_purpose == DrawPurpose::Picture) vertex.normal = normalMatrix * vertex.normal;
    }
    AddStreamedTriangles(mesh, uint32_t(first), materials);
}

void DrawQueue::AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> meshToWorldByBone, Materials materials) {
    if (!WantsAny(materials)) return;
    const size_t first = _stream.vertices.size();
    _stream.vertices.insert(_stream.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    mesh.Skin(meshToWorldByBone, std::span(_stream.vertices).subspan(first));
    AddStreamedTriangles(mesh, uint32_t(first), materials);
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
        StreamOnGpu& last = _streamsOnGpu[_streamInUse];
        if (!last.drawn) last.drawn.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        _streamInUse = (_streamInUse + 1) % _streamsOnGpu.size();
        StreamOnGpu& next = _streamsOnGpu[_streamInUse];
        next.IsIdle() ? next.array->Rewrite(_stream.vertices, _batchedIndices) : next.array->Upload(_stream.vertices, _batchedIndices);
        next.drawn.reset();
    }
    return _batches;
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
    (batch.mesh ? batch.mesh->OnGpu() : *_streamsOnGpu[_streamInUse].array).Draw(batch.indexCount, batch.firstIndex);
}

}  // namespace Kestrane
