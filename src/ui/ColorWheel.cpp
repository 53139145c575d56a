/*
 * Converts between points, hue with saturation, and colours, and builds the wheel's mesh from the
 * same formulas. A press or drag goes through PickFromScreen to PickAt, which gives hue and
 * saturation and leaves value alone; UpdateColor then marks the mesh for rebuilding and raises the
 * event. OnPopulateMesh places its vertices with PositionOf, the inverse of PickAt inside the
 * disc, so the ring lands on the picked point. Code that writes hue, saturation or value directly
 * has to call UpdateColor afterwards.
 */
#include "ui/ColorWheel.h"

#include "engine/ui/PointerEventData.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plyfold {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Enough segments that the straight edges between hue corners do not show.
constexpr int kSegments = 72;
constexpr int kMarkerSegments = 16;

// NaN and the infinities become 0; std::clamp alone would not bring a NaN into range.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

engine::Color ColorWheel::HsvToColor(const glm::vec3& hsv) {
    // Hue wraps round instead of being clamped: 1.25 and -0.75 both become 0.25.
    float h = std::isfinite(hsv.x) ? hsv.x - std::floor(hsv.x) : 0.0f;
    const float s = Clamp01(hsv.y);
    const float v = Clamp01(hsv.z);
    const float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1 above, which makes the sector 6; the modulo
    // brings it back to 0.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // Hue 0.5 with s and v at 1 gives sector 3 and f 0, so p = 0 and q = 1, and case 3 returns (0,
    // 1, 1), cyan.
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

glm::vec3 ColorWheel::ColorToHsv(const engine::Color& c) {
    const float r = Clamp01(c.r), g = Clamp01(c.g), b = Clamp01(c.b);
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float delta = max - min;
    float h = 0.0f;
    if (delta > 0.0f) {
        if (max == r)
            h = (g - b) / delta;
        else if (max == g)
            h = 2.0f + (b - r) / delta;
        else
            h = 4.0f + (r - g) / delta;
        h /= 6.0f;
        // Red 1, green 0, blue 0.5 gives -0.5 / 6 = -0.083, which becomes 0.917, between blue and
        // red.
        if (h < 0.0f) h += 1.0f;
    }
    // Black has a max of 0 and would divide by zero, so it gets saturation 0.
    const float s = max > 0.0f ? delta / max : 0.0f;
    return {h, s, max};
}

glm::vec2 ColorWheel::PickAt(const glm::vec2& offset, float radius) {
    // Written as a negation so that a NaN radius is turned away too.
    if (!(radius > 0.0f) || !std::isfinite(offset.x) || !std::isfinite(offset.y)) return {0.0f, 0.0f};
    const float distance = glm::length(offset);
    float h = distance > 0.0f ? std::atan2(offset.y, offset.x) / kTwoPi : 0.0f;
    // atan2 covers minus half a turn to half a turn: straight down is -0.25 and becomes 0.75. A
    // tiny negative angle can round up to 1 here, which the next line turns into 0.
    if (h < 0.0f) h += 1.0f;
    if (h >= 1.0f) h -= 1.0f;
    return {h, std::min(distance / radius, 1.0f)};
}

glm::vec2 ColorWheel::PositionOf(float h, float s, float radius) {
    const float angle = h * kTwoPi;
    return glm::vec2(std::cos(angle), std::sin(angle)) * (Clamp01(s) * radius);
}

void ColorWheel::SetColor(const engine::Color& c) {
    const glm::vec3 hsv = ColorToHsv(c);
    hue = hsv.x;
    saturation = hsv.y;
    value = hsv.z;
    UpdateColor();
}

void ColorWheel::UpdateColor() {
    SetVerticesDirty();
    const engine::Color c = CurrentColor();
    onColorChanged.Raise(c);
}

void ColorWheel::PickFromScreen(const glm::vec2& screen) {
    engine::RectTransform* rt = rectTransform();
    if (!interactable || !rt) return;
    const engine::Rect r = rt->rect();
    // The screen position is taken as a world point at depth 0. The offset is then measured from
    // the middle of the rect, which need not be the local origin.
    const glm::vec3 local = transform().InverseTransformPoint(glm::vec3(screen, 0.0f));
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // Half the shorter side, the same radius the mesh is drawn with: a 200 by 100 rect picks on a
    // disc of radius 50.
    const glm::vec2 picked = PickAt(glm::vec2(local.x, local.y) - centre, std::min(r.width, r.height) * 0.5f);
    hue = picked.x;
    saturation = picked.y;
    UpdateColor();
}

void ColorWheel::OnPointerDown(engine::PointerEventData& e) { PickFromScreen(e.position); }

void ColorWheel::OnDrag(engine::PointerEventData& e) { PickFromScreen(e.position); }

void ColorWheel::OnPopulateMesh(engine::UiMesh& mesh) {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const engine::Rect r = rt->rect();
    const float radius = std::min(r.width, r.height) * 0.5f;
    if (!(radius > 0.0f)) return;
    const glm::vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // The graphic's own alpha replaces that of each vertex colour, so it fades disc and ring
    // without touching the colour handed to listeners.
    const float alpha = color_.a;
    auto pack = [alpha](engine::Color c) {
        c.a = alpha;
        return engine::UiMesh::PackColor(c);
    };
    // From the centre's grey to the full hue at the rim a colour of fixed hue and value changes
    // linearly with saturation, so one fan of vertex colours is exact along every radius.
    const uint32_t middle = mesh.AddVertex(centre, {0.5f, 0.5f}, pack(HsvToColor({0.0f, 0.0f, value})));
    uint32_t first = 0, previous = 0;
    // The last round, i = 72, wraps the hue back to 0 and closes the fan on the first rim vertex,
    // which makes 72 triangles.
    for (int i = 0; i <= kSegments; ++i) {
        const float h = static_cast<float>(i % kSegments) / kSegments;
        const glm::vec2 at = centre + PositionOf(h, 1.0f, radius);
        const uint32_t rim = mesh.AddVertex(at, {0.5f, 0.5f}, pack(HsvToColor({h, 1.0f, value})));
        if (i == 0)
            first = rim;
        else
            mesh.AddTriangle(middle, previous, i == kSegments ? first : rim);
        previous = rim;
    }
    // A ring round the picked point, dark on light colours and light on dark ones.
    const glm::vec2 marker = centre + PositionOf(hue, saturation, radius);
    // A radius of 100 gives a ring from 4.8 to 8; below a radius of 37.5 the outer edge stays at 3
    // so the ring remains visible.
    const float outer = std::max(radius * 0.08f, 3.0f), inner = outer * 0.6f;
    const uint32_t ringColor = pack(value > 0.5f ? engine::Color{0.1f, 0.1f, 0.1f, 1.0f} : engine::Color{1, 1, 1, 1});
    uint32_t firstOuter = 0, firstInner = 0, lastOuter = 0, lastInner = 0;
    // Each round adds an outer and inner vertex and joins them to the previous pair with two
    // triangles; the extra round adds no vertices and joins the last pair to the first.
    for (int i = 0; i <= kMarkerSegments; ++i) {
        if (i == kMarkerSegments) {
            mesh.AddTriangle(lastOuter, firstOuter, firstInner);
            mesh.AddTriangle(firstInner, lastInner, lastOuter);
            break;
        }
        const float angle = kTwoPi * static_cast<float>(i) / kMarkerSegments;
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const uint32_t o = mesh.AddVertex(marker + d * outer, {0.5f, 0.5f}, ringColor);
        const uint32_t n = mesh.AddVertex(marker + d * inner, {0.5f, 0.5f}, ringColor);
        if (i == 0) {
            firstOuter = o;
            firstInner = n;
        } else {
            mesh.AddTriangle(lastOuter, o, n);
            mesh.AddTriangle(n, lastInner, lastOuter);
        }
        lastOuter = o;
        lastInner = n;
    }
}

}  // namespace plyfold
