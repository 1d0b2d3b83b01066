#pragma once

#include <map>

#include "Engine/render/gl/Shader.h"

namespace Kestrane {

struct Material;

/// The programs that draw the world, each compiled when first needed.
class SurfaceShaders {
public:
    const Shader& For(const Material& material, bool shadowed);
    const Shader& Sky();
    const Shader& Depth();
    const Shader& Silhouette();
    const Shader& ObjectBits();

private:
    const Shader& Program(const std::string& name, const char* vertex, const char* fragment, const std::string& defines = {});

    std::map<std::string, Shader> _programs;
};

}  // namespace Kestrane
