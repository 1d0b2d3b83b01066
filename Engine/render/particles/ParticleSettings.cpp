/*
 * Converts emitter settings to and from JSON and resolves the texture's path. The field list ties
 * each JSON name to its member, so renaming one there breaks existing data.
 */
#include "Engine/render/particles/ParticleSettings.h"

namespace Kestrane {

void Codec<ParticleRange>::Read(ParticleRange& value, const Json& json, JsonReader& reader) {
    // A lone number fills both ends: 3 becomes the range 3 to 3. Anything else is read as a pair
    // that starts from zeros, not from the old value.
    Vec2 ends(json.IsNumber() ? json.AsFloat() : 0);
    if (!json.IsNumber()) FieldRef(ends).Read(json, reader);
    value = {ends.x, ends.y};
}

Json Codec<ParticleRange>::Write(const ParticleRange& value, JsonForm form) { return ToJson(Vec2(value.min, value.max), form); }

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration)("delay", delay)("loop", loop)("prewarm", prewarm)("maxParticles", maxParticles);
    fields("rate", rate)("rateOverDistance", rateOverDistance)("burst", burst)("bursts", bursts);
    fields("shape", shape)("direction", direction)("radius", radius)("fromEdge", fromEdge)("angle", angle)("box", box);
    fields("lifetime", lifetime)("speed", speed)("size", size)("rotation", rotation)("spin", spin)("color", color);
    fields("space", space)("gravity", gravity)("wind", wind)("drag", drag)("wander", wander)("floor", floor);
    fields("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
    fields("texture", texture)("blend", blend)("facing", facing)("stretch", stretch)("order", order);
}

// A bare name such as "Glow" becomes "Effects/Textures/Glow.png". A dot anywhere marks a full
// path, which is returned unchanged, as is an empty string.
std::string ParticleSettings::TexturePath() const {
    return texture.empty() || texture.find('.') != std::string::npos ? texture : "Effects/Textures/" + texture + ".png";
}

}  // namespace Kestrane
