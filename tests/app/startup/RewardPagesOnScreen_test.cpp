// The offline earnings page and the daily calendar drawn on GL over the real main scene, on a
// portrait phone and a landscape screen: each page stands whole on the screen, its buttons take
// a real finger's tap, and the pictures are kept under $PLYFOLD_SHOT_DIR to look at.
#include "OnScreenStartupTest.h"
#include "ReturningPlayerSupport.h"

#include "economy/OfflineRewardManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "support/PointerScript.h"

#include <array>
#include <string>
#include <utility>

using namespace startup_tests;
using plyfold::PopupView;

namespace {

// Draws both reward pages at a given screen size, checks that the frame of each lies on the
// screen, and presses their buttons through pointer input instead of calling the popup controller.
// The offline page comes first and must be closed before the calendar is opened from the HUD. Each
// case gives a size in pixels and a name that also goes into the picture's name.
struct ScreenCase {
    const char* name;
    int width;
    int height;
};

class RewardPagesOnScreen : public ReturningPlayerTest<OnScreenStartupTest>, public testing::WithParamInterface<ScreenCase> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }
    // The case name keeps the screens apart, as in reward-pages-portrait-offline.
    void Shot(const std::string& page) { KeepScreen(std::string("reward-pages-") + GetParam().name + "-" + page); }
    // Presses at the object's centre and lets go 0.05 s later, so the tap only works if the button
    // really receives input there.
    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    // The object's rectangle lies inside the screen.
    void ExpectOnScreen(const engine::GameObject& object) {
        std::array<glm::vec3, 4> corners;
        // Corner 0 is the lower left and corner 2 the upper right, so these two bound the
        // rectangle. Half a pixel is allowed for rounding.
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const auto [width, height] = ScreenSize();
        EXPECT_GE(corners[0].x, -0.5f) << object.name();
        EXPECT_GE(corners[0].y, -0.5f) << object.name();
        EXPECT_LE(corners[2].x, width + 0.5f) << object.name();
        EXPECT_LE(corners[2].y, height + 0.5f) << object.name();
    }
    // Looks only at the page's direct children and gives null if none has the name.
    static engine::GameObject* Frame(plyfold::ViewPanel& page) {
        for (engine::Transform* child : page.transform().children())
            if (child->gameObject()->name() == "Frame") return child->gameObject();
        return nullptr;
    }
};

TEST_P(RewardPagesOnScreen, BothPagesFitTheScreenAndTheirButtonsTakeATap) {
    StartAfter(3600);
    // A failed assertion inside StartAfter leaves only that function. Going on would use popups
    // while it may still be null.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return TapOfflineMarker(); }, 10));
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == PopupView::OFFLINE_REWARD; }, 5));
    RunFor(1);
    plyfold::OfflineRewardPopupPanel& offline = *OfflinePage();
    ASSERT_NE(Frame(offline), nullptr);
    ExpectOnScreen(*Frame(offline));
    Shot("offline");
    const auto before = Balances();
    Tap(*offline.panelButtons[0]->gameObject());
    // The closed page is asked for as well, because the coins also rise through the islands' own
    // earnings.
    EXPECT_TRUE(RunUntil([&] { return Balances().at("COIN") > before.at("COIN") && !offline.IsShowing(); }, 10))
        << "a finger on the claim button collects";

    PressDailyButton();
    ASSERT_EQ(popups->CurrentPage(), PopupView::DAILY_REWARD);
    RunFor(1);
    plyfold::DailyRewardPopupPanel& daily = *DailyPage();
    ASSERT_NE(Frame(daily), nullptr);
    ExpectOnScreen(*Frame(daily));
    Shot("daily");
    Tap(*daily.closeButton->gameObject());
    EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == -1 && !daily.IsShowing(); }, 5))
        << "a finger on the close box closes the calendar";
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardPagesOnScreen,
                         testing::Values(ScreenCase{"portrait", 540, 960}, ScreenCase{"landscape", 1280, 720}),
                         [](const testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

}  // namespace
