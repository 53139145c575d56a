/*
 * Checks that the generator's region map, decoded and read by the game's region code, gives back
 * the generator's rectangles, and that the committed pictures equal a fresh build byte for byte.
 */
#include "ticketgen/TicketArt.h"
#include "support/BuildPaths.h"

#include "engine/assets/Texture2D.h"
#include "modes/ScratchTicketRegionMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using plyfold::ticketgen::TicketArt;

namespace {

TEST(TicketArtTest, TheMapHasOneRegionPerWindowOfExactlyItsColour) {
    const auto bytes = TicketArt::Catalogue()[0].build();
    auto texture = engine::Texture2D::Decode("map", bytes);
    ASSERT_NE(texture, nullptr);
    auto map = plyfold::ScratchTicketRegionMap::FromTexture(*texture, engine::Color{1, 1, 1, 1});
    const auto regions = TicketArt::Regions();
    // Fatal, because the loop below indexes the slots by region number.
    ASSERT_EQ(map.slots().size(), regions.size()) << "a smoothed edge would add regions";
    for (size_t i = 0; i < regions.size(); ++i) {
        // x1 and y1 lie one past the last pixel: 10 to 20 covers pixels 10 to 19, centred at (10 +
        // 20 - 1) / 2 = 14.5.
        EXPECT_FLOAT_EQ(map.slots()[i].center.x, (regions[i].x0 + regions[i].x1 - 1) / 2.0f) << i;
        EXPECT_FLOAT_EQ(map.slots()[i].center.y, (regions[i].y0 + regions[i].y1 - 1) / 2.0f) << i;
    }
    // The cover never holds transparent black, which counts as rubbed off.
    const auto cover = TicketArt::CoverPixels();
    for (size_t i = 0; i < cover.size(); i += 4) ASSERT_EQ(cover[i + 3], 255);
}

TEST(TicketArtTest, CommittedPicturesMatchTheGenerator) {
    for (const auto& entry : TicketArt::Catalogue()) {
        std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / entry.path, std::ios::binary);
        // A file that cannot be opened reads as no bytes, so it fails the comparison below.
        std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(committed, entry.build()) << entry.path << " is stale: run plyfold_ticketgen";
    }
}

}  // namespace
