/*
 * Checks the text DebugLogUtil builds for coloured and time-stamped lines, and that its logging
 * calls write that text.
 */
#include "debug/developer/DebugLogUtil.h"

#include "support/EngineFixture.h"

#include <string>

using plyfold::devtools::DebugLogUtil;

namespace {

class DebugLogUtilTest : public testing_support::EngineTest {};

TEST_F(DebugLogUtilTest, AColouredLineCarriesTheColourAsSixHexDigits) {
    struct Case { engine::Color color; const char* hex; };
    // Channels are clamped to 0 to 1 and scaled to 255 with rounding: 0.5 gives 127.5 and so 80,
    // 0.0625 gives 15.9 and so 10. Alpha is left out.
    for (const Case c : {Case{{1, 0, 0, 1}, "FF0000"}, Case{{0, 0.5f, 1, 0.2f}, "0080FF"},
                         Case{{2, -1, 0.0625f, 1}, "FF0010"}}) {
        EXPECT_EQ(DebugLogUtil::ColorText("hello", c.color), std::string("<color=#") + c.hex + ">hello</color>");
    }
    DebugLogUtil::Log("tinted", {0, 1, 0, 1});
    EXPECT_TRUE(log.Contains("<color=#00FF00>tinted</color>"));
}

TEST_F(DebugLogUtilTest, ATimeStampedLineStartsWithTheSecondsSinceStartUp) {
    Frames(30);
    const std::string line = DebugLogUtil::TimeStampText("ready");
    ASSERT_EQ(line.rfind("Time: ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 6), " ready");
    // The prefix is six characters long, and stod stops at the space before the message.
    const double seconds = std::stod(line.substr(6));
    EXPECT_GE(seconds, 0.0);
    DebugLogUtil::TimeStampLog("logged");
    EXPECT_TRUE(log.Contains(" logged"));
}

}  // namespace
