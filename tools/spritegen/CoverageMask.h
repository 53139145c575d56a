#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace plyfold::spritegen {

using Polygon = std::vector<glm::vec2>;

// How much of each pixel a shape covers, 0 to 1. Shapes are filled by the non-zero rule with
// exact coverage across a pixel row and several sample rows per pixel, so edges come out smooth
// and the same on every machine (no floating-point order depends on the platform's library).
class CoverageMask {
public:
    CoverageMask() = default;
    CoverageMask(int width, int height);

    // Polygons in pixel units (x right, y down), all filled together by the non-zero rule.
    static CoverageMask Fill(int width, int height, const std::vector<Polygon>& polygons, int sampleRows = 5);

    int width() const { return width_; }
    int height() const { return height_; }
    float At(int x, int y) const;
    float& Ref(int x, int y) { return values_[static_cast<size_t>(y) * width_ + x]; }
    // The covered area in pixels.
    double Area() const;

    // The union (max), intersection (min) and difference of two masks of one size.
    CoverageMask Union(const CoverageMask& other) const;
    CoverageMask Intersect(const CoverageMask& other) const;
    CoverageMask Subtract(const CoverageMask& other) const;
    // Grown by `radius` pixels (the most covered value within a disc), for paper borders.
    CoverageMask Dilate(float radius) const;
    // Moved by whole pixels; what leaves the canvas is lost.
    CoverageMask Shift(int dx, int dy) const;
    // A box blur of `radius` pixels, for soft shadows.
    CoverageMask Blur(int radius) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

}  // namespace plyfold::spritegen
