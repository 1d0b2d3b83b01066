#pragma once

#include "Engine/core/Fields.h"

namespace Kestrane {

/// One object of a template, with includes, parameters, overrides and styles worked out. Internal to Engine/scene.
struct TemplateNode {
    std::string name;
    std::string files;                         ///< Those that had a say in it, innermost first, for messages.
    Json properties = Json::Object{};          ///< "active", "layer", "tag" and the pose.
    OrderedMap<std::string, Json> components;  ///< By class name; a second of one class is "Name#2".
    std::vector<TemplateNode> children;

    /// Both throw `AssetError`.
    static TemplateNode FromFile(std::string_view path);
    static TemplateNode FromJson(const Json& document, const std::string& name);
};

}  // namespace Kestrane
