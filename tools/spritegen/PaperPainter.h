#pragma once

#include "spritegen/CoverageMask.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace plyfold::spritegen {

// One cut piece of coloured paper: its outline (several polygons filled together), the holes cut
// out of it, and the crease it is folded along (an angle through its middle; the far side sits
// in shade, so every piece reads as two flat facets).
struct PaperPiece {
    std::vector<Polygon> shapes;
    std::vector<Polygon> holes;
    glm::vec4 color{1, 1, 1, 1};  // sRGB, straight alpha
    float foldDegrees = std::numeric_limits<float>::quiet_NaN();  // NaN: flat, no crease
    bool outlined = true;  // part of the white paper border and shadow; details drawn on top are not
};

// Draws paper pieces in the game's paper-craft style: a soft shadow below, a white paper border
// around the whole cut-out, each piece with its lit and shaded facet and a faint crease, and a
// fixed paper grain. Piece coordinates are a unit square (y down) mapped into the image inside
// `margin` pixels, so the border and shadow have room. Output is the same bytes for the same input.
class PaperPainter {
public:
    struct Style {
        float margin = 8.0f;         // pixels kept free around the unit square
        float border = 4.0f;         // white paper border width in pixels
        int shadowOffset = 3;        // pixels down
        int shadowBlur = 2;
        float shadowAlpha = 0.28f;
        bool grain = true;
        bool pixelUnits = false;     // pieces in pixels instead of the unit square (frames that must keep exact borders)
    };

    PaperPainter(int width, int height, Style style);
    PaperPainter(int width, int height) : PaperPainter(width, height, Style()) {}

    void Add(PaperPiece piece) { pieces_.push_back(std::move(piece)); }
    // The finished picture: RGBA8 rows from the top, straight alpha.
    std::vector<uint8_t> Render() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    CoverageMask MaskOf(const PaperPiece& piece) const;

    int width_;
    int height_;
    Style style_;
    std::vector<PaperPiece> pieces_;
};

}  // namespace plyfold::spritegen
