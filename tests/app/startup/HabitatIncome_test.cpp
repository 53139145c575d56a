// The habitats' income in the real main scene: a coin marker stands over every owned habitat at
// its island's collect point, shows its payout when one waits, and a tap on it there credits the
// coins and flies the coin icons to the counter. For a played save, for a new game once its first
// habitat is bought, and drawn through GL on Mesa. With PLYFOLD_SHOT_DIR set, the GL run writes
// what it saw there as PNGs.
#include "StartupTestSupport.h"

#include "camera/SelectionControl.h"
#include "data/GameSave.h"
#include "economy/CurrencyManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/CoinGeneratorCell.h"
#include "screens/CoinGeneratorCellContainer.h"
#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/GameView.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/PopupView.h"
#include "ui/ViewManager.h"
#include "screens/VisualEffectView.h"
#include "screens/VisualEffectViewController.h"
#include "support/PointerScript.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldIsland.h"
#include "world/SimulationController.h"
#include "world/config/HabitatConfig.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace startup_tests;
using testing_support::PointerScript;

namespace {

// Holds the lookups that lead from a habitat's generator to its marker cell and its collect point.
// Each is resolved anew from the live scene, so nothing is cached across a start. Markers,
// PageShowing and Flights answer null or false while their view is missing and can be polled
// early; Generators and Coins dereference their managers at once and belong after the start.
class HabitatIncome : public StartupTest {
protected:
    // Every habitat owned at income level 5 before its first evolution (so each payout waits for
    // a tap), the tutorials done and the rating request, which owned habitats bring, answered.
    void WritePlayedSave() {
        // Has to run before StartGame, since the game takes its habitats and finished tutorials
        // from the written save.
        WriteSave([](plyfold::GameSave& save) {
            save.playerData.rated = true;
            for (const auto& [id, habitat] : *plyfold::GameConfigManager::Instance().habitatConfig.GetDict()) {
                // Every habitat needs a record of its own: the save keeps shared pointers, so one
                // reused record would leave all habitats with the last id.
                auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                record->configId = id;
                record->incomeLevel.SetValue(5);
                save.habitatData.habitats.Set(id, record);
            }
            FinishTutorials(save);
        });
    }

    static plyfold::CoinGeneratorCellContainer* Markers() {
        auto* view = engine::FindObjectOfType<plyfold::GameView>();
        auto* page = view ? view->GetHabitatCoinGeneratorPanel() : nullptr;
        return page ? page->coinGeneratorContainer.get() : nullptr;
    }
    static bool PageShowing() {
        auto* view = engine::FindObjectOfType<plyfold::GameView>();
        auto* page = view ? view->GetHabitatCoinGeneratorPanel() : nullptr;
        // A page can count as showing while a parent object is switched off, so both are asked.
        return page && page->IsShowing() && page->gameObject()->activeInHierarchy();
    }
    static std::vector<std::shared_ptr<plyfold::HabitatCurrencyGenerator>> Generators() {
        return plyfold::SimulationController::Instance()->GetSimulationEntites<plyfold::HabitatCurrencyGenerator>();
    }
    static engine::BigInteger Coins() { return plyfold::CurrencyManager::Instance()->coin()->Value(); }
    static plyfold::FlyingCurrencyEffectPanel* Flights() {
        auto* effects = plyfold::VisualEffectViewController::Instance();
        auto* layer = effects ? effects->GetView() : nullptr;
        return layer ? layer->GetFlyingCurrencyEffectPanel() : nullptr;
    }
    // Goes from the generator's id to its config, from there to the island, and asks the island
    // for the point of that config. Null when the id has no config or the island is not found.
    static engine::Transform* CollectPoint(const plyfold::HabitatCurrencyGenerator& generator) {
        const plyfold::HabitatConfig* config = plyfold::GameConfigManager::Instance().habitatConfig[generator.id()];
        plyfold::PlyfoldIsland* island =
            config ? plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland(config->islandId()) : nullptr;
        return island ? island->GetCurrencyCollectPoint(*config) : nullptr;
    }
    // Where the habitat's collect point projects on the screen, through the world camera.
    static glm::vec2 OnScreen(const plyfold::HabitatCurrencyGenerator& generator) {
        engine::Transform* point = CollectPoint(generator);
        // A habitat without a collect point gets a position that Visible refuses, so it is passed
        // over as off screen.
        if (!point) return {-1, -1};
        glm::vec3 p = plyfold::SelectionControl::Instance()->WorldToScreenPoint(point->position());
        return {p.x, p.y};
    }
    static bool Visible(glm::vec2 p) {
        // The edges themselves do not count: on a screen 360 wide, x = 0 and x = 360 fail and x =
        // 359.5 passes.
        return p.x > 0 && p.y > 0 && p.x < static_cast<float>(engine::Screen::width()) &&
               p.y < static_cast<float>(engine::Screen::height());
    }
    // Matches by address, so it needs the very generator object the container holds; a copy with
    // the same id finds nothing. Null also while there is no container, as the loop then never
    // starts.
    static plyfold::CoinGeneratorCell* CellOf(const plyfold::HabitatCurrencyGenerator& generator) {
        plyfold::CoinGeneratorCellContainer* markers = Markers();
        for (int i = 0; markers && i < markers->GetNumberOfCell(); ++i)
            if (markers->GetPlyfoldHabitat(i).get() == &generator) return markers->GetCell<plyfold::CoinGeneratorCell>(i);
        return nullptr;
    }
    // The first generator with a payout waiting whose marker stands on the screen.
    static std::shared_ptr<plyfold::HabitatCurrencyGenerator> WaitingOnScreen() {
        // A generator that cannot generate is taken as one whose payout still waits. Null when
        // none of those stands on the screen, which TapCollects reports as a failure.
        for (const auto& generator : Generators())
            if (!generator->CanGenerateCurrency() && Visible(OnScreen(*generator))) return generator;
        return nullptr;
    }

