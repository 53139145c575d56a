/*
 * Checks name lookup, parsing, value listing and definedness for an enum described by macro whose
 * values have gaps.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumInfo.h"

namespace sample {
enum class Flags { Free = 0, Currency = 1, Animal = 2, Video = 4 };
}
ENGINE_DESCRIBE_ENUM(sample::Flags, Free, Currency, Animal, Video)

using engine::Enum;
using sample::Flags;

TEST(EnumInfo, NamesAndParsingFollowTheDescription) {
    EXPECT_EQ(Enum::GetName(Flags::Video), "Video");
    // 3 equals no described value, so the number comes back as text.
    EXPECT_EQ(Enum::GetName(static_cast<Flags>(3)), "3");
    EXPECT_EQ(Enum::TryParse<Flags>("Animal"), Flags::Animal);
    EXPECT_FALSE(Enum::TryParse<Flags>("animal").has_value());
    EXPECT_EQ(Enum::Values<Flags>().size(), 4u);
    EXPECT_TRUE(Enum::IsDefined(Flags::Free));
    EXPECT_FALSE(Enum::IsDefined(static_cast<Flags>(8)));
}
