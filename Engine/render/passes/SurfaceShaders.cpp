// Light is worked out for each vertex, twice: in the sun and in shadow. A fragment only chooses between the two and adds haze, which
// suits low-poly models and keeps the frame affordable on a software rasteriser.
#include "Engine/render/passes/SurfaceShaders.h"

#include "Engine/render/Material.h"

namespace Kestrane {
namespace {

// Program puts this ahead of the shaders' own code, so both stages can use these names. Haze
// thickens quickly at first and then levels off: starting at 20 m with a depth of 100 m, a point
// at 70 m has t = 0.5 and gets 0.75 of the full strength.
constexpr const char* Shared = R"(
uniform mat4 uModel, uNormalMatrix, uViewProjection, uShadowMatrix;
uniform vec3 uEye, uToSun, uSunLight, uSkyLight, uGroundLight, uRimLight, uHazeColor, uEmission;
uniform vec4 uColor;
uniform vec3 uHaze;    // start, 1 / depth, strength
uniform vec3 uFinish;  // rim, specular, glow
uniform vec3 uShadow;  // texel width, texel height, normal offset
uniform vec2 uOffset;
uniform float uTime, uHeight;

vec3 Hazed(vec3 color, float depth) {
    float t = clamp((depth - uHaze.x) * uHaze.y, 0.0, 1.0);
    return mix(color, uHazeColor, t * (2.0 - t) * uHaze.z);
}

// A smooth wave of period 1 between 0 and 1, far cheaper than a sine.
vec2 Wave(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}
)";

// Both colours leave here already encoded for the screen, so the fragment shader must not encode
// them again. Display leaves light up to 0.75 alone and squeezes the rest: 1.75 becomes about
// 0.97. TWO_SIDED turns the normal towards the eye and then leans it towards the sun. The shadow
// position is moved along the normal to keep a surface from shadowing itself, and is not divided
// by w, so uShadowMatrix must be affine.
constexpr const char* LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
out vec4 vSunlit;  // w: depth
out vec4 vShaded;  // w: alpha
#ifdef SHADOWED
out vec3 vShadow;
#endif

// Rolls highlights off instead of clipping them, then encodes for the screen.
vec3 Display(vec3 light) {
    vec3 excess = max(light - 0.75, 0.0);
    return pow(min(light, 0.75) + excess / (1.0 + 3.5 * excess), vec3(1.0 / 2.2));
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    vec3 toEye = normalize(uEye - world.xyz);
#ifdef TWO_SIDED
    normal = normalize(faceforward(normal, -toEye, normal) + uToSun * 0.5);
#endif
    gl_Position = uViewProjection * world;

    vec4 paint = aColor * uColor;
    vec3 albedo = pow(paint.rgb, vec3(2.2));
    float facing = dot(normal, uToSun);
    float edge = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.22 * facing - 0.18 * edge);
    vec3 rim = uRimLight * (albedo * 0.75 + 0.25) * uFinish.x * edge * edge * edge * (normal.y * 0.4 + 0.6);
    vec3 sheen = uSkyLight * uFinish.y * 0.2 * smoothstep(-0.1, 0.6, reflect(-toEye, normal).y);
    vec3 shaded = albedo * (ambient + uFinish.z) + rim + sheen + uEmission;

    float sun = max(facing, 0.0);
    float highlight = uFinish.y * pow(max(dot(normal, normalize(uToSun + toEye)), 0.0), 20.0);
    vSunlit = vec4(Display(shaded + uSunLight * sun * ((1.35 - 0.35 * sun) * albedo + highlight)), gl_Position.w);
    vShaded = vec4(Display(shaded), paint.a);
#ifdef SHADOWED
    vShadow = (uShadowMatrix * vec4(world.xyz + normal * uShadow.z, 1.0)).xyz;
#endif
})";

