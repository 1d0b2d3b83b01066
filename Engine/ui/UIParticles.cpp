/*
 * Draws an emitter's particles as part of the interface. `OnCreate` takes the emitter out of world
 * drawing; `Paint` has it build quads in world space, brings them into the object's own space and
 * hands them to the painter with the emitter's picture and blending.
 */
#include "Engine/ui/UIParticles.h"

#include "Engine/render/Mesh.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/Viewpoint.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Painter.h"
#include "Engine/ui/Sprite.h"

namespace Kestrane {

void UIParticles::Adopt(SceneObject& object) {
    if (object.GetComponent<ParticleSystem>()) object.GetOrAddComponent<UIParticles>();
}

void UIParticles::OnCreate() {
    _system = GetComponent<ParticleSystem>();
    _system->drawnInWorld = false;
}

void UIParticles::Paint(Painter& painter) {
    if (!_system || _system->ParticleCount() == 0) return;
    std::vector<Vertex> corners;
    std::vector<uint32_t> triangles;
    constexpr float FarInFront = 1e6f;
    // Seen from a million units back along the canvas's forward axis, the lines of sight to all
    // particles are practically parallel.
    const Quat facing = Rectangle().RootCanvas()->Object().Rotation();
    _system->AppendQuads({Object().Position() - facing * Axis::Forward * FarInFront, facing}, corners, triangles);

    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    std::vector<UIVertex> vertices;
    vertices.reserve(corners.size());
    for (const Vertex& corner : corners) {
        const Vec4 tint = Vec4(corner.color) / 255.0f;
        vertices.push_back(
            {toLocal * Vec4(corner.position, 1), {corner.uv.x, 1 - corner.uv.y}, GetColor() * Color{tint.r, tint.g, tint.b, tint.a}});
    }
    UsePicture(painter, *_system);
    painter.SetAdditive(_system->settings.blend == BlendMode::Additive);
    painter.Mesh(vertices, triangles);
}

void UIParticles::Prepare(Painter& painter) {
    // Does not rely on `_system`, so it also works before `OnCreate` has set it.
    if (const ParticleSystem* system = GetComponent<ParticleSystem>()) UsePicture(painter, *system);
}

void UIParticles::UsePicture(Painter& painter, const ParticleSystem& system) {
    const Asset<Sprite> sprite = Asset<Sprite>::Load(system.settings.TexturePath());
    // The largest particle over the picture's width, but at least 0.25: 256 over 128 gives 2,
    // while 16 over 128 is raised from 0.125.
    painter.UseSprite(sprite.Get(), std::max(system.settings.size.max / sprite->Size().x, 0.25f));
}

}  // namespace Kestrane
