#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Font;
class Texture2D;

// The glyph images of every UI text in one texture (white, with the coverage as alpha), so that
// all texts batch together. Glyphs are packed in shelves as they are first drawn. When the
// texture is full it grows once to the maximum size; after that it starts over empty, and
// generation() changes so that texts make their geometry again.
class GlyphAtlas {
public:
    struct Entry {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates (origin bottom left)
        int width = 0, height = 0;             // pixels
        int left = 0, top = 0;                 // from the pen and the baseline
    };

    explicit GlyphAtlas(int size = 1024, int maxSize = 2048);
    ~GlyphAtlas();

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    uint64_t generation() const { return generation_; }
    // The glyph's image, rasterised now when it is new; nullptr when the font has none.
    const Entry* Get(const Font& font, uint32_t glyph, int pixelSize, bool emboldened);
    // Uploads what was added since the last call (once per frame is enough).
    void Flush();
    size_t glyphCount() const { return entries_.size(); }

private:
    bool Place(int w, int h, int& x, int& y);
    void Reset(int size);

    std::shared_ptr<Texture2D> texture_;
    int size_;
    int maxSize_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool dirty_ = false;
    uint64_t generation_ = 1;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
