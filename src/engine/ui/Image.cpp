/*
 * Turns a sprite, a tint and the fill settings into quads or a triangle fan. The setters only
 * store state and mark the vertices dirty, and the material too when the sprite changes;
 * OnPopulateMesh later reads that state and builds the geometry. The sprite is looked up by name
 * on demand through Resolve, which the size, texture and mesh methods call before they touch
 * asset_. Sprite and colour changes also raise onChanged, after the new value is in place.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A sprite's region in texture coordinates (origin at the bottom left).
glm::vec4 OuterUv(const Sprite* s) {
    // Without a usable texture the whole 0 to 1 region is taken, which also avoids dividing by a
    // zero size.
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(s->texture()->width()), h = static_cast<float>(s->texture()->height());
    const SpriteRect& r = s->rect();
    // The sprite's rectangle counts y from the top, texture coordinates from the bottom. A sprite
    // at y 0, 64 high in a texture 256 high, gets v from 0.75 to 1.
    return {r.x / w, 1.0f - (r.y + r.height) / h, (r.x + r.width) / w, 1.0f - r.y / h};
}

// Maps a point of `rect` to the texture region linearly.
glm::vec2 UvAt(glm::vec2 p, const Rect& rect, const glm::vec4& uv) {
    // A rectangle with no extent on an axis maps to the low edge of the region instead of dividing
    // by zero.
    float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f;
    float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

// Where a ray from `c` at `degrees` leaves the rectangle.
glm::vec2 RayExit(glm::vec2 c, float degrees, const Rect& r) {
    float a = glm::radians(degrees);
    glm::vec2 d(std::cos(a), std::sin(a));
    // The nearest side the ray heads for decides. From the centre (50, 25) of a 100 by 50
    // rectangle at 45 degrees, the top is reached before the right side, at (75, 50).
    float t = 1e30f;
    // Components this close to zero are ignored: rounding can leave the cosine of 90 degrees
    // slightly negative, and from a corner on the left side that would end the ray at its start.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return c + d * std::max(t, 0.0f);
}

constexpr int kMaxTiles = 4096;  // a tiny sprite over a big rectangle must not make millions of quads

}  // namespace

void Image::set_sprite(std::string value) {
    // Setting the current name again changes nothing, so a sprite given through set_spriteAsset
    // stays in place.
    if (value == sprite_) return;
    sprite_ = std::move(value);
    // Dropping the old sprite makes the next Resolve() look up the new name; while asset_ is set,
    // the name is not consulted.
    asset_.reset();
    resolvedName_.clear();
    SetVerticesDirty();
    SetMaterialDirty();
    onChanged.Raise();
}

const std::shared_ptr<Sprite>& Image::spriteAsset() const {
    Resolve();
    return asset_;
}

void Image::set_spriteAsset(std::shared_ptr<Sprite> sprite) {
    // The name in sprite_ is left alone. After a null sprite, Resolve() therefore loads by that
    // name again if there is one.
    if (sprite == asset_) return;
    asset_ = std::move(sprite);
    resolvedName_ = sprite_;
    SetVerticesDirty();
    SetMaterialDirty();
    onChanged.Raise();
}

void Image::Resolve() const {
    // Only a found sprite is kept: a name that is missing now may be loaded later.
    if (asset_ || sprite_.empty()) return;
    asset_ = Resources::Load<Sprite>(sprite_);
    if (asset_) resolvedName_ = sprite_;
}

void Image::set_color(const Color& value) {
    if (value == color_) return;
    Graphic::set_color(value);
    onChanged.Raise();
}

void Image::set_type(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::set_preserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}
void Image::set_fillCenter(bool v) {
    fillCenter_ = v;
    SetVerticesDirty();
}
void Image::set_fillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::set_fillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::set_fillAmount(float amount) {
    // Has to come before the clamp, which would let a NaN through. Infinity also becomes 0 here,
    // not 1.
    if (!std::isfinite(amount)) amount = 0.0f;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::set_fillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::set_pixelsPerUnitMultiplier(float v) {
    // The multiplier divides border and tile sizes, so it is kept finite and at least 0.01.
    pixelsPerUnitMultiplier_ = std::isfinite(v) && v > 0.01f ? v : 0.01f;
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    Resolve();
    return asset_ ? std::static_pointer_cast<Texture>(asset_->texture()) : nullptr;
}

float Image::preferredWidth() const {
    Resolve();
    return asset_ ? static_cast<float>(asset_->width()) : 0.0f;
}

float Image::preferredHeight() const {
    Resolve();
    return asset_ ? static_cast<float>(asset_->height()) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !spriteAsset()) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Resolve();
    // A local copy: fitting the aspect below changes what is drawn, not the RectTransform.
    Rect r = rt->rect();
    const Sprite* s = asset_.get();
    glm::vec4 uv = OuterUv(s);
    uint32_t color = UiMesh::PackColor(color_);

    if (preserveAspect_ && s && s->width() > 0 && s->height() > 0 && (type_ == Type::Simple || type_ == Type::Filled)) {
        float aspect = static_cast<float>(s->width()) / static_cast<float>(s->height());
        glm::vec2 pivot = rt->pivot();
        // The rectangle is too wide for the sprite, so the width shrinks and the pivot shares out
        // the spare room. A square sprite in 200 by 100 with pivot 0.5 becomes 100 wide and moves
        // right by 50.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }

    switch (type_) {
        case Type::Simple:
            mesh.AddQuad(r.position(), {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.z, uv.w}, color);
            return;

        case Type::Sliced: {
            // Border x, y, z and w are used as left, bottom, right and top. The multiplier scales
            // only the drawn border; the texture cuts below use the unscaled one.
            glm::vec4 b = s ? s->border() / pixelsPerUnitMultiplier_ : glm::vec4(0.0f);
            // Borders wider than the rectangle shrink in proportion.
            float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
            float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
            // Four cut lines per axis bound three columns and three rows. From x 0, width 100 with
            // borders 20 and 30 cuts at 0, 20, 70 and 100; borders of 60 and 60 are scaled to meet
            // at 50, leaving no middle column.
            std::array<float, 4> xs{r.x, r.x + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
            std::array<float, 4> ys{r.y, r.y + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
            glm::vec4 pb = s ? s->border() : glm::vec4(0.0f);
            float tw = s && s->texture() ? static_cast<float>(s->texture()->width()) : 1.0f;
            float th = s && s->texture() ? static_cast<float>(s->texture()->height()) : 1.0f;
            std::array<float, 4> us{uv.x, uv.x + pb.x / tw, uv.z - pb.z / tw, uv.z};
            std::array<float, 4> vs{uv.y, uv.y + pb.y / th, uv.w - pb.w / th, uv.w};
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) {
                    if (x == 1 && y == 1 && !fillCenter_) continue;
                    // Skips cells without area, such as those of a zero border or a collapsed
                    // middle.
                    if (xs[static_cast<size_t>(x) + 1] - xs[static_cast<size_t>(x)] <= 0 ||
                        ys[static_cast<size_t>(y) + 1] - ys[static_cast<size_t>(y)] <= 0)
                        continue;
                    mesh.AddQuad({xs[static_cast<size_t>(x)], ys[static_cast<size_t>(y)]},
                                 {xs[static_cast<size_t>(x) + 1], ys[static_cast<size_t>(y) + 1]},
                                 {us[static_cast<size_t>(x)], vs[static_cast<size_t>(y)]},
                                 {us[static_cast<size_t>(x) + 1], vs[static_cast<size_t>(y) + 1]}, color);
                }
            return;
        }

        case Type::Tiled: {
            // Without a sprite a single tile covers the whole rectangle.
            float tw = s ? static_cast<float>(s->width()) / pixelsPerUnitMultiplier_ : r.width;
            float th = s ? static_cast<float>(s->height()) / pixelsPerUnitMultiplier_ : r.height;
            if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return;
            float nx = std::ceil(r.width / tw), ny = std::ceil(r.height / th);
            if (nx * ny > kMaxTiles) {
                // Tiles grow equally on both axes to bring the count down to about the cap: 100 by
                // 100 tiles give a factor of 1.5625, which leaves 64 by 64, or 4096.
                float grow = std::sqrt(nx * ny / kMaxTiles);
                tw *= grow;
                th *= grow;
            }
            // The small margin stops rounding from adding a sliver of a tile at the far edge.
            for (float y = r.y; y < r.yMax() - 1e-4f; y += th)
                for (float x = r.x; x < r.xMax() - 1e-4f; x += tw) {
                    float x1 = std::min(x + tw, r.xMax()), y1 = std::min(y + th, r.yMax());
                    // Tiles start at the bottom left, and the last ones are cut, not squeezed:
                    // with 4 units left for a tile 10 wide, 0.4 of the texture region is used.
                    glm::vec2 uvMax(uv.x + (uv.z - uv.x) * (x1 - x) / tw, uv.y + (uv.w - uv.y) * (y1 - y) / th);
                    mesh.AddQuad({x, y}, {x1, y1}, {uv.x, uv.y}, uvMax, color);
                }
            return;
        }

        case Type::Filled: {
            float f = fillAmount_;
            if (f <= 0.0f) return;
            if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
                int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
                glm::vec2 min = r.position(), max(r.xMax(), r.yMax());
                glm::vec2 uvMin(uv.x, uv.y), uvMax(uv.z, uv.w);
                float len = max[axis] - min[axis];
                float ulen = uvMax[axis] - uvMin[axis];
                // Position and texture are cut by the same fraction, so the picture is uncovered
                // without stretching. A length of 200 at 0.25 keeps the last 50 units for origin 1
                // and the first 50 for any other value.
                if (fillOrigin_ == 1) {
                    min[axis] = max[axis] - len * f;
                    uvMin[axis] = uvMax[axis] - ulen * f;
                } else {
                    max[axis] = min[axis] + len * f;
                    uvMax[axis] = uvMin[axis] + ulen * f;
                }
                mesh.AddQuad(min, max, uvMin, uvMax, color);
                return;
            }
            // Radial: a fan from the centre over the part of the rectangle inside the swept angle.
            glm::vec2 c;
            float base = 0, range = 360;
            // Brings any stored origin into 0 to 3, negatives included: -1 becomes 3.
            int o = ((fillOrigin_ % 4) + 4) % 4;
            if (fillMethod_ == FillMethod::Radial90) {
                range = 90;
                // The angle at which the quarter facing into the rectangle begins,
                // counter-clockwise from the right: the bottom left corner spans 0 to 90, the top
                // left one -90 to 0.
                static constexpr std::array<float, 4> bases{0, -90, 180, 90};
                std::array<glm::vec2, 4> corners{glm::vec2(r.x, r.y), glm::vec2(r.x, r.yMax()),
                                                 glm::vec2(r.xMax(), r.yMax()), glm::vec2(r.xMax(), r.y)};
                c = corners[static_cast<size_t>(o)];
                base = bases[static_cast<size_t>(o)];
            } else if (fillMethod_ == FillMethod::Radial180) {
                range = 180;
                static constexpr std::array<float, 4> bases{0, -90, 180, 90};
                std::array<glm::vec2, 4> edges{glm::vec2(r.x + r.width / 2, r.y), glm::vec2(r.x, r.y + r.height / 2),
                                               glm::vec2(r.x + r.width / 2, r.yMax()),
                                               glm::vec2(r.xMax(), r.y + r.height / 2)};
                c = edges[static_cast<size_t>(o)];
                base = bases[static_cast<size_t>(o)];
            } else {
                static constexpr std::array<float, 4> starts{-90, 0, 90, 180};
                c = {r.x + r.width / 2, r.y + r.height / 2};
                base = starts[static_cast<size_t>(o)];
            }
            // The fill amount is a share of the angle, not of the area.
            float sweep = range * f;
            float lo, hi;
            // A full circle begins at base and runs either way from it: from the top (90),
            // clockwise at 0.5, it covers -90 to 90, the right half.
            if (fillMethod_ == FillMethod::Radial360) {
                lo = fillClockwise_ ? base - sweep : base;
                hi = lo + sweep;
            } else {
                // Here clockwise means starting from the far end of the range: a bottom left
                // quarter at 0.5 covers 45 to 90 degrees.
                lo = fillClockwise_ ? base + range - sweep : base;
                hi = lo + sweep;
            }
            std::vector<glm::vec2> points{RayExit(c, lo, r)};
            std::array<glm::vec2, 4> corners{glm::vec2(r.x, r.y), glm::vec2(r.xMax(), r.y), glm::vec2(r.xMax(), r.yMax()),
                                             glm::vec2(r.x, r.yMax())};
            std::vector<std::pair<float, glm::vec2>> inside;
            for (glm::vec2 k : corners) {
                glm::vec2 d = k - c;
                // A corner that is itself the centre of the fan has no direction.
                if (glm::length(d) < 1e-4f) continue;
                float a = glm::degrees(std::atan2(d.y, d.x));
                // The corner's angle measured from lo, from 0 up to 360; adding 720 keeps the
                // dividend positive for the angles used here. Corners lying on either end of the
                // sweep are left out, as RayExit already supplies those points.
                float rel = std::fmod(a - lo + 720.0f, 360.0f);
                if (rel > 1e-3f && rel < sweep - 1e-3f) inside.emplace_back(rel, k);
            }
            // The corners are listed from the bottom left, but the fan needs its rim in order of
            // angle from lo.
            std::sort(inside.begin(), inside.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [rel, k] : inside) points.push_back(k);
            points.push_back(RayExit(c, hi, r));
            uint32_t centre = mesh.AddVertex(c, UvAt(c, r, uv), color);
            uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
            for (glm::vec2 p : points) mesh.AddVertex(p, UvAt(p, r, uv), color);
            // Each pair of neighbouring rim points forms a triangle with the centre. A full circle
            // from the top has six rim points, its start repeated at the end, and so five
            // triangles.
            for (uint32_t i = 0; i + 1 < points.size(); ++i) mesh.AddTriangle(centre, first + i, first + i + 1);
            return;
        }
    }
}

}  // namespace engine
