/*
 * Turns the bytes of a binary glTF file into a Model. Model::Parse has tinygltf parse them, then a
 * GltfReader walks the scene's nodes from the roots down, building meshes as nodes first use them,
 * and reads the animations last. The x axis is mirrored on the way, so positions, normals,
 * rotations, bind matrices, animation keys and triangle winding have to change together. Bad input
 * throws where it is found, and Parse rethrows it as an AssetError that names the file.
 */
#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "Engine/render/Model.h"
#include "Engine/scene/Assets.h"

namespace Kestrane {
namespace {

const Vec4 MirrorPoint(-1, 1, 1, 1);
// A reflection in x keeps the sense of a turn about x and reverses turns about y and z, hence the
// two signs. The order is x, y, z, w.
const Vec4 MirrorRotation(1, -1, -1, 1);

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // A normalized uint8_t of 255 becomes 1, and an int8_t of -127 becomes -1.
    return normalized ? double(value) / std::numeric_limits<T>::max() : double(value);
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

PackedColor PackLinear(Vec4 color) {
    // Linear values take the sRGB curve, since PackedColor holds sRGB; linear 0.5 comes out as
    // about 0.735, or byte 188. Alpha has no curve.
    const auto encode = [](float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; };
    return PackColor(Color(encode(color.x), encode(color.y), encode(color.z), color.w));
}

// Sorts the four influences by weight and scales them to add up to 1. Mesh::Skin stops at the
// first zero weight, so the order matters. Bones (4, 7, 0, 0) with weights (0.1, 0.3, 0, 0) become
// bone 7 with 0.75 and bone 4 with 0.25.
BoneWeights HeaviestFirst(Vec4 bones, Vec4 weights, size_t boneCount) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
    const float sum = weights.x + weights.y + weights.z + weights.w;
    Require(sum > 0, "a skinned vertex has no weight");
    BoneWeights result;
    for (int i = 0; i < 4; ++i) {
        // Bone numbers are stored in a uint8_t, hence the cap of 256. Slots with zero weight are
        // checked too.
        Require(bones[order[i]] >= 0 && bones[order[i]] < float(std::min<size_t>(boneCount, 256)), "a vertex names a missing bone");
        result.bones[i] = uint8_t(bones[order[i]]);
        result.weights[i] = weights[order[i]] / sum;
    }
    return result;
}

/// Turns a parsed document into a Model, checking every index and range on the way.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : _file(file) {}

    Model Read() {
        // tinygltf leaves defaultScene at -1 when the file names none, which picks scene 0; a file
        // with no scenes throws from `at`.
        for (const int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes) ReadNode(root, -1);
        for (const tinygltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    /// Missing components are (0, 0, 0, 1); a matrix gives its four columns.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = _file.buffers.at(view.buffer).data;
        // Three components fit one Vec4, (3 + 3) / 4 = 1; a 4x4 matrix needs (16 + 3) / 4 = 4.
        const int components = tinygltf::GetNumComponentsInType(accessor.type), columns = (components + 3) / 4;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType), stride = accessor.ByteStride(view);
        // Capping each number first keeps the sum below from wrapping. A count above zero keeps
        // count - 1 from wrapping too, and lets callers rely on a non-empty result.
        Require(stride > 0 && accessor.count > 0 && std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size(),
                "an accessor is malformed");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element need not fill its stride: three elements of 12 bytes at stride 16 take
        // 2 * 16 + 12 = 44 bytes.
        Require(start + (accessor.count - 1) * stride + components * size <= bytes.size(), "an accessor reaches beyond its buffer");

        std::vector<Vec4> values(accessor.count * columns, Vec4(0, 0, 0, 1));
        for (size_t i = 0; i < accessor.count; ++i)
            for (int c = 0; c < components; ++c)
                values[i * columns + c / 4][c % 4] = float(ReadComponent(&bytes[start + i * stride + c * size], accessor));
        return values;
    }

