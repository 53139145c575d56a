/*
 * Lays panels out under a scaled canvas and checks how the safe area of a simulated screen moves
 * their edges or grows them. Screen state is set in pixels and results are read in canvas units.
 * Adjusters apply themselves in the frames after activation, subscribe to the orientation listener
 * and are told again when its polling sees a change. Screen is static, so it is reset before and
 * after each test.
 */
#include "support/EngineFixture.h"

#include "app/DeviceOrientationListener.h"
#include "app/SafeAreaAdjuster.h"
#include "app/SafeAreaUISizeAdjuster.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <limits>

using namespace plyfold;
using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;

namespace {

// A 1080 x 2400 screen under a canvas of 864 x 1920 units (0.8 units per pixel).
class SafeAreaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Screen::SetSize(1080, 2400);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* rect = canvas->AddComponent<engine::RectTransform>();
        rect->set_anchorMin({0, 0});
        rect->set_anchorMax({0, 0});
        rect->set_sizeDelta({864, 1920});
        // The canvas sizes itself to the screen every frame; its scaler keeps it at 864 x 1920.
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        // Matching the height alone gives 2400 / 1920 = 1.25 pixels per unit, and so a width of
        // 1080 / 1.25 = 864.
        scaler->matchWidthOrHeight = 1;
        canvas_ = canvas;
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }

    // The panel stays inactive until its parent, size and component are in place, so that the
    // component starts with a canvas above it and 200 x 100 as the size to save. Fields the test
    // sets on the result before the next frame still count for the first layout.
    template <class T>
    T* Make() {
        auto* go = engine::GameObject::Create("panel");
        go->SetActive(false);
        go->transform().SetParent(&canvas_->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta({200, 100});
        T* c = go->AddComponent<T>();
        go->SetActive(true);
        return c;
    }

    engine::GameObject* canvas_ = nullptr;
};

// Offsets are measured from the anchors, so on a stretched target an inset is positive at the left
// and bottom and negative at the right and top.
void ExpectOffsets(SafeAreaHelper* c, glm::vec2 min, glm::vec2 max) {
    auto* t = c->Target();
    EXPECT_NEAR(t->offsetMin().x, min.x, 1e-3);
    EXPECT_NEAR(t->offsetMin().y, min.y, 1e-3);
    EXPECT_NEAR(t->offsetMax().x, max.x, 1e-3);
    EXPECT_NEAR(t->offsetMax().y, max.y, 1e-3);
}

}  // namespace

