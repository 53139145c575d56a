// The sounds of the pages through the real start-up, counted on the null sound device: the world
// layer's page plays the islands' theme, and every control of the shipped pages clicks when pressed.
#include "StartupTestSupport.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Button.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "ui/ViewManager.h"
#include "ui/ViewPanel.h"

#include <algorithm>

using namespace startup_tests;

namespace {

// Swaps the null sound device in before the game starts, then taps real controls and compares two
// counts. `Played` goes through the device's history, so a sound that has ended still counts;
// `Sounding` looks only at what plays at that moment. Together they tell a theme that plays on
// from one that was started again.
class PageAndButtonSounds : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        device = &engine::AudioDevice::UseNullBackend();
    }

    size_t Played(const std::string& sound) const {
        return static_cast<size_t>(std::count_if(device->history().begin(), device->history().end(),
                                                  [&](const auto& r) { return r.sound == sound; }));
    }
    size_t Sounding(const std::string& sound) const {
        // Kept in a local, so that begin and end belong to the same list.
        const auto names = device->SoundingNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), sound));
    }
    // At 30 frames a second the release at 0.05 s falls between 0.033 and 0.067, a later frame
    // than the press. The second that follows gives a page time to open or close, so callers can
    // check it straight away.
    void Tap(const engine::GameObject& control) {
        const glm::vec2 at = Centre(control);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
        RunFor(1.0);
    }

    engine::NullAudioBackend* device = nullptr;
};

TEST_F(PageAndButtonSounds, TheWorldPagePlaysItsThemeAndAPageOpenedAndClosedByTapsClicksTwice) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(1.0);
    EXPECT_EQ(Sounding("island_theme"), 1u) << "the islands' theme plays once the world's page stands";
    // A baseline of zero: the counts of 1 and 2 below then come from the two taps alone.
    EXPECT_EQ(Played("ui_button_press"), 0u);

    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    plyfold::MainPagePanel* hud = plyfold::ViewManager::Instance()->GetMainViewController()->GetMainPagePanel();
    ASSERT_NE(hud, nullptr);
    const auto& catalogue = hud->panelButtons[static_cast<int>(plyfold::MainPagePanel::ButtonIndex::PlyfoldAnimal)];
    ASSERT_TRUE(catalogue);
    Tap(*catalogue->gameObject());
    ASSERT_EQ(popups->CurrentPage(), plyfold::PopupView::CREATURE_PAGE) << "the tap opens the catalogue";
    EXPECT_EQ(Played("ui_button_press"), 1u) << "the HUD's button clicks";

    plyfold::ViewPanel* page = popups->GetViewPanelOnTop();
    ASSERT_TRUE(page && page->closeButton);
    Tap(*page->closeButton->gameObject());
    EXPECT_FALSE(page->IsShowing()) << "the page's close button closes it";
    EXPECT_EQ(Played("ui_button_press"), 2u) << "the page's own button clicks";

    EXPECT_EQ(Sounding("island_theme"), 1u);
    // The count of sounding themes is not enough: a theme stopped and started again would also
    // give 1 there, but 2 here.
    EXPECT_EQ(Played("island_theme"), 1u) << "a page opened over the world leaves the theme playing on";
}

}  // namespace
