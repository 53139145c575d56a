/*
 * Tests enum names, parsing and attributes attached to single members. Names and parsing rest on
 * the ENGINE_DESCRIBE_ENUM lines, which list the members of each enum, so a member added to an
 * enum has to be added there too. Attributes must be registered through Reflection before they can
 * be looked up by member and attribute type.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"
#include "foundation/EnumExtensions.h"

namespace sample {
enum class ExplorationState { Idle = 0, Exploring = 1, Finished = 2 };
enum class QualityLevel { Low = 0, Medium = 1, High = 2 };
struct QualitySettings {
    bool enablePostProcess;
    float maxShadowDistance;
};
}  // namespace sample
ENGINE_DESCRIBE_ENUM(sample::ExplorationState, Idle, Exploring, Finished)
ENGINE_DESCRIBE_ENUM(sample::QualityLevel, Low, Medium, High)

using plyfold::EnumExtensions;
using sample::ExplorationState;
using sample::QualityLevel;
using sample::QualitySettings;

TEST(EnumExtensions, NamesAndFullNames) {
    EXPECT_EQ(EnumExtensions::GetName(ExplorationState::Exploring), "Exploring");
    // A value with no member gives an empty optional rather than its number as text.
    EXPECT_FALSE(EnumExtensions::GetName(static_cast<ExplorationState>(9)).has_value());
    // The type name comes without its namespace, and an underscore separates the parts unless
    // another character is passed.
    EXPECT_EQ(EnumExtensions::GetFullName(ExplorationState::Idle), "ExplorationState_Idle");
    EXPECT_EQ(EnumExtensions::GetFullName(ExplorationState::Finished, '.'), "ExplorationState.Finished");
    EXPECT_TRUE(EnumExtensions::IsDefinedEnum(ExplorationState::Finished));
    EXPECT_FALSE(EnumExtensions::IsDefinedEnum(static_cast<ExplorationState>(-1)));
}

TEST(EnumExtensions, ParseToIsCaseSensitiveUnlessAsked) {
    EXPECT_EQ(EnumExtensions::ParseTo<ExplorationState>("Finished"), ExplorationState::Finished);
    EXPECT_THROW(EnumExtensions::ParseTo<ExplorationState>("finished"), engine::ArgumentException);
    EXPECT_EQ(EnumExtensions::ParseTo<ExplorationState>("fINISHED", true), ExplorationState::Finished);
    // Ignoring case widens the match but an unknown name or an empty text still throws.
    EXPECT_THROW(EnumExtensions::ParseTo<ExplorationState>("Resting", true), engine::ArgumentException);
    EXPECT_THROW(EnumExtensions::ParseTo<ExplorationState>("", true), engine::ArgumentException);
}

TEST(EnumExtensions, AttributesAreLookedUpOnTheMember) {
    engine::Reflection::RegisterAttribute(QualityLevel::Low, QualitySettings{false, 20});
    engine::Reflection::RegisterAttribute(QualityLevel::High, QualitySettings{true, 80});
    const QualitySettings* high = EnumExtensions::GetAttribute<QualitySettings>(QualityLevel::High);
    // The pointer is dereferenced below, so a null has to end the test here.
    ASSERT_NE(high, nullptr);
    EXPECT_TRUE(high->enablePostProcess);
    EXPECT_EQ(high->maxShadowDistance, 80);
    EXPECT_FALSE(EnumExtensions::GetAttribute<QualitySettings>(QualityLevel::Low)->enablePostProcess);
    // Null covers three cases: a member with nothing registered, a member that has an attribute
    // but of another type, and a value that is no member.
    EXPECT_EQ(EnumExtensions::GetAttribute<QualitySettings>(QualityLevel::Medium), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<int>(QualityLevel::High), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<QualitySettings>(static_cast<QualityLevel>(7)), nullptr);
}
