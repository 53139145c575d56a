// The main scene on a phone whose screen is cut into by a notch and rounded corners: the HUD keeps
// inside the safe area the screen reports, upright and turned.
#include "StartupTestSupport.h"

#include "app/SafeAreaAdjuster.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <array>

using namespace startup_tests;

namespace {

class SafeAreaInTheMainScene : public StartupTest {
protected:
    void TearDown() override {
        StartupTest::TearDown();
        engine::Screen::Reset();
    }

    // Starts the game on the screen. The HUD's page fills the safe area, kept at least the minimum
    // margins from the screen's edges, and no graphic of the HUD reaches into a cut-out: past an
    // edge where the safe area is inset. (Edges without a cut-out are the screen's own; what the
    // layout lets overflow there is the layout's business.)
    void ExpectTheHudInside(int width, int height, engine::Rect safe) {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetSafeArea(safe);
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(1.0);

        plyfold::MainPagePanel* hud = plyfold::ViewManager::Instance()->GetMainViewController()->GetMainPagePanel();
        ASSERT_NE(hud, nullptr);
        auto* adjuster = hud->transform().parent()->gameObject()->GetComponent<plyfold::SafeAreaAdjuster>();
        ASSERT_NE(adjuster, nullptr) << "the HUD is built inside the main scene's safe area";

        const float scale = hud->transform().lossyScale().x;  // pixels per canvas unit
        std::array<glm::vec3, 4> page;
        hud->GetComponent<engine::RectTransform>()->GetWorldCorners(page);
        EXPECT_NEAR(page[0].x, std::max(safe.x, adjuster->minimumNotchLeft * scale), 1.0f);
        EXPECT_NEAR(page[0].y, std::max(safe.y, adjuster->minimumNotchBottom * scale), 1.0f);
        EXPECT_NEAR(page[2].x, std::min(safe.x + safe.width, width - adjuster->minimumNotchRight * scale), 1.0f);
        EXPECT_NEAR(page[2].y, std::min(safe.y + safe.height, height - adjuster->minimumNotchTop * scale), 1.0f);

        const bool cutLeft = safe.x > 0, cutBottom = safe.y > 0;
        const bool cutRight = safe.x + safe.width < width, cutTop = safe.y + safe.height < height;
        int looked = 0;
        for (engine::Graphic* graphic : hud->gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
            if (!graphic->isActiveAndEnabled()) continue;
            std::array<glm::vec3, 4> corners;
            graphic->rectTransform()->GetWorldCorners(corners);
            if (corners[2].x - corners[0].x < 1 || corners[2].y - corners[0].y < 1) continue;  // draws nothing
            ++looked;
            if (cutLeft) {
                EXPECT_GE(corners[0].x, safe.x - 0.5f) << graphic->name();
            }
            if (cutBottom) {
                EXPECT_GE(corners[0].y, safe.y - 0.5f) << graphic->name();
            }
            if (cutRight) {
                EXPECT_LE(corners[2].x, safe.x + safe.width + 0.5f) << graphic->name();
            }
            if (cutTop) {
                EXPECT_LE(corners[2].y, safe.y + safe.height + 0.5f) << graphic->name();
            }
        }
        EXPECT_GT(looked, 10) << "the HUD's graphics were looked at";
    }
};

// Safe areas in pixels, origin at the bottom left.
TEST_F(SafeAreaInTheMainScene, UprightWithANotchAtTheTopAndAGestureBarBelow) {
    ExpectTheHudInside(1080, 2340, {0, 63, 1080, 2145});
}

TEST_F(SafeAreaInTheMainScene, TurnedWithTheNotchOnTheLeftAndARoundedCornerOnTheRight) {
    ExpectTheHudInside(2340, 1080, {132, 0, 2076, 1080});
}

}  // namespace
