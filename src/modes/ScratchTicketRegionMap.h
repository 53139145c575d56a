#pragma once

#include "engine/ui/Color.h"
#include "modes/ScratchTicketColorSlot.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Texture2D;
}

namespace plyfold {

// The hidden map that divides a ticket's face into regions: every pixel of one colour other than
// the background colour belongs to that colour's region. Read once per play, so that a paint hit
// is checked with one lookup.
class ScratchTicketRegionMap {
public:
    ScratchTicketRegionMap() = default;
    // `colors` row by row from the bottom-left pixel; a size other than width x height gives an
    // empty map.
    ScratchTicketRegionMap(int width, int height, std::vector<engine::Color> colors, engine::Color background);
    // The texture's pixels (stored from the top row) turned to rows from the bottom.
    static ScratchTicketRegionMap FromTexture(const engine::Texture2D& texture, engine::Color background);

    int width() const { return width_; }
    int height() const { return height_; }
    int64_t pixelCount() const { return static_cast<int64_t>(colors_.size()); }
    const std::vector<engine::Color>& colors() const { return colors_; }
    // The regions in the order of their first pixel.
    const std::vector<ScratchTicketColorSlot>& slots() const { return slots_; }
    // Mean pixel count of the regions, truncated; 0 without regions.
    int32_t averageAreaSize() const { return averageAreaSize_; }

    // The pixel under a texture coordinate. Coordinates outside [0, 1) (and NaN) lie on no pixel:
    // u = 1 would otherwise read the first pixel of the next row, and u or v below 0 a pixel
    // before the map.
    std::optional<int64_t> IndexAt(float u, float v) const;
    // The colour under a texture coordinate; none off the map.
    std::optional<engine::Color> ColorAt(float u, float v) const;

private:
    void Analyse();

    int width_ = 0;
    int height_ = 0;
    std::vector<engine::Color> colors_;
    engine::Color background_;
    std::vector<ScratchTicketColorSlot> slots_;
    int32_t averageAreaSize_ = 0;
};

}  // namespace plyfold
