/*
 * Turns a painted list into GL draw calls. One shader source is compiled in variants picked from a
 * batch's stencil use and effect, and both `BuildNextShader` and `Submit` go through the same
 * app-owned pipeline, so a variant built ahead is found ready at the first draw. `Submit` uploads
 * the geometry once, then draws the batches in list order, setting effect, stencil, clip and
 * texture for each, and finally restores stencil, colour mask and scissor.
 */
#include "Engine/ui/draw/DrawList.h"

#include "Engine/core/AppOwned.h"
#include "Engine/render/gl/Buffer.h"
#include "Engine/render/gl/Shader.h"
#include "Engine/render/gl/Texture.h"

namespace Kestrane {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aShading;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vShading;

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aColor;
    vShading = aShading;
})";

// The blur scales its 16 taps by the screen derivatives of the uv, so its radius is in screen
// pixels at any picture size, and clamps them so that atlas neighbours don't bleed in. The sweep's
// ranges overshoot so that both ends are still: at dissolve 0 `left` is at least 0.12, which shows
// everything with no edge colour; at 1 it is at most 0, which shows nothing.
constexpr std::string_view FragmentSource = R"(
layout(binding = 0) uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vShading;
out vec4 oColor;

uniform vec4 uArea;
uniform vec4 uUvBounds;
uniform vec4 uEdgeColor;
uniform float uShine;
uniform float uDissolve;
uniform float uBlur;
uniform float uFlame;

vec4 Blurred() {
    const int Taps = 16;
    mat2 reach = mat2(dFdx(vUv), dFdy(vUv)) * uBlur;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < Taps; ++i) {
        float goldenAngle = float(i) * 2.39996;
        vec2 offset = vec2(cos(goldenAngle), sin(goldenAngle)) * sqrt((float(i) + 0.5) / float(Taps));
        sum += texture(uPicture, clamp(vUv + reach * offset, uUvBounds.xy, uUvBounds.zw));
    }
    return sum / float(Taps);
}

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 cell = floor(p), t = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Swept(vec4 color) {
    vec2 p = (gl_FragCoord.xy - uArea.xy) / max(uArea.z, uArea.w);
    float along = (p.x + p.y * 0.5) * max(uArea.z, uArea.w) / (uArea.z + uArea.w * 0.5);
    float band = 1.0 - smoothstep(0.04, 0.14, abs(along - mix(-0.15, 1.15, uShine)));
    color.rgb = mix(color.rgb, vec3(color.a), band * 0.6);

    float left = Noise(p * 7.0) * 0.7 + Noise(p * 19.0) * 0.3 - mix(-0.12, 1.0, uDissolve);
    color.rgb = mix(uEdgeColor.rgb * color.a, color.rgb, smoothstep(0.04, 0.12, left));
    return color * smoothstep(0.0, 0.02, left);
}

#ifdef FLAME
// A flame that rises from the bottom middle of its box: a teardrop worn away by noise that climbs with time. The vertex colour
// carries the seed, so that flames side by side never flicker alike.
vec4 Flame(vec3 seed, float alpha) {
    vec2 p = (gl_FragCoord.xy - uArea.xy) / uArea.zw;
    float t = uFlame * (0.85 + seed.z * 0.3) + seed.x * 23.0;
    float lick = Noise(vec2(p.x * 2.4 + seed.y * 11.0, p.y * 1.8 - t * 2.1)) * 0.6
               + Noise(vec2(p.x * 5.5 + seed.z * 7.0, p.y * 3.6 - t * 3.4)) * 0.4;
    float sway = (Noise(vec2(t * 0.8, seed.y * 5.0)) - 0.5) * 0.3 * p.y * p.y;
    float across = abs(p.x - 0.5 - sway) * 2.0;
    float width = 0.9 * pow(max(1.0 - p.y, 0.0), 0.6) * sqrt(smoothstep(0.0, 0.3, p.y));
    float heat = (1.0 - across / max(width, 0.001)) - (lick - 0.4) * (0.45 + p.y * 1.4);
    heat = clamp(heat * 1.6, 0.0, 1.0) * (0.9 + 0.1 * sin(t * 8.0 + seed.y * 6.0));
    vec3 color = mix(vec3(0.82, 0.12, 0.04), vec3(1.0, 0.5, 0.06), smoothstep(0.1, 0.42, heat));
    color = mix(color, vec3(1.0, 0.92, 0.58), smoothstep(0.62, 0.98, heat));
    float cover = smoothstep(0.03, 0.25, heat) * alpha;
    return vec4(color * cover, cover);
}
#endif

void main() {
#ifdef FLAME
    float alpha = vColor.a;
    oColor = Flame(vColor.rgb / max(alpha, 1.0 / 255.0), alpha) * texture(uPicture, vUv).a;
    return;
#endif
#ifdef BLUR
    vec4 texel = Blurred();
#else
    vec4 texel = texture(uPicture, vUv);
#endif
    texel = clamp(texel * vShading.x + vShading.y, 0.0, 1.0);
#ifdef MASK
    if (texel.a < 0.5) discard;
#endif
    oColor = texel * vColor;
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114))), vShading.z);
#ifdef SWEEP
    oColor = Swept(oColor);
#endif
})";

