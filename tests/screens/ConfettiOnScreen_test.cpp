// The reward presentation's confetti in the real start-up on GL: the shipped effects page carries
// its burst, drawn by the page's canvas over the HUD, which the cameras' particles never reach;
// it falls away and leaves nothing standing.
#include "app/startup/OnScreenStartupTest.h"

#include "engine/ui/UIParticleSystem.h"
#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/VisualEffectView.h"
#include "screens/VisualEffectViewController.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ConfettiOnScreen : public startup_tests::OnScreenStartupTest {
protected:
    // Pixels that changed from `before` into one of the confetti's colours.
    static int ConfettiPixels(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        static const int kPalette[][3] = {{242, 92, 84}, {250, 199, 71}, {97, 189, 133}, {92, 153, 230}, {237, 140, 199}};
        int n = 0;
        for (size_t i = 0; i + 3 < before.size() && i + 3 < after.size(); i += 4) {
            const int change = std::abs(after[i] - before[i]) + std::abs(after[i + 1] - before[i + 1]) +
                               std::abs(after[i + 2] - before[i + 2]);
            if (change < 60) continue;
            for (const auto& c : kPalette)
                if (std::abs(after[i] - c[0]) + std::abs(after[i + 1] - c[1]) + std::abs(after[i + 2] - c[2]) < 40) {
                    ++n;
                    break;
                }
        }
        return n;
    }
};

TEST_F(ConfettiOnScreen, TheRewardConfettiDrawsOverTheHudAndFallsAway) {
    WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* effects = plyfold::VisualEffectViewController::Instance();
    ASSERT_NE(effects, nullptr);
    plyfold::FlyingCurrencyEffectPanel* page = effects->GetView() ? effects->GetView()->GetFlyingCurrencyEffectPanel() : nullptr;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->confettiParticle) << "the shipped page carries its confetti";

    const std::vector<uint8_t> before = KeepScreen("confetti_before");
    const glm::vec2 middle = Centre(*page->gameObject());
    effects->PlayConfettiEffect(glm::vec3(middle, 0));
    EXPECT_EQ(page->playingConfetti(), 1);
    RunFor(0.3);
    const std::vector<uint8_t> during = KeepScreen("confetti_during");
    EXPECT_GT(ConfettiPixels(before, during), 40) << "the burst shows over the HUD";

    // The world moves on meanwhile (coins ripen), so the end is read from the canvas's geometry.
    RunFor(2.5);
    EXPECT_EQ(page->playingConfetti(), 0);
    KeepScreen("confetti_after");
    auto* graphic = page->confettiParticle->GetComponent<engine::UIParticleSystem>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->mesh().empty()) << "nothing is left standing";
}

}  // namespace
