// The countdowns of the feature pages: ticks on the whole seconds of the time left with the end
// at the exact time, or a tick every 100 ms until the time is up; and the pause hooks of a page.
#include "ToolkitFixture.h"

#include "ui/Countdown.h"

#include <vector>

using plyfold::Countdown;

namespace {

class CountdownTest : public toolkit_testing::ToolkitTest {
protected:
    // Frames of `seconds` each; the clock the countdown reads follows them.
    void Run(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            elapsed += seconds;
            Frame(seconds);
        }
    }
    Countdown::TimeLeft Until(double finish) {
        return [this, finish] { return finish - elapsed; };
    }

    double elapsed = 0;
    std::vector<double> ticks;  // the time left at each tick
    std::vector<double> ticksAt;  // the clock at each tick
};

TEST_F(CountdownTest, WholeSecondsTickAfterTheFractionThenEverySecondAndEndOnTime) {
    int finished = 0;
    double finishedAt = -1;
    auto handle = Countdown::WholeSeconds(
        Until(5.375),
        [this](double left) {
            ticks.push_back(left);
            ticksAt.push_back(elapsed);
        },
        [&] {
            ++finished;
            finishedAt = elapsed;
        });
    Run(60, 0.125);  // 7.5 s
    EXPECT_EQ(ticksAt, (std::vector<double>{0.375, 1.375, 2.375, 3.375, 4.375}));
    EXPECT_EQ(ticks, (std::vector<double>{5, 4, 3, 2, 1})) << "the text changes on whole seconds";
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(finishedAt, 5.375);
}

TEST_F(CountdownTest, AWholeNumberOfSecondsTicksAtOnceAndAnEndedOneNeverTicks) {
    auto whole = Countdown::WholeSeconds(Until(2.0), [this](double left) { ticks.push_back(left); }, nullptr);
    Run(1, 0.125);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(ticks[0], 1.875);
    whole.Dispose();
    Run(40, 0.125);
    EXPECT_EQ(ticks.size(), 1u) << "disposed: no more ticks";

    ticks.clear();
    int finished = 0;
    auto over = Countdown::WholeSeconds(Until(elapsed - 3), [this](double left) { ticks.push_back(left); }, [&] { ++finished; });
    Run(3, 0.125);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(finished, 1) << "a time already up ends at the next frame";
}

TEST_F(CountdownTest, EveryHundredMillisecondsUntilTheTimeIsUp) {
    auto handle = Countdown::Every100Ms(Until(0.35), [this](double left) {
        ticks.push_back(left);
        ticksAt.push_back(elapsed);
    });
    Run(40, 0.025);
    ASSERT_EQ(ticks.size(), 4u) << "0.25, 0.15 and 0.05 s left, then the first below zero is the last";
    // Frames of 25 ms do not sum to tenths exactly: a tick may come one frame late, never two.
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticksAt[i], 0.1 * static_cast<double>(i + 1), 0.026) << i;
        EXPECT_NEAR(ticks[i], 0.35 - ticksAt[i], 1e-9) << "read afresh at the tick " << i;
    }
}

TEST_F(CountdownTest, APageHearsPauseAndResumeOnlyWhileItShows) {
    struct Page : plyfold::ViewPanel {
        std::vector<bool> heard;
        void OnApplicationPausedWhileShowing() override { heard.push_back(true); }
        void OnApplicationResumedWhileShowing() override { heard.push_back(false); }
    };
    auto* layer = engine::GameObject::Create("Layer");
    layer->transform().SetParent(&registryObject->transform(), false);
    AddCanvasParts(layer);
    auto* page = MakePanel<Page>("ExplorationPanel", layer);
    page->playPanelTweening = false;
    Frame();
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_TRUE(page->heard.empty()) << "hidden";
    page->Show(true, false);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_EQ(page->heard, (std::vector<bool>{true, false}));
}

}  // namespace
