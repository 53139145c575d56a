/*
 * Checks that the hex texts have the length of 32 key bytes and 16 IV bytes.
 */
#include <gtest/gtest.h>

#include "engine/platform/CryptoKeys.h"

#include <cstring>

TEST(CryptoKeys, KeyPairHasTheRightLength) {
    EXPECT_EQ(std::strlen(engine::CryptoKeys::KeyHex()), 64u);
    EXPECT_EQ(std::strlen(engine::CryptoKeys::IvHex()), 32u);
}