    // Taps the waiting marker's collect button, which stands on its habitat's collect point, and
    // sees its payout credited at once and the coin icons take off.
    void TapCollects(const std::shared_ptr<plyfold::HabitatCurrencyGenerator>& generator) {
        // A fatal assertion leaves only this function; the calling test goes on with its next
        // line.
        ASSERT_TRUE(generator);
        ASSERT_FALSE(generator->CurrencyPendingCollectList.Count() == 0);
        engine::BigInteger pending;
        // Summed before the tap, because collecting empties the list. One tap has to credit
        // everything that waits: payouts of 5 and 7 must raise the wallet by 12.
        for (const auto& amount : generator->CurrencyPendingCollectList) pending = pending + amount;
        ASSERT_GT(pending, engine::BigInteger(0));
        plyfold::CoinGeneratorCell* cell = CellOf(*generator);
        ASSERT_TRUE(cell && !cell->buttons.empty() && cell->buttons[0]);
        engine::GameObject& button = *cell->buttons[0]->gameObject();
        ASSERT_TRUE(button.activeInHierarchy()) << "a waiting payout shows the collect button";
        // The tap goes to the drawn button's centre instead of the projected collect point, so it
        // hits whatever the input system finds there, as a player's finger would.
        const glm::vec2 at = Centre(button);
        const engine::BigInteger before = Coins();
        // Press and release are 0.05 s apart, more than one step of 1/30 s, so they cannot fall
        // into the same step and the button sees a full click.
        PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(3);
        // The comparison is exact, so no other income may reach the wallet during these few steps.
        EXPECT_EQ(Coins(), before + pending) << "the payout of " << generator->id() << " is credited";
        EXPECT_TRUE(generator->CurrencyPendingCollectList.Count() == 0);
        ASSERT_NE(Flights(), nullptr);
        EXPECT_GT(Flights()->flyingIcons(), 0) << "coin icons fly to the counter";
    }
};

TEST_F(HabitatIncome, APlayedSaveShowsACoinMarkerOverEveryHabitatAndATapThereCreditsItsPayout) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(PageShowing());
    plyfold::CoinGeneratorCellContainer* markers = Markers();
    ASSERT_NE(markers, nullptr);
    const auto generators = Generators();
    ASSERT_EQ(generators.size(), plyfold::GameConfigManager::Instance().habitatConfig.GetDict()->size());
    // Equal counts here, together with a cell found for each generator below, rule out both a
    // habitat without a marker and a second marker for the same habitat.
    ASSERT_EQ(markers->GetNumberOfCell(), static_cast<int>(generators.size())) << "one coin marker per habitat";
    for (const auto& generator : generators) {
        plyfold::CoinGeneratorCell* cell = CellOf(*generator);
        ASSERT_NE(cell, nullptr) << generator->id();
        ASSERT_NE(CollectPoint(*generator), nullptr) << generator->id();
        EXPECT_EQ(cell->currencyPoint(), CollectPoint(*generator)) << "anchored at the island's collect point";
    }

