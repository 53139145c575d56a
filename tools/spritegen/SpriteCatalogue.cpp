/*
 * Defines the game's UI sprites as folded-paper vector drawings and lists the atlases and asset
 * sets that refer to them. Small functions return lists of coloured pieces, ordered back to front,
 * and Icon, MenuButton, Frame, Button, RoundBadge and AdvertCard wrap drawings in closures, so
 * nothing is painted until a sprite's painter function is called. Build collects the closures with
 * a bundle, name, size and slice border; Sprites runs it once and keeps the result, which Find,
 * Atlases and AssetSets read. Icons and menu buttons use a unit square with y pointing down, while
 * frames, badges and the advert card use pixels.
 */
#include "spritegen/SpriteCatalogue.h"

#include "spritegen/VectorShapes.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <limits>

namespace plyfold::spritegen {
namespace {

using S = VectorShapes;
using glm::vec2;
using glm::vec4;

// The paper colours every sprite draws from (sRGB).
const vec4 kGold(0.96f, 0.76f, 0.30f, 1);
const vec4 kAmber(0.88f, 0.60f, 0.18f, 1);
const vec4 kCoral(0.91f, 0.42f, 0.36f, 1);
const vec4 kRed(0.85f, 0.29f, 0.30f, 1);
const vec4 kPink(0.95f, 0.62f, 0.70f, 1);
const vec4 kSky(0.50f, 0.72f, 0.86f, 1);
const vec4 kBlue(0.33f, 0.53f, 0.80f, 1);
const vec4 kTeal(0.37f, 0.71f, 0.64f, 1);
const vec4 kLeaf(0.55f, 0.77f, 0.45f, 1);
const vec4 kMoss(0.36f, 0.58f, 0.35f, 1);
const vec4 kLavender(0.66f, 0.58f, 0.80f, 1);
const vec4 kKraft(0.79f, 0.61f, 0.43f, 1);
const vec4 kWood(0.62f, 0.43f, 0.28f, 1);
const vec4 kInk(0.29f, 0.31f, 0.41f, 1);
const vec4 kCream(0.98f, 0.94f, 0.84f, 1);
const vec4 kWhite(1.0f, 0.99f, 0.97f, 1);
const vec4 kGrey(0.66f, 0.66f, 0.68f, 1);
// Passed as the fold angle of a piece that takes no fold. NaN compares unequal to everything,
// itself included, so a test for it needs std::isnan rather than ==. Zero cannot stand in for it,
// because 0.0f is a fold angle that many pieces use.
constexpr float kFlat = std::numeric_limits<float>::quiet_NaN();

// The polygon lists are taken by value and moved into the piece. Coordinates pass through
// unchanged, which lets one helper serve both the unit-square icons and the pixel-sized frames;
// the painter's style decides how they are read.
PaperPiece Piece(std::vector<Polygon> shapes, vec4 color, float fold = kFlat, bool outlined = true, std::vector<Polygon> holes = {}) {
    PaperPiece p;
    p.shapes = std::move(shapes);
    p.holes = std::move(holes);
    p.color = color;
    p.foldDegrees = fold;
    p.outlined = outlined;
    return p;
}
// A detail drawn on top of the pieces, inside the border.
PaperPiece Detail(std::vector<Polygon> shapes, vec4 color, float fold = kFlat) { return Piece(std::move(shapes), color, fold, false); }

using Pieces = std::vector<PaperPiece>;

// The closure owns `pieces` and calls it anew each time, so every painter gets a fresh list whose
// elements can be moved out. The default size of 128 has to agree with the 128 by 128 that the
// icon lambda in Build records for the sprite.
std::function<PaperPainter()> Icon(std::function<Pieces()> pieces, int size = 128) {
    return [pieces = std::move(pieces), size] {
        PaperPainter painter(size, size);
        for (auto& p : pieces()) painter.Add(std::move(p));
        return painter;
    };
}

// ---- shared motifs -------------------------------------------------------------------------

Pieces Coin() {
    // The rim comes from stacked discs rather than a ring: amber of radius 0.34 under gold of
    // radius 0.28 leaves a band 0.06 wide showing. The larger disc has to come first, or it would
    // hide the smaller one.
    return {Piece({S::Circle({0.5f, 0.5f}, 0.46f, 48)}, kGold, 35.0f),
            Detail({S::Circle({0.5f, 0.5f}, 0.34f, 40)}, kAmber, 35.0f),
            Detail({S::Circle({0.5f, 0.5f}, 0.28f, 40)}, kGold, 35.0f),
            Detail({S::Regular({0.5f, 0.5f}, 0.16f, 4)}, kCream, 0.0f)};
}
Pieces Heart(vec4 color = kCoral) { return {Piece({S::Heart({0.5f, 0.52f}, 0.92f, 0.84f)}, color, 90.0f)}; }
// `c` is the gem's centre and `s` its scale, so callers can set several gems of different sizes
// into one icon. Corners are offsets from the centre: with the defaults the bottom tip (0, 0.42)
// lands on (0.5, 0.92). Both pieces use the same two corners at y -0.08, so the crown and the
// point meet without a gap.
Pieces Gem(vec2 c = {0.5f, 0.5f}, float s = 1.0f, vec4 color = kTeal) {
    auto at = [&](float x, float y) { return c + s * vec2(x, y); };
    return {Piece({{at(-0.30f, -0.28f), at(0.30f, -0.28f), at(0.44f, -0.08f), at(-0.44f, -0.08f)}}, color * vec4(1.12f, 1.12f, 1.12f, 1), 90.0f),
            Piece({{at(-0.44f, -0.08f), at(0.44f, -0.08f), at(0.0f, 0.42f)}}, color, 90.0f)};
}
Pieces Moon(vec4 color = kGold) {
    // The crescent is a disc with a second circle cut out of it. The centres lie about 0.22 apart,
    // and 0.22 + 0.34 is more than the disc's radius of 0.40, so the cut breaks through the rim at
    // the upper right instead of leaving a closed hole. The smaller star sits inside that cut.
    return {Piece({S::Circle({0.46f, 0.5f}, 0.40f, 48)}, color, 40.0f, true, {S::Circle({0.64f, 0.38f}, 0.34f, 48)}),
            Piece({S::Star({0.78f, 0.70f}, 0.11f, 0.045f, 4)}, kCream, 0.0f),
            Piece({S::Star({0.80f, 0.22f}, 0.07f, 0.03f, 4)}, kCream, 0.0f)};
}
Pieces Box(vec4 body, vec4 lid) {
    // The lid reaches down to 0.42 while the body starts at 0.38; the overlap of 0.04 hides the
    // seam, and the lid is added second so that it lies in front. The two stripes take the lid's
    // colour so that a box needs only two colours.
    return {Piece({S::Rect({0.12f, 0.38f}, {0.88f, 0.90f})}, body, 0.0f),
            Piece({S::Rect({0.06f, 0.22f}, {0.94f, 0.42f})}, lid, 0.0f),
            Detail({S::Rect({0.12f, 0.60f}, {0.88f, 0.64f})}, lid), Detail({S::Rect({0.12f, 0.76f}, {0.88f, 0.80f})}, lid)};
}
Pieces Gift() {
    // The ribbon runs from 0.28 to 0.90, across lid and body alike, so it has to follow both. The
    // two bow loops meet at (0.5, 0.28), the top edge of the lid, and their opposite fold angles
    // shade them as mirror images.
    return {Piece({S::Rect({0.14f, 0.42f}, {0.86f, 0.90f})}, kCoral, 90.0f), Piece({S::Rect({0.08f, 0.28f}, {0.92f, 0.44f})}, kRed, 90.0f),
            Detail({S::Rect({0.44f, 0.28f}, {0.56f, 0.90f})}, kGold),
            Piece({{vec2(0.5f, 0.28f), vec2(0.22f, 0.08f), vec2(0.26f, 0.30f)}}, kGold, 45.0f),
            Piece({{vec2(0.5f, 0.28f), vec2(0.78f, 0.08f), vec2(0.74f, 0.30f)}}, kGold, -45.0f)};
}
Pieces Chest(vec4 body, vec4 trim) {
    // The ellipse starts at 180 degrees, the left end, so that its first points run over the top
    // to the right end. Its centre is at y 0.42, the top edge of the body, so the flat side of the
    // half ellipse rests on the body.
    Polygon lid = S::Ellipse({0.5f, 0.42f}, {0.40f, 0.26f}, 40, 180.0f);
    // Forty points are 9 degrees apart, and 21 of them span 20 steps, or 180 degrees with both
    // ends kept. With 20 points the lid would stop 9 degrees short on the right. A different point
    // count in the call above needs half that count plus one here.
    lid.resize(21);  // the upper half
    return {Piece({S::Rect({0.10f, 0.42f}, {0.90f, 0.88f})}, body, 0.0f), Piece({lid}, body * vec4(1.1f, 1.1f, 1.1f, 1), 0.0f),
            Detail({S::Rect({0.10f, 0.40f}, {0.90f, 0.48f})}, trim), Detail({S::Rect({0.44f, 0.44f}, {0.56f, 0.62f})}, trim),
            Detail({S::Rect({0.16f, 0.16f}, {0.22f, 0.88f})}, trim), Detail({S::Rect({0.78f, 0.16f}, {0.84f, 0.88f})}, trim)};
}
Pieces Ticket(vec4 color, vec4 mark, bool play) {
    // The two holes are centred on the ticket's left and right edges, x 0.06 and 0.94, so only
    // half of each circle bites into the paper and gives the torn-off notch.
    Pieces p{Piece({S::RoundedRect({0.06f, 0.24f}, {0.94f, 0.76f}, 0.06f)}, color, 0.0f, true,
                   {S::Circle({0.06f, 0.5f}, 0.09f), S::Circle({0.94f, 0.5f}, 0.09f)})};
    // The mark in the middle tells the tickets apart: a triangle pointing right for those that
    // stand for a video, a star for the others.
    if (play)
        p.push_back(Detail({{vec2(0.40f, 0.34f), vec2(0.66f, 0.5f), vec2(0.40f, 0.66f)}}, mark, 0.0f));
    else
        p.push_back(Detail({S::Star({0.5f, 0.5f}, 0.17f, 0.08f, 5)}, mark, 90.0f));
    return p;
}
Pieces Scroll(vec4 color) {
    // The rollers are added after the sheet and overlap its ends, from 0.14 to 0.20 at the top and
    // from 0.80 to 0.86 at the bottom, so the paper seems to wind onto them. The text lines differ
    // in length to read as writing.
    return {Piece({S::Rect({0.18f, 0.14f}, {0.82f, 0.86f})}, color, 90.0f),
            Piece({S::RoundedRect({0.10f, 0.08f}, {0.90f, 0.20f}, 0.06f)}, kKraft, 0.0f),
            Piece({S::RoundedRect({0.10f, 0.80f}, {0.90f, 0.92f}, 0.06f)}, kKraft, 0.0f),
            Detail({S::Rect({0.28f, 0.32f}, {0.72f, 0.36f})}, kInk), Detail({S::Rect({0.28f, 0.46f}, {0.66f, 0.50f})}, kInk),
            Detail({S::Rect({0.28f, 0.60f}, {0.70f, 0.64f})}, kInk)};
}
// Works like Gem, with a centre and a scale. Radii and the thickness of the cord have to be
// multiplied by `s` as well as the positions, otherwise a smaller lantern would keep a thick cord
// and a full-sized body.
Pieces Lantern(vec2 c = {0.5f, 0.5f}, float s = 1.0f) {
    auto at = [&](float x, float y) { return c + s * vec2(x, y); };
    return {Piece({S::Ellipse(at(0, 0.04f), s * vec2(0.34f, 0.30f), 36)}, kRed, 90.0f),
            Piece({S::Rect(at(-0.16f, -0.34f), at(0.16f, -0.24f))}, kInk, 0.0f), Piece({S::Rect(at(-0.16f, 0.32f), at(0.16f, 0.42f))}, kInk, 0.0f),
            Detail({S::Rect(at(-0.30f, -0.02f), at(0.30f, 0.02f))}, kGold), Detail({S::Bar(at(0, -0.46f), at(0, -0.34f), s * 0.04f)}, kInk)};
}
Pieces Tree(vec4 crown, bool fruit) {
    // The order is trunk, upper tier, lower tier. The lower tier reaches down to 0.72 and covers
    // the top of the trunk, which starts at 0.62, and it also overlaps the upper tier. Its colour
    // is darkened to 0.92 so that the two tiers stay apart although they share one fold angle.
    Pieces p{Piece({S::Rect({0.44f, 0.62f}, {0.56f, 0.92f})}, kWood, 90.0f),
             Piece({{vec2(0.5f, 0.06f), vec2(0.86f, 0.50f), vec2(0.14f, 0.50f)}}, crown, 90.0f),
             Piece({{vec2(0.5f, 0.28f), vec2(0.92f, 0.72f), vec2(0.08f, 0.72f)}}, crown * vec4(0.92f, 0.92f, 0.92f, 1), 90.0f)};
    if (fruit)
        for (vec2 c : {vec2(0.36f, 0.56f), vec2(0.62f, 0.44f), vec2(0.66f, 0.64f)}) p.push_back(Detail({S::Circle(c, 0.05f, 16)}, kRed, 45.0f));
    return p;
}
Pieces Flask(vec4 liquid) {
    // The liquid has to stay within the slanting glass. At y 0.58 the right wall is at 0.60 + 0.26
    // * 0.18 / 0.46, about 0.702, and the liquid ends at 0.70; at y 0.80 the wall is at about
    // 0.826 and the liquid ends at 0.80.
    return {Piece({{vec2(0.40f, 0.10f), vec2(0.60f, 0.10f), vec2(0.60f, 0.40f), vec2(0.86f, 0.86f), vec2(0.14f, 0.86f), vec2(0.40f, 0.40f)}}, kCream, 90.0f),
            Detail({{vec2(0.30f, 0.58f), vec2(0.70f, 0.58f), vec2(0.80f, 0.80f), vec2(0.20f, 0.80f)}}, liquid, 90.0f),
            Detail({S::Circle({0.44f, 0.68f}, 0.04f, 12)}, kWhite), Detail({S::Circle({0.58f, 0.64f}, 0.03f, 12)}, kWhite)};
}
Pieces Hammer() {
    // Handle and head are laid out upright and then turned by the same 40 degrees about the same
    // point, which keeps them joined. A change to the angle or the pivot has to be made in both.
    return {Piece({S::Rotate(S::Rect({0.44f, 0.30f}, {0.56f, 0.94f}), {0.5f, 0.5f}, 40.0f)}, kWood, 90.0f),
            Piece({S::Rotate(S::RoundedRect({0.20f, 0.10f}, {0.80f, 0.34f}, 0.04f), {0.5f, 0.5f}, 40.0f)}, kGrey, 0.0f)};
}
Pieces Crane(vec4 color) {
    // The wings, neck and tail are separate facets. Each wing has the opposite fold angle of the
    // other and the far one is darkened to 0.9, while the neck is lightened to 1.08, so one body
    // colour is enough to show the folds.
    return {Piece({{vec2(0.08f, 0.62f), vec2(0.50f, 0.50f), vec2(0.36f, 0.78f)}}, color, 20.0f),
            Piece({{vec2(0.50f, 0.50f), vec2(0.92f, 0.62f), vec2(0.64f, 0.78f)}}, color * vec4(0.9f, 0.9f, 0.9f, 1), -20.0f),
            Piece({{vec2(0.30f, 0.54f), vec2(0.56f, 0.08f), vec2(0.62f, 0.56f)}}, color * vec4(1.08f, 1.08f, 1.08f, 1), 75.0f),
            Piece({{vec2(0.86f, 0.60f), vec2(0.94f, 0.28f), vec2(0.98f, 0.30f), vec2(0.92f, 0.62f)}}, color, kFlat),
            Piece({{vec2(0.94f, 0.28f), vec2(0.86f, 0.30f), vec2(0.98f, 0.30f)}}, color, kFlat)};
}
Pieces Cat() {
    return {Piece({S::Circle({0.46f, 0.56f}, 0.34f, 40)}, kWhite, 90.0f),
            Piece({{vec2(0.16f, 0.38f), vec2(0.20f, 0.10f), vec2(0.38f, 0.26f)}}, kWhite, 60.0f),
            Piece({{vec2(0.54f, 0.26f), vec2(0.72f, 0.10f), vec2(0.76f, 0.38f)}}, kWhite, -60.0f),
            Piece({S::RoundedRect({0.74f, 0.18f}, {0.92f, 0.56f}, 0.08f)}, kWhite, 0.0f),
            Detail({S::Circle({0.34f, 0.54f}, 0.04f, 12), S::Circle({0.58f, 0.54f}, 0.04f, 12)}, kInk),
            Detail({S::Heart({0.46f, 0.68f}, 0.10f, 0.08f)}, kPink), Detail({S::Rect({0.26f, 0.80f}, {0.66f, 0.84f})}, kRed),
            Detail({S::Circle({0.46f, 0.86f}, 0.05f, 14)}, kGold)};
}
Pieces Boat() {
    return {Piece({{vec2(0.06f, 0.62f), vec2(0.94f, 0.62f), vec2(0.76f, 0.86f), vec2(0.24f, 0.86f)}}, kKraft, 90.0f),
            Piece({{vec2(0.50f, 0.08f), vec2(0.50f, 0.58f), vec2(0.16f, 0.58f)}}, kCream, 45.0f),
            Piece({{vec2(0.54f, 0.18f), vec2(0.84f, 0.58f), vec2(0.54f, 0.58f)}}, kCoral, -45.0f),
            Detail({S::Circle({0.34f, 0.74f}, 0.04f, 12), S::Circle({0.50f, 0.74f}, 0.04f, 12), S::Circle({0.66f, 0.74f}, 0.04f, 12)}, kGold)};
}
Pieces Photo() {
    // The sheet, the picture and both hills turn by the same -8 degrees about the centre of the
    // square, so the hills keep their place within the tilted picture. The sun is a circle and is
    // placed directly where it should appear.
    return {Piece({S::Rotate(S::Rect({0.12f, 0.16f}, {0.88f, 0.84f}), {0.5f, 0.5f}, -8.0f)}, kWhite, kFlat),
            Detail({S::Rotate(S::Rect({0.20f, 0.22f}, {0.80f, 0.66f}), {0.5f, 0.5f}, -8.0f)}, kSky),
            Detail({S::Rotate({vec2(0.22f, 0.64f), vec2(0.42f, 0.36f), vec2(0.60f, 0.64f)}, {0.5f, 0.5f}, -8.0f)}, kLeaf, 90.0f),
            Detail({S::Rotate({vec2(0.46f, 0.64f), vec2(0.62f, 0.44f), vec2(0.78f, 0.64f)}, {0.5f, 0.5f}, -8.0f)}, kMoss, 90.0f),
            Detail({S::Circle({0.68f, 0.32f}, 0.06f, 16)}, kGold)};
}
Pieces Camera() {
    return {Piece({S::RoundedRect({0.08f, 0.28f}, {0.92f, 0.84f}, 0.08f)}, kInk, 0.0f),
            Piece({S::Rect({0.32f, 0.18f}, {0.60f, 0.30f})}, kInk, kFlat), Detail({S::Circle({0.50f, 0.56f}, 0.22f, 36)}, kGrey, 45.0f),
            Detail({S::Circle({0.50f, 0.56f}, 0.13f, 30)}, kSky, 45.0f), Detail({S::Rect({0.72f, 0.36f}, {0.84f, 0.44f})}, kGold)};
}
Pieces Hourglass() {
    // The glass is a single six-point polygon that narrows to 0.46 to 0.54 at y 0.50. The two sand
    // triangles are kept clear of its walls, the upper one pointing down at the neck and the lower
    // one piled on the base.
    return {Piece({S::Rect({0.18f, 0.08f}, {0.82f, 0.18f})}, kWood, kFlat), Piece({S::Rect({0.18f, 0.82f}, {0.82f, 0.92f})}, kWood, kFlat),
            Piece({{vec2(0.26f, 0.18f), vec2(0.74f, 0.18f), vec2(0.54f, 0.50f), vec2(0.74f, 0.82f), vec2(0.26f, 0.82f), vec2(0.46f, 0.50f)}}, kSky, 90.0f),
            Detail({{vec2(0.36f, 0.80f), vec2(0.64f, 0.80f), vec2(0.50f, 0.62f)}}, kGold), Detail({{vec2(0.38f, 0.26f), vec2(0.62f, 0.26f), vec2(0.50f, 0.42f)}}, kGold)};
}
Pieces Pinecone() {
    Pieces p{Piece({S::Ellipse({0.5f, 0.54f}, {0.30f, 0.40f}, 40)}, kWood, 90.0f)};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 3; ++i) {
            // Odd rows shift by half a scale, so the scales interlock: rows 0 and 2 have centres
            // at x 0.32, 0.44 and 0.56, rows 1 and 3 at 0.38, 0.50 and 0.62. A scale is 0.12 wide,
            // the same as the step, so neighbours touch. Rows lie 0.14 apart and scales are 0.10
            // high, which leaves 0.04 of wood between them.
            const float x = 0.32f + 0.12f * static_cast<float>(i) + (row % 2 ? 0.06f : 0.0f), y = 0.30f + 0.14f * static_cast<float>(row);
            if (x > 0.72f) continue;
            p.push_back(Detail({{vec2(x - 0.06f, y), vec2(x + 0.06f, y), vec2(x, y + 0.10f)}}, kKraft, 90.0f));
        }
    p.push_back(Piece({S::Rect({0.46f, 0.06f}, {0.54f, 0.16f})}, kMoss, kFlat));
    return p;
}
Pieces Seashell() {
    // An arc with an inner radius of zero is a filled sector. With y pointing down, 180 to 360
    // degrees is the upper half, so the shell fans upwards from its hinge at (0.5, 0.82).
    Pieces p{Piece({S::Arc({0.5f, 0.82f}, 0.44f, 0.0f, 180.0f, 360.0f, 32)}, kPink, 90.0f),
             Piece({S::RoundedRect({0.40f, 0.78f}, {0.60f, 0.92f}, 0.04f)}, kPink, kFlat)};
    // The ribs leave the hinge at angles inside the shell's half turn, since -180 to 0 is the same
    // range as 180 to 360. For -90 the cosine is 0 and the sine -1, so the rib ends at (0.5,
    // 0.42). Their length of 0.40 stops short of the shell's radius of 0.44.
    for (float a : {-150.0f, -120.0f, -90.0f, -60.0f, -30.0f})
        p.push_back(Detail({S::Bar({0.5f, 0.82f}, vec2(0.5f, 0.82f) + 0.40f * vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))), 0.025f)}, kCoral));
    return p;
}
Pieces Washi() {
    Pieces p{Piece({S::Rotate(S::Rect({0.16f, 0.16f}, {0.80f, 0.80f}), {0.5f, 0.5f}, -12.0f)}, kSky, 45.0f),
             Piece({S::Rotate(S::Rect({0.20f, 0.20f}, {0.84f, 0.84f}), {0.5f, 0.5f}, 8.0f)}, kPink, -45.0f)};
    for (vec2 c : {vec2(0.36f, 0.36f), vec2(0.62f, 0.40f), vec2(0.42f, 0.64f), vec2(0.66f, 0.66f)}) p.push_back(Detail({S::Circle(c, 0.04f, 12)}, kWhite));
    return p;
}
Pieces GlueBottle() {
    return {Piece({S::RoundedRect({0.26f, 0.34f}, {0.74f, 0.90f}, 0.08f)}, kLeaf, 90.0f),
            Piece({{vec2(0.38f, 0.34f), vec2(0.62f, 0.34f), vec2(0.54f, 0.08f), vec2(0.46f, 0.08f)}}, kCream, 90.0f),
            Detail({S::Rect({0.26f, 0.52f}, {0.74f, 0.56f}), S::Rect({0.26f, 0.70f}, {0.74f, 0.74f})}, kMoss),
            Detail({S::Rect({0.36f, 0.58f}, {0.64f, 0.68f})}, kCream)};
}
Pieces Card() {
    return {Piece({S::Rotate(S::RoundedRect({0.22f, 0.10f}, {0.78f, 0.90f}, 0.06f), {0.5f, 0.5f}, 10.0f)}, kLavender, 80.0f),
            Detail({S::Rotate(S::RoundedRect({0.30f, 0.18f}, {0.70f, 0.82f}, 0.04f), {0.5f, 0.5f}, 10.0f)}, kCream),
            Detail({S::Star({0.5f, 0.5f}, 0.15f, 0.07f, 5)}, kGold, 90.0f)};
}
Pieces PaperRoll() {
    // The end disc is centred on the right edge of the roll, x 0.76, and its half height of 0.20
    // equals half of the roll's height, so the two outlines line up. The loose flap starts exactly
    // on the lower edge at 0.70.
    return {Piece({S::Rect({0.14f, 0.30f}, {0.76f, 0.70f})}, kSky, 0.0f), Piece({S::Ellipse({0.76f, 0.50f}, {0.12f, 0.20f}, 28)}, kBlue, kFlat),
            Detail({S::Ellipse({0.76f, 0.50f}, {0.04f, 0.07f}, 16)}, kCream), Piece({{vec2(0.14f, 0.70f), vec2(0.40f, 0.70f), vec2(0.30f, 0.90f), vec2(0.06f, 0.90f)}}, kSky, 0.0f)};
}
Pieces Star(vec4 color = kGold) { return {Piece({S::Star({0.5f, 0.54f}, 0.46f, 0.22f, 5)}, color, 90.0f)}; }
// Adds a plus sign in the lower right corner to any motif. Both bars are centred on (0.72, 0.76)
// and belong to one piece, so they share one colour and one set of piece settings. It must be the
// last step, as later pieces would cover it.
Pieces Plus(Pieces base, vec4 color) {
    base.push_back(Piece({S::Rect({0.66f, 0.58f}, {0.78f, 0.94f}), S::Rect({0.54f, 0.70f}, {0.90f, 0.82f})}, color, kFlat));
    return base;
}
// Shrinks a whole motif into a square of side `scale` whose top left corner is `origin`. A lantern
// with origin 0.46 and scale 0.5 fills 0.46 to 0.96, and its middle moves from 0.5 to 0.71. Fold
// angles need no change, because an equal scale on both axes keeps directions.
Pieces Scaled(Pieces pieces, vec2 origin, float scale) {
    for (auto& p : pieces) {
        for (auto& s : p.shapes) s = S::Place(s, origin, {scale, scale});
        // Holes are stored apart from the shapes, so they have to make the same move; otherwise
        // the cuts would stay behind at the old size and place.
        for (auto& h : p.holes) h = S::Place(h, origin, {scale, scale});
    }
    return pieces;
}
// Concatenates motifs in the order given, so the last part ends up in front. The elements of an
// initializer list are const, so the pieces are copied rather than moved.
Pieces Join(std::initializer_list<Pieces> parts) {
    Pieces out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---- HUD menu buttons: a round coloured paper badge with a white symbol --------------------

std::function<PaperPainter()> MenuButton(vec4 color, std::function<std::vector<Polygon>()> symbol, vec4 symbolColor = kWhite) {
    // Captures copies, so the button can be painted long after the caller's own function objects
    // are gone. The symbol is only called when the button is painted and must not be empty by
    // then, as calling an empty std::function throws. All its polygons go into one piece, with the
    // same fold angle as the badge.
    return Icon([color, symbol, symbolColor] {
        Pieces p{Piece({S::Circle({0.5f, 0.5f}, 0.48f, 48)}, color, 35.0f)};
        p.push_back(Detail(symbol(), symbolColor, 35.0f));
        return p;
    });
}

// Each tooth covers distances 0.16 to 0.28 from the centre, so it sinks 0.04 into the disc of
// radius 0.20 and leaves no gap. Eight teeth at steps of 45 degrees close the full turn.
std::vector<Polygon> Gear() {
    std::vector<Polygon> out{S::Circle({0.5f, 0.5f}, 0.20f, 32)};
    for (int i = 0; i < 8; ++i) out.push_back(S::Rotate(S::Rect({0.45f, 0.22f}, {0.55f, 0.34f}), {0.5f, 0.5f}, 45.0f * static_cast<float>(i)));
    return out;
}

// ---- frames, buttons and badges (pixel units: their slices must stay exact) ----------------

PaperPainter::Style FrameStyle() {
    // Shared by everything measured in pixels. The drawing functions below hold numbers that go
    // with these values, such as the extra 3 below each sheet, which equals the shadow offset, so
    // a change here means checking them too.
    PaperPainter::Style s;
    s.pixelUnits = true;
    s.border = 3.0f;
    s.shadowOffset = 3;
    return s;
}
// The sheet keeps 6 pixels free on three sides and 9 at the bottom. For 96 by 96 it covers x 6 to
// 90 and y 6 to 87. All parameters are captured by value, because the closure runs after the
// caller's arguments are gone.
std::function<PaperPainter()> Frame(int w, int h, vec4 color, float radius, bool dogEar) {
    return [=] {
        PaperPainter painter(w, h, FrameStyle());
        const float m = 6.0f;
        painter.Add(Piece({S::RoundedRect({m, m}, {w - m, h - m - 3}, radius)}, color, kFlat));
        // A folded-down corner: the game's panels are sheets of paper.
        if (dogEar) {
            // The ear grows with the corner radius. A radius of 18 gives 21.6, so on a 96-pixel
            // sheet the triangle covers x 68.4 to 90 and y 6 to 27.6. It has to fit inside the
            // slice border given for the frame in Build, or stretching would distort it.
            const float e = radius * 1.2f;
            painter.Add(Detail({{vec2(w - m - e, m), vec2(w - m, m + e), vec2(w - m - e, m + e)}}, color * vec4(0.86f, 0.86f, 0.86f, 1)));
        }
        return painter;
    };
}
// Uses the same outer spacing as Frame, but with a fixed corner radius of 12 and a fold angle
// instead of a flat sheet.
std::function<PaperPainter()> Button(int w, int h, vec4 color) {
    return [=] {
        PaperPainter painter(w, h, FrameStyle());
        const float m = 6.0f;
        // Two facets: the lower half folded away from the light, as on a paper tab.
        painter.Add(Piece({S::RoundedRect({m, m}, {w - m, h - m - 3}, 12.0f)}, color, 0.0f));
        // A light strip near the top edge, from y 10 to 15 and starting 12 pixels in from each
        // side. At that height it lies wholly in the top slice of the sliced buttons, whose border
        // is 22, so it stretches sideways and keeps its thickness.
        painter.Add(Detail({S::RoundedRect({m + 6, m + 4}, {w - m - 6, m + 9}, 2.5f)}, color * vec4(1.12f, 1.12f, 1.12f, 1)));
        return painter;
    };
}
// The symbol function gets the badge's size in pixels, since this painter uses pixel units; the
// unit-square symbols of the menu buttons would shrink to a dot here.
std::function<PaperPainter()> RoundBadge(int size, vec4 color, std::function<std::vector<Polygon>(float)> symbol) {
    return [=] {
        PaperPainter painter(size, size, FrameStyle());
        // A size of 40 gives a centre of 20 and a radius of 14. The disc is then drawn one pixel
        // higher than the middle, covering y 5 to 33, which leaves more room below for the shadow.
        // Symbols allow for this by centring on about 0.49 of the height.
        const float c = static_cast<float>(size) * 0.5f, r = c - 6.0f;
        painter.Add(Piece({S::Circle({c, c - 1}, r, 40)}, color, 35.0f));
        // An empty function, made by passing nullptr, means a plain badge. Without the test the
        // call would throw std::bad_function_call.
        if (symbol) painter.Add(Detail(symbol(static_cast<float>(size)), kWhite));
        return painter;
    };
}

// Unit-square pieces placed into a square of a picture drawn in pixels.
Pieces Placed(Pieces pieces, vec2 origin, float size) {
    // Does the same mapping as Scaled, with the side of the target square in pixels. The boat at
    // {352, 240} with size 80 has its hull from 0.06 to 0.94, which becomes x 356.8 to 427.2.
    for (PaperPiece& piece : pieces) {
        for (Polygon& shape : piece.shapes) shape = S::Place(shape, origin, {size, size});
        for (Polygon& hole : piece.holes) hole = S::Place(hole, origin, {size, size});
    }
    return pieces;
}
// The desktop stand-in advert's card: a sheet of paper with a folded scene (a gift on an island,
// a crane overhead, a boat at sea) above the room the page keeps for its texts.
std::function<PaperPainter()> AdvertCard(int w, int h) {
    // Only the sheet, its folded corner and the right edge of the scene follow the width and
    // height. The rest is placed with fixed numbers that suit 480 by 640, so another size needs a
    // new layout.
    return [=] {
        PaperPainter painter(w, h, FrameStyle());
        const float m = 6.0f, fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Takes the list by value so that its pieces can be moved into the painter. It refers to
        // the local painter, which is fine as it is only used within this call.
        auto add = [&](Pieces pieces) {
            for (auto& p : pieces) painter.Add(std::move(p));
        };
        painter.Add(Piece({S::RoundedRect({m, m}, {fw - m, fh - m - 3}, 26.0f)}, kCream, kFlat));
        painter.Add(Detail({{vec2(fw - m - 34, m), vec2(fw - m, m + 34), vec2(fw - m - 34, m + 34)}}, kCream * vec4(0.86f, 0.86f, 0.86f, 1)));
        // The corners of the picture area, 28 pixels in from the sides and ending at y 392. The
        // sky fills all of it and the sea its lower part, both with the same corner radius, so
        // their bottom corners coincide.
        const vec2 lo(28, 28), hi(fw - 28, 392);
        painter.Add(Detail({S::RoundedRect(lo, hi, 16.0f)}, kSky));
        painter.Add(Detail({S::Star({372, 96}, 58, 42, 12)}, kGold, 45.0f));
        painter.Add(Detail({S::Circle({372, 96}, 36, 40)}, vec4(0.99f, 0.86f, 0.45f, 1), 45.0f));
        painter.Add(Detail({S::Ellipse({112, 86}, {54, 20}, 32), S::Ellipse({148, 74}, {36, 24}, 28)}, kWhite));
        painter.Add(Detail({S::Ellipse({236, 150}, {40, 14}, 28), S::Ellipse({258, 142}, {26, 16}, 24)}, kWhite));
        // The sea comes after the sun and clouds and before the boat and island, so it covers the
        // sky from y 270 down and everything that stands in it is drawn later. The arcs that
        // follow are upper half rings 4 pixels thick, which read as wave crests.
        painter.Add(Detail({S::RoundedRect({lo.x, 270}, hi, 16.0f)}, kBlue, 90.0f));
        for (vec2 c : {vec2(64, 364), vec2(130, 376), vec2(300, 372), vec2(404, 360)})
            painter.Add(Detail({S::Arc(c, 10, 6, 180.0f, 360.0f, 12)}, kWhite));
        add(Placed(Boat(), {352, 240}, 80));
        // The island is two ellipses. The green one is smaller and sits 12 pixels higher, so the
        // brown one shows as a shore along the lower edge. The trees and the gift are added after
        // both and so stand on the grass.
        painter.Add(Piece({S::Ellipse({214, 300}, {150, 40}, 48)}, kKraft, 90.0f));
        painter.Add(Piece({S::Ellipse({214, 288}, {142, 28}, 48)}, kLeaf, 90.0f));
        add(Placed(Tree(kMoss, false), {70, 172}, 112));
        add(Placed(Tree(kLeaf, true), {262, 204}, 80));
        add(Placed(Gift(), {150, 178}, 110));
        add(Placed(Crane(kWhite), {170, 40}, 112));
        // Paper bunting under the scene.
        const vec4 flags[] = {kCoral, kGold, kTeal, kLavender, kPink};
        // Twelve flags, 28 wide and 34 apart, leave gaps of 6. The last starts at x 414 and ends
        // at 442, inside the scene's right edge of 452 on a 480-pixel card. The remainder by 5
        // repeats the colours, so the sixth flag is coral again.
        for (int i = 0; i < 12; ++i) {
            const float x = 40.0f + 34.0f * static_cast<float>(i);
            painter.Add(Detail({{vec2(x, 404), vec2(x + 28, 404), vec2(x + 14, 428)}}, flags[i % 5], 0.0f));
        }
        return painter;
    };
}

// Builds the whole list in a fixed order, which the atlases and the ui_icons set take over. The
// local lambdas refer to variables of this function, but the painters stored in the list hold
// copies and outlive it.
std::vector<SpriteCatalogue::Sprite> Build() {
    std::vector<SpriteCatalogue::Sprite> out;
    // Registers a 128 by 128 sprite without a slice border. The size must match the default that
    // Icon paints with, since the painter does not read the sprite's record.
    auto icon = [&](const std::string& bundle, const std::string& name, std::function<Pieces()> pieces) {
        out.push_back({bundle, name, 128, 128, glm::vec4(0.0f), Icon(std::move(pieces))});
    };
    const std::string common = "ui/common", hud = "ui/hud", frames = "ui/frames", advert = "ui/advert";

    // Currencies, one per key of the currency table.
    icon(common, "COIN", Coin);
    // Coin can be passed by name because it takes no parameters. Heart, Gem, Moon and others have
    // defaulted ones, which a function pointer does not carry, so they need a lambda that makes
    // the call.
    icon(common, "HEART", [] { return Heart(); });
    icon(common, "GEM", [] { return Gem(); });
    icon(common, "RESEARCHPOINT", [] { return Flask(kLavender); });
    icon(common, "ADCOUPON", [] { return Ticket(kSky, kWhite, true); });
    icon(common, "PLYFOLD_CARD", Card);
    icon(common, "TICKET", [] { return Ticket(kPink, kGold, false); });
    icon(common, "MATERIAL", PaperRoll);
    icon(common, "RECIPE", [] { return Scroll(kCream); });
    // Items.
    icon(common, "item_pinecone", Pinecone);
    icon(common, "item_seashell", Seashell);
    icon(common, "item_washi_paper", Washi);
    icon(common, "item_bamboo_glue", GlueBottle);
    // The lantern is reduced to half size in the lower right and joined after the scroll, so it
    // covers part of the writing.
    icon(common, "item_recipe_paper_lantern", [] { return Join({Scroll(kCream), Scaled(Lantern(), {0.46f, 0.46f}, 0.5f)}); });
    // Power-ups and what they give.
    icon(common, "icon_offline", [] { return Moon(); });
    icon(common, "icon_wooden_box", [] { return Box(kKraft, kWood); });
    icon(common, "icon_gift_box", Gift);
    icon(common, "icon_treasure_ship", Boat);
    icon(common, "icon_photo_mission", Photo);
    icon(common, "icon_camera_mission", Camera);
    icon(common, "icon_crane", [] { return Crane(kCoral); });
    icon(common, "icon_lucky_cat", Cat);
    // Research.
    icon(common, "icon_research_moon", [] { return Moon(kLavender); });
    icon(common, "icon_research_heart", [] { return Plus(Heart(), kLeaf); });
    icon(common, "icon_research_hammer", Hammer);
    icon(common, "icon_research_box", [] { return Plus(Box(kKraft, kWood), kLeaf); });
    // Shop packages.
    icon(common, "icon_chest_gold", [] { return Chest(kGold, kAmber); });
    icon(common, "icon_chest_paper", [] { return Chest(kKraft, kWood); });
    // The gem's tip reaches 0.44 + 0.9 * 0.42, about 0.82, while the bar begins at 0.74. As the
    // bar is joined last, the gem seems to stand in it.
    icon(common, "icon_gems_free", [] { return Join({Gem({0.5f, 0.44f}, 0.9f), {Piece({S::Rect({0.14f, 0.74f}, {0.86f, 0.92f})}, kCoral, 0.0f)}}); });
    icon(common, "icon_gems_small", [] { return Gem({0.5f, 0.5f}, 0.9f); });
    // The two side gems come first, so the larger one in the middle lies in front where they
    // overlap.
    icon(common, "icon_gems_large", [] { return Join({Gem({0.30f, 0.62f}, 0.6f, kBlue), Gem({0.70f, 0.62f}, 0.6f, kLavender), Gem({0.5f, 0.40f}, 0.75f)}); });
    // A scale of 0.44 from x 0.56 puts the star in the top right corner, up to exactly 1.0. Being
    // joined last, it lies over the gift.
    icon(common, "icon_starter", [] { return Join({Gift(), Scaled(Star(), {0.56f, 0.0f}, 0.44f)}); });
    icon(common, "icon_time_token", Hourglass);
    // Decorations and habitats.
    icon(common, "deco_paper_lantern", [] { return Lantern(); });
    icon(common, "deco_default", [] { return Star(kCream); });
    icon(common, "deco_flowerpot", [] {
        return Pieces{Piece({{vec2(0.24f, 0.52f), vec2(0.76f, 0.52f), vec2(0.68f, 0.90f), vec2(0.32f, 0.90f)}}, kCoral, 90.0f),
                      Piece({S::Rect({0.20f, 0.46f}, {0.80f, 0.56f})}, kRed, kFlat),
                      Piece({{vec2(0.5f, 0.46f), vec2(0.30f, 0.18f), vec2(0.46f, 0.20f)}}, kLeaf, 60.0f),
                      Piece({{vec2(0.5f, 0.46f), vec2(0.70f, 0.16f), vec2(0.56f, 0.20f)}}, kMoss, -60.0f),
                      Piece({S::Star({0.5f, 0.20f}, 0.12f, 0.06f, 5)}, kPink, 90.0f)};
    });
    icon(common, "deco_paper_tulip", [] {
        return Pieces{Piece({S::Bar({0.5f, 0.90f}, {0.5f, 0.46f}, 0.05f)}, kLeaf, kFlat),
                      Piece({{vec2(0.5f, 0.84f), vec2(0.28f, 0.60f), vec2(0.46f, 0.66f)}}, kMoss, 60.0f),
                      Piece({{vec2(0.30f, 0.22f), vec2(0.40f, 0.30f), vec2(0.5f, 0.16f), vec2(0.60f, 0.30f), vec2(0.70f, 0.22f), vec2(0.66f, 0.46f), vec2(0.34f, 0.46f)}}, kGold, 90.0f)};
    });
    icon(common, "deco_paper_shrub", [] {
        return Pieces{Piece({S::Ellipse({0.5f, 0.60f}, {0.38f, 0.26f}, 36)}, kMoss, 90.0f),
                      Piece({S::Ellipse({0.5f, 0.46f}, {0.26f, 0.22f}, 36)}, kLeaf, 60.0f),
                      Piece({S::Rect({0.44f, 0.82f}, {0.56f, 0.92f})}, kWood, kFlat)};
    });
    icon(common, "deco_paper_fence", [] {
        Pieces p;
        // Each picket is a five-point polygon, 0.14 wide with its tip at y 0.14. The three centres
        // give a fence from 0.17 to 0.83, and the rails added afterwards cross in front and stick
        // out on both sides to 0.10 and 0.90.
        for (float x : {0.24f, 0.5f, 0.76f}) p.push_back(Piece({{vec2(x - 0.07f, 0.90f), vec2(x + 0.07f, 0.90f), vec2(x + 0.07f, 0.26f), vec2(x, 0.14f), vec2(x - 0.07f, 0.26f)}}, kCream, 90.0f));
        p.push_back(Piece({S::Rect({0.10f, 0.40f}, {0.90f, 0.48f})}, kWood, kFlat));
        p.push_back(Piece({S::Rect({0.10f, 0.66f}, {0.90f, 0.74f})}, kWood, kFlat));
        return p;
    });
    icon(common, "deco_paper_buoy", [] {
        return Pieces{Piece({S::Rect({0.10f, 0.74f}, {0.90f, 0.90f})}, kBlue, kFlat),
                      Piece({S::Ellipse({0.5f, 0.66f}, {0.26f, 0.20f}, 36)}, kRed, 90.0f),
                      Piece({S::Bar({0.5f, 0.50f}, {0.5f, 0.14f}, 0.04f)}, kWood, kFlat),
                      Piece({{vec2(0.52f, 0.14f), vec2(0.80f, 0.22f), vec2(0.52f, 0.30f)}}, kCream, 30.0f)};
    });
    icon(common, "deco_paper_lilypad", [] {
        return Pieces{Piece({S::Ellipse({0.5f, 0.66f}, {0.42f, 0.22f}, 36)}, kLeaf, 40.0f),
                      Piece({S::Star({0.5f, 0.50f}, 0.20f, 0.08f, 6)}, kPink, 90.0f)};
    });
    icon(common, "icon_habitat_grove", [] { return Tree(kMoss, false); });
    icon(common, "icon_habitat_orchard", [] { return Tree(kLeaf, true); });
    icon(common, "icon_habitat_meadow", [] {
        Pieces p{Piece({S::Ellipse({0.5f, 0.80f}, {0.44f, 0.14f}, 36)}, kLeaf, 0.0f)};
        for (vec2 c : {vec2(0.30f, 0.50f), vec2(0.56f, 0.36f), vec2(0.74f, 0.58f)}) {
            // The stem runs from the flower's centre straight down to y 0.80, the middle of the
            // ground ellipse, so flowers of different heights all reach the ground. It is added
            // before the blossom, which then covers its upper end.
            p.push_back(Piece({S::Bar(c, {c.x, 0.80f}, 0.04f)}, kMoss, kFlat));
            p.push_back(Piece({S::Star(c, 0.12f, 0.06f, 5)}, kPink, 90.0f));
            p.push_back(Detail({S::Circle(c, 0.04f, 12)}, kGold));
        }
        return p;
    });
    icon(common, "icon_habitat_reef", [] {
        Pieces p{Piece({S::Ellipse({0.5f, 0.62f}, {0.44f, 0.28f}, 40)}, kSky, 0.0f)};
        p.push_back(Piece({S::Arc({0.40f, 0.64f}, 0.20f, 0.12f, 180.0f, 360.0f, 16)}, kCoral, 90.0f));
        p.push_back(Piece({S::Arc({0.64f, 0.60f}, 0.14f, 0.08f, 180.0f, 360.0f, 14)}, kPink, 90.0f));
        p.push_back(Detail({{vec2(0.66f, 0.36f), vec2(0.84f, 0.30f), vec2(0.84f, 0.42f)}}, kGold, 0.0f));
        return p;
    });
    icon(common, "icon_habitat_maple", [] {
        Pieces p{Piece({S::Rect({0.45f, 0.60f}, {0.55f, 0.92f})}, kWood, 90.0f)};
        p.push_back(Piece({S::Star({0.5f, 0.40f}, 0.40f, 0.20f, 7)}, kAmber, 90.0f));
        p.push_back(Detail({S::Star({0.5f, 0.40f}, 0.20f, 0.10f, 7)}, kRed, 90.0f));
        return p;
    });
    icon(common, "icon_habitat_pond", [] {
        // The notch in the lily pad is a triangular hole. Its tip is at the pad's centre and its
        // far side at x 0.56, past the pad's right edge of 0.54, so the cut opens through the rim.
        return Pieces{Piece({S::Ellipse({0.5f, 0.60f}, {0.44f, 0.30f}, 40)}, kSky, 0.0f),
                      Piece({S::Circle({0.40f, 0.58f}, 0.14f, 28)}, kLeaf, 60.0f, true, {{vec2(0.40f, 0.58f), vec2(0.56f, 0.50f), vec2(0.56f, 0.62f)}}),
                      Detail({S::Star({0.66f, 0.52f}, 0.09f, 0.05f, 6)}, kPink, 90.0f)};
    });
    // The animals' portraits: a folded paper face in the kind's colours.
    struct Face {
        // A pointer to a string literal, so copies of a face stay valid for the whole run. The id
        // also ends the sprite's name, and AssetSets repeats the same eight ids to find the
        // portraits.
        const char* id;
        vec4 main, accent, dark;
        int ears;  // 0 round, 1 pointed, 2 long, 3 bird
    };
    const Face faces[] = {{"fox", {0.91f, 0.51f, 0.23f, 1}, kCream, kInk, 1},   {"cat", kGrey, kWhite, kInk, 1},
                          {"rabbit", kWhite, kPink, kInk, 2},                    {"bear", kWood, kKraft, kInk, 0},
                          {"crane", kWhite, kRed, kInk, 3},                      {"duck", kGold, kAmber, kInk, 3},
                          {"tiger", kAmber, kCream, kInk, 1},                    {"panda", kWhite, kInk, kInk, 0}};
    for (const Face& f : faces) {
        // The face is captured by value because `faces` is a local array and the closure runs
        // after Build has returned; a captured reference would dangle.
        icon(common, std::string("icon_plyfold_") + f.id, [f] {
            Pieces p;
            // Ears go in before the head, which then covers their lower ends. Kind 3, the bird,
            // matches none of these branches and gets no ears.
            if (f.ears == 1) {
                p.push_back(Piece({{vec2(0.16f, 0.46f), vec2(0.22f, 0.08f), vec2(0.44f, 0.30f)}}, f.main, 60.0f));
                p.push_back(Piece({{vec2(0.56f, 0.30f), vec2(0.78f, 0.08f), vec2(0.84f, 0.46f)}}, f.main, -60.0f));
            } else if (f.ears == 2) {
                // Each long ear turns about a point near its lower end, so the root stays on the
                // head while the tips lean apart, by -12 and 12 degrees.
                p.push_back(Piece({S::Rotate(S::Ellipse({0.34f, 0.22f}, {0.08f, 0.22f}, 20), {0.34f, 0.40f}, -12.0f)}, f.main, 90.0f));
                p.push_back(Piece({S::Rotate(S::Ellipse({0.66f, 0.22f}, {0.08f, 0.22f}, 20), {0.66f, 0.40f}, 12.0f)}, f.main, 90.0f));
            } else if (f.ears == 0) {
                // The panda is the one face whose ears are not in its main colour. The comparison
                // goes through std::string because comparing two char pointers would compare
                // addresses, not text.
                const vec4 ear = std::string(f.id) == "panda" ? kInk : f.main;
                p.push_back(Piece({S::Circle({0.24f, 0.28f}, 0.12f, 20)}, ear, 45.0f));
                p.push_back(Piece({S::Circle({0.76f, 0.28f}, 0.12f, 20)}, ear, -45.0f));
            }
            p.push_back(Piece({S::Regular({0.5f, 0.58f}, 0.36f, 6, 30.0f)}, f.main, 90.0f));
            if (f.ears == 3) {
                // Birds get a beak pointing right in the accent colour, and neither muzzle nor
                // nose. For the other kinds the accent colours the muzzle, and the nose follows it
                // so that it lies on top.
                p.push_back(Detail({{vec2(0.46f, 0.62f), vec2(0.80f, 0.66f), vec2(0.46f, 0.72f)}}, f.accent, 0.0f));
            } else {
                p.push_back(Detail({S::Ellipse({0.5f, 0.72f}, {0.16f, 0.12f}, 20)}, f.accent, 90.0f));
                p.push_back(Detail({S::Heart({0.5f, 0.67f}, 0.08f, 0.06f)}, f.dark));
            }
            if (std::string(f.id) == "panda") {
                // The dark patches have to come before the white eyes, which would otherwise
                // vanish beneath them. Other faces have their eyes drawn directly in the dark
                // colour.
                p.push_back(Detail({S::Ellipse({0.36f, 0.54f}, {0.08f, 0.10f}, 16), S::Ellipse({0.64f, 0.54f}, {0.08f, 0.10f}, 16)}, kInk));
                p.push_back(Detail({S::Circle({0.37f, 0.54f}, 0.03f, 10), S::Circle({0.63f, 0.54f}, 0.03f, 10)}, kWhite));
            } else {
                p.push_back(Detail({S::Circle({0.38f, 0.54f}, 0.035f, 12), S::Circle({0.62f, 0.54f}, 0.035f, 12)}, f.dark));
            }
            return p;
        });
    }

    // Habitat upgrade and evolution, buff timers.
    icon(common, "icon_upgrade", [] {
        return Pieces{Piece({{vec2(0.5f, 0.08f), vec2(0.88f, 0.50f), vec2(0.64f, 0.50f), vec2(0.64f, 0.90f), vec2(0.36f, 0.90f), vec2(0.36f, 0.50f), vec2(0.12f, 0.50f)}},
                            kLeaf, 90.0f)};
    });
    icon(common, "icon_evolve", [] {
        return Join({Star(kLavender), {Detail({{vec2(0.5f, 0.30f), vec2(0.66f, 0.52f), vec2(0.56f, 0.52f), vec2(0.56f, 0.72f), vec2(0.44f, 0.72f),
                                                 vec2(0.44f, 0.52f), vec2(0.34f, 0.52f)}},
                                               kWhite)}});
    });
    icon(common, "icon_timer", [] {
        return Pieces{Piece({S::Circle({0.5f, 0.54f}, 0.40f, 40)}, kSky, 35.0f), Piece({S::Rect({0.42f, 0.06f}, {0.58f, 0.16f})}, kInk, kFlat),
                      Detail({S::Circle({0.5f, 0.54f}, 0.30f, 36)}, kWhite),
                      Detail({S::Bar({0.5f, 0.54f}, {0.5f, 0.32f}, 0.05f), S::Bar({0.5f, 0.54f}, {0.66f, 0.62f}, 0.05f)}, kInk)};
    });

    // Common extras the popups ask for by name.
    icon(common, "icon_video", [] { return Ticket(kCoral, kWhite, true); });
    icon(common, "icon_lock", [] {
        return Pieces{Piece({S::Arc({0.5f, 0.44f}, 0.24f, 0.14f, 180.0f, 360.0f, 20)}, kGrey, kFlat),
                      Piece({S::RoundedRect({0.20f, 0.42f}, {0.80f, 0.88f}, 0.06f)}, kGold, 0.0f), Detail({S::Circle({0.5f, 0.62f}, 0.06f, 14)}, kInk)};
    });
    icon(common, "rating_pic", [] { return Join({Star(), {Detail({S::Heart({0.5f, 0.58f}, 0.30f, 0.26f)}, kCoral, 90.0f)}}); });

    // HUD menu buttons.
    std::map<std::string, std::pair<vec4, std::function<std::vector<Polygon>()>>> symbols;
    // Adds a HUD sprite and records how it was made. All calls have to come before the loop over
    // `hudNames`, which looks the records up.
    auto menu = [&](const std::string& name, vec4 color, std::function<std::vector<Polygon>()> symbol) {
        // The copy is taken here because the next line moves `symbol` into the painter; in the
        // other order an unspecified, possibly empty function would be stored.
        symbols[name] = {color, symbol};
        out.push_back({hud, name, 128, 128, glm::vec4(0.0f), MenuButton(color, std::move(symbol))});
    };
    menu("btn_menu_shop", kCoral, [] {
        return std::vector<Polygon>{S::RoundedRect({0.28f, 0.40f}, {0.72f, 0.74f}, 0.04f), S::Arc({0.5f, 0.40f}, 0.14f, 0.08f, 180.0f, 360.0f, 16)};
    });
    menu("btn_menu_quests", kBlue, [] {
        return std::vector<Polygon>{S::RoundedRect({0.30f, 0.24f}, {0.70f, 0.78f}, 0.04f)};
    });
    menu("btn_menu_research", kLavender, [] {
        return std::vector<Polygon>{{vec2(0.44f, 0.22f), vec2(0.56f, 0.22f), vec2(0.56f, 0.42f), vec2(0.72f, 0.74f), vec2(0.28f, 0.74f), vec2(0.44f, 0.42f)}};
    });
    menu("btn_menu_achievements", kAmber, [] {
        std::vector<Polygon> cup{S::Ellipse({0.5f, 0.36f}, {0.18f, 0.16f}, 24)};
        cup.push_back(S::Rect({0.32f, 0.24f}, {0.68f, 0.36f}));
        cup.push_back(S::Rect({0.46f, 0.50f}, {0.54f, 0.66f}));
        cup.push_back(S::Rect({0.36f, 0.66f}, {0.64f, 0.74f}));
        return cup;
    });
    menu("btn_menu_missions", kTeal, [] {
        return std::vector<Polygon>{S::Rect({0.32f, 0.22f}, {0.37f, 0.78f}), {vec2(0.37f, 0.24f), vec2(0.72f, 0.34f), vec2(0.37f, 0.48f)}};
    });
    menu("btn_menu_daily_rewards", kRed, [] {
        return std::vector<Polygon>{S::RoundedRect({0.26f, 0.30f}, {0.74f, 0.74f}, 0.04f), S::Rect({0.34f, 0.22f}, {0.40f, 0.34f}), S::Rect({0.60f, 0.22f}, {0.66f, 0.34f})};
    });
    menu("btn_menu_collection_book", kMoss, [] {
        // The pages are mirror images about x 0.5. The gap from 0.48 to 0.52 lets the badge's
        // colour show through as the spine.
        return std::vector<Polygon>{{vec2(0.22f, 0.30f), vec2(0.48f, 0.34f), vec2(0.48f, 0.74f), vec2(0.22f, 0.70f)},
                                    {vec2(0.52f, 0.34f), vec2(0.78f, 0.30f), vec2(0.78f, 0.70f), vec2(0.52f, 0.74f)}};
    });
    menu("btn_menu_settings", kInk, Gear);
    menu("btn_menu_explorations", kSky, [] {
        return std::vector<Polygon>{{vec2(0.5f, 0.20f), vec2(0.58f, 0.5f), vec2(0.5f, 0.80f), vec2(0.42f, 0.5f)}, S::Rect({0.22f, 0.48f}, {0.78f, 0.52f})};
    });
    menu("btn_menu_decorations", kPink, [] { return std::vector<Polygon>{S::Star({0.5f, 0.50f}, 0.28f, 0.12f, 5)}; });
    menu("btn_menu_paint", kGold, [] {
        return std::vector<Polygon>{S::Rotate(S::Rect({0.46f, 0.18f}, {0.54f, 0.58f}), {0.5f, 0.5f}, 35.0f),
                                    S::Rotate(S::Ellipse({0.5f, 0.70f}, {0.10f, 0.14f}, 20), {0.5f, 0.5f}, 35.0f)};
    });
    menu("btn_menu_gacha", kLavender, [] { return std::vector<Polygon>{S::Circle({0.5f, 0.52f}, 0.24f, 32)}; });

    // The HUD page's own names. Those it tints with a colour of their own are white paper with
    // ink symbols, so the tint gives their colour; the others keep the menu buttons' colours.
    using Symbol = std::function<std::vector<Polygon>()>;
    const Symbol house = [] {
        return std::vector<Polygon>{{vec2(0.5f, 0.22f), vec2(0.78f, 0.46f), vec2(0.70f, 0.46f), vec2(0.70f, 0.76f), vec2(0.30f, 0.76f), vec2(0.30f, 0.46f), vec2(0.22f, 0.46f)}};
    };
    const Symbol paw = [] {
        return std::vector<Polygon>{S::Ellipse({0.5f, 0.62f}, {0.16f, 0.13f}, 24), S::Circle({0.32f, 0.42f}, 0.07f, 16), S::Circle({0.44f, 0.32f}, 0.07f, 16),
                                    S::Circle({0.56f, 0.32f}, 0.07f, 16), S::Circle({0.68f, 0.42f}, 0.07f, 16)};
    };
    const Symbol envelope = [] {
        return std::vector<Polygon>{{vec2(0.24f, 0.34f), vec2(0.5f, 0.54f), vec2(0.76f, 0.34f), vec2(0.76f, 0.70f), vec2(0.24f, 0.70f)},
                                    {vec2(0.26f, 0.30f), vec2(0.74f, 0.30f), vec2(0.5f, 0.48f)}};
    };
    const Symbol ticket = [] { return std::vector<Polygon>{S::Rotate(S::RoundedRect({0.22f, 0.36f}, {0.78f, 0.64f}, 0.04f), {0.5f, 0.5f}, -15.0f)}; };
    const Symbol camera = [] {
        return std::vector<Polygon>{S::RoundedRect({0.22f, 0.36f}, {0.78f, 0.72f}, 0.05f), S::Rect({0.40f, 0.28f}, {0.60f, 0.38f})};
    };
    struct HudName {
        const char* name;
        // Null means that `symbol` supplies the drawing. Each entry needs one of the two: with
        // neither, the painter would end up calling an empty function.
        const char* menu;  // a menu button's symbol, or none
        Symbol symbol;
        // Tinted names are painted as a white badge with an ink symbol, whatever colour the
        // matching menu button has.
        bool tinted;
    };
    const HudName hudNames[] = {
        {"shop", "btn_menu_shop", nullptr, false},           {"setting", "btn_menu_settings", nullptr, false},
        {"quest", "btn_menu_quests", nullptr, true},          {"achievement", "btn_menu_achievements", nullptr, false},
        {"dailyreward", "btn_menu_daily_rewards", nullptr, false}, {"collections", "btn_menu_collection_book", nullptr, false},
        {"exploration", "btn_menu_explorations", nullptr, true}, {"deco", "btn_menu_decorations", nullptr, true},
        {"event1", "btn_menu_missions", nullptr, false},      {"habitat", nullptr, house, true},
        {"plyfoldanimal", nullptr, paw, true},                {"mailbox", nullptr, envelope, false},
        {"scratchticket", nullptr, ticket, false},            {"camera", nullptr, camera, true},
    };
    for (const HudName& h : hudNames) {
        // The null test has to come first, because `find` would build a std::string from the
        // pointer, which is undefined for null. Names without a menu button get the end iterator,
        // the same result as a failed search.
        const auto known = h.menu ? symbols.find(h.menu) : symbols.end();
        const Symbol symbol = known != symbols.end() ? known->second.second : h.symbol;
        // Tinting takes priority, then the menu button's colour, then teal. So quest is white
        // although its menu button is blue, shop keeps coral, and mailbox, which has no menu
        // button, becomes teal.
        const vec4 color = h.tinted ? kWhite : known != symbols.end() ? known->second.first : kTeal;
        out.push_back({hud, h.name, 128, 128, glm::vec4(0.0f), MenuButton(color, symbol, h.tinted ? kInk : kWhite)});
    }
    icon(common, "buff", [] { return Star(kWhite); });
    // The customisation page's drawing tools, and the tool box's tabs, which show one of them.
    const auto brush = [] {
        // Handle, ferrule and tip are laid out upright along x 0.5 and turned together by 35
        // degrees about the centre, so they stay in one line. The lambda is kept in a variable
        // because the brush tool and the draw tab show the same picture.
        return Pieces{Piece({S::Rotate(S::Rect({0.45f, 0.10f}, {0.55f, 0.58f}), {0.5f, 0.5f}, 35.0f)}, kWood, 90.0f),
                      Piece({S::Rotate(S::Rect({0.43f, 0.56f}, {0.57f, 0.64f}), {0.5f, 0.5f}, 35.0f)}, kGrey),
                      Piece({S::Rotate(S::Ellipse({0.5f, 0.76f}, {0.09f, 0.14f}, 20), {0.5f, 0.5f}, 35.0f)}, kCoral, 90.0f)};
    };
    // A tipped pail pouring a puddle of paint.
    const auto pail = [] {
        // The pivot (0.46, 0.41) is the middle of the pail. The opening is an ellipse centred on
        // the pail's upper edge and has to use the same pivot and angle to stay on it. The puddle
        // and the drop are not turned, as they lie on the ground and fall straight down.
        return Pieces{Piece({S::Rotate(Polygon{vec2(0.26f, 0.20f), vec2(0.66f, 0.20f), vec2(0.60f, 0.62f), vec2(0.32f, 0.62f)}, {0.46f, 0.41f}, -35.0f)}, kBlue, 90.0f),
                      Piece({S::Rotate(S::Ellipse({0.46f, 0.20f}, {0.20f, 0.06f}, 24), {0.46f, 0.41f}, -35.0f)}, kSky),
                      Piece({S::Ellipse({0.64f, 0.80f}, {0.24f, 0.09f}, 28), S::Circle({0.74f, 0.58f}, 0.05f, 16)}, kCoral, 90.0f)};
    };
    icon(common, "tool_brush", brush);
    icon(common, "tool_fill", pail);
    icon(common, "tool_pen", [] {
        return Pieces{Piece({S::Rotate(S::Rect({0.44f, 0.10f}, {0.56f, 0.66f}), {0.5f, 0.5f}, 35.0f)}, kBlue, 90.0f),
                      Piece({S::Rotate(Polygon{vec2(0.44f, 0.66f), vec2(0.56f, 0.66f), vec2(0.5f, 0.88f)}, {0.5f, 0.5f}, 35.0f)}, kCream)};
    });
    icon(common, "tool_erase", [] {
        return Pieces{Piece({S::Rotate(S::RoundedRect({0.24f, 0.36f}, {0.56f, 0.64f}, 0.05f), {0.5f, 0.5f}, -30.0f)}, kSky, 90.0f),
                      Piece({S::Rotate(S::RoundedRect({0.52f, 0.36f}, {0.76f, 0.64f}, 0.05f), {0.5f, 0.5f}, -30.0f)}, kPink, 90.0f)};
    });
    icon(common, "tool_dirt", [] {
        return Pieces{Piece({S::Ellipse({0.46f, 0.56f}, {0.26f, 0.20f}, 24)}, kWood, 90.0f),
                      Piece({S::Circle({0.72f, 0.34f}, 0.09f, 16), S::Circle({0.26f, 0.30f}, 0.06f, 16)}, kKraft)};
    });
    // An arrow along a ring from `from` to `to` degrees (0 right, clockwise with y down), its head
    // at `to`: the turning arrow of the tool switch and the undo and redo arrows.
    const auto ringArrow = [](vec2 centre, float outer, float inner, float from, float to, vec4 color) {
        // `mid` is the middle of the band, where the head is attached. `turn` is the direction of
        // travel: 1 when the angle grows, which is clockwise here, and -1 when it shrinks.
        const float a = glm::radians(to), mid = (outer + inner) * 0.5f, turn = to > from ? 1.0f : -1.0f;
        // `radial` points from the centre to the arrow's end, and `along` is the tangent there,
        // reversed for a shrinking angle. For undo, from 360 to 180, the end is on the left:
        // `radial` is (-1, 0) and `along` is (0, 1), so the head points down.
        const vec2 radial(std::cos(a), std::sin(a)), along = vec2(-std::sin(a), std::cos(a)) * turn;
        // For undo `mid` is 0.245, which gives a base of (0.56 - 0.245, 0.60) = (0.315, 0.60) and
        // a tip at (0.315, 0.76).
        const vec2 base = centre + radial * mid;
        // The head is 0.26 wide and 0.16 long whatever the radii are. It therefore stands out on
        // both sides of the band, which is 0.11 or 0.12 thick in the calls below.
        const Polygon head{base + radial * 0.13f, base - radial * 0.13f, base + along * 0.16f};
        // The arc gets its angles in rising order whichever way the arrow runs, so the direction
        // shows only in the head. Ring and head form one piece and share its colour and fold
        // angle.
        return Pieces{Piece({S::Arc(centre, outer, inner, std::min(from, to), std::max(from, to), 32), head}, color, 90.0f)};
    };
    // The switch between turning the model and painting it.
    icon(common, "tool_turn", [ringArrow] { return ringArrow({0.5f, 0.5f}, 0.34f, 0.22f, -60.0f, 200.0f, kLeaf); });
    icon(common, "tool_sticker", [] { return Star(kPink); });
    // The customisation page's buttons.
    icon(common, "icon_undo", [ringArrow] { return ringArrow({0.56f, 0.60f}, 0.30f, 0.19f, 360.0f, 180.0f, kBlue); });
    icon(common, "icon_redo", [ringArrow] { return ringArrow({0.44f, 0.60f}, 0.30f, 0.19f, 180.0f, 360.0f, kBlue); });
    icon(common, "icon_reset", [] {
        // A fresh sheet with a folded corner.
        return Pieces{Piece({Polygon{vec2(0.24f, 0.12f), vec2(0.62f, 0.12f), vec2(0.78f, 0.28f), vec2(0.78f, 0.88f), vec2(0.24f, 0.88f)}}, kSky, 90.0f),
                      Piece({Polygon{vec2(0.62f, 0.12f), vec2(0.78f, 0.28f), vec2(0.62f, 0.28f)}}, kWhite)};
    });
    icon(common, "icon_mirror", [] {
        // The second triangle is the first one reflected about x 0.5: 0.44 becomes 0.56 and 0.10
        // becomes 0.90. The grey bar between them is the mirror line.
        return Pieces{Piece({Polygon{vec2(0.44f, 0.20f), vec2(0.44f, 0.80f), vec2(0.10f, 0.80f)}}, kBlue, 90.0f),
                      Piece({Polygon{vec2(0.56f, 0.20f), vec2(0.56f, 0.80f), vec2(0.90f, 0.80f)}}, kSky, 90.0f),
                      Piece({S::Rect({0.48f, 0.10f}, {0.52f, 0.90f})}, kGrey)};
    });
    icon(common, "icon_shading", [] {
        // The half disc has the same centre and radius as the full one, and -90 to 90 degrees is
        // the right side, so that half seems to lie in shade.
        return Pieces{Piece({S::Circle({0.5f, 0.5f}, 0.36f, 40)}, kGold, 90.0f),
                      Piece({S::Arc({0.5f, 0.5f}, 0.36f, 0.0f, -90.0f, 90.0f, 24)}, kWood)};
    });
    icon(common, "icon_help", [] {
        // The hook of the question mark runs clockwise from 150 degrees on the left, over the top,
        // to 400, which is 40 degrees past a full turn. Writing 400 rather than 40 keeps the end
        // angle above the start.
        return Pieces{Piece({S::Arc({0.5f, 0.36f}, 0.22f, 0.12f, 150.0f, 400.0f, 32), S::Rect({0.44f, 0.50f}, {0.56f, 0.66f}),
                             S::Circle({0.5f, 0.80f}, 0.07f, 16)},
                            kAmber, 90.0f)};
    });
    icon(common, "icon_check", [] {
        // Both strokes share the point (0.42, 0.74), so the corner of the tick is closed.
        return Pieces{Piece({S::Bar({0.20f, 0.52f}, {0.42f, 0.74f}, 0.12f), S::Bar({0.42f, 0.74f}, {0.82f, 0.28f}, 0.12f)}, kWhite, 90.0f)};
    });
    icon(common, "icon_cross", [] {
        return Pieces{Piece({S::Bar({0.24f, 0.24f}, {0.76f, 0.76f}, 0.12f), S::Bar({0.76f, 0.24f}, {0.24f, 0.76f}, 0.12f)}, kWhite, 90.0f)};
    });
    icon(common, "tab_fill", pail);
    icon(common, "tab_draw", brush);
    icon(common, "tab_stickers", [] { return Star(kPink); });
    // A bow, for what the animal wears.
    icon(common, "tab_accessory", [] {
        // The two loops are reflections about x 0.5 and form one piece. Their inner ends, at 0.46
        // and 0.54, lie under the knot, which spans 0.42 to 0.58 and is added last.
        return Pieces{Piece({Polygon{vec2(0.12f, 0.28f), vec2(0.46f, 0.46f), vec2(0.46f, 0.56f), vec2(0.12f, 0.74f)},
                             Polygon{vec2(0.88f, 0.28f), vec2(0.54f, 0.46f), vec2(0.54f, 0.56f), vec2(0.88f, 0.74f)}},
                            kCoral, 90.0f),
                      Piece({S::RoundedRect({0.42f, 0.40f}, {0.58f, 0.62f}, 0.04f)}, kRed)};
    });
    icon(common, "upgrade", [] {
        return Pieces{Piece({{vec2(0.5f, 0.08f), vec2(0.88f, 0.50f), vec2(0.64f, 0.50f), vec2(0.64f, 0.90f), vec2(0.36f, 0.90f), vec2(0.36f, 0.50f), vec2(0.12f, 0.50f)}},
                            kWhite, 90.0f)};
    });

    // Frames, buttons and badges, drawn sliced by the UI: their borders are listed here. White
    // ones are for images that tint them.
    // The desktop stand-in advert's page.
    out.push_back({advert, "advert_card", 480, 640, glm::vec4(0.0f), AdvertCard(480, 640)});
    out.push_back({frames, "badge", 40, 40, glm::vec4(0.0f), RoundBadge(40, kWhite, nullptr)});
    // Opposite borders must leave something between them to stretch. Here 22 + 22 leaves 52 of the
    // 96 pixels in width, and 20 + 20 leaves 8 of the 48 in height.
    out.push_back({frames, "pill", 96, 48, glm::vec4(22, 20, 22, 20), Frame(96, 48, kWhite, 17.0f, false)});
    out.push_back({frames, "panel_bar", 96, 96, glm::vec4(28, 28, 28, 28), Frame(96, 96, kWhite, 18.0f, false)});
    // A button's corners are 12 in radius and end 18 pixels from the top and sides and 21 from the
    // bottom, so a border of 22 keeps them whole.
    out.push_back({frames, "button_wide", 128, 56, glm::vec4(22, 22, 22, 22), Button(128, 56, kWhite)});
    out.push_back({frames, "bar_back", 64, 32, glm::vec4(14, 14, 14, 14), Frame(64, 32, kWhite, 8.0f, false)});
    out.push_back({frames, "bar_fill", 64, 32, glm::vec4(14, 14, 14, 14), Frame(64, 32, kWhite, 8.0f, false)});
    // The folded corner starts at x 68.4, and the right slice of a border of 30 starts at 66, so
    // the fold lies entirely in the corner that is not stretched. Moving it or enlarging the
    // radius means checking the border again.
    out.push_back({frames, "panel_frame", 96, 96, glm::vec4(30, 30, 30, 30), Frame(96, 96, kCream, 18.0f, true)});
    // Without the fold only the round corners count. They end at 6 + 18 = 24 pixels from the top
    // and sides and at 27 from the bottom, within the border of 28.
    out.push_back({frames, "panel_frame_plain", 96, 96, glm::vec4(28, 28, 28, 28), Frame(96, 96, kCream, 18.0f, false)});
    out.push_back({frames, "panel_title", 128, 64, glm::vec4(30, 24, 30, 24), Frame(128, 64, kCoral, 14.0f, false)});
    out.push_back({frames, "cell_frame", 64, 64, glm::vec4(20, 20, 20, 20), Frame(64, 64, kWhite, 10.0f, false)});
    out.push_back({frames, "counter_frame", 96, 48, glm::vec4(22, 20, 22, 20), Frame(96, 48, kCream, 17.0f, false)});
    out.push_back({frames, "toast_frame", 96, 48, glm::vec4(22, 20, 22, 20), Frame(96, 48, kInk, 14.0f, false)});
    out.push_back({frames, "progress_back", 64, 32, glm::vec4(14, 14, 14, 14), Frame(64, 32, kGrey, 8.0f, false)});
    out.push_back({frames, "progress_fill", 64, 32, glm::vec4(14, 14, 14, 14), Frame(64, 32, kLeaf, 8.0f, false)});
    // The loading screen: a bar drawn at its own size (its ends stay round while it fills) and a
    // tile of creased paper that the backdrop repeats, so no screen shape stretches it.
    out.push_back({frames, "loading_bar_back", 600, 56, glm::vec4(0.0f), Frame(600, 56, kInk, 21.0f, false)});
    // The painted part is 568 by 25 pixels, against 588 by 41 for the bar behind it. Centred on
    // it, the fill leaves 10 pixels free at each end and 8 above and below.
    out.push_back({frames, "loading_bar_fill", 580, 40, glm::vec4(0.0f), Button(580, 40, kLeaf)});
    out.push_back({frames, "loading_backdrop", 128, 128, glm::vec4(0.0f), [] {
                       // Margin, border and shadow are all switched off so that the facets fill
                       // the picture to its edges. Anything left there would show as a grid once
                       // the tile repeats.
                       PaperPainter::Style flat;
                       flat.margin = 0.0f;
                       flat.border = 0.0f;
                       flat.shadowAlpha = 0.0f;
                       PaperPainter painter(128, 128, flat);
                       // Four facets meeting in the middle: the sheet was folded along both diagonals.
                       const vec2 c(0.5f, 0.5f), corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                       // The factors belong to the top, right, bottom and left facets in that
                       // order. Left and right are equal, so tiles side by side join in one tone,
                       // while the bottom at 0.95 meets the top at 1.0 of the tile beneath and
                       // looks like another crease.
                       const float shade[4] = {1.0f, 0.975f, 0.95f, 0.975f};
                       // Each facet is a triangle from one corner to the next and to the centre;
                       // the remainder by 4 leads from the last corner back to the first. The
                       // shade is set in the colour, so the facets carry no fold angle and no
                       // outline.
                       for (int i = 0; i < 4; ++i)
                           painter.Add(Piece({{corners[i], corners[(i + 1) % 4], c}}, kCream * vec4(glm::vec3(shade[i]), 1), kFlat, false));
                       return painter;
                   }});
    out.push_back({frames, "button_green", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kLeaf)});
    out.push_back({frames, "button_orange", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kAmber)});
    out.push_back({frames, "button_blue", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kBlue)});
    out.push_back({frames, "button_red", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kRed)});
    out.push_back({frames, "button_disabled", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kGrey)});
    out.push_back({frames, "tab_on", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kCream)});
    out.push_back({frames, "tab_off", 96, 56, glm::vec4(22, 22, 22, 22), Button(96, 56, kKraft)});
    out.push_back({frames, "button_close", 64, 64, glm::vec4(0.0f), RoundBadge(64, kRed, [](float s) {
                       // The strokes cross at (0.5, 0.49) of the size, which is (32, 31.36) for 64
                       // pixels, close to the disc's centre at (32, 31).
                       return std::vector<Polygon>{S::Bar({s * 0.34f, s * 0.33f}, {s * 0.66f, s * 0.65f}, s * 0.1f),
                                                   S::Bar({s * 0.66f, s * 0.33f}, {s * 0.34f, s * 0.65f}, s * 0.1f)};
                   })});
    out.push_back({frames, "button_back", 64, 64, glm::vec4(0.0f), RoundBadge(64, kBlue, [](float s) {
                       // The arrowhead ends at 0.52 and the shaft starts at 0.50, so they overlap
                       // slightly and no gap appears between them.
                       return std::vector<Polygon>{{vec2(s * 0.30f, s * 0.49f), vec2(s * 0.52f, s * 0.30f), vec2(s * 0.52f, s * 0.68f)},
                                                   S::Rect({s * 0.50f, s * 0.43f}, {s * 0.70f, s * 0.55f})};
                   })});
    out.push_back({frames, "badge_count", 40, 40, glm::vec4(0.0f), RoundBadge(40, kRed, nullptr)});
    out.push_back({frames, "badge_alert", 40, 40, glm::vec4(0.0f), RoundBadge(40, kRed, [](float s) {
                       return std::vector<Polygon>{S::Rect({s * 0.45f, s * 0.24f}, {s * 0.55f, s * 0.56f}), S::Circle({s * 0.5f, s * 0.68f}, s * 0.06f, 12)};
                   })});
    out.push_back({frames, "badge_new", 48, 48, glm::vec4(0.0f), [] {
                       PaperPainter painter(48, 48, FrameStyle());
                       // RoundBadge always draws a disc, so this star-shaped badge sets up its own
                       // painter. Its centre (24, 23) keeps the same one-pixel lift above the
                       // middle.
                       painter.Add(Piece({S::Star({24, 23}, 19, 12, 8)}, kGold, 35.0f));
                       return painter;
                   }});
    out.push_back({frames, "badge_lock", 48, 48, glm::vec4(0.0f), RoundBadge(48, kInk, [](float s) {
                       // The shackle is an upper half ring whose ends stop at y 0.44, exactly
                       // where the lock's body begins.
                       return std::vector<Polygon>{S::Arc({s * 0.5f, s * 0.44f}, s * 0.16f, s * 0.10f, 180.0f, 360.0f, 16),
                                                   S::RoundedRect({s * 0.32f, s * 0.44f}, {s * 0.68f, s * 0.70f}, s * 0.04f)};
                   })});
    return out;
}

}  // namespace

