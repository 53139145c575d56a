/*
 * Checks how large a paint texture is made for a given material picture, and what the four
 * standard texture entries contain. The size comes from a static function of width, height and a
 * special-paint flag, so a table of plain numbers covers it. The entries come from static
 * factories, and their texture names and groups are what the painter and the paint files use to
 * tell them apart.
 */
#include "painting/PlyfoldPaintableSetup.h"

#include <gtest/gtest.h>

using plyfold::PlyfoldPaintableSetup;

TEST(PlyfoldPaintableSetupSize, PaintTexturesFollowTheMaterialPicture) {
    struct Case {
        int width, height;
        bool special;
        int expectedWidth, expectedHeight;
    };
    // For ordinary paint only the width is held to a minimum: 300 x 100 stays as it is although
    // its height is below 256. A narrower picture is scaled to width 256, so 200 x 100 gives a
    // height of 256 * 100 / 200 = 128. Special paint does not keep the aspect.
    const Case cases[] = {
        {512, 1024, false, 512, 1024},    // kept as it is
        {200, 100, false, 256, 128},      // widened to 256 with its aspect
        {300, 100, false, 300, 100},
        {255, 100, false, 256, 100},      // 256 * 100 / 255 = 100.39, truncated
        {100, 333, false, 256, 852},      // 256 * 333 / 100 = 852.48, truncated
        {512, 1024, true, 2048, 2048},    // special-paint maps are at least 2048 on each side
        {4096, 1024, true, 4096, 2048},   // each side on its own
        {1024, 4096, true, 2048, 4096},
        {8192, 8192, false, 8192, 8192},
        {16384, 65536, false, 16384, 65536},  // no overflow on the way to the division
    };
    for (const Case& c : cases) {
        const glm::ivec2 size = PlyfoldPaintableSetup::PaintTextureSize(c.width, c.height, c.special);
        EXPECT_EQ(size.x, c.expectedWidth) << c.width << "x" << c.height << (c.special ? " special" : "");
        EXPECT_EQ(size.y, c.expectedHeight) << c.width << "x" << c.height << (c.special ? " special" : "");
    }
}

TEST(PlyfoldPaintableSetupSize, APictureWithoutASizeGivesTheSmallestTexture) {
    // With a width of 0 the aspect cannot be worked out, as it would divide by zero, so the result
    // is a square of the minimum size.
    EXPECT_EQ(PlyfoldPaintableSetup::PaintTextureSize(0, 0, false), glm::ivec2(256, 256));
    EXPECT_EQ(PlyfoldPaintableSetup::PaintTextureSize(0, 0, true), glm::ivec2(2048, 2048));
}

TEST(PlyfoldPaintableSetupSize, TheFourStandardEntries) {
    const auto front = PlyfoldPaintableSetup::FrontEntry();
    const auto back = PlyfoldPaintableSetup::BackEntry();
    const auto special = PlyfoldPaintableSetup::SpecialPaintEntry();
    const auto specialBack = PlyfoldPaintableSetup::SpecialPaintBackEntry();
    EXPECT_EQ(front.textureName, "_PaintableTex");
    EXPECT_EQ(front.group, 0);
    EXPECT_TRUE(front.isFrontFace);
    EXPECT_FALSE(front.defaultTextureGetter);
    EXPECT_EQ(back.textureName, "_PaintableBackTex");
    EXPECT_EQ(back.group, 1);
    EXPECT_FALSE(back.isFrontFace);
    EXPECT_EQ(special.textureName, "_SpecialPaintMap");
    EXPECT_EQ(special.group, 999);
    EXPECT_TRUE(special.isFrontFace);
    ASSERT_TRUE(special.defaultTextureGetter);
    // The getter is called and not only tested for being set, because it must really return a
    // default texture. The front entry has no getter at all.
    EXPECT_TRUE(special.defaultTextureGetter());
    EXPECT_EQ(specialBack.textureName, "_SpecialPaintMapBack");
    // Both special maps share group 999, so only the texture name and isFrontFace separate them,
    // while front and back paint also differ by group.
    EXPECT_EQ(specialBack.group, 999);
    EXPECT_FALSE(specialBack.isFrontFace);
    for (const auto* entry : {&front, &back, &special, &specialBack}) {
        EXPECT_EQ(entry->index, 0);
        EXPECT_EQ(entry->shaderName, "Plyfold/Paper");
        EXPECT_TRUE(entry->shaderKeyword.empty());
    }
}
