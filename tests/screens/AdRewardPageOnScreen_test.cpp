// The advert reward page in the real start-up on GL, portrait and landscape, placed from its
// generated template: a power-up's offer opens it with one laid-out cell per reward currency
// inside its frame, the price button in the advert look of its placement (or the coupon look),
// and the close button takes it away again.
#include "app/startup/OnScreenStartupTest.h"

#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/AdRewardPopupPanel.h"
#include "screens/CostButtonHelper.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "ui/GraphicSwitch.h"
#include "ui/ViewManager.h"
#include "world/PowerupRewardVisualData.h"
#include "economy/config/PowerupRewardConfig.h"

#include <gtest/gtest.h>

#include <array>

using plyfold::PopupView;

namespace {

// Portrait and landscape phone screens.
class AdRewardPageOnScreen : public startup_tests::OnScreenStartupTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        OnScreenStartupTest::SetUp();
        if (IsSkipped()) return;
        size = GetParam();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::SetSize(size.x, size.y);
        std::string error;
        ASSERT_TRUE(engine::GraphicsBackend::InstallOffscreen({size.x, size.y}, error)) << error;
    }

    glm::ivec4 Pixel(const std::vector<uint8_t>& rgba, glm::vec2 at) const {
        const int x = std::clamp(static_cast<int>(at.x), 0, size.x - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, size.y - 1);
        const size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // The screen after two frames, kept as <name>.png under $PLYFOLD_SHOT_DIR.
    std::vector<uint8_t> Shot(const std::string& name) {
        StartupTest::Frames(2, 1.0 / 30);
        std::vector<uint8_t> rgba = ReadScreen();
        WriteShot(name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y), size.x, size.y, rgba);
        return rgba;
    }
    // The whole rectangle is on the screen.
    bool OnScreen(const engine::GameObject& object) const {
        auto [low, high] = Bounds(object);
        return low.x >= -0.5f && low.y >= -0.5f && high.x <= static_cast<float>(size.x) + 0.5f &&
               high.y <= static_cast<float>(size.y) + 0.5f;
    }

    glm::ivec2 size{kWidth, kHeight};
};

TEST_P(AdRewardPageOnScreen, APowerUpOfferOpensTheGeneratedPageLaidOutWithItsAdvertPrice) {
    WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);
    plyfold::AdRewardPopupPanel* page = popups->GetAdRewardPopup();
    ASSERT_NE(page, nullptr) << "the main scene places the page from its template";
    ASSERT_TRUE(page->rewardCellContainer && page->questInfoCell && page->costButton);

    const plyfold::PowerupRewardConfig* offer = nullptr;
    for (const auto& [id, config] : *plyfold::GameConfigManager::Instance().powerupRewardConfig.GetDict())
        if (config && config->costType == plyfold::VirtualItemCostType::Video &&
            !plyfold::PowerupRewardManager::Instance()->GetPowerupRewardCurrencys(id, false, 1.0f).empty()) {
            offer = config.get();
            break;
        }
    ASSERT_NE(offer, nullptr) << "the shipped tables have an advert power-up with rewards";
    plyfold::PowerupRewardVisualData data;
    data.rewardId = offer->id;
    ASSERT_EQ(popups->ShowAdRewardPopup(nullptr, data, nullptr, "paperCraneBonus"), page);
    RunFor(1.0);
    ASSERT_EQ(popups->CurrentPage(), PopupView::AD_REWARD);
    EXPECT_TRUE(page->IsShowing());
    const std::vector<uint8_t> shown = Shot("ad_reward_page");

    // The rewards, each cell inside the frame and beside the one before.
    engine::GameObject* frame = page->rewardCellContainer->transform().parent()->gameObject();
    ASSERT_EQ(frame->name(), "Frame");
    ASSERT_EQ(page->rewards.size(), plyfold::PowerupRewardManager::Instance()->GetPowerupRewardCurrencys(offer->id, false, 1.0f).size());
    float lastRight = -1e9f;
    for (int i = 0; i < static_cast<int>(page->rewards.size()); ++i) {
        plyfold::UIElementCell* cell = page->GetRewardCell(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << i;
        EXPECT_TRUE(Inside(*cell->gameObject(), *frame)) << "cell " << i << " lies inside the frame";
        auto [low, high] = Bounds(*cell->gameObject());
        EXPECT_GE(low.x, lastRight - 0.5f) << "cells side by side, not on top of each other";
        lastRight = high.x;
    }
    EXPECT_TRUE(Inside(*page->costButton->gameObject(), *frame));
    EXPECT_TRUE(Inside(*page->questInfoCell->gameObject(), *frame));
    // The popup layer scales its pages to the screen's width, so a landscape screen shows the
    // middle of any page's frame; a portrait one shows all of it.
    ASSERT_NE(page->closeButton, nullptr);
    if (size.x < size.y) {
        EXPECT_TRUE(OnScreen(*frame)) << "the whole frame fits the screen";
        EXPECT_TRUE(OnScreen(*page->closeButton->gameObject())) << "the close button can be reached";
    }
    EXPECT_EQ(page->costButton->placementID, "paperCraneBonus") << "the price follows the offer's placement";
    const int look = page->costButton->patternSwitch->CurrentIndex();
    using Pattern = plyfold::CostButtonHelper::ButtonPatternType;
    EXPECT_TRUE(look == static_cast<int>(Pattern::LoadingAd) || look == static_cast<int>(Pattern::AdReady) ||
                look == static_cast<int>(Pattern::Coupon))
        << look;

    // The frame's paper is drawn over the world.
    const auto [frameLow, frameHigh] = Bounds(*frame);
    const glm::ivec4 paper = Pixel(shown, {frameLow.x + 6, (frameLow.y + frameHigh.y) / 2});
    EXPECT_GT(paper.x, 235);
    EXPECT_GT(paper.y, 225);
    EXPECT_GT(paper.z, 200);

    popups->ClickCloseButton(PopupView::AD_REWARD);
    RunFor(1.0);
    // A page queued behind it (the daily reward of a new day) may come up next.
    EXPECT_NE(popups->CurrentPage(), PopupView::AD_REWARD);
    EXPECT_FALSE(page->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Screens, AdRewardPageOnScreen, ::testing::Values(glm::ivec2(270, 480), glm::ivec2(480, 270)),
                         [](const auto& screen) { return screen.param.x < screen.param.y ? std::string("Portrait") : std::string("Landscape"); });

}  // namespace