    // An absent attribute yields the fallback once per vertex, so callers can index the result by
    // vertex number either way.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, size_t count, Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector(count, fallback);
        std::vector<Vec4> values = ReadAccessor(found->second);
        Require(values.size() == count, "vertex attributes differ in length");
        return values;
    }

    // Adds the node before its children, so a parent stands earlier in the model's list than they
    // do. `parent` counts in that list, not in the file's.
    void ReadNode(int index, int parent) {
        // Cyclic children would recurse without end; this stops them once the model has as many
        // nodes as the file.
        Require(_model.nodes.size() < _file.nodes.size(), "the nodes do not form a tree");
        const tinygltf::Node& source = _file.nodes.at(index);
        Require(source.matrix.empty(), "a node has a matrix in place of translation, rotation and scale");
        ModelNode node{.name = source.name, .parent = parent};
        if (const auto& t = source.translation; t.size() == 3) node.position = Vec3(-t[0], t[1], t[2]);
        if (const auto& r = source.rotation; r.size() == 4) node.rotation = glm::normalize(Quat(r[3], r[0], -r[1], -r[2]));
        if (const auto& s = source.scale; s.size() == 3) node.scale = Vec3(s[0], s[1], s[2]);
        if (source.mesh >= 0) node.mesh = SharedMesh(source);

        const int self = int(_model.nodes.size());
        _model.nodes.push_back(std::move(node));
        for (const int child : source.children) ReadNode(child, self);
    }

    // Nodes with the same mesh and skin share one Mesh, named after the first of them. The skin is
    // part of the key because it decides the mesh's bones.
    std::shared_ptr<Mesh> SharedMesh(const tinygltf::Node& node) {
        std::shared_ptr<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
        if (mesh) return mesh;
        mesh = std::make_shared<Mesh>();
        mesh->name = node.name;
        // Has to precede the primitives: ReadPrimitive reads weights only if the mesh has bones.
        if (node.skin >= 0) mesh->bones = ReadBones(_file.skins.at(node.skin));
        bool hasNormals = true;
        for (const tinygltf::Primitive& primitive : _file.meshes.at(node.mesh).primitives) {
            ReadPrimitive(primitive, *mesh);
            hasNormals &= primitive.attributes.contains("NORMAL");
        }
        // A single primitive without normals has them recomputed for the whole mesh, replacing
        // those that the file gave.
        if (!hasNormals) mesh->RecalculateNormals();
        mesh->Finish();
        return mesh;
    }

    std::vector<SkinBone> ReadBones(const tinygltf::Skin& skin) const {
        const std::vector<Vec4> columns = ReadAccessor(skin.inverseBindMatrices);
        Require(columns.size() == skin.joints.size() * 4, "a skin lacks bind matrices");
        // Mirroring on both sides takes a mirrored point back to the file's space, applies the
        // matrix there and mirrors the result. A shift of +2 along x becomes -2.
        Mat4 mirror(1);
        mirror[0][0] = -1;
        std::vector<SkinBone> bones;
        for (size_t i = 0; i < skin.joints.size(); ++i)
            bones.push_back({_file.nodes.at(skin.joints[i]).name, mirror * glm::make_mat4(&columns[i * 4].x) * mirror});
        return bones;
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"), "a mesh is not made of triangles");
        const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const size_t count = positions.size();
        const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL", count, Vec4(0));
        const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0", count, Vec4(1));
        const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0", count, Vec4(0));

        const std::string material = primitive.material >= 0 ? _file.materials.at(primitive.material).name : "";
        // Goes before the vertices are added, while their count is still this primitive's offset:
        // after 100 earlier vertices, its index 5 becomes 105.
        mesh.AddSubMesh(ReadTriangles(primitive, count, mesh.vertices.size()), material.empty() ? "Lit" : material);
        for (size_t i = 0; i < count; ++i)
            mesh.vertices.push_back(
                {Vec3(positions[i] * MirrorPoint), Vec3(normals[i] * MirrorPoint), PackLinear(colors[i]), Vec2(uvs[i])});
        if (mesh.bones.empty()) return;

        const std::vector<Vec4> bones = ReadAttribute(primitive, "JOINTS_0", count, Vec4(0));
        // Without weights, a vertex hangs wholly on its first listed bone.
        const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
        for (size_t i = 0; i < count; ++i) mesh.weights.push_back(HeaviestFirst(bones[i], weights[i], mesh.bones.size()));
    }

    /// Mirroring turns triangles inside out, so each is reversed.
    std::vector<uint32_t> ReadTriangles(const tinygltf::Primitive& primitive, size_t vertexCount, size_t firstVertex) const {
        std::vector<uint32_t> triangles;
        if (primitive.indices < 0) {
            triangles.resize(vertexCount);
            std::iota(triangles.begin(), triangles.end(), uint32_t(firstVertex));
        } else {
            for (const Vec4& index : ReadAccessor(primitive.indices)) {
                Require(index.x >= 0 && index.x < float(vertexCount), "a triangle names a missing vertex");
                triangles.push_back(uint32_t(firstVertex) + uint32_t(index.x));
            }
        }
        Require(triangles.size() % 3 == 0, "a mesh ends inside a triangle");
        for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
        return triangles;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_path == "weights") continue;
            clip.channels.push_back(ReadChannel(channel, animation.samplers.at(channel.sampler)));
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
        return clip;
    }

    ModelChannel ReadChannel(const tinygltf::AnimationChannel& source, const tinygltf::AnimationSampler& sampler) const {
        using enum ModelChannel::Property;
        ModelChannel channel{.node = _file.nodes.at(source.target_node).name, .stepped = sampler.interpolation == "STEP"};
        // Whatever is neither counts as a position; ReadClip has already skipped the "weights"
        // channels.
        channel.property = source.target_path == "rotation" ? Rotation : source.target_path == "scale" ? Scale : Position;
        // ReadAccessor fills a missing w with 1; the 0 clears it for positions and scales.
        const Vec4 mirror = channel.property == Rotation ? MirrorRotation : Vec4(channel.property == Position ? -1 : 1, 1, 1, 0);
        for (const Vec4& time : ReadAccessor(sampler.input)) channel.times.push_back(time.x);
        for (const Vec4& value : ReadAccessor(sampler.output)) channel.values.push_back(value * mirror);
        // Cubic spline samplers store three values per key, so 10 times come with 30 values and
        // fail here.
        Require(channel.values.size() == channel.times.size(), "a clip's keys are neither linear nor stepped");
        return channel;
    }

    // Held by reference, so the document must outlive the reader.
    const tinygltf::Model& _file;
    Model _model;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;  ///< By the file's mesh and skin numbers.
};

}  // namespace

Model Model::Parse(std::string_view bytes, std::string_view fileName) {
    try {
        tinygltf::Model file;
        std::string error, warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, unsigned(bytes.size())))
            throw std::runtime_error(error);
        return GltfReader(file).Read();
    } catch (const std::exception& problem) {
        throw AssetError(fmt::format("{}: not a readable model: {}", fileName, problem.what()));
    }
}

}  // namespace Kestrane
