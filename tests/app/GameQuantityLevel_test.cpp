/*
 * Pins the settings attached to each quality level and the rule that picks a default level from
 * the device memory. The attribute can be reached by enum member or by number, and both ways must
 * agree. The memory requirement stored in the attribute is also what sets the limits in the second
 * test.
 */
#include "app/GameQuantityLevelAttribute.h"

#include "engine/platform/Platform.h"
#include "foundation/EnumExtensions.h"

#include <gtest/gtest.h>

using plyfold::GameQuantityLevel;
using plyfold::GameQuantityLevelAttribute;

TEST(GameQuantityLevel, EachLevelCarriesItsSettingsAsTheMembersAttribute) {
    struct Row {
        GameQuantityLevel level;
        float fixedDeltaTime;
        bool post;
        bool depth;
        int fps;
        float dpi;
        float memory;
        float scale;
        float shadow;
    };
    const Row rows[] = {
        {GameQuantityLevel::Low, 0.04f, false, false, 30, 0.5f, 0, 0.8f, 200},
        {GameQuantityLevel::Medium, 0.02f, true, true, 30, 0.8f, 3000, 1.0f, 400},
        {GameQuantityLevel::High, 0.02f, true, true, 60, 1.0f, 5500, 1.0f, 800},
    };
    for (const Row& r : rows) {
        const auto* a = plyfold::EnumExtensions::GetAttribute<GameQuantityLevelAttribute>(r.level);
        ASSERT_NE(a, nullptr);
        // Compares pointers, not contents: both lookups must return the same attribute object, and
        // the enum's number must be the index that Of takes.
        EXPECT_EQ(a, GameQuantityLevelAttribute::Of(static_cast<int>(r.level)));
        EXPECT_FLOAT_EQ(a->fixedDeltaTime, r.fixedDeltaTime);
        EXPECT_EQ(a->enablePostProcess, r.post);
        EXPECT_EQ(a->camDepthTexture, r.depth);
        EXPECT_EQ(a->targetFPS, r.fps);
        EXPECT_FLOAT_EQ(a->DPIFactor, r.dpi);
        EXPECT_FLOAT_EQ(a->memoryRequirement, r.memory);
        EXPECT_FLOAT_EQ(a->renderScale, r.scale);
        EXPECT_FLOAT_EQ(a->maxShadowDistance, r.shadow);
    }
    // The levels are numbered 0 to 2, so 3 is the first number without an attribute.
    EXPECT_EQ(GameQuantityLevelAttribute::Of(3), nullptr);
    // The defaults of an attribute built without arguments; its memory and shadow values match
    // none of the three levels, so a level that lost its settings would show up above.
    GameQuantityLevelAttribute blank;
    EXPECT_EQ(blank.targetFPS, 60);
    EXPECT_FLOAT_EQ(blank.memoryRequirement, 4096);
    EXPECT_FLOAT_EQ(blank.maxShadowDistance, 1000);
}

TEST(GameQuantityLevel, DefaultIsTheBestLevelTheMemoryAllows) {
    // Each limit is tried one below and exactly on it, as the requirement is inclusive: 2999 stays
    // Low, 3000 is already Medium.
    const std::pair<float, GameQuantityLevel> cases[] = {
        {0, GameQuantityLevel::Low},       {2999, GameQuantityLevel::Low},     {3000, GameQuantityLevel::Medium},
        {5499, GameQuantityLevel::Medium}, {5500, GameQuantityLevel::High},    {16000, GameQuantityLevel::High},
    };
    for (auto [memory, level] : cases) EXPECT_EQ(GameQuantityLevelAttribute::DefaultLevelForMemory(memory), level) << memory;
    // Even Low requires 0, so a negative size meets no level and the result is empty.
    EXPECT_EQ(GameQuantityLevelAttribute::DefaultLevelForMemory(-1), std::nullopt);

    engine::Platform::SetSystemMemorySizeOverrideMB(3000);
    EXPECT_EQ(GameQuantityLevelAttribute::DefaultLevelForDevice(), GameQuantityLevel::Medium);
    // The override is shared by the whole process, so the 3000 must not stay for later tests.
    engine::Platform::SetSystemMemorySizeOverrideMB(0);
}
