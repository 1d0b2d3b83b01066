#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/render/Mesh.h"

namespace Kestrane {

struct ModelNode {
    std::string name;
    int parent = -1;  ///< Index of an earlier node; -1 at the top.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;
};

/// The keys of one property of one node, to be interpolated linearly.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    std::string node;
    Property property = Property::Position;
    bool stepped = false;      ///< Hold each key until the next instead.
    std::vector<float> times;  ///< Seconds, ascending, at least one.
    std::vector<Vec4> values;  ///< One for each time: (x, y, z, 0), or a rotation's (x, y, z, w).
};

struct ModelClip {
    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<ModelChannel> channels;
};

/// A glTF file, mirrored in x into the game's left-handed space. A template's `"use": "Models/File.glb"` gives its object one
/// descendant for each node, with a renderer where the node has a mesh.
struct Model {
    std::vector<ModelNode> nodes;  ///< Parents before their children.
    std::vector<ModelClip> clips;

    static std::shared_ptr<Model> Load(const std::string& path);
    /// From the bytes of a .glb file. Throws, naming `fileName`, when they are corrupt.
    static Model Parse(std::string_view bytes, std::string_view fileName);

    /// The mesh of the node with that name, or the first mesh for an empty name; null when there is none.
    std::shared_ptr<Mesh> FindMesh(std::string_view nodeName) const;
    const ModelClip* FindClip(std::string_view name) const;

    /// The objects of the model at `path`, as a template.
    static Json ToTemplate(const std::string& path);
};

}  // namespace Kestrane