    // Every interval has passed: each habitat holds one payout and nothing reaches the wallet
    // untapped.
    const engine::BigInteger start = Coins();
    double longest = 0;
    for (const auto& generator : generators) longest = std::max(longest, generator->interval());
    // Long enough for the slowest habitat, with a second to spare. Faster ones pass several
    // intervals meanwhile: with intervals of 10 s and 30 s the run lasts 31 s, yet the first must
    // still hold one payout, because a waiting payout holds back the next.
    RunFor(longest + 1);
    for (const auto& generator : generators)
        EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 1u) << generator->id();
    EXPECT_EQ(Coins(), start);
    for (const auto& generator : generators) {
        engine::GameObject* anchor = CellOf(*generator)->anchorTransform.get() ? CellOf(*generator)->anchorTransform->gameObject() : nullptr;
        ASSERT_NE(anchor, nullptr);
        // Taken for habitats outside the screen too, as their markers must follow the collect
        // point just the same. The point was checked for null above, so the (-1, -1) fallback does
        // not come into it.
        const glm::vec2 at = OnScreen(*generator);
        // A canvas position is compared directly with a screen point, which holds only while one
        // unit of the markers' canvas is one pixel. One pixel of difference is allowed for
        // rounding.
        EXPECT_NEAR(anchor->transform().position().x, at.x, 1.0f) << generator->id();
        EXPECT_NEAR(anchor->transform().position().y, at.y, 1.0f) << generator->id();
    }

    TapCollects(WaitingOnScreen());
    // The other habitats still wait for theirs.
    int waiting = 0;
    // Has to be counted soon after the tap: once the collected habitat earned again, the number
    // would be back at the full count.
    for (const auto& generator : generators) waiting += generator->CurrencyPendingCollectList.Count() == 0 ? 0 : 1;
    EXPECT_EQ(waiting, static_cast<int>(generators.size()) - 1);
}

TEST_F(HabitatIncome, ANewGamesFirstHabitatGetsItsCoinMarkerOnceItsUnlockPlayed) {
    // Only the tutorials are marked as finished. No habitat record is written, so the one marker
    // awaited later can come only from the purchase.
    WriteSave([](plyfold::GameSave& save) { FinishTutorials(save); });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(Generators().empty());
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    // The unlock sequence plays, then the habitat joins the markers and its page tells of it.
    ASSERT_TRUE(RunUntil([] { return Markers() && Markers()->GetNumberOfCell() == 1; }, 30));
    ASSERT_TRUE(PageShowing());
    auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::HABITAT_DETAIL; }, 5));
    // The detail page opened by itself and lies over the world, so it has to go before the marker
    // can be tapped.
    popups->ClickCloseButton(plyfold::PopupView::HABITAT_DETAIL);
    ASSERT_TRUE(RunUntil([&] { return popups->CurrentPage() != plyfold::PopupView::HABITAT_DETAIL; }, 5));
    RunFor(2);
    const auto generators = Generators();
    ASSERT_EQ(generators.size(), 1u);
    EXPECT_EQ(CellOf(*generators[0])->currencyPoint(), CollectPoint(*generators[0]));
    // The result is not checked here: if no payout comes within one interval and 5 s,
    // WaitingOnScreen returns null and TapCollects fails on it.
    RunUntil([&] { return !generators[0]->CanGenerateCurrency(); }, generators[0]->interval() + 5);
    TapCollects(WaitingOnScreen());
}

