/*
 * Turns a colour-coded image into one flat pixel array, groups the pixels by colour into regions
 * with a centre and a mean size, and then answers colour lookups by texture coordinate. Dimensions
 * and pixels are stored together or not at all, so an index that passed the range checks fits the
 * array, and lookups in an empty map find nothing.
 */
#include "modes/ScratchTicketRegionMap.h"

#include "engine/assets/Texture2D.h"

#include <cmath>
#include <utility>

namespace plyfold {

ScratchTicketRegionMap::ScratchTicketRegionMap(int width, int height, std::vector<engine::Color> colors,
                                               engine::Color background)
    : background_(background) {
    // The product is taken in size_t, as two large dimensions could overflow int.
    if (width <= 0 || height <= 0 || colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
    width_ = width;
    height_ = height;
    colors_ = std::move(colors);
    Analyse();
}

ScratchTicketRegionMap ScratchTicketRegionMap::FromTexture(const engine::Texture2D& texture, engine::Color background) {
    const int w = texture.width(), h = texture.height();
    const std::vector<uint8_t>& rgba = texture.pixels();
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return {};
    std::vector<engine::Color> colors(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Flips the rows: with h = 4, output row 0 reads stored row 3. A pixel takes four bytes.
        const uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            colors[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    }
    return ScratchTicketRegionMap(w, h, std::move(colors), background);
}

void ScratchTicketRegionMap::Analyse() {
    struct Sum {
        double x = 0;
        double y = 0;
        int64_t count = 0;
    };
    std::vector<Sum> sums;
    // Maps have a handful of regions, so a linear search beats hashing floats.
    for (size_t i = 0; i < colors_.size(); ++i) {
        const engine::Color& c = colors_[i];
        if (c == background_) continue;
        size_t slot = 0;
        while (slot < slots_.size() && !(slots_[slot].color == c)) ++slot;
        if (slot == slots_.size()) {
            // Both lists grow together, so one index serves both. A slot is created by its first
            // pixel, so the divisions below do not meet a zero count.
            slots_.push_back({glm::vec2(0.0f), c});
            sums.emplace_back();
        }
        // Splits the flat index into column and row: with a width of 10, pixel 23 is x = 3, y = 2.
        sums[slot].x += static_cast<double>(i % static_cast<size_t>(width_));
        sums[slot].y += static_cast<double>(i / static_cast<size_t>(width_));
        ++sums[slot].count;
    }
    int64_t total = 0;
    for (size_t s = 0; s < slots_.size(); ++s) {
        slots_[s].center = glm::vec2(static_cast<float>(sums[s].x / static_cast<double>(sums[s].count)),
                                     static_cast<float>(sums[s].y / static_cast<double>(sums[s].count)));
        total += sums[s].count;
    }
    // Regions of 10 and 5 pixels give 15 / 2 = 7.
    averageAreaSize_ = slots_.empty() ? 0 : static_cast<int32_t>(total / static_cast<int64_t>(slots_.size()));
}

std::optional<int64_t> ScratchTicketRegionMap::IndexAt(float u, float v) const {
    if (colors_.empty()) return std::nullopt;
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)) return std::nullopt;
    // With a width of 4, u = 0.6 gives 2.4 and so column 2.
    const auto x = static_cast<int64_t>(std::floor(static_cast<double>(u) * width_));
    const auto y = static_cast<int64_t>(std::floor(static_cast<double>(v) * height_));
    // A coordinate just below 1 may round up to the edge in the product.
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return std::nullopt;
    return x + y * width_;
}

std::optional<engine::Color> ScratchTicketRegionMap::ColorAt(float u, float v) const {
    const std::optional<int64_t> index = IndexAt(u, v);
    if (!index) return std::nullopt;
    return colors_[static_cast<size_t>(*index)];
}

}  // namespace plyfold
