#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace engine {

// One face of a font file, read with FreeType (glyph images) and HarfBuzz (shaping). Shaping
// works in font units, so one shaped run serves every size; glyph images are made per pixel size.
class Font {
public:
    struct Glyph {
        uint32_t glyph = 0;
        uint32_t cluster = 0;  // byte offset of its text in the shaped run
        float advance = 0;     // font units
        float offsetX = 0;
        float offsetY = 0;
    };
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  // pixels from the pen to the image's left edge
        int top = 0;   // pixels from the baseline up to the image's top edge
        std::vector<uint8_t> coverage;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // nullptr (and a warning) for a file that cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::string& path, int faceIndex = 0);

    const std::string& name() const { return name_; }
    // Unique among the fonts loaded in this run (keys of the glyph atlas).
    uint32_t id() const { return id_; }
    float unitsPerEm() const { return unitsPerEm_; }
    // Above and below the baseline, and the distance between baselines, in font units.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }
    bool HasCodepoint(uint32_t codepoint) const;

    // Shapes UTF-8 text into glyphs in visual order.
    void Shape(std::string_view utf8, std::vector<Glyph>& out) const;
    // The glyph's coverage image at `pixelSize`, thickened for a synthetic bold.
    bool Rasterize(uint32_t glyph, int pixelSize, bool emboldened, Bitmap& out) const;

private:
    Font() = default;

    std::string name_;
    uint32_t id_ = 0;
    std::vector<uint8_t> bytes_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hb_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    float unitsPerEm_ = 1000;
    float ascender_ = 800;
    float descender_ = -200;
    float lineHeight_ = 1200;
    mutable int currentPixelSize_ = 0;
    // Latin-1 coverage, looked up once per character: itemising a text asks for every one.
    mutable std::array<int8_t, 256> latin1_{};
};

}  // namespace engine
