// The collection book through the real start-up, drawn on GL on the manual clock, upright and on
// its side: the HUD's Collections button opens the book with real cells, a claim pays, a
// collected animal opens its 3D page whose portrait draws the animal, and closing goes back to
// the book. With PLYFOLD_SHOT_DIR set each page is kept as a picture there.
#include "app/startup/OnScreenStartupTest.h"

#include "economy/CurrencyManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "modes/PhotoStudioManager.h"
#include "modes/StudioPortrait.h"
#include "screens/CollectionDetailPopupPanel.h"
#include "screens/CollectionPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/config/CollectableConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace plyfold;

namespace {

// Runs one scenario for each screen shape. The shape arrives as the test parameter and sets the
// window size, the picture names and the limits of the pixel scan. The steps form a chain in which
// the first tap on the fox's cell claims its reward, so only the second tap opens the 3D page. The
// portrait is then checked twice: by identity, since the page's image must hold the studio's own
// render texture, and by the pixels read back from the kept screen.
struct Screen {
    const char* name;
    int width, height;
};

class CollectionPagesOnScreen : public startup_tests::OnScreenStartupTest, public testing::WithParamInterface<Screen> {
protected:
    std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }
    // The screen's name is part of the picture's name, so the portrait and landscape runs do not
    // write over each other.
    std::vector<uint8_t> Keep(const std::string& page) {
        return KeepScreen(std::string("collection_pages_") + page + "_" + GetParam().name);
    }
    // The share of the rectangle's pixels that are not the page's paper behind the portrait.
    double Drawn(const std::vector<uint8_t>& rgba, const engine::GameObject& object) const {
        // The bounds may reach past the screen edge, so the loops clamp them before they index the
        // picture. Stepping by two both ways samples one pixel in four, which is enough for a
        // share.
        const auto [low, high] = Bounds(object);
        const int width = GetParam().width, height = GetParam().height;
        int all = 0, drawn = 0;
        for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(height, static_cast<int>(high.y)); y += 2)
            for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(width, static_cast<int>(high.x)); x += 2) {
                // y counts up from the bottom while the picture's rows run down from the top, so
                // the row is flipped. On the 540 by 960 screen, x = 0 and y = 0 read row 959,
                // which starts at byte 959 * 540 * 4 = 2071440.
                const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                // The distance is summed over three channels, so a slightly shaded paper pixel
                // such as (240, 232, 214) scores 30 and still counts as paper.
                const int distance = std::abs(rgba[i] - 250) + std::abs(rgba[i + 1] - 242) + std::abs(rgba[i + 2] - 224);
                ++all;
                if (distance > 40) ++drawn;
            }
        // An object wholly off the screen yields no samples; returning 0 makes the caller's check
        // fail without a division by zero.
        return all ? static_cast<double>(drawn) / all : 0.0;
    }
};

TEST_P(CollectionPagesOnScreen, TheButtonOpensTheBookAClaimPaysAndACollectedAnimalShowsItsPortrait) {
    WritePlayedSave(1);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2);
    PopupViewController* popups = ViewManager::Instance()->GetPopupViewController();
    ASSERT_NE(popups, nullptr);
    ViewManager::Instance()->GetMainViewController()->OnClickMainPanelButton(
        static_cast<int>(MainPagePanel::ButtonIndex::Collections));
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);
    auto* book = dynamic_cast<CollectionPanel*>(popups->genericView()->GetPanel(PopupView::COLLECTIONS));
    ASSERT_NE(book, nullptr);
    const auto& animals = book->Items(0);
    ASSERT_FALSE(animals.empty());
    const auto fox = std::find_if(animals.begin(), animals.end(), [](const CollectableConfig* c) { return c->id == "collect_fox"; });
    ASSERT_NE(fox, animals.end());
    // The position in Items doubles as the cell number, so the page must build its cells in the
    // same order.
    const int index = static_cast<int>(fox - animals.begin());
    UIElementCell* cell = book->CellAt(0, index);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << "the book's cells are on screen";
    ASSERT_NE(cell->GetImage(0), nullptr);
    EXPECT_NE(cell->GetImage(0)->spriteAsset(), nullptr) << "a collected animal shows its picture";
    // Guards the gem check below: without a waiting reward the first tap would open the 3D page
    // instead of paying.
    ASSERT_TRUE(PlyfoldCollectableManager::Instance()->CanCollectReward("collect_fox"));
    Keep("book");
    // The other tab is visited for its picture only; tab 0 is selected again because the fox's
    // cell is tapped next.
    book->tabs->Select(2);
    RunFor(1);
    Keep("stickers");
    book->tabs->Select(0);
    RunFor(1);

    const engine::BigInteger gems = CurrencyManager::Instance()->GetCurrency("GEM")->Value();
    cell->GetButton(0)->onClick.Raise();
    ASSERT_EQ(popups->CurrentPage(), PopupView::REWRAD_ITEM);
    // Nobody is at the screen: the start-up's answerer closes the reward page, and the gems fly.
    RunFor(3);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrency("GEM")->Value(), gems + engine::BigInteger(10));
    ASSERT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);

    // The same button now takes the other branch, as the reward is gone and the fox is unlocked.
    cell->GetButton(0)->onClick.Raise();
    RunFor(1);
    ASSERT_EQ(popups->CurrentPage(), PopupView::COLLECTION_DETAIL);
    auto* detail = dynamic_cast<CollectionDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::COLLECTION_DETAIL));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->portrait->model(), nullptr);
    PhotoStudioManager* studio = PhotoStudioManager::Instance();
    EXPECT_TRUE(studio->camera()->enabled());
    // The cast brings both pointers to the same base type, so this compares object identity and
    // not picture content.
    EXPECT_EQ(detail->rawImage->texture().get(), static_cast<engine::Texture*>(studio->renderTexture().get()));
    const std::vector<uint8_t> shot = Keep("detail");
    EXPECT_GT(Drawn(shot, *detail->rawImage->gameObject()), 0.02) << "the fox stands in the portrait";

    detail->closeButton->onClick.Raise();
    RunFor(1);
    EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS) << "closing goes back to the book";
    EXPECT_FALSE(studio->camera()->enabled());
}

// The name also becomes the suffix of the generated test, so a new screen needs a unique one made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CollectionPagesOnScreen,
                         testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 1280, 720}),
                         [](const testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

}  // namespace