// Two filtered samples, half a texel to either side on the diagonal, soften the shadow's edge.
// Near the border of the map, sunlight takes over: from 0.49 to 0.5 away from the centre on any
// axis, depth included, the shadow fades out, so whatever lies beyond the map counts as sunlit.
constexpr const char* LitFragment = R"(
in vec4 vSunlit;
in vec4 vShaded;
out vec4 fragment;
#ifdef SHADOWED
in vec3 vShadow;
layout(binding = 1) uniform sampler2DShadow uShadowMap;

float Sunlight() {
    vec3 tap = vec3(uShadow.xy * 0.5, 0.0);
    float sun = 0.5 * (texture(uShadowMap, vShadow + tap) + texture(uShadowMap, vShadow - tap));
    vec3 fromCentre = abs(vShadow - 0.5);
    return max(sun, clamp(max(fromCentre.x, max(fromCentre.y, fromCentre.z)) * 100.0 - 49.0, 0.0, 1.0));
}
#else
float Sunlight() { return 1.0; }
#endif

void main() { fragment = vec4(Hazed(mix(vShaded.rgb, vSunlit.rgb, Sunlight()), vSunlit.w), vShaded.a); })";

// Colours pass through here without the encoding that lit surfaces get, so the emission's square
// root stands in for it: 0.25 adds 0.5. Emission must not be negative.
constexpr const char* PlainVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
out vec4 vColor;
out vec4 vWorld;  // w: depth
out vec2 vUv;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vColor = aColor * uColor + vec4(sqrt(uEmission), 0.0);
    vWorld = vec4(world.xyz, gl_Position.w);
    vUv = aUv + uOffset;
})";

constexpr const char* UnlitFragment = R"(
in vec4 vColor;
in vec4 vWorld;
in vec2 vUv;
out vec4 fragment;
layout(binding = 0) uniform sampler2D uTexture;

void main() {
    fragment = vColor;
#ifdef TEXTURED
    fragment *= texture(uTexture, vUv);
#endif
    fragment.rgb = Hazed(fragment.rgb, vWorld.w);
})";

// The ripples fade as they become too fine for the pixels: detail is full while p.y changes by up
// to 0.06 per pixel and gone at 0.26. The haze tint shows only at flat angles: with the eye 10 m
// above the water it is absent up to a depth of 40 m and grows beyond that.
constexpr const char* WaterFragment = R"(
in vec4 vColor;
in vec4 vWorld;
out vec4 fragment;

void main() {
    // Height counts as distance downstream, so the same ripples run down a waterfall.
    vec2 p = vec2(vWorld.x, vWorld.z + vWorld.y) * 0.2 + uOffset + uTime * vec2(0.015, 0.05);
    vec2 swell = Wave(p.yx * vec2(0.83, 0.61) + uTime * vec2(0.11, -0.08));
    vec2 ripple = Wave(p * vec2(1.13, 1.71) + swell * vec2(0.7, 0.55));
    float detail = clamp(1.3 - 5.0 * fwidth(p.y), 0.0, 1.0);
    float crest = clamp((ripple.x * ripple.y * (0.8 + 0.2 * swell.x) - 0.74) * 12.0, 0.0, 1.0);
    float grazing = clamp(1.0 - 4.0 * abs(uEye.y - vWorld.y) / vWorld.w, 0.0, 1.0);

    vec3 color = vColor.rgb * (0.94 + (ripple.x + ripple.y + swell.y - 1.5) * 0.07 * detail);
    color = mix(color, uHazeColor, grazing * grazing * 0.22);
    color = mix(color, uHazeColor * 0.5 + 0.5, crest * detail * 0.55);
    fragment = vec4(Hazed(color, vWorld.w), vColor.a);
})";

constexpr const char* VeilFragment = R"(
in vec4 vColor;
in vec4 vWorld;
out vec4 fragment;

void main() {
    float below = uHeight - vWorld.y;
    float stripe = smoothstep(0.47, 0.53, Wave(vec2((vWorld.x + vWorld.y) * 0.7 - uTime * 0.6)).x);
    float lip = 1.0 - smoothstep(0.07, 0.1, below);
    vec3 color = vColor.rgb * (0.82 + 0.12 * stripe) + 0.25 * clamp(1.0 - below * 0.8, 0.0, 1.0);
    fragment = vec4(mix(color, vec3(1.0), lip * 0.8), vColor.a * clamp(below * 40.0, 0.0, 1.0));
})";