// Runs Build on the first call and returns the same list from then on. The list is const and lives
// until the program ends, so references to it and pointers from Find stay valid during the run.
const std::vector<SpriteCatalogue::Sprite>& SpriteCatalogue::Sprites() {
    static const std::vector<Sprite> sprites = Build();
    return sprites;
}

// Compares the full path exactly and returns null when no sprite has it, so callers have to test
// the result. It is a linear search that asks each sprite for its path, and the first match wins.
const SpriteCatalogue::Sprite* SpriteCatalogue::Find(const std::string& path) {
    for (const Sprite& s : Sprites())
        if (s.path() == path) return &s;
    return nullptr;
}

// Sorts the sprites into atlases by bundle, keeping catalogue order. A new sprite in one of these
// three bundles joins its atlas without a change here, whereas ui/advert belongs to none of them
// and the card stays outside.
std::vector<SpriteCatalogue::Atlas> SpriteCatalogue::Atlases() {
    Atlas icons{"icon_main", {}}, hud{"hud", {}}, ui{"ui_main2", {}};
    for (const Sprite& s : Sprites()) {
        if (s.bundle == "ui/common") icons.spritePaths.push_back(s.path());
        if (s.bundle == "ui/hud") hud.spritePaths.push_back(s.path());
        // The tests are separate rather than an else chain because rating_pic lies in ui/common
        // and has to appear both in icon_main and here.
        if (s.bundle == "ui/frames" || s.name == "rating_pic") ui.spritePaths.push_back(s.path());
    }
    return {icons, hud, ui};
}

