/*
 * Turns polygons into a grid of per-pixel coverage and derives new masks from it by combining,
 * growing, moving and blurring. Fill finds where polygon edges cross several sample lines in each
 * pixel row and adds up the covered spans. The other operations return a fresh mask and leave
 * their inputs unchanged, so calls can be chained. They read through At, which treats everything
 * outside the canvas as uncovered, and write through Ref, which does no bounds check.
 */
#include "spritegen/CoverageMask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plyfold::spritegen {

CoverageMask::CoverageMask(int width, int height) : width_(width), height_(height) {
    // The check comes before the allocation, so a bad size throws without reserving memory.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) throw std::invalid_argument("mask size out of range");
    values_.assign(static_cast<size_t>(width) * height, 0.0f);
}

// Outside positions read as 0, which lets Dilate, Shift and Blur sample past the edges without
// tests of their own.
float CoverageMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return values_[static_cast<size_t>(y) * width_ + x];
}

double CoverageMask::Area() const {
    double sum = 0;
    for (float v : values_) sum += v;
    return sum;
}

CoverageMask CoverageMask::Fill(int width, int height, const std::vector<Polygon>& polygons, int sampleRows) {
    CoverageMask mask(width, height);
    sampleRows = std::clamp(sampleRows, 1, 16);
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    std::vector<float> row(static_cast<size_t>(width) + 1);
    const float weight = 1.0f / static_cast<float>(sampleRows);
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < sampleRows; ++s) {
            // Sample lines sit in the middle of their strips: with 5 sample rows, pixel row 2 is
            // sampled at 2.1, 2.3, 2.5, 2.7 and 2.9.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) * weight;
            crossings.clear();
            for (const Polygon& poly : polygons) {
                const size_t n = poly.size();
                if (n < 3) continue;
                for (size_t i = 0; i < n; ++i) {
                    glm::vec2 a = poly[i], b = poly[(i + 1) % n];
                    // A horizontal edge never crosses a sample line, and skipping it keeps the
                    // division below from being by zero.
                    if (a.y == b.y) continue;
                    // The direction must be taken before the swap, which loses it.
                    const int dir = a.y < b.y ? 1 : -1;
                    if (a.y > b.y) std::swap(a, b);
                    // The upper end counts and the lower end does not, so a vertex shared by two
                    // edges going the same way gives one crossing instead of two.
                    if (sy < a.y || sy >= b.y) continue;
                    const float t = (sy - a.y) / (b.y - a.y);
                    crossings.push_back({a.x + t * (b.x - a.x), dir});
                }
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (size_t i = 0; i < crossings.size(); ++i) {
                winding += crossings[i].winding;
                if (winding == 0 || i + 1 >= crossings.size()) continue;
                // Covered from this crossing to the next: whole pixels get the full sample
                // weight, the two end pixels the part of them the span covers.
                const float x0 = std::clamp(crossings[i].x, 0.0f, static_cast<float>(width));
                const float x1 = std::clamp(crossings[i + 1].x, 0.0f, static_cast<float>(width));
                // Spans wholly outside the canvas collapse to nothing after clamping, as do those
                // between crossings at the same x, so the sort order of ties has no effect.
                if (x1 <= x0) continue;
                const int p0 = static_cast<int>(std::floor(x0));
                const int p1 = static_cast<int>(std::floor(x1));
                if (p0 == p1) {
                    row[p0] += (x1 - x0) * weight;
                    continue;
                }
                // With weight 0.2, a span from 1.25 to 3.5 adds 0.15 to pixel 1, 0.2 to pixel 2
                // and 0.1 to pixel 3.
                row[p0] += (static_cast<float>(p0 + 1) - x0) * weight;
                for (int p = p0 + 1; p < p1; ++p) row[p] += weight;
                // A span reaching the right edge has p1 equal to width, where there is no pixel
                // left to fill.
                if (p1 < width) row[p1] += (x1 - static_cast<float>(p1)) * weight;
            }
        }
        for (int x = 0; x < width; ++x) mask.Ref(x, y) = std::min(1.0f, row[x]);
    }
    return mask;
}

namespace {

template <class Op>
CoverageMask Combine(const CoverageMask& a, const CoverageMask& b, Op op) {
    // Without this check At would read the missing pixels of a smaller mask as 0 and hide the
    // mismatch.
    if (a.width() != b.width() || a.height() != b.height()) throw std::invalid_argument("masks of different sizes");
    CoverageMask out(a.width(), a.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) out.Ref(x, y) = op(a.At(x, y), b.At(x, y));
    return out;
}

}  // namespace

// Taking the larger value keeps two overlapping edges of 0.5 at 0.5, where a sum would make them
// solid.
CoverageMask CoverageMask::Union(const CoverageMask& other) const {
    return Combine(*this, other, [](float a, float b) { return std::max(a, b); });
}
CoverageMask CoverageMask::Intersect(const CoverageMask& other) const {
    return Combine(*this, other, [](float a, float b) { return std::min(a, b); });
}
CoverageMask CoverageMask::Subtract(const CoverageMask& other) const {
    return Combine(*this, other, [](float a, float b) { return std::max(0.0f, a - b); });
}

CoverageMask CoverageMask::Dilate(float radius) const {
    CoverageMask out(width_, height_);
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> disc;
    std::vector<float> falloff;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // Distances run between pixel centres, a pixel from the covered edge; the rim counts in
            // part, so grown edges stay smooth.
            const float w = std::clamp(radius + 1.0f - d, 0.0f, 1.0f);
            // For radius 4, offset (4, 2) lies 4.47 away and weighs 0.53, while (4, 4) at 5.66 is
            // dropped.
            if (w <= 0.0f) continue;
            disc.emplace_back(dx, dy);
            falloff.push_back(w);
        }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float best = 0.0f;
            // The search stops at full coverage, since no later offset can raise it.
            for (size_t i = 0; i < disc.size() && best < 1.0f; ++i)
                best = std::max(best, At(x + disc[i].first, y + disc[i].second) * falloff[i]);
            out.Ref(x, y) = best;
        }
    return out;
}

CoverageMask CoverageMask::Shift(int dx, int dy) const {
    CoverageMask out(width_, height_);
    // Each target pixel looks back to its source, so positive offsets move the picture right and
    // down, and uncovered strips fill with 0.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.Ref(x, y) = At(x - dx, y - dy);
    return out;
}

CoverageMask CoverageMask::Blur(int radius) const {
    if (radius <= 0) return *this;
    // The vertical pass needs the finished horizontal one, hence the separate buffer. With radius
    // 2, one full pixel spreads to 0.04 over a 5 by 5 block.
    CoverageMask across(width_, height_), out(width_, height_);
    const float n = static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d) sum += At(x + d, y);
            across.Ref(x, y) = sum / n;
        }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float sum = 0;
            for (int d = -radius; d <= radius; ++d) sum += across.At(x, y + d);
            out.Ref(x, y) = sum / n;
        }
    return out;
}

}  // namespace plyfold::spritegen
