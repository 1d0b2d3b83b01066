#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Kestrane {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    uint32_t character = 0;  ///< Where in the run its character stands.
    float advance = 0;
    Vec2 offset{0};
};

/// A glyph as a distance field, which stays sharp at any scale and gives outlines for free.
struct GlyphField {
    static constexpr int TexelsPerEm = 64;
    static constexpr int Spread = 12;  ///< Texels from the edge (128) to the values 0 and 255. It bounds an outline's width.

    int width = 0;
    int height = 0;
    std::vector<uint8_t> texels;  ///< Row 0 at the top.
    Vec2 topLeft{0};              ///< Ems from the pen, y up.
};

/// One font file.
class Typeface {
public:
    /// Throws when the resource is missing or is no font.
    explicit Typeface(std::string_view resource);
    ~Typeface();

    bool Has(char32_t character) const;
    float CapitalHeight() const;  ///< In ems.
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    GlyphField Rasterise(uint32_t glyph) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

/// A typeface with its fallbacks: "Display" (heavy, for titles and numbers), "Body" or "Bold".
class Font {
public:
    /// Null when there is no such font.
    static const Font* Find(std::string_view name);

    const Typeface& Primary() const { return *_faces.front(); }
    /// The first of the typefaces that has `character`.
    const Typeface& FaceFor(char32_t character) const;
    const Font& Bold() const { return _bold ? *_bold : *this; }

private:
    Font(std::vector<const Typeface*> faces, const Font* bold) : _faces(std::move(faces)), _bold(bold) {}

    std::vector<const Typeface*> _faces;
    const Font* _bold;
};

}  // namespace Kestrane
