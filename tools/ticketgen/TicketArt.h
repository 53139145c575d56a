#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plyfold::ticketgen {

// The pictures of the daily scratch tickets. The region map must hold exact colours (no
// smoothing at the edges), since every distinct colour is a region the player can pick; the
// cover and the face are drawn on the same grid so the windows line up.
class TicketArt {
public:
    struct File {
        std::string path;  // relative to the content folder
        std::function<std::vector<uint8_t>()> build;
    };
    struct Region {
        int x0, y0, x1, y1;  // map pixels, rows from the bottom, end exclusive
        std::array<uint8_t, 4> color;
    };

    static constexpr int kMapWidth = 128;
    static constexpr int kMapHeight = 64;
    static constexpr int kArtWidth = 256;
    static constexpr int kArtHeight = 128;

    // The six windows of the face, left to right, bottom row first.
    static std::vector<Region> Regions();
    // RGBA rows from the top, as images are stored.
    static std::vector<uint8_t> MapPixels();
    static std::vector<uint8_t> CoverPixels();
    static std::vector<uint8_t> FacePixels();
    static std::vector<File> Catalogue();
};

}  // namespace plyfold::ticketgen
