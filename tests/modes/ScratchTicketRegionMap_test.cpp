/*
 * Builds small region maps from a colour list or a texture and checks the slots, the coordinate
 * lookup and the bottom-up row order.
 */
#include "engine/assets/Texture2D.h"
#include "modes/ScratchTicketRegionMap.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;
using plyfold::ScratchTicketRegionMap;

namespace {

const Color kBg{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(ScratchTicketRegionMap, RegionsAreColoursWithTheMeanPositionOfAllTheirPixels) {
    // Rows from the bottom: green lies in two separate places and forms one region.
    ScratchTicketRegionMap map(3, 2, {kRed, kRed, kGreen, kGreen, kBg, kRed}, kBg);
    ASSERT_EQ(map.slots().size(), 2u);
    EXPECT_EQ(map.slots()[0].color, kRed);
    EXPECT_FLOAT_EQ(map.slots()[0].center.x, (0 + 1 + 2) / 3.0f);
    EXPECT_FLOAT_EQ(map.slots()[0].center.y, (0 + 0 + 1) / 3.0f);
    EXPECT_EQ(map.slots()[1].color, kGreen);
    // Green sits at (2, 0) and (0, 1), so its mean (1, 0.5) falls on no green pixel.
    EXPECT_FLOAT_EQ(map.slots()[1].center.x, 1.0f);
    EXPECT_FLOAT_EQ(map.slots()[1].center.y, 0.5f);
    EXPECT_EQ(map.averageAreaSize(), 2) << "5 pixels over 2 regions, truncated";

    EXPECT_EQ(map.IndexAt(0.0f, 0.0f), 0);
    // 0.99 * 3 truncates to column 2 and 0.99 * 2 to row 1, giving 1 * 3 + 2 = 5.
    EXPECT_EQ(map.IndexAt(0.99f, 0.99f), 5);
    EXPECT_FALSE(map.IndexAt(1.0f, 0.0f));
    // Truncation alone would turn this tiny negative into row 0, so the sign must count.
    EXPECT_FALSE(map.IndexAt(0.0f, -0.0001f));

    EXPECT_TRUE(ScratchTicketRegionMap(3, 2, {kRed}, kBg).slots().empty()) << "a size that does not match";
    EXPECT_FALSE(ScratchTicketRegionMap().IndexAt(0.5f, 0.5f));
}

TEST(ScratchTicketRegionMap, TexturesStoredFromTheTopAreReadFromTheBottom) {
    // Top row red, bottom row white.
    engine::Texture2D texture("map", 1, 2, {255, 0, 0, 255, 255, 255, 255, 255});
    ScratchTicketRegionMap map = ScratchTicketRegionMap::FromTexture(texture, kBg);
    // White bytes equal kBg, leaving red as the only slot.
    ASSERT_EQ(map.slots().size(), 1u);
    EXPECT_FLOAT_EQ(map.slots()[0].center.y, 1.0f);
    // 0.75 * 2 = 1.5 selects row 1, the texture's first stored row.
    EXPECT_EQ(map.ColorAt(0.5f, 0.75f), kRed);
    EXPECT_EQ(map.ColorAt(0.5f, 0.25f), kBg);
}

}  // namespace