// The same tap through GL ES on EGL's surfaceless platform.
class HabitatIncomeOnScreen : public HabitatIncome {
protected:
    // The screen, the offscreen target and the pixel lookups in At must all share this size, or a
    // projected point would address the wrong pixel.
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        HabitatIncome::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        installed_ = engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error_);
        // The skip returns from SetUp and keeps the test body from running, but TearDown is still
        // called and has to cope with no device installed.
        if (!installed_) GTEST_SKIP() << "No EGL: " << error_;
    }
    void TearDown() override {
        // The order matters: the scene goes first, then the pooled textures, and the device last,
        // so that whatever owns GPU objects can release them while the device is still there.
        HabitatIncome::TearDown();
        engine::RenderTexturePool::Instance().Clear();
        engine::GraphicsDevice::Install(nullptr);
        engine::Screen::Reset();
    }
    std::vector<uint8_t> Pixels(const char* shot) {
        // Waits for the drawing to complete, so the picture read next is the whole frame.
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        // A folder that does not exist only loses the picture: the stream fails silently and the
        // test goes on.
        if (const char* dir = std::getenv("PLYFOLD_SHOT_DIR")) {
            auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
            std::ofstream(std::string(dir) + "/habitat-income-" + shot + ".png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return pixels;
    }
    static glm::ivec4 At(const std::vector<uint8_t>& pixels, glm::vec3 at) {
        // Points beyond an edge are read as the nearest edge pixel, which keeps the index inside
        // the buffer.
        const int x = std::clamp(static_cast<int>(at.x), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>(at.y), 0, kHeight - 1);
        // Screen points count y from the bottom while the rows are stored from the top, four bytes
        // a pixel. The point (10, 0) lies in row 639, so its index is (639 * 360 + 10) * 4 =
        // 920200.
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    bool installed_ = false;
    std::string error_;
};

TEST_F(HabitatIncomeOnScreen, TappingAHabitatsCoinMarkerOnTheDrawnScreenCreditsItAndFliesTheIcons) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    double longest = 0;
    for (const auto& generator : Generators()) longest = std::max(longest, generator->interval());
    RunFor(longest + 1);
    auto generator = WaitingOnScreen();
    ASSERT_TRUE(generator);
    // Read before the tap, as the picture that every later frame is compared with.
    const std::vector<uint8_t> before = Pixels("before");
    TapCollects(generator);
    // Over the flight the icons move, and some frame shows one drawn where it is: opaque, and the
    // screen under it no longer what it was before the tap.
    std::vector<glm::vec3> seen;
    int framesWithIcons = 0;
    // Ends after 40 frames, about two thirds of a second, or earlier when no icon is left in the
    // air.
    for (int frame = 0; frame < 40 && Flights()->flyingIcons() > 0; ++frame) {
        Frame(1.0 / 60);
        std::vector<uint8_t> during;
        bool drawn = false;
        for (engine::Transform* child : Flights()->transform().children()) {
            engine::GameObject* icon = child->gameObject();
            // The template hangs under the same parent as the icons made from it and must not be
            // taken for one in flight; switched-off children are not in flight either.
            if (!icon->activeInHierarchy() || icon == Flights()->currencyTemplate.get()) continue;
            seen.push_back(child->position());
            auto* image = icon->GetComponentInChildren<engine::Image>();
            // A faint icon or one outside the screen still counts as moving, but its pixel would
            // prove nothing.
            if (!image || image->color().a < 0.5f || !Visible({child->position().x, child->position().y})) continue;
            // The screen is read back at most once a frame, and only when an icon is worth looking
            // at. Each such frame overwrites the same PNG, so the last one stays.
            if (during.empty()) during = Pixels("flying");
            // A change in any channel is enough, and one icon that passes makes the frame count.
            drawn = drawn || At(during, child->position()) != At(before, child->position());
        }
        framesWithIcons += drawn ? 1 : 0;
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.front(), seen.back()) << "the icons move";
    EXPECT_GT(framesWithIcons, 0) << "coin icons are seen on screen";
    // Gives the icons still in the air after the loop time to land.
    RunFor(6);
    EXPECT_EQ(Flights()->flyingIcons(), 0) << "every icon has landed";
    Pixels("after");
}

}  // namespace
