/*
 * Checks that static Java calls by class and method name are answered from the engine's boot
 * clock, and that a call with no match throws to the caller.
 */
#include "app/AndroidJNIUtilities.h"

#include "engine/platform/BootClock.h"

#include <gtest/gtest.h>

using plyfold::AndroidJavaException;
using plyfold::AndroidJNIUtilities;

TEST(AndroidJNIUtilities, TheBootClockIsAnsweredInMillisecondsFromTheBootClock) {
    // One day and 123 milliseconds, so that dividing by 1000 gives exactly 86'400 and a reading in
    // another unit would show.
    engine::BootClock::SetProvider([] { return int64_t{86'400'123}; });
    EXPECT_EQ(AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.SystemClock", "elapsedRealtime"), 86'400'123);
    EXPECT_EQ(AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.SystemClock", "elapsedRealtime") / 1000, 86'400);
    EXPECT_NO_THROW(AndroidJNIUtilities::CallStaticMethod("android.os.SystemClock", "elapsedRealtime"));
    // Takes the fixed clock away again, so it does not leak into later tests.
    engine::BootClock::SetProvider(nullptr);
    EXPECT_GT(AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.SystemClock", "elapsedRealtime"), 0);
}

TEST(AndroidJNIUtilities, MissingClassesAndMethodsReachTheCaller) {
    EXPECT_THROW(AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.Nothing", "elapsedRealtime"),
                 AndroidJavaException);
    EXPECT_THROW(AndroidJNIUtilities::CallStaticMethod("android.os.SystemClock", "uptime"), AndroidJavaException);
    // The name exists but takes no arguments, so one extra argument must also fail to match.
    EXPECT_THROW(AndroidJNIUtilities::CallStaticMethod<int64_t>("android.os.SystemClock", "elapsedRealtime", {std::any(1)}),
                 AndroidJavaException);
}
