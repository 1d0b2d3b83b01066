/*
 * Turns a model's flat node list into nested object templates, and finds meshes and clips by name.
 * The mesh reference written into a template, the path, a '#' and the node's name, is the form
 * that `Mesh::Load` takes apart again and looks up with `FindMesh`.
 */
#include "Engine/render/Model.h"

#include "Engine/scene/Assets.h"

namespace Kestrane {
namespace {

Json::Array ChildrenAsTemplates(const Model& model, int parent, const std::string& path) {
    Json::Array children;
    // Parents stand before their children, so the search can start just after the parent; -1
    // starts it at node 0 and picks the top nodes.
    for (int index = parent + 1; index < int(model.nodes.size()); ++index) {
        const ModelNode& node = model.nodes[index];
        if (node.parent != parent) continue;
        Json& object = children.emplace_back();
        object.Set("name", node.name).Set("position", ToJson(node.position)).Set("rotation", ToJson(node.rotation));
        object.Set("scale", ToJson(node.scale)).Set("children", ChildrenAsTemplates(model, index, path));
        if (node.mesh)
            object.Set(node.mesh->bones.empty() ? "MeshRenderer" : "SkinnedMeshRenderer", Json().Set("mesh", path + "#" + node.name));
    }
    return children;
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const std::string file = Assets::Resolve(path, {".glb"});
    // Only a path that already names its file is parsed here. Any other goes through the asset of
    // the resolved file, so that both spellings lead to the same asset.
    return file == path ? std::make_shared<Model>(Parse(Assets::ReadFile(file), file)) : Asset<Model>::Load(file).Shared();
}

std::shared_ptr<Mesh> Model::FindMesh(std::string_view nodeName) const {
    // Of several nodes with the same name, the first that has a mesh wins.
    const auto found =
        std::ranges::find_if(nodes, [&](const ModelNode& node) { return node.mesh && (nodeName.empty() || node.name == nodeName); });
    return found == nodes.end() ? nullptr : found->mesh;
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

Json Model::ToTemplate(const std::string& path) { return Json().Set("children", ChildrenAsTemplates(*Asset<Model>::Load(path), -1, path)); }

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    if (path == "Quad") return Quad();
    if (path == "Cube") return Cube();
    if (path == "Sphere") return Sphere();
    const size_t mark = path.find('#');
    // "A.glb#Wheel" has its mark at 5 and asks for node "Wheel" of "A.glb". Without a mark the
    // whole string is the path, and the empty name takes the first mesh.
    std::shared_ptr<Mesh> mesh = Asset<Model>::Load(path.substr(0, mark))->FindMesh(mark == path.npos ? "" : path.substr(mark + 1));
    if (!mesh) throw AssetError(path + ": the model has no such mesh");
    return mesh;
}

}  // namespace Kestrane
