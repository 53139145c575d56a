#include "UiFixture.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/ui/FrameRateCounter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

class FrameRateCounterTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        text = MakeRect("fps", {100, 100}, {200, 50})->gameObject()->AddComponent<engine::Text>();
        counter = text->gameObject()->AddComponent<engine::FrameRateCounter>();
        text->set_text("");
    }
    engine::Text* text = nullptr;
    engine::FrameRateCounter* counter = nullptr;
};

}  // namespace

TEST_F(FrameRateCounterTest, ShowsTheFramesOfEachIntervalOfRealTime) {
    struct Case {
        double secondsPerFrame;
        int frames;
        const char* shown;
    };
    // Each rate runs a little over two half-second counts, so the last count shown lies wholly
    // within it (the count after a change of rate mixes the two).
    const Case cases[] = {{1.0 / 60.0, 72, "60 FPS"}, {1.0 / 20.0, 24, "20 FPS"}, {0.25, 5, "4 FPS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Frames(c.frames, c.secondsPerFrame);
        EXPECT_EQ(text->text(), c.shown);
    }
    // A stopped game clock does not stop the count: it measures frames, not game time.
    engine::Time::set_timeScale(0.0);
    Frames(36, 1.0 / 30.0);
    EXPECT_EQ(text->text(), "30 FPS");
    EXPECT_NEAR(counter->framesPerSecond(), 30.0f, 0.5f);
}

TEST_F(FrameRateCounterTest, CountsNothingWhileInactiveAndStartsAfreshWhenTurnedOn) {
    counter->gameObject()->SetActive(false);
    Frames(60);
    EXPECT_EQ(text->text(), "");
    counter->gameObject()->SetActive(true);
    Frames(10, 0.1);  // the first frame after turning on starts it; a half-second count follows
    EXPECT_EQ(text->text(), "10 FPS");
}

TEST(FrameRateCounterType, ScenesAskForItByItsEngineName) {
    engine::UiTypes::Register();
    EXPECT_NE(engine::ComponentTypes::Find("engine.FrameRateCounter"), nullptr);
}
