#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/SorrelUtils.h"

using namespace plyfold;

TEST(SorrelUtils, SendsToEveryServiceSkipsEmptyNamesAndWarnsAboutTooManyParameters) {
    engine::LogCapture log;
    AnalyticsRecorder recorder;
    SorrelUtils::LogEvent("");
    SorrelUtils::LogEvent("Game initialization started");
    AnalyticsParameters many;
    for (int i = 0; i < 13; ++i) many.Set("p" + std::to_string(i), "v");
    SorrelUtils::LogEvent("busy", many);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Game initialization started", "busy"}));
    EXPECT_TRUE(log.Contains("more than 12 parameters", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[Analytics] Game initialization started"));
}
