/*
 * Checks the text log and the step events produced by the tutorial manager's static logging calls.
 * Lines are read back as one string from GetLogs, and events from the fixture's analytics record.
 * The log is shared static state that the fixture clears before each test, which the exact
 * comparison of the whole text relies on.
 */
#include "tutorial/TutorialTestSupport.h"

#include <string>

using namespace tutorial_test;
using plyfold::TutorialManager;

namespace {

class TutorialLogTest : public TutorialTest {};

// The log keeps the last ten lines under its title; the eleventh pushes out the first.
TEST_F(TutorialLogTest, TheEleventhLinePushesOutTheFirst) {
    TutorialManager::Log("line 1", "Tutorial : Introduction");
    // Only the first call passes a title; the later ones keep it.
    for (int i = 2; i <= 11; ++i) TutorialManager::Log("line " + std::to_string(i));
    std::string expected = "<b>Tutorial : Introduction</b>\n";
    for (int i = 2; i <= 11; ++i) expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(TutorialManager::GetLogs(), expected);
}

// The fourth step is reported as step04 with the step text step04_<label>.
TEST_F(TutorialLogTest, StepEventsCarryTheirPositionAsTwoDigits) {
    TutorialManager::LogStepComplete("Introduction(Clone)", 4, "dialog", 3, true);
    // The false suppresses only the analytics event; the line still reaches the text log, as the
    // last check shows.
    TutorialManager::LogStepStart("Introduction(Clone)", 12, "probe", false);
    const auto events = analytics.Events();
    ASSERT_EQ(events.size(), 1u) << "a step whose logEvent is false sends nothing";
    const auto& event = events[0];
    EXPECT_EQ(event.name, "tutorial_step_complete");
    EXPECT_EQ(event.parameters->at("order"), "step04");
    EXPECT_EQ(event.parameters->at("step"), "step04_dialog");
    EXPECT_EQ(event.parameters->at("timeConsumed"), "3");
    EXPECT_NE(TutorialManager::GetLogs().find("<color=magenta>LogStepComplete</color>:Introduction(Clone) - step04_dialog : 3"),
              std::string::npos);
    EXPECT_NE(TutorialManager::GetLogs().find("LogStepStart</color>:Introduction(Clone) - step12_probe"), std::string::npos);
}

}  // namespace
