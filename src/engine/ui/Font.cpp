/*
 * Loads a font file into memory and opens it twice over the same bytes: FreeType answers character
 * look-ups and draws glyph bitmaps, HarfBuzz turns text into positioned glyphs. Load returns a
 * font only when both are set up, and the other methods rely on that. Shape and Rasterize are
 * const but reuse the shared buffer and the face's current size and glyph slot, so calls on one
 * font must not overlap.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Started on first use and kept for the whole run. After a failed start it stays null, and Load
// then refuses every font.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) Log::Error("[Font] FreeType cannot start");
        return l;
    }();
    return library;
}

}  // namespace

// The null checks serve fonts that Load gave up on halfway. The file bytes are a member, so they
// outlive the handles released here.
Font::~Font() {
    if (buffer_) hb_buffer_destroy(buffer_);
    if (hb_) hb_font_destroy(hb_);
    if (face_) FT_Done_Face(face_);
}

std::unique_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("[Font] Cannot open " + path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->name_ = path;
    static uint32_t nextId = 1;
    font->id_ = nextId++;
    // FreeType does not copy the bytes, so bytes_ must not change while the face is open.
    if (!Library() || FT_New_Memory_Face(Library(), font->bytes_.data(), static_cast<FT_Long>(font->bytes_.size()),
                                         faceIndex, &font->face_) != 0) {
        font->face_ = nullptr;
        Log::Warning("[Font] " + path + " is not a font FreeType reads");
        return nullptr;
    }
    FT_Face face = font->face_;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::Warning("[Font] " + path + " has no outlines");
        return nullptr;
    }
    font->unitsPerEm_ = static_cast<float>(face->units_per_EM);
    font->ascender_ = static_cast<float>(face->ascender);
    font->descender_ = static_cast<float>(face->descender);
    // The line height is never less than ascender to descender: 800 and -200 give at least 1000,
    // even if the file states 900.
    font->lineHeight_ = std::max(static_cast<float>(face->height), font->ascender_ - font->descender_);
    // Shaping at the em size in font units keeps one result valid for every drawing size.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(font->bytes_.data()),
                                     static_cast<unsigned>(font->bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    font->hb_ = hb_font_create(hbFace);
    // The font holds its own reference to the face, and the face to the blob, so the local
    // references can be dropped.
    hb_face_destroy(hbFace);
    hb_blob_destroy(blob);
    hb_font_set_scale(font->hb_, face->units_per_EM, face->units_per_EM);
    font->buffer_ = hb_buffer_create();
    return font;
}

bool Font::HasCodepoint(uint32_t codepoint) const {
    if (codepoint < latin1_.size()) {
        // Cached answer per character below the table's size: 0 is not asked yet, 1 is present, -1
        // is absent.
        int8_t& known = latin1_[codepoint];
        if (known == 0) known = FT_Get_Char_Index(face_, codepoint) != 0 ? 1 : -1;
        return known > 0;
    }
    return FT_Get_Char_Index(face_, codepoint) != 0;
}

void Font::Shape(std::string_view utf8, std::vector<Glyph>& out) const {
    out.clear();
    // The buffer is reused between calls; without clearing, the new text would be appended to the
    // previous result.
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Script, direction and language are guessed from the text itself, for the whole string as one
    // run.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(hb_, buffer_, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back(Glyph{info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance),
                            static_cast<float>(pos[i].x_offset), static_cast<float>(pos[i].y_offset)});
}

bool Font::Rasterize(uint32_t glyph, int pixelSize, bool emboldened, Bitmap& out) const {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The face keeps its size between calls, so it is set only on a change and remembered only
    // after success.
    if (pixelSize != currentPixelSize_) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        currentPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    // The strength is in 64ths of a pixel: at size 20 it is 60, or about 0.94 pixel.
    if (emboldened && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&slot->outline, pixelSize * 3);  // 26.6 units: about 1/20 of the size
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& b = slot->bitmap;
    out.width = static_cast<int>(b.width);
    out.height = static_cast<int>(b.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows are copied one by one because the source's pitch may exceed its width, while coverage
    // is tightly packed. A blank glyph such as a space has no pixels and still succeeds.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(b.buffer + static_cast<ptrdiff_t>(y) * b.pitch, out.width,
                    out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
    return true;
}

}  // namespace engine
