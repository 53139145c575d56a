/*
 * Rasterises glyphs on first request and packs them into one shared texture, remembering where
 * each one went. Get looks up a packed key and, on a miss, has the font draw the glyph, finds room
 * with Place and copies the coverage into the alpha channel. When Place fails, Reset empties
 * everything, growing the texture if it may, and raises the generation. Changes only mark the
 * texture dirty; Flush has to run before drawing for them to be applied.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/Font.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t Key(const Font& font, uint32_t glyph, int pixelSize, bool bold) {
    // Bit 0 is bold, bits 1 to 10 the pixel size, bits 20 to 43 the glyph index, and the font id
    // starts at bit 44.
    return (static_cast<uint64_t>(font.id()) << 44) | (static_cast<uint64_t>(glyph & 0xFFFFFFu) << 20) |
           (static_cast<uint64_t>(pixelSize & 0x3FF) << 1) | (bold ? 1u : 0u);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize) : size_(size), maxSize_(std::max(size, maxSize)) {
    texture_ = std::make_shared<Texture2D>("UI Glyphs", size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0));
    Reset(size);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Reset(int size) {
    size_ = size;
    texture_->Reinitialize(size, size);
    auto& px = texture_->mutablePixels();
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    // Entry pointers handed out by Get dangle from here on, and old texture coordinates are void;
    // the raised generation is how holders learn of it.
    entries_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++generation_;
    dirty_ = true;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // Keeps one pixel free at each edge and between glyphs. At size 1024 a glyph 20 wide put at x
    // 1 moves the shelf to 22; at shelf position 1004 it would need 1025, so a new shelf starts
    // below the tallest glyph of this one.
    if (w + 2 > size_ || h + 2 > size_) return false;
    if (shelfX_ + w + 1 > size_) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize, bool bold) {
    uint64_t key = Key(font, glyph, pixelSize, bold);
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
    Font::Bitmap bm;
    if (!font.Rasterize(glyph, pixelSize, bold, bm)) return nullptr;
    Entry e;
    e.width = bm.width;
    e.height = bm.height;
    e.left = bm.left;
    e.top = bm.top;
    // A glyph larger than the largest atlas is left out rather than emptying the atlas for nothing.
    if (bm.width + 2 > maxSize_ || bm.height + 2 > maxSize_) return nullptr;
    // An image without pixels takes no room but still gets an entry, so it is not rasterised on
    // every request.
    if (bm.width > 0 && bm.height > 0) {
        int x = 0, y = 0;
        if (!Place(bm.width, bm.height, x, y)) {
            // Full: grow once, else start over (the texts asking now are made again next frame).
            Reset(size_ < maxSize_ ? std::min(size_ * 2, maxSize_) : size_);
            if (!Place(bm.width, bm.height, x, y)) return nullptr;
        }
        auto& px = texture_->mutablePixels();
        for (int row = 0; row < bm.height; ++row)
            for (int col = 0; col < bm.width; ++col) {
                // Rows of the texture run from the top; the glyph's first row is its top.
                size_t at = (static_cast<size_t>(y + row) * static_cast<size_t>(size_) + static_cast<size_t>(x + col)) * 4;
                px[at + 3] = bm.coverage[static_cast<size_t>(row) * static_cast<size_t>(bm.width) + static_cast<size_t>(col)];
            }
        // Read after Place, because a Reset above may have changed the size.
        float s = static_cast<float>(size_);
        e.u0 = x / s;
        e.u1 = (x + bm.width) / s;
        // Flips the axis, as v counts from the bottom: at size 1024, y 1 and height 20 give v1 = 1
        // - 1/1024 and v0 = 1 - 21/1024.
        e.v1 = 1.0f - y / s;
        e.v0 = 1.0f - (y + bm.height) / s;
        dirty_ = true;
    }
    return &entries_.emplace(key, e).first->second;
}

void GlyphAtlas::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    texture_->Apply();
}

}  // namespace engine
