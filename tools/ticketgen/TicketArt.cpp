/*
 * Draws the ticket pictures as RGBA buffers in memory and pairs each with its output path. The
 * window rectangles from Regions drive both the map and the face, with the face scaling them up to
 * art pixels, so moving a window there moves it in both. Pixels go through Put, which takes rows
 * counted from the bottom and stores them from the top. Nothing here depends on time or random
 * state, so repeated runs draw the same pixels.
 */
#include "ticketgen/TicketArt.h"

#include "engine/render/ImageEncoding.h"

#include <cstddef>

namespace plyfold::ticketgen {

namespace {

using Rgba = std::array<uint8_t, 4>;

// Flips the row: on the 128 by 64 map, (0, 0) lands at byte 63 * 128 * 4 = 32256, the start of the
// last stored row. There is no bounds check, so callers must keep x and y inside the picture.
void Put(std::vector<uint8_t>& rgba, int width, int height, int x, int yFromBottom, Rgba c) {
    const size_t i = (static_cast<size_t>(height - 1 - yFromBottom) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    for (int k = 0; k < 4; ++k) rgba[i + static_cast<size_t>(k)] = c[static_cast<size_t>(k)];
}

std::vector<uint8_t> Filled(int width, int height, Rgba c) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Put(rgba, width, height, x, y, c);
    return rgba;
}

// A fixed hash, so the paper grain is the same bytes on every run.
uint8_t Grain(int x, int y) {
    // The casts to unsigned make the products wrap around, where signed overflow would be
    // undefined.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps four bits, so the grain is 0 to 15; the colour sums below rely on that range.
    return static_cast<uint8_t>(h & 0x0f);
}

std::vector<uint8_t> Png(int width, int height, const std::vector<uint8_t>& rgba) {
    return engine::ImageEncoding::EncodeToPNG(width, height, rgba);
}

}  // namespace

std::vector<TicketArt::Region> TicketArt::Regions() {
    const Rgba colors[] = {{230, 60, 60, 255},  {240, 170, 40, 255}, {70, 170, 90, 255},
                           {60, 120, 220, 255}, {150, 80, 200, 255}, {230, 100, 170, 255}};
    std::vector<Region> regions;
    // Three columns of two windows below the title band (the top 16 map rows).
    const int w = 36, h = 20, gapX = 6, left = 4, bottom = 4, gapY = 4;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // The last window (row 1, col 2) spans x 88 to 124 and y 28 to 48, which ends just
            // where the top 16 of the 64 rows begin.
            const int x0 = left + col * (w + gapX), y0 = bottom + row * (h + gapY);
            regions.push_back({x0, y0, x0 + w, y0 + h, colors[row * 3 + col]});
        }
    return regions;
}

std::vector<uint8_t> TicketArt::MapPixels() {
    std::vector<uint8_t> rgba = Filled(kMapWidth, kMapHeight, {255, 255, 255, 255});
    for (const Region& r : Regions())
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) Put(rgba, kMapWidth, kMapHeight, x, y, r.color);
    return rgba;
}

std::vector<uint8_t> TicketArt::CoverPixels() {
    // Silver foil with diagonal sheen; never transparent black, which the play counts as rubbed off.
    std::vector<uint8_t> rgba(static_cast<size_t>(kArtWidth) * kArtHeight * 4);
    for (int y = 0; y < kArtHeight; ++y)
        for (int x = 0; x < kArtWidth; ++x) {
            const int band = ((x + y) / 12) % 2 == 0 ? 12 : 0;
            // Runs from 170 to 170 + 12 + 15 = 197, so adding 8 for blue still fits in a byte.
            const auto v = static_cast<uint8_t>(170 + band + Grain(x, y));
            Put(rgba, kArtWidth, kArtHeight, x, y, {v, v, static_cast<uint8_t>(v + 8), 255});
        }
    return rgba;
}

std::vector<uint8_t> TicketArt::FacePixels() {
    // One factor, 256 / 128 = 2, serves both axes, so the art must keep the map's proportions.
    const int scale = kArtWidth / kMapWidth;
    std::vector<uint8_t> rgba(static_cast<size_t>(kArtWidth) * kArtHeight * 4);
    for (int y = 0; y < kArtHeight; ++y)
        for (int x = 0; x < kArtWidth; ++x) {
            const auto g = Grain(x, y);
            // Covers rows 100 to 123 of 128, leaving four rows of paper above it and four below,
            // down to the windows' top edge at 96.
            const bool title = y >= kArtHeight - 16 * scale + 4 && y < kArtHeight - 4;
            const Rgba paper = title ? Rgba{200, 70, 60, 255}
                                     : Rgba{static_cast<uint8_t>(240 - g), static_cast<uint8_t>(228 - g), static_cast<uint8_t>(200 - g), 255};
            Put(rgba, kArtWidth, kArtHeight, x, y, paper);
        }
    // Each window is a pale card in its region's colour with a darker rim, under its reward marker.
    for (const Region& r : Regions())
        for (int y = r.y0 * scale; y < r.y1 * scale; ++y)
            for (int x = r.x0 * scale; x < r.x1 * scale; ++x) {
                const bool rim = x < r.x0 * scale + 3 || x >= r.x1 * scale - 3 || y < r.y0 * scale + 3 || y >= r.y1 * scale - 3;
                Rgba c;
                for (int k = 0; k < 3; ++k) {
                    const int base = r.color[static_cast<size_t>(k)];
                    // A base of 60 gives a rim of 45 and a card of 255 - 195 / 4 = 207.
                    c[static_cast<size_t>(k)] = static_cast<uint8_t>(rim ? base * 3 / 4 : 255 - (255 - base) / 4);
                }
                c[3] = 255;
                Put(rgba, kArtWidth, kArtHeight, x, y, c);
            }
    return rgba;
}

std::vector<TicketArt::File> TicketArt::Catalogue() {
    // Each picture is drawn only when its build function is called, and the size given to Png must
    // match the buffer that function fills.
    return {
        {"Bundles/scratchticket/ticket_daily_map.png", [] { return Png(kMapWidth, kMapHeight, MapPixels()); }},
        {"Bundles/scratchticket/ticket_daily_cover.png", [] { return Png(kArtWidth, kArtHeight, CoverPixels()); }},
        {"Bundles/scratchticket/ticket_daily_bg.png", [] { return Png(kArtWidth, kArtHeight, FacePixels()); }},
    };
}

}  // namespace plyfold::ticketgen
