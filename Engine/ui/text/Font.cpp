/*
 * Opens font files with FreeType and HarfBuzz, shapes runs of characters into glyphs measured in
 * ems, and turns single glyphs into byte-sized distance fields. A Typeface holds both libraries'
 * view of one file: HarfBuzz does the shaping, FreeType the rest. Rasterise renders at twice the
 * field's resolution, pads the picture, has the signed distances computed and averages them down.
 * Font strings typefaces together, and FaceFor picks the one to shape a character with.
 */
#include "Engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/scene/Assets.h"
#include "Engine/ui/text/DistanceField.h"

namespace Kestrane {
namespace {

constexpr int Oversampling = 2;  ///< Outlines are rasterised this much finer than the field, for smooth diagonals.

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// The glyph's coverage in the middle of an empty picture of the given size.
std::vector<uint8_t> PadCoverage(const FT_Bitmap& bitmap, int margin, int width, int height) {
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        // Row by row, because a bitmap's pitch can be larger than its width.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &coverage[(y + margin) * width + margin]);
    }
    return coverage;
}

void EncodeField(const std::vector<float>& distances, GlyphField& field) {
    // Divides the sum of four distances by 4 for the mean, by 2 to go from fine to field texels,
    // and by Spread. At 6 field texels inside the edge the sum is 4 * 12 = 48, and 48 * 127.5 / 96
    // = 63.75 gives the value 191.
    constexpr float ToValue = 127.5f / (GlyphField::Spread * Oversampling * Oversampling * Oversampling);
    const int stride = field.width * Oversampling;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float* block = &distances[(y * stride + x) * Oversampling];
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i) sum += block[i / Oversampling * stride + i % Oversampling];
            field.texels.push_back(static_cast<uint8_t>(std::clamp(128 + sum * ToValue, 0.0f, 255.0f)));
        }
    }
}

}  // namespace

// Members are destroyed in reverse order, which the face needs: it has to be released before its
// library.
struct Typeface::Handles {
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>> face;
    std::unique_ptr<hb_font_t, Releaser<hb_font_destroy>> shaper;
    float capitalHeight = 0;
};

Typeface::Typeface(std::string_view resource) : _handles(std::make_unique<Handles>()) {
    const std::string file = Assets::DiskPath(resource).string();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Both handles are stored before the check so that a library whose font failed to open is
    // released when the constructor throws.
    _handles->library.reset(library);
    _handles->face.reset(face);
    if (!opened) throw std::runtime_error("Cannot read the font " + std::string(resource));

    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    _handles->capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    FT_Set_Pixel_Sizes(face, 0, GlyphField::TexelsPerEm * Oversampling);

    // HarfBuzz counts references: the font keeps its face and the face its blob, so these two
    // handles may go at the end of the constructor.
    const std::unique_ptr<hb_blob_t, Releaser<hb_blob_destroy>> blob(hb_blob_create_from_file(file.c_str()));
    const std::unique_ptr<hb_face_t, Releaser<hb_face_destroy>> tables(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_handles->face.get(), character) != 0; }

float Typeface::CapitalHeight() const { return _handles->capitalHeight; }

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view run) const {
    // Ligatures are off so that every character can be scaled, and has a caret position, of its own.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper.get(), buffer.get(), &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float toEms = 1.0f / _handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index. The cluster is a position in the run, as
        // hb_buffer_add_utf32 numbered it.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * toEms,
                     Vec2(positions[i].x_offset, positions[i].y_offset) * toEms};
    }
    return glyphs;
}

GlyphField Typeface::Rasterise(uint32_t glyph) const {
    const FT_Face face = _handles->face.get();
    // A blank glyph such as a space yields an empty field, as does one that fails to load.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    constexpr int Margin = GlyphField::Spread * Oversampling;

    GlyphField field;
    // The extra texel makes up for the division rounding down: 61 fine texels and two margins of
    // 24 are 109, which gives 55 field texels or 110 fine ones.
    field.width = (static_cast<int>(bitmap.width) + 2 * Margin) / Oversampling + 1;
    field.height = (static_cast<int>(bitmap.rows) + 2 * Margin) / Oversampling + 1;
    field.topLeft =
        Vec2(face->glyph->bitmap_left - Margin, face->glyph->bitmap_top + Margin) / float{GlyphField::TexelsPerEm * Oversampling};
    const int width = field.width * Oversampling;
    const int height = field.height * Oversampling;
    EncodeField(SignedDistanceField(PadCoverage(bitmap, Margin, width, height), width, height), field);
    return field;
}

const Font* Font::Find(std::string_view name) {
    // Built on the first call and kept until the program exits, so callers can hold on to the
    // returned pointers. The typefaces come first because the fonts point to them, and boldFont
    // precedes bodyFont for the same reason.
    static const Typeface display("Fonts/LeagueSpartan-Black.otf");
    static const Typeface heavy("Fonts/Roboto-Black.ttf");
    static const Typeface medium("Fonts/Roboto-Medium.ttf");
    static const Typeface symbols("Fonts/DejaVuSans-Bold.ttf");
    static const Font displayFont({&display, &heavy, &symbols}, nullptr);
    static const Font boldFont({&heavy, &symbols}, nullptr);
    static const Font bodyFont({&medium, &symbols}, &boldFont);
    if (name == "Display") return &displayFont;
    if (name == "Bold") return &boldFont;
    return name == "Body" ? &bodyFont : nullptr;
}

const Typeface& Font::FaceFor(char32_t character) const {
    const auto found = std::ranges::find_if(_faces, [character](const Typeface* face) { return face->Has(character); });
    // A character that no typeface has still gets the primary one, so shaping always has a face.
    return found == _faces.end() ? Primary() : **found;
}

}  // namespace Kestrane
