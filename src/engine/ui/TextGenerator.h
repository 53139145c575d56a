#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/FontStyle.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// How a text is laid out in its box.
struct TextSettings {
    std::string font;  // by name; empty: the default face
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;       // horizontal overflow: wrap at the box's width, else run past it
    bool truncate = false;  // vertical overflow: drop lines below the box, else run past it
    float lineSpacing = 1.0f;
    bool bestFit = false;   // the largest size in [bestFitMin, bestFitMax] that fits the box
    int bestFitMin = 10;
    int bestFitMax = 40;
    Rect box{0, 0, 100, 100};
    float pixelsPerUnit = 1.0f;  // screen pixels per text unit: glyphs are rasterised that sharp
};

// A picture placed in a text's line (a currency icon in a price).
struct TextPicture {
    std::shared_ptr<Texture> texture;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    float aspect = 1.0f;  // width / height
};

// Lays out UI text: rich-text markup, faces with fallback for missing characters, shaping with
// HarfBuzz (cached per run of text, in font units, so a text shown at several sizes is shaped
// once), line breaking at spaces and between CJK characters, alignment, line spacing, overflow and
// best fit; then glyph quads from the shared glyph atlas.
class TextGenerator {
public:
    struct Quad {
        glm::vec2 min{0.0f}, max{0.0f}, uvMin{0.0f}, uvMax{0.0f};
        uint32_t color = 0xFFFFFFFFu;
        int picture = -1;  // index into pictures(); -1: a glyph of the atlas
    };

    using PictureResolver = std::function<bool(std::string_view name, TextPicture& out)>;

    void Populate(std::string_view text, const TextSettings& settings, const PictureResolver& pictures = {});
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<TextPicture>& pictures() const { return pictureInfo_; }
    int lineCount() const { return lineCount_; }
    // The size the text was drawn at (differs from fontSize under best fit).
    int fontSizeUsed() const { return sizeUsed_; }
    // The laid-out text's extent: its widest line and its height.
    glm::vec2 extent() const { return extent_; }

    // Width of the text on one line per paragraph, and height when wrapped at `width`.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

    // Shaped runs kept for reuse, over every generator.
    static size_t shapeCacheSize();
    static void ClearShapeCache();

private:
    struct Item {
        FontLibrary::Face face;
        float advance = 0;  // font units (pictures: in ems)
        float offsetX = 0, offsetY = 0;
        uint32_t glyph = 0;
        uint32_t codepoint = 0;
        float sizeFactor = 1;
        uint32_t color = 0xFFFFFFFFu;
        int picture = -1;
        bool space = false;
        bool newline = false;
        bool breakBefore = false;  // a line may start here (after a space, at a CJK character)
    };
    struct Line {
        size_t first = 0, last = 0;
        float width = 0, ascent = 0, height = 0;
    };

    void Prepare(std::string_view text, const TextSettings& settings, const PictureResolver& pictures);
    // Breaks into lines at size `size` and width `width` (< 0: no wrapping); the total height.
    float Break(float size, float width, float lineSpacing, std::vector<Line>& lines) const;

    std::string preparedText_;
    TextSettings preparedSettings_;
    bool prepared_ = false;
    RichText::Parsed parsed_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<Quad> quads_;
    std::vector<TextPicture> pictureInfo_;
    int lineCount_ = 0;
    int sizeUsed_ = 0;
    glm::vec2 extent_{0.0f};
};

}  // namespace engine
