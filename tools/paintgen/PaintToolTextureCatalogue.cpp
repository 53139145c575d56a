/*
 * Computes the paint-tool pictures from formulas and writes the JSON that describes the tools and
 * the animals' icon framings. A picture's draw function hands a shade, a function from a point to
 * a colour, to Render, which samples it into RGBA8 rows. Stickers go through Cutout, which turns a
 * signed shape function into fill, rim or nothing, while patterns and mud return colours directly.
 * The lists are built on first use and then shared as constants; the tool table is derived from
 * them, so pictures and records stay in step.
 */
#include "paintgen/PaintToolTextureCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace plyfold::paintgen {

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

using Shade = std::function<Rgba(float u, float v)>;

// Samples the shade at 4 points per pixel, so edges come out smooth.
std::vector<uint8_t> Render(int size, const Shade& shade) {
    // Widened before multiplying, so the byte count is worked out in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    const float offsets[2] = {0.25f, 0.75f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (float oy : offsets)
                for (float ox : offsets) {
                    // Sample points lie strictly inside the picture, so u and v stay above 0 and
                    // below 1; v grows downwards.
                    const Rgba c = shade((x + ox) / size, (y + oy) / size);
                    // Colours are summed weighted by alpha and later divided by the alpha sum.
                    // With two white and two clear samples the sums are 510 and 2, giving white at
                    // alpha 128; a plain average would mix in the black of kClear and leave a dark
                    // fringe round the cutouts.
                    const float a = c.a / 255.0f;
                    acc[0] += c.r * a;
                    acc[1] += c.g * a;
                    acc[2] += c.b * a;
                    acc[3] += a;
                }
            uint8_t* d = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            const float alpha = acc[3] / 4.0f;
            // A pixel whose four samples are all clear has an alpha sum of 0, so it is set to
            // black here instead of dividing by zero.
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(acc[3] > 0 ? std::clamp(acc[c] / acc[3], 0.0f, 255.0f) : 0.0f);
            d[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    return pixels;
}

constexpr Rgba kPaper{250, 246, 236, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// Paper patterns tile: every shape repeats a whole number of times across the picture.
Rgba Dots(float u, float v) {
    // Moves the point into one of 8 by 8 cells, with the cell's centre at 0. The limit 0.06 is a
    // squared radius, about 0.245 of a cell, or nearly 8 pixels in a 256-pixel picture with
    // 32-pixel cells.
    const float cu = std::fmod(u * 8, 1.0f) - 0.5f, cv = std::fmod(v * 8, 1.0f) - 0.5f;
    return cu * cu + cv * cv < 0.06f ? Rgba{232, 108, 96, 255} : kPaper;
}
Rgba Stripes(float u, float v) {
    // Crossing the whole picture in u or v adds 6 to the sum, a whole number, so the diagonals
    // meet at the seams.
    return std::fmod((u + v) * 6, 1.0f) < 0.5f ? Rgba{96, 150, 214, 255} : kPaper;
}
Rgba Checks(float u, float v) {
    // The cell count must stay even: cell 7 then has the other colour from cell 0 of the next
    // tile, where an odd count would put two equal cells side by side.
    const bool odd = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 != 0;
    return odd ? Rgba{120, 190, 120, 255} : kPaper;
}
Rgba Waves(float u, float v) {
    // The wave runs from 0.25 to 0.75, so the band covers 0.125 to 0.375 of its row at one extreme
    // and 0.375 to 0.625 at the other. It stays inside the row and is not cut off at the row's
    // edge.
    const float wave = 0.5f + 0.25f * std::sin(u * 2 * std::numbers::pi_v<float> * 4);
    return std::fmod(v * 4, 1.0f) < wave * 0.5f + 0.25f && std::fmod(v * 4, 1.0f) > wave * 0.5f ? Rgba{240, 180, 70, 255}
                                                                                               : kPaper;
}

// Stickers sit on a white paper rim, as if cut out.
Shade Cutout(std::function<float(float x, float y)> distance, Rgba fill) {
    return [distance = std::move(distance), fill](float u, float v) {
        const float x = u * 2 - 1, y = 1 - v * 2;
        const float d = distance(x, y);
        if (d < 0) return fill;
        if (d < 0.08f) return Rgba{255, 255, 255, 255};
        return kClear;
    };
}
float StarDistance(float x, float y) {
    const float angle = std::atan2(y, x) + std::numbers::pi_v<float> / 2;
    const float spikes = std::cos(angle * 5) * 0.5f + 0.5f;
    // The gap along the ray from the centre, not the shortest distance. The outline's radius
    // swings between 0.42 and 0.82 five times round, and the rim brings the tips to 0.90.
    return std::hypot(x, y) - (0.42f + 0.4f * spikes);
}
float HeartDistance(float x, float y) {
    const float yy = y + 0.15f;
    // The heart curve's polynomial, negative inside. It isn't a distance, so the result is
    // remapped: inside becomes a flat -0.1, and outside starts at 0.01 and passes the rim's 0.08
    // once v reaches 0.035.
    const float v = std::pow(x * x + yy * yy - 0.5f, 3.0f) - x * x * yy * yy * yy;
    return v < 0 ? -0.1f : 0.01f + std::min(0.2f, v * 2);
}
float MoonDistance(float x, float y) {
    const float outer = std::hypot(x, y) - 0.8f;
    // Positive inside the circle bitten out of the disc, so the maximum subtracts it. At (0.35,
    // 0.2) the disc gives about -0.4 but the bite gives 0.62, and the point comes out clear.
    const float inner = 0.62f - std::hypot(x - 0.35f, y - 0.2f);
    return std::max(outer, inner);
}
float FlowerDistance(float x, float y) {
    const float angle = std::atan2(y, x);
    return std::hypot(x, y) - (0.55f + 0.25f * std::cos(angle * 6));
}

// A splat of mud: a lumpy blot with a few drops around it, its edge fading so that stamps
// overlap into one smear rather than a pile of discs.
Shade Splat(int lobes, float phase, Rgba mud) {
    return [lobes, phase, mud](float u, float v) {
        const float x = u * 2 - 1, y = 1 - v * 2;
        const float angle = std::atan2(y, x);
        const float edge = 0.5f + 0.12f * std::cos(angle * static_cast<float>(lobes) + phase) +
                           0.06f * std::sin(angle * static_cast<float>(lobes * 2 + 1) - phase);
        float d = std::hypot(x, y) - edge;
        for (int i = 0; i < 3; ++i) {
            const float a = phase + static_cast<float>(i) * 2.1f;
            const float drop = std::hypot(x - 0.72f * std::cos(a), y - 0.72f * std::sin(a)) - 0.09f;
            // The minimum unites blot and drops. The drops stand about 120 degrees apart and reach
            // 0.81, or 0.87 with the fade, so they stay within the picture.
            d = std::min(d, drop);
        }
        if (d > 0.06f) return kClear;
        // The fade lowers alpha and keeps the mud's colour: at d = 0.03 half is left, so mud of
        // alpha 240 gives 120.
        const float alpha = d < 0 ? 1.0f : 1.0f - d / 0.06f;
        return Rgba{mud.r, mud.g, mud.b, static_cast<uint8_t>(std::lround(alpha * mud.a))};
    };
}

}  // namespace

const std::vector<PaintToolTextureCatalogue::Picture>& PaintToolTextureCatalogue::DirtPictures() {
    static const std::vector<Picture> pictures = {
        {"dirt_splat_0", "Dirt", 64, false, 0, [](int s) { return Render(s, Splat(5, 0.3f, {112, 84, 52, 235})); }},
        {"dirt_splat_1", "Dirt", 64, false, 1, [](int s) { return Render(s, Splat(7, 1.4f, {96, 74, 48, 225})); }},
        {"dirt_splat_2", "Dirt", 64, false, 2, [](int s) { return Render(s, Splat(4, 2.6f, {128, 98, 60, 240})); }},
    };
    return pictures;
}

const std::vector<PaintToolTextureCatalogue::Picture>& PaintToolTextureCatalogue::Pictures() {
    // The index starts again at 0 for each kind. An entry added here gets both its picture file
    // and its row in the tool table.
    static const std::vector<Picture> pictures = {
        {"paper_dots", "PaperPattern", 256, true, 0, [](int s) { return Render(s, Dots); }},
        {"paper_stripes", "PaperPattern", 256, true, 1, [](int s) { return Render(s, Stripes); }},
        {"paper_checks", "PaperPattern", 256, false, 2, [](int s) { return Render(s, Checks); }},
        {"paper_waves", "PaperPattern", 256, false, 3, [](int s) { return Render(s, Waves); }},
        {"sticker_star", "Sticker", 128, true, 0, [](int s) { return Render(s, Cutout(StarDistance, {250, 200, 60, 255})); }},
        {"sticker_heart", "Sticker", 128, true, 1, [](int s) { return Render(s, Cutout(HeartDistance, {230, 80, 110, 255})); }},
        {"sticker_moon", "Sticker", 128, false, 2, [](int s) { return Render(s, Cutout(MoonDistance, {120, 130, 220, 255})); }},
        {"sticker_flower", "Sticker", 128, false, 3, [](int s) { return Render(s, Cutout(FlowerDistance, {240, 130, 60, 255})); }},
    };
    return pictures;
}

const std::vector<PaintToolTextureCatalogue::Equipment>& PaintToolTextureCatalogue::EquipmentTools() {
    static const std::vector<Equipment> equipment = {
        {"equip_party_hat", true, 0},
        {"equip_crown", false, 1},
        {"equip_bow", false, 2},
        {"equip_backpack", false, 3},
    };
    return equipment;
}

std::string PaintToolTextureCatalogue::ToolTableJson() {
    struct Row {
        std::string id;
        int type;
        bool free;
        int index;
    };
    std::vector<Row> rows;
    // Type 0 is a sticker, 1 a paper pattern and 2 equipment; a picture of any other kind would
    // also fall under 1.
    for (const Picture& p : Pictures()) rows.push_back({p.id, p.kind == "Sticker" ? 0 : 1, p.free, p.index});
    for (const Equipment& e : EquipmentTools()) rows.push_back({e.id, 2, e.free, e.index});
    std::ostringstream out;
    out << "{\n  \"data\": [\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Ids are written unescaped, so they must not contain quotes or backslashes. The comma
        // depends on a following row, as JSON allows none after the last.
        out << "    {\"name\": \"" << r.id << "\", \"id\": \"" << r.id << "\", \"type\": " << r.type
            << ", \"free\": " << (r.free ? "true" : "false") << ", \"index\": " << r.index << "}"
            << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
    return out.str();
}

const std::vector<std::string>& PaintToolTextureCatalogue::IconRenderIds() {
    static const std::vector<std::string> ids = {"bear", "cat", "crane", "duck", "fox", "panda", "rabbit", "tiger"};
    return ids;
}

std::string PaintToolTextureCatalogue::IconRenderSettingsJson(const std::string& id) {
    // The paper animals share one size class: a three-quarter view, slightly below centre, filling
    // the 256-pixel icon; the close-up copy keeps its own size.
    std::ostringstream out;
    // The id goes into the name alone; the framing is the same for all. The rotation's y and w are
    // the sine and cosine of 22.5 degrees, which as a quaternion is a turn of 45 degrees about the
    // vertical axis.
    out << "{\n  \"$type\": \"PlyfoldCustomizationIconRenderSettings\",\n  \"name\": \"" << id << "\",\n"
        << "  \"paintablePosition\": {\"x\": 0, \"y\": -0.35, \"z\": 0},\n"
        << "  \"paintableRotation\": {\"x\": 0, \"y\": 0.3826834, \"z\": 0, \"w\": 0.9238795},\n"
        << "  \"paintableScale\": {\"x\": 1, \"y\": 1, \"z\": 1},\n"
        << "  \"customizationScale\": {\"x\": 1, \"y\": 1, \"z\": 1}\n}\n";
    return out.str();
}

}  // namespace plyfold::paintgen
