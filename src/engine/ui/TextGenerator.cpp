/*
 * Text becomes glyphs in three stages. Prepare parses the markup, splits it into runs of one font
 * and shapes them into items measured in ems. Break groups the items into lines for a given size
 * and width, so different sizes can be tried without shaping again. Populate picks the size, drops
 * lines that do not fit, aligns the rest and emits quads from the glyph atlas, while the preferred
 * size methods stop after Break. Shaped runs are shared by all generators through one static cache
 * without a lock, so callers must not run on several threads at once.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/Font.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Decodes one UTF-8 character at `i`, moving `i` past it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Only multi-byte characters can fail the length test: one whose last byte would lie beyond
    // the end reads as malformed. The caller must pass i below the size.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            // Skipping one byte only lets the next call start at the byte that broke the sequence,
            // which may begin a valid character.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Ideographs, kana and hangul break anywhere.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

struct ShapeCache {
    std::unordered_map<std::string, std::vector<Font::Glyph>> runs;
    std::string key;
};

ShapeCache& Cache() {
    static ShapeCache cache;
    return cache;
}

// The reference holds until the cache is cleared, which a later call may do, so the glyphs must be
// used before shaping another run.
const std::vector<Font::Glyph>& Shaped(const Font& font, std::string_view run) {
    ShapeCache& c = Cache();
    // The key is the font's address followed by the run, so the same letters in two fonts get
    // separate entries. The buffer is kept between calls to save allocations.
    c.key.assign(reinterpret_cast<const char*>(&font), sizeof(const Font*));
    c.key.append(run);
    if (auto it = c.runs.find(c.key); it != c.runs.end()) return it->second;
    // Bounded: a text counting up every frame must not grow the cache without end.
    if (c.runs.size() >= 4096) c.runs.clear();
    std::vector<Font::Glyph> glyphs;
    font.Shape(run, glyphs);
    return c.runs.emplace(c.key, std::move(glyphs)).first->second;
}

}  // namespace

size_t TextGenerator::shapeCacheSize() { return Cache().runs.size(); }
void TextGenerator::ClearShapeCache() { Cache().runs.clear(); }

void TextGenerator::Prepare(std::string_view text, const TextSettings& s, const PictureResolver& resolve) {
    const TextSettings& p = preparedSettings_;
    // Only the settings that shape the items are compared; box, wrapping, best fit and line
    // spacing come in later. A setting newly read below must be added here, or stale items would
    // be reused.
    if (prepared_ && text == preparedText_ && s.font == p.font && s.style == p.style && s.color == p.color &&
        s.richText == p.richText && s.fontSize == p.fontSize)
        return;
    prepared_ = true;
    preparedText_.assign(text);
    preparedSettings_ = s;
    RichText::Parse(text, s.richText, parsed_);
    items_.clear();
    pictureInfo_.clear();
    bool baseBold = s.style == FontStyle::Bold || s.style == FontStyle::BoldAndItalic;
    FontLibrary& lib = FontLibrary::Instance();
    FontLibrary::Face regular = lib.Find(s.font, false);
    FontLibrary::Face bold = lib.Find(s.font, true);
    float baseSize = static_cast<float>(std::max(s.fontSize, 1));
    const std::string& plain = parsed_.text;

    for (const RichText::Span& span : parsed_.spans) {
        Color c = span.hasColor ? span.color : s.color;
        // The text's alpha still applies to coloured spans, so fading the whole text fades them
        // too: 0.5 times 0.5 gives 0.25.
        if (span.hasColor) c.a *= s.color.a;
        uint32_t color = UiMesh::PackColor(c);
        // A size tag is kept as a ratio to the font size, so it follows best fit: 28 in a text of
        // size 14 is 2, and at a fitted size of 20 it draws at 40.
        float factor = span.size > 0 ? span.size / baseSize : 1.0f;
        bool isBold = baseBold || span.bold;
        if (span.picture >= 0) {
            TextPicture pic;
            Item item;
            item.sizeFactor = factor;
            // Pictures keep their own colours and take only the text's alpha.
            item.color = UiMesh::PackColor(Color{1, 1, 1, s.color.a});
            item.breakBefore = true;
            if (resolve && resolve(parsed_.pictures[static_cast<size_t>(span.picture)], pic)) {
                item.picture = static_cast<int>(pictureInfo_.size());
                // A picture is one em high, so its aspect is its width in ems. Measuring passes no
                // resolver, and there the item keeps its default advance.
                item.advance = pic.aspect;
                pictureInfo_.push_back(std::move(pic));
            }
            items_.push_back(item);
            continue;
        }
        const FontLibrary::Face& primary = isBold ? bold : regular;
        // Runs of one face, cut at new lines.
        size_t i = span.start;
        while (i < span.end) {
            size_t runStart = i;
            size_t probe = i;
            uint32_t cp = NextCodepoint(plain, probe);
            if (cp == '\n') {
                Item nl;
                nl.newline = true;
                nl.breakBefore = true;
                items_.push_back(nl);
                i = probe;
                continue;
            }
            FontLibrary::Face face = lib.FaceFor(primary, cp, isBold);
            size_t runEnd = probe;
            while (runEnd < span.end) {
                size_t q = runEnd;
                uint32_t next = NextCodepoint(plain, q);
                if (next == '\n') break;
                FontLibrary::Face f = lib.FaceFor(primary, next, isBold);
                // The run grows as long as the font stays the same, because shaping needs
                // neighbouring letters together for kerning and ligatures.
                if (f.font != face.font) break;
                runEnd = q;
            }
            i = runEnd;
            // Characters for which no face has a font leave no items and take no room.
            if (!face.font) continue;
            std::string_view run(plain.data() + runStart, runEnd - runStart);
            const std::vector<Font::Glyph>& glyphs = Shaped(*face.font, run);
            uint32_t lastCluster = UINT32_MAX;
            for (const Font::Glyph& g : glyphs) {
                Item item;
                item.face = face;
                item.glyph = g.glyph;
                // Font units become ems here: 1024 of 2048 units is 0.5, or 10 at size 20.
                item.advance = g.advance / face.font->unitsPerEm();
                item.offsetX = g.offsetX / face.font->unitsPerEm();
                item.offsetY = g.offsetY / face.font->unitsPerEm();
                item.sizeFactor = factor;
                item.color = color;
                size_t at = g.cluster;
                uint32_t ch = at < run.size() ? NextCodepoint(run, at) : 0;
                item.codepoint = ch;
                item.space = ch == ' ' || ch == '\t' || ch == 0x3000;
                // Glyphs of one cluster belong together, such as a letter and its accent, so only
                // the first may start a line.
                if (g.cluster != lastCluster) {
                    // The break comes after a space, not before it, so spaces stay at the end of
                    // the line they follow.
                    bool prevSpace = !items_.empty() && items_.back().space;
                    item.breakBefore = prevSpace || BreaksAnywhere(ch) ||
                                       (!items_.empty() && BreaksAnywhere(items_.back().codepoint));
                }
                lastCluster = g.cluster;
                items_.push_back(item);
            }
        }
    }
}

// Fills lines greedily and returns their total height. A negative width means no wrapping, so only
// new lines split the text; even an empty text yields one line.
float TextGenerator::Break(float size, float width, float lineSpacing, std::vector<Line>& lines) const {
    lines.clear();
    auto metrics = [&](const Item& it, float& ascent, float& height) {
        float px = size * it.sizeFactor;
        if (it.face.font) {
            ascent = px * it.face.font->ascender() / it.face.font->unitsPerEm();
            height = px * it.face.font->lineHeight() / it.face.font->unitsPerEm();
        } else {
            // Items without a font use fixed shares of their size: at 20 the ascent is 16 and the
            // height 24.
            ascent = px * 0.8f;
            height = px * 1.2f;
        }
    };
    Line line;
    float pen = 0;
    size_t lastBreak = SIZE_MAX;
    auto finish = [&](size_t end) {
        line.last = end;
        // Trailing spaces take no room at the end of a line.
        float w = 0, trailing = 0;
        line.ascent = 0;
        line.height = 0;
        for (size_t k = line.first; k < end; ++k) {
            const Item& it = items_[k];
            if (it.newline) continue;
            float adv = it.advance * size * it.sizeFactor;
            w += adv;
            // Any item that is not a space resets the count, so only the spaces after the last
            // visible item are taken off the width.
            trailing = it.space ? trailing + adv : 0;
            float a, h;
            metrics(it, a, h);
            line.ascent = std::max(line.ascent, a);
            line.height = std::max(line.height, h);
        }
        if (line.height == 0) {
            // An empty line is as tall as the text's own face.
            Item probe;
            if (!items_.empty()) probe.face = items_.front().face;
            metrics(probe, line.ascent, line.height);
        }
        line.width = w - trailing;
        lines.push_back(line);
        line = Line{};
        line.first = end;
        pen = 0;
        lastBreak = SIZE_MAX;
    };
    for (size_t k = 0; k < items_.size(); ++k) {
        const Item& it = items_[k];
        if (it.newline) {
            finish(k);
            // The new line item belongs to neither line. A text that ends with one therefore gets
            // an empty last line.
            line.first = k + 1;
            continue;
        }
        if (it.breakBefore && k > line.first) lastBreak = k;
        float adv = it.advance * size * it.sizeFactor;
        // A line takes at least one item however narrow the box is, so the loop always moves on.
        // Spaces never cause a break, and the 0.01 absorbs rounding.
        if (width >= 0 && pen + adv > width + 0.01f && k > line.first && !it.space) {
            // Break at the last opportunity on this line, or inside an over-long word.
            size_t at = lastBreak != SIZE_MAX && lastBreak > line.first ? lastBreak : k;
            finish(at);
            // Items already passed move to the new line, so the pen is rebuilt from them. With
            // units of width 1 and a limit of 6, "aaa bbbb" overflows at the third b; the first
            // line ends after the space with width 3, and the pen restarts at 2.
            for (size_t j = at; j < k; ++j) {
                pen += items_[j].advance * size * items_[j].sizeFactor;
                if (j > at && items_[j].breakBefore) lastBreak = j;
            }
        }
        pen += adv;
    }
    finish(items_.size());
    float total = 0;
    // Spacing stretches every line but the last: three lines of 20 at 1.5 make 30 + 30 + 20 = 80.
    for (size_t i = 0; i < lines.size(); ++i) total += lines[i].height * (i + 1 < lines.size() ? lineSpacing : 1.0f);
    return total;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& s) {
    Prepare(text, s, {});
    std::vector<Line> lines;
    // Without a wrap width each paragraph stays on one line, and the widest one gives the result.
    Break(static_cast<float>(s.fontSize), -1, s.lineSpacing, lines);
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    return w;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& s, float width) {
    Prepare(text, s, {});
    std::vector<Line> lines;
    return Break(static_cast<float>(s.fontSize), s.wrap ? width : -1, s.lineSpacing, lines);
}

void TextGenerator::Populate(std::string_view text, const TextSettings& s, const PictureResolver& resolve) {
    quads_.clear();
    if (!prepared_ || preparedText_ != text) prepared_ = false;
    // Pictures are looked up again on every populate: a sprite loaded late shows up.
    prepared_ = prepared_ && !resolve;
    Prepare(text, s, resolve);
    const Rect& box = s.box;
    // A box of negative width is held at zero, because Break would take a negative width as no
    // wrapping.
    float wrapWidth = s.wrap ? std::max(box.width, 0.0f) : -1.0f;
    float size = static_cast<float>(std::max(s.fontSize, 1));
    float height = 0;
    if (s.bestFit) {
        int lo = std::max(1, std::min(s.bestFitMin, s.bestFitMax)), hi = std::max(lo, s.bestFitMax);
        int best = lo;
        // Binary search for the largest whole size that fits. From 10 to 40 it tries 25, then 33
        // if that fits or 17 if not. When nothing fits, the smallest size stays.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            float h = Break(static_cast<float>(mid), wrapWidth, s.lineSpacing, lines_);
            bool fits = h <= box.height + 0.01f;
            // Without wrapping the height says nothing about long lines, so each width is checked
            // as well.
            if (fits && !s.wrap)
                for (const Line& l : lines_) fits = fits && l.width <= box.width + 0.01f;
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    // The search may have ended on a size that failed, so the lines are broken again at the chosen
    // one.
    height = Break(size, wrapWidth, s.lineSpacing, lines_);
    sizeUsed_ = static_cast<int>(size);

    int anchor = static_cast<int>(s.alignment);
    // Relies on the numbering of TextAnchor: MiddleRight is 5, which gives column 2 and row 1.
    int column = anchor % 3, row = anchor / 3;
    // Lines that do not fit below the box are dropped when truncating (the first always shows).
    size_t shown = lines_.size();
    if (s.truncate) {
        float used = 0;
        for (size_t i = 0; i < lines_.size(); ++i) {
            float h = lines_[i].height * (i + 1 < lines_.size() ? s.lineSpacing : 1.0f);
            // The test leaves out the spacing below the line, since it may be the last one shown.
            // In a box of 50, lines of 20 at spacing 1.5 fit twice: 30 + 20 = 50.
            if (i > 0 && used + lines_[i].height > box.height + 0.01f) {
                shown = i;
                break;
            }
            used += h;
        }
        if (shown < lines_.size()) {
            // The height is summed again over the visible lines, so that middle and lower
            // alignment place only what is drawn.
            height = 0;
            for (size_t i = 0; i < shown; ++i) height += lines_[i].height * (i + 1 < shown ? s.lineSpacing : 1.0f);
        }
    }
    lineCount_ = static_cast<int>(shown);
    // y grows upwards, so lines run down from the top. In a box from 0 to 100, a text 40 high
    // starts at 100, 70 or 40 for the upper, middle and lower rows.
    float top = row == 0 ? box.yMax() : row == 1 ? box.y + (box.height + height) / 2 : box.y + height;
    float ppu = s.pixelsPerUnit > 0 && std::isfinite(s.pixelsPerUnit) ? s.pixelsPerUnit : 1.0f;
    GlyphAtlas& atlas = FontLibrary::Instance().atlas();
    float widest = 0;
    float y = top;
    for (size_t li = 0; li < shown; ++li) {
        const Line& line = lines_[li];
        widest = std::max(widest, line.width);
        float baseline = y - line.ascent;
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - line.width) / 2 : box.xMax() - line.width;
        for (size_t k = line.first; k < line.last; ++k) {
            const Item& it = items_[k];
            if (it.newline) continue;
            float px = size * it.sizeFactor;
            if (it.picture >= 0) {
                // Pictures stand on the baseline, a little below it like the letters' descent.
                float h = px, w = px * it.advance;
                float bottom = baseline - px * 0.2f;
                const TextPicture& pic = pictureInfo_[static_cast<size_t>(it.picture)];
                quads_.push_back(Quad{{x, bottom}, {x + w, bottom + h}, pic.uvMin, pic.uvMax, it.color, it.picture});
            } else if (it.face.font && !it.space) {
                // Glyphs are drawn at their size in real pixels and scaled back by ppu: size 14 at
                // 2 pixels per unit asks for 28 and still covers 14 units.
                int pixelSize = std::max(1, static_cast<int>(std::lround(px * ppu)));
                // Fetching a glyph can restart the atlas and outdate quads already made;
                // Text::OnPopulateMesh compares generations around this call for that reason.
                // Glyphs without a bitmap add no quad.
                if (const GlyphAtlas::Entry* e = atlas.Get(*it.face.font, it.glyph, pixelSize, it.face.synthesizeBold);
                    e && e->width > 0) {
                    float gx = x + it.offsetX * px + static_cast<float>(e->left) / ppu;
                    // The glyph's top is measured up from the baseline, so top minus height is its
                    // lower edge: 20 - 24 at ppu 2 puts it 2 units below.
                    float gy = baseline + it.offsetY * px + static_cast<float>(e->top - e->height) / ppu;
                    quads_.push_back(Quad{{gx, gy},
                                          {gx + static_cast<float>(e->width) / ppu, gy + static_cast<float>(e->height) / ppu},
                                          {e->u0, e->v0},
                                          {e->u1, e->v1},
                                          it.color,
                                          -1});
                }
            }
            // Moves on for every item, drawn or not, so spaces and missing glyphs keep their room.
            x += it.advance * px;
        }
        y -= line.height * s.lineSpacing;
    }
    extent_ = {widest, height};
}

}  // namespace engine
