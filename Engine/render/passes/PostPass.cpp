/*
 * Redraws a picture into the bound target with one full-screen shader that bends, smooths and
 * tints it. Draw picks one of two shader variants by whether there is chromatic aberration, builds
 * it on first need and keeps it. Warm goes through Draw and so overwrites the target, which means
 * the real picture must be drawn after it.
 */
#include "Engine/render/passes/PostPass.h"

namespace Kestrane {
namespace {

// A pixel is left alone unless the contrast around it reaches 0.04 and 12% of the brightest
// sample. With ABERRATION, red and blue are then read again at points displaced in opposite
// directions, so only green keeps its smoothing. A vignette alpha of 0 leaves the colour
// unchanged, since it also scales the final mix.
constexpr const char* Fragment = R"(
in vec2 vUv;
out vec4 fragment;
layout(binding = 0) uniform sampler2D uPicture;
uniform vec2 uShape;  // scales an offset from the centre so that the corners lie at distance 1
uniform vec2 uTexel;  // the size of one texel of the picture
uniform float uDistortion, uAberration;
uniform vec4 uVignette;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// Smooths a jagged edge through this pixel: its direction comes from the brightness of the four diagonal neighbours, and the
// picture is averaged along it, over a short or a long reach, whichever stays within the contrast found around the pixel.
vec3 Smoothed(vec2 uv) {
    vec3 middle = texture(uPicture, uv).rgb;
    float m = Luma(middle);
    float nw = Luma(textureOffset(uPicture, uv, ivec2(-1, 1)).rgb), ne = Luma(textureOffset(uPicture, uv, ivec2(1, 1)).rgb);
    float sw = Luma(textureOffset(uPicture, uv, ivec2(-1, -1)).rgb), se = Luma(textureOffset(uPicture, uv, ivec2(1, -1)).rgb);
    float low = min(m, min(min(nw, ne), min(sw, se))), high = max(m, max(max(nw, ne), max(sw, se)));
    if (high - low < max(0.04, high * 0.12)) return middle;

    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (texture(uPicture, uv - along / 6.0).rgb + texture(uPicture, uv + along / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(uPicture, uv - along * 0.5).rgb + texture(uPicture, uv + along * 0.5).rgb);
    float reach = Luma(far);
    return reach < low || reach > high ? near : far;
}

void main() {
    vec2 offset = vUv - 0.5;
    float squaredRadius = dot(offset * uShape, offset * uShape);
    vec2 bent = offset * (1.0 + uDistortion * squaredRadius) / (1.0 + max(uDistortion, 0.0));
    vec3 color = Smoothed(0.5 + bent);
#ifdef ABERRATION
    vec2 fringe = bent * uAberration * (0.25 + squaredRadius);
    color.r = texture(uPicture, 0.5 + bent + fringe).r;
    color.b = texture(uPicture, 0.5 + bent - fringe).b;
#endif
    float rim = smoothstep(0.05, 0.42, dot(offset, offset) * (0.4 + uVignette.a));
    fragment = vec4(mix(color, uVignette.rgb, rim * min(uVignette.a * 1.6, 0.9)), 1.0);
})";

// At full strength the centre samples at 1 / 1.3 = 0.77 of its offset and a corner at 1.3 / 1.3 =
// 1, so bending alone never reads outside the picture.
constexpr float FullDistortion = 0.3f;    ///< How much more the centre is magnified than the corners.
// The shader scales this by 0.25 plus the squared radius: about 0.009 near the centre, 0.044 at
// the corners.
constexpr float FullAberration = 0.035f;  ///< Share of its distance from the centre by which a colour is displaced.

}  // namespace

void PostPass::Draw(const Texture& picture, const PostEffects& effects) {
    const bool aberration = effects.chromaticAberration > 0;
    std::optional<Shader>& shader = _shaders[aberration];
    if (!shader) shader.emplace("Post", Gl::FullScreenVertexShader, Fragment, aberration ? "#define ABERRATION" : "");

    shader->Use();
    shader->Set("uShape", 2.0f * glm::normalize(Vec2(picture.Width(), picture.Height())));
    shader->Set("uTexel", 1.0f / Vec2(picture.Width(), picture.Height()));
    shader->Set("uDistortion", effects.lensDistortion * FullDistortion);
    shader->Set("uAberration", effects.chromaticAberration * FullAberration);
    // The strength takes the place of the colour's own alpha, which therefore has no effect.
    shader->Set("uVignette", effects.vignetteColor.WithAlpha(Clamp01(effects.vignette)).ToVec4());
    picture.Bind();
    Gl::SetBlend(BlendMode::Opaque);
    Gl::SetDepth(false, false);
    Gl::DrawFullScreen();
}

void PostPass::Warm(const Texture& picture) {
    Draw(picture, {.lensDistortion = 1});
    // Any amount above zero selects the second variant.
    Draw(picture, {.chromaticAberration = 1});
}

}  // namespace Kestrane