// Rays at or below the horizon show pure haze, which clears by ray.y = 0.045, so that distant
// hazed ground meets the sky without a seam. The sun's disc has a radius of about 2 degrees and
// relies on uToSun having unit length.
constexpr const char* SkyFragment = R"(
in vec2 vUv;
out vec4 fragment;
uniform vec3 uCorner, uAcross, uUpward;  // the view ray at the bottom left, and its change over the picture
uniform vec3 uZenith, uHorizon, uSunGlow;
uniform float uGradientScale;

void main() {
    vec3 ray = normalize(uCorner + uAcross * vUv.x + uUpward * vUv.y);
    float height = clamp(ray.y * uGradientScale, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, height * (2.0 - height));
    color = mix(uHazeColor, color, clamp(ray.y * 22.0, 0.0, 1.0));
    float away = 1.0 - dot(ray, uToSun);
    color += uSunGlow * (0.4 / (1.0 + 60.0 * away) + clamp(4.0 - away * 5000.0, 0.0, 1.0));
    fragment = vec4(color, 1.0);
})";

constexpr const char* PositionVertex = R"(
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); })";

// The value is written unscaled, so a target with a normalised format stores 1 for anything above
// 0.
constexpr const char* SilhouetteFragment = R"(
uniform uint uValue;
out vec4 fragment;
void main() { fragment = vec4(float(uValue)); })";

// Bits are combined atomically, so objects that overlap in a pixel all leave their mark, in
// whatever order they are drawn. With a width of 640, pixel (3, 2) is entry 1283. The buffer must
// have an entry for each pixel, and bits from earlier drawing stay until something clears them.
constexpr const char* ObjectBitsFragment = R"(
layout(std430, binding = 1) buffer Mask { uint bits[]; };
uniform uint uValue;
uniform int uMaskWidth;
out vec4 fragment;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    atomicOr(bits[pixel.y * uMaskWidth + pixel.x], uValue);
    fragment = vec4(1.0);
})";

}  // namespace

const Shader& SurfaceShaders::For(const Material& material, bool shadowed) {
    switch (material.shading) {
        case Shading::Water: return Program("Water", PlainVertex, WaterFragment);
        case Shading::Veil: return Program("Veil", PlainVertex, VeilFragment);
        case Shading::Unlit: return Program("Unlit", PlainVertex, UnlitFragment, material.texture.empty() ? "" : "#define TEXTURED\n");
        case Shading::Lit: break;
    }
    // Both the pass and the material must want shadows. Without the define the shader has no
    // shadow sampler at all and treats every fragment as sunlit.
    const std::string shadows = shadowed && material.receiveShadows ? "#define SHADOWED\n" : "";
    return Program("Lit", LitVertex, LitFragment, shadows + (material.twoSided ? "#define TWO_SIDED\n" : ""));
}

const Shader& SurfaceShaders::Sky() { return Program("Sky", Gl::FullScreenVertexShader, SkyFragment); }
// The empty fragment shader writes no colour, leaving only depth.
const Shader& SurfaceShaders::Depth() { return Program("Depth", PositionVertex, "void main() {}"); }
const Shader& SurfaceShaders::Silhouette() { return Program("Silhouette", PositionVertex, SilhouetteFragment); }
const Shader& SurfaceShaders::ObjectBits() { return Program("ObjectBits", PositionVertex, ObjectBitsFragment); }

// The key holds the name and defines but not the sources, so a name must always come with the same
// pair of shaders; otherwise the first pair built would be returned for both.
const Shader& SurfaceShaders::Program(const std::string& name, const char* vertex, const char* fragment, const std::string& defines) {
    const std::string key = name + defines;
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    return _programs.try_emplace(key, name, vertex, fragment, defines + Shared).first->second;
}

}  // namespace Kestrane