TEST_F(SafeAreaTest, ScreenWithoutNotchGetsTheMinimumMarginsOrNone) {
    auto* withMinimum = Make<SafeAreaAdjuster>();
    auto* without = Make<SafeAreaAdjuster>();
    without->minimumSafeArea = false;
    Frame();
    EXPECT_EQ(withMinimum->Target()->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(withMinimum->Target()->anchorMax(), glm::vec2(1, 1));
    // Margins of 60 at the sides and bottom and 10 at the top apply when the safe area itself asks
    // for none.
    ExpectOffsets(withMinimum, {60, 60}, {-60, -10});
    ExpectOffsets(without, {0, 0}, {0, 0});
    EXPECT_NEAR(without->Target()->rect().height, 1920, 1e-3);
}

TEST_F(SafeAreaTest, ANotchInsetsTheTopOrPushesAnInverseTargetOut) {
    Screen::SetSafeArea(Rect{0, 0, 1080, 2320});  // 80 pixels of notch at the top
    auto* inset = Make<SafeAreaAdjuster>();
    auto* inverse = Make<SafeAreaAdjuster>();
    inverse->inverse = true;
    Frame();
    // 80 * 0.8 = 64 exceeds the top minimum of 10 and replaces it rather than adding to it; the
    // other edges keep 60. The inverse target gets the same amounts with the signs turned.
    ExpectOffsets(inset, {60, 60}, {-60, -64});
    ExpectOffsets(inverse, {-60, -60}, {60, 64});
}

TEST_F(SafeAreaTest, SizeAdjusterGrowsOnlyTheChosenDimension) {
    Screen::SetSafeArea(Rect{0, 0, 1080, 2320});
    auto* c = Make<SafeAreaUISizeAdjuster>();
    c->height = true;
    Frame();
    EXPECT_NEAR(c->Target()->sizeDelta().x, 200, 1e-3);
    // 100 + 64: the notch is added to the height, while the width, not chosen, stays.
    EXPECT_NEAR(c->Target()->sizeDelta().y, 164, 1e-3);
}

TEST_F(SafeAreaTest, EveryOrientationChangeReappliesFromTheSavedValuesAndIsSeenWithinASecond) {
    Screen::SetSafeArea(Rect{0, 0, 1080, 2320});
    auto* size = Make<SafeAreaUISizeAdjuster>();
    size->height = true;
    auto* inset = Make<SafeAreaAdjuster>();
    Frames(2);  // the listener made by the components' start begins polling a frame later
    int told = 0;
    DeviceOrientationListener::Instance()->DeviceOrientationChanged.Add(
        [&](DeviceOrientationListener*, const DeviceOrientationChangedEventArgs&) { ++told; });

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Longer than a second, so that at least one poll falls after the change.
    engine().StepFor(1.1);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    engine().StepFor(1.1);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(log.Contains("Orientation changed"));
    // Adding to the current height three times would give 100 + 3 * 64 = 292.
    EXPECT_NEAR(size->Target()->sizeDelta().y, 164, 1e-3);  // one application, not three
    ExpectOffsets(inset, {60, 60}, {-60, -64});

    // Turned and turned back between two polls: nothing is reported.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    // Short enough to end before the next poll; a poll in between would see the turn and raise
    // told.
    engine().StepFor(0.3);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    engine().StepFor(1.5);
    EXPECT_EQ(told, 2);
}

TEST_F(SafeAreaTest, FailingSubscriberIsLoggedAndTheListenerKeepsPolling) {
    auto* inset = Make<SafeAreaAdjuster>();
    Frames(2);
    auto* listener = DeviceOrientationListener::Instance();
    listener->DeviceOrientationChanged.Add(
        [](DeviceOrientationListener*, const DeviceOrientationChangedEventArgs&) { throw engine::Exception("boom"); });
    // Set after the first layout, so the -64 below shows that the area was applied again.
    Screen::SetSafeArea(Rect{0, 0, 1080, 2320});
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    engine().StepFor(1.1);
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
    ExpectOffsets(inset, {60, 60}, {-60, -64});  // it subscribed first, so it was told
    EXPECT_EQ(listener->screenOrientation, ScreenOrientation::LandscapeLeft);
}

TEST_F(SafeAreaTest, NaNSafeAreaCountsAsTheWholeScreenAndATargetWithoutCanvasIsLeftAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN is enough to discard the whole rectangle: the height comes back as 2400, not the
    // 2320 given.
    Screen::SetSafeArea(Rect{0, nan, 1080, 2320});
    EXPECT_EQ(SafeAreaHelper::GetSafeArea(), (Rect{0, 0, 1080, 2400}));

    auto* go = engine::GameObject::Create("loose");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* c = go->AddComponent<SafeAreaAdjuster>();
    go->SetActive(true);
    Frame();
    // The engine's defaults, centred anchors and 100 x 100, show that the adjuster wrote nothing.
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(100, 100));
    c->Revert();  // never applied: nothing to restore
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(100, 100));
}

TEST_F(SafeAreaTest, RevertRestoresTheTargetsLayout) {
    auto* c = Make<SafeAreaAdjuster>();
    auto* t = c->Target();
    Frame();
    // By now the target is stretched between anchors 0 and 1. The saved anchors must return
    // together with the size, since sizeDelta is relative to the anchors.
    c->Revert();
    EXPECT_EQ(t->anchorMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(t->anchorMax(), glm::vec2(0.5f, 0.5f));
    EXPECT_NEAR(t->sizeDelta().x, 200, 1e-3);
    EXPECT_NEAR(t->sizeDelta().y, 100, 1e-3);
}
