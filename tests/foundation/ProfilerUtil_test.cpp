/*
 * Checks that at most one profiler sample is open at a time, with the second begin counted as a
 * new sample.
 */
#include <gtest/gtest.h>

#include "foundation/ProfilerUtil.h"

using plyfold::ProfilerUtil;

TEST(ProfilerUtil, SamplesNeverNest) {
    ProfilerUtil::ProfilerEndSample();
    ProfilerUtil::ProfilerEndSample();  // nothing open: nothing happens
    EXPECT_FALSE(ProfilerUtil::BeginCalled());
    // Samples may have been counted earlier, so only the rise is compared.
    const long before = ProfilerUtil::SamplesBegun();
    ProfilerUtil::ProfilerBeginSample("GameInitialization 0");
    ProfilerUtil::ProfilerBeginSample("GameInitialization 1");  // closes the first
    EXPECT_TRUE(ProfilerUtil::BeginCalled());
    EXPECT_EQ(ProfilerUtil::SamplesBegun(), before + 2);
    ProfilerUtil::ProfilerEndSample();
    EXPECT_FALSE(ProfilerUtil::BeginCalled());
}