// Each text is both the shader's defines and its key in the map. Blurring defines SWEEP too, so
// that a blurred picture can still shine or dissolve.
constexpr std::string_view Plain = "", Masking = "#define MASK", Sweeping = "#define SWEEP", Blurring = "#define BLUR\n#define SWEEP",
                           Burning = "#define FLAME";

/// Shaders are built when first needed, or ahead of that by `BuildNextShader`.
class InterfacePipeline {
public:
    VertexArray geometry{sizeof(DrawVertex),
                         {{4, GL_FLOAT, offsetof(DrawVertex, position)},
                          {2, GL_FLOAT, offsetof(DrawVertex, uv)},
                          {4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color)},
                          {3, GL_FLOAT, offsetof(DrawVertex, shading)}}};

    // The order of the tests matters: a mask's shape takes the masking shader whatever its effect,
    // so that raising and lowering discard the same texels, and blur wins over flame. A shine of
    // exactly 1 with nothing else is inactive and draws plain.
    const Shader& ShaderFor(const DrawState& state) {
        if (state.stencil == StencilUse::Raise || state.stencil == StencilUse::Lower) return Variant(Masking);
        if (state.effect.blur > 0) return Variant(Blurring);
        if (state.effect.flame > 0) return Variant(Burning);
        return Variant(state.effect.IsActive() ? Sweeping : Plain);
    }

    // Builds at most one variant a call. With none built, five calls return true and the sixth
    // false.
    bool BuildNext() {
        for (const std::string_view defines : {Plain, Masking, Sweeping, Blurring, Burning}) {
            if (_variants.contains(defines)) continue;
            Variant(defines);
            return true;
        }
        return false;
    }

private:
    const Shader& Variant(std::string_view defines) {
        // The shader is constructed only when its key is absent, and map nodes stay put, so
        // references handed out earlier survive later builds.
        return _variants.try_emplace(defines, "Interface", VertexSource, FragmentSource, defines).first->second;
    }

    std::map<std::string_view, Shader> _variants;
};

void SetEffect(const Shader& shader, const DrawEffect& effect) {
    const Rect& uv = effect.uvBounds;
    shader.Set("uArea", Vec4(effect.area.Min(), effect.area.Size()));
    // A bitmap's uv height is negative, so the corners are sorted: y 0.75 with height -0.25
    // becomes 0.5 to 0.75. GLSL's `clamp` is undefined when its minimum exceeds its maximum.
    shader.Set("uUvBounds", Vec4(glm::min(uv.Min(), uv.Max()), glm::max(uv.Min(), uv.Max())));
    shader.Set("uEdgeColor", effect.edgeColor.ToVec4());
    shader.Set("uShine", effect.shine);
    shader.Set("uDissolve", effect.dissolve);
    shader.Set("uBlur", effect.blur);
    shader.Set("uFlame", effect.flame);
}

// The stencil holds how many masks cover a pixel. Raising at depth 1 turns 1 into 2 within the
// shape, content at depth 2 draws where it equals 2, and lowering, also at depth 2, brings it back
// to 1. Colour is off while the stencil is written.
void SetStencil(const DrawState& state) {
    const bool writes = state.stencil == StencilUse::Raise || state.stencil == StencilUse::Lower;
    Gl::Set(GL_STENCIL_TEST, writes || state.maskDepth > 0);
    glStencilFunc(state.stencil == StencilUse::Outside ? GL_NOTEQUAL : GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !writes ? GL_KEEP : state.stencil == StencilUse::Raise ? GL_INCR : GL_DECR);
    glColorMask(!writes, !writes, !writes, !writes);
}

void SetClip(const Rect& clip) {
    // Rounding the corners, not the size, lets adjoining clips share an edge: 10.4 to 20.7 covers
    // pixels 10 to 21, and the next starts at 21. A negative size would be a GL error, hence the
    // floor of 0.
    const Vec2i min = glm::round(clip.Min());
    const Vec2i size = glm::max(Vec2i(glm::round(clip.Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

bool DrawList::BuildNextShader() { return AppOwned<InterfacePipeline>().BuildNext(); }

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Submit(Vec2 size) const {
    if (batches.empty()) return;
    InterfacePipeline& pipeline = AppOwned<InterfacePipeline>();
    pipeline.geometry.Upload(vertices, indices);
    glViewport(0, 0, int(size.x), int(size.y));
    Gl::SetBlend(BlendMode::Premultiplied);
    Gl::SetDepth(false, false);
    Gl::Set(GL_CULL_FACE, false);
    // Must come before the scissor test is turned on, which would confine the clear to a leftover
    // clip.
    if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.state.maskDepth > 0; })) glClear(GL_STENCIL_BUFFER_BIT);

    Gl::Set(GL_SCISSOR_TEST, true);
    for (const auto& [state, first, count] : batches) {
        const Shader& shader = pipeline.ShaderFor(state);
        shader.Use();
        if (state.effect.IsActive()) SetEffect(shader, state.effect);
        SetStencil(state);
        SetClip(state.clip);
        state.texture->Bind();
        pipeline.geometry.Draw(count, first);
    }
    // The default state turns colour writes back on, which a last batch that lowers a mask leaves
    // off.
    SetStencil({});
    Gl::Set(GL_SCISSOR_TEST, false);
}

}  // namespace Kestrane