// Builds the lookup tables from names to sprite paths anew on each call. Apart from ui_icons, the
// paths are written out or assembled from names, so renaming a sprite in Build means changing them
// here as well.
std::vector<SpriteCatalogue::AssetSet> SpriteCatalogue::AssetSets() {
    const std::string set = "gameassetset/common";
    AssetSet uiIcons{set, "ui_icons", {}};
    // Enters every sprite under its bare name, without the bundle. Names therefore need to be
    // unique across bundles; two sprites sharing one would produce two entries with the same key.
    for (const Sprite& s : Sprites()) uiIcons.entries.emplace_back(s.name, s.path());
    AssetSet currency{set, "currency", {}};
    // These sprites are named after their currency keys, so key and path come from the same
    // string. A new currency needs an icon call in Build and an entry in this list.
    for (const char* key : {"COIN", "HEART", "GEM", "RESEARCHPOINT", "ADCOUPON", "PLYFOLD_CARD", "TICKET", "MATERIAL", "RECIPE"})
        currency.entries.emplace_back(key, std::string("ui/common/") + key);
    // Keys need not match sprite names here: gold_chest leads to icon_chest_gold, and IAP shares
    // the GEM icon.
    AssetSet virtualItem{set, "virtualItem",
                         {{"Video", "ui/common/icon_video"},
                          {"Free", "ui/common/icon_gems_free"},
                          {"IAP", "ui/common/GEM"},
                          {"item_pinecone", "ui/common/item_pinecone"},
                          {"item_seashell", "ui/common/item_seashell"},
                          {"item_washi_paper", "ui/common/item_washi_paper"},
                          {"item_bamboo_glue", "ui/common/item_bamboo_glue"},
                          {"item_recipe_paper_lantern", "ui/common/item_recipe_paper_lantern"},
                          {"gold_chest", "ui/common/icon_chest_gold"}}};
    // The key flowerpot lacks the prefix that its sprite deco_flowerpot has, so these paths cannot
    // be derived from the keys by a loop.
    AssetSet decoIcon{set, "decoIcon",
                      {{"default", "ui/common/deco_default"},
                       {"deco_paper_lantern", "ui/common/deco_paper_lantern"},
                       {"flowerpot", "ui/common/deco_flowerpot"},
                       {"deco_paper_tulip", "ui/common/deco_paper_tulip"},
                       {"deco_paper_shrub", "ui/common/deco_paper_shrub"},
                       {"deco_paper_fence", "ui/common/deco_paper_fence"},
                       {"deco_paper_buoy", "ui/common/deco_paper_buoy"},
                       {"deco_paper_lilypad", "ui/common/deco_paper_lilypad"}}};
    // Several packages may share a picture, as the three gold chest keys do, so a new package can
    // reuse an existing sprite.
    AssetSet shopPackage{set, "shopPackage",
                         {{"goldChestAd", "ui/common/icon_chest_gold"},
                          {"goldChestFree", "ui/common/icon_chest_gold"},
                          {"goldChest", "ui/common/icon_chest_gold"},
                          {"tutorialChestAd", "ui/common/icon_chest_paper"},
                          {"starter_pack", "ui/common/icon_starter"},
                          {"gems_small_pack", "ui/common/icon_gems_small"},
                          {"gems_large_pack", "ui/common/icon_gems_large"},
                          {"free_gems_ad", "ui/common/icon_gems_free"},
                          {"time_tokens_8h", "ui/common/icon_time_token"}}};
    // The selection sheet's tabs: decoration categories, and the animal filters (all, one per
    // island, event, gacha). They reuse the icons of what they list.
    AssetSet decoTabs{set, "decoTabs",
                      {{"all", "ui/common/deco_default"},
                       {"flower", "ui/common/deco_paper_tulip"},
                       {"bush", "ui/common/deco_paper_shrub"},
                       {"grass", "ui/common/deco_paper_lilypad"},
                       {"tree", "ui/common/icon_habitat_maple"},
                       {"rock", "ui/common/icon_habitat_grove"},
                       {"fence", "ui/common/deco_paper_fence"},
                       {"gadgets", "ui/common/deco_paper_lantern"}}};
    AssetSet paintableTabs{set, "paintableTabs",
                           {{"all", "ui/common/icon_crane"},
                            {"island_spring", "ui/common/icon_habitat_meadow"},
                            {"island_summer", "ui/common/icon_habitat_reef"},
                            {"island_autumn", "ui/common/icon_habitat_maple"},
                            {"event", "ui/common/icon_gift_box"},
                            {"gacha", "ui/common/icon_chest_gold"}}};
    std::vector<AssetSet> sets{uiIcons, currency, virtualItem, decoIcon, shopPackage, decoTabs, paintableTabs};
    // The habitats' icons, by the visual records' asset ids.
    for (const char* habitat : {"grove", "meadow", "orchard", "pond", "reef", "maple"}) {
        // The name is put together from the habitat's id, so each id in the loop needs an
        // icon_habitat_ sprite in Build. The other three icons are the same for every habitat.
        const std::string icon = std::string("ui/common/icon_habitat_") + habitat;
        sets.push_back({"gameassetset/habitat", std::string("habitat_") + habitat,
                        {{"icon", icon}, {"plyfoldIcon", "ui/common/icon_crane"}, {"upgradeIcon", "ui/common/icon_upgrade"}, {"evolveIcon", "ui/common/icon_evolve"}}});
    }
    // The animals' portraits, by the visual records' asset ids.
    for (const char* animal : {"fox", "cat", "rabbit", "bear", "crane", "duck", "tiger", "panda"})
        sets.push_back({"gameassetset/plyfold", animal, {{"icon", std::string("ui/common/icon_plyfold_") + animal}}});
    // Uses the meadow's picture for the default habitat and holds two of the four keys that the
    // habitats above have: the upgrade and evolve icons are not part of it.
    sets.push_back({"gameassetset/habitat", "default", {{"icon", "ui/common/icon_habitat_meadow"}, {"plyfoldIcon", "ui/common/icon_crane"}}});
    return sets;
}

}  // namespace plyfold::spritegen
