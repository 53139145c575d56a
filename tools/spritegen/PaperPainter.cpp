/*
 * Composites paper pieces into an RGBA8 image, from the bottom up: shadow, white border, then the
 * pieces in the order they were added. Render first makes a mask for every piece, because the
 * border and shadow come from the union of the outlined ones and must be drawn before any piece.
 * Colours stay as floats with straight alpha until the last loop, which applies the grain and
 * rounds to bytes.
 */
#include "spritegen/PaperPainter.h"

#include "spritegen/VectorShapes.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold::spritegen {
namespace {

constexpr glm::vec3 kPaperWhite(0.985f, 0.965f, 0.925f);
constexpr glm::vec3 kShadow(0.20f, 0.14f, 0.10f);

// Straight-alpha "over" of a colour with coverage onto a pixel.
void Over(glm::vec4& dst, const glm::vec3& rgb, float alpha) {
    if (alpha <= 0.0f) return;
    // Dividing by the combined alpha keeps the colour straight: alpha 0.5 over alpha 0.5 gives
    // 0.75, with two thirds of the colour from the new layer.
    const float outA = alpha + dst.w * (1.0f - alpha);
    if (outA <= 0.0f) return;
    const glm::vec3 out = (rgb * alpha + glm::vec3(dst) * dst.w * (1.0f - alpha)) / outA;
    dst = glm::vec4(out, outA);
}

// A fixed hash of the pixel position: the paper's grain, the same on every run.
float Grain(int x, int y) {
    // Unsigned arithmetic wraps by definition, so the overflow in these products gives the same
    // hash everywhere.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f * 2.0f - 1.0f;
}

}  // namespace

PaperPainter::PaperPainter(int width, int height, Style style) : width_(width), height_(height), style_(style) {}

CoverageMask PaperPainter::MaskOf(const PaperPiece& piece) const {
    // This mapping must stay the same as the one in Render, or creases would move away from their
    // pieces. In a 128 pixel wide image with margin 8, x = 0.5 lands at 8 + 0.5 * 112 = 64.
    const glm::vec2 origin = style_.pixelUnits ? glm::vec2(0.0f) : glm::vec2(style_.margin, style_.margin);
    const glm::vec2 size = style_.pixelUnits ? glm::vec2(1.0f)
                                             : glm::vec2(static_cast<float>(width_) - 2 * style_.margin, static_cast<float>(height_) - 2 * style_.margin);
    auto place = [&](const std::vector<Polygon>& polys) {
        std::vector<Polygon> out;
        for (const Polygon& p : polys) out.push_back(VectorShapes::Place(p, origin, size));
        return out;
    };
    CoverageMask mask = CoverageMask::Fill(width_, height_, place(piece.shapes));
    // Holes are filled as a mask of their own, so they cut whichever way their outlines wind.
    if (!piece.holes.empty()) mask = mask.Subtract(CoverageMask::Fill(width_, height_, place(piece.holes)));
    return mask;
}

std::vector<uint8_t> PaperPainter::Render() const {
    // Pixels that nothing covers keep this white with alpha 0 in the output.
    std::vector<glm::vec4> pixels(static_cast<size_t>(width_) * height_, glm::vec4(kPaperWhite, 0.0f));
    std::vector<CoverageMask> masks;
    CoverageMask cutOut(width_, height_);
    for (const PaperPiece& piece : pieces_) {
        // One mask is stored for each piece, outlined or not, so masks and pieces_ share an index
        // in the drawing loop.
        masks.push_back(MaskOf(piece));
        if (piece.outlined) cutOut = cutOut.Union(masks.back());
    }
    // The border mask includes the cut-out itself, so white paper also lies beneath the outlined
    // pieces and shows through translucent ones.
    const CoverageMask border = cutOut.Dilate(style_.border);
    const CoverageMask shadow = border.Shift(0, style_.shadowOffset).Blur(style_.shadowBlur);
    auto at = [&](int x, int y) -> glm::vec4& { return pixels[static_cast<size_t>(y) * width_ + x]; };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Over(at(x, y), kShadow, shadow.At(x, y) * style_.shadowAlpha);
            Over(at(x, y), kPaperWhite, border.At(x, y));
        }

    const glm::vec2 origin = style_.pixelUnits ? glm::vec2(0.0f) : glm::vec2(style_.margin, style_.margin);
    const glm::vec2 size = style_.pixelUnits ? glm::vec2(1.0f)
                                             : glm::vec2(static_cast<float>(width_) - 2 * style_.margin, static_cast<float>(height_) - 2 * style_.margin);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const PaperPiece& piece = pieces_[i];
        const CoverageMask& mask = masks[i];
        // The crease runs through the middle of the piece's bounds.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const Polygon& p : piece.shapes)
            for (const glm::vec2& v : p) {
                lo = glm::min(lo, origin + v * size);
                hi = glm::max(hi, origin + v * size);
            }
        const glm::vec2 centre = (lo + hi) * 0.5f;
        // NaN is unequal even to itself, so only isnan can detect the flat case.
        const bool folded = !std::isnan(piece.foldDegrees);
        const float a = glm::radians(folded ? piece.foldDegrees : 0.0f);
        // With y down, 0 degrees gives a level crease with the lower side shaded, and 90 degrees
        // an upright one with the left side shaded.
        const glm::vec2 normal(-std::sin(a), std::cos(a));
        const glm::vec3 base(piece.color);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float cover = mask.At(x, y);
                if (cover <= 0.0f) continue;
                float light = 1.0f;
                if (folded) {
                    const float side = glm::dot(glm::vec2(x + 0.5f, y + 0.5f) - centre, normal);
                    // The light changes over one pixel across the crease to avoid a jagged line:
                    // 1.04 at side -0.5, 0.94 at 0 and 0.84 at 0.5.
                    const float t = std::clamp(side + 0.5f, 0.0f, 1.0f);
                    light = 1.04f + (0.84f - 1.04f) * t;
                    if (std::abs(side) < 0.75f) light *= 0.93f;  // the crease itself
                }
                // The lit side can exceed full brightness, as 0.98 * 1.04 does, so the colour is
                // clamped before blending.
                Over(at(x, y), glm::clamp(base * light, 0.0f, 1.0f), cover * piece.color.w);
            }
    }

    std::vector<uint8_t> out(pixels.size() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            glm::vec4 p = at(x, y);
            // Grain shifts the blended colour by at most 2.5 percent and leaves alpha alone. It
            // can push white above 1, so the clamp has to follow it.
            if (style_.grain && p.w > 0.0f) p = glm::vec4(glm::vec3(p) * (1.0f + 0.025f * Grain(x, y)), p.w);
            const size_t o = (static_cast<size_t>(y) * width_ + x) * 4;
            for (int c = 0; c < 4; ++c)
                out[o + c] = static_cast<uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f));
        }
    return out;
}

}  // namespace plyfold::spritegen
