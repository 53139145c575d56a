#pragma once

// The exploration pages in the real main scene on the manual clock: a player who owns the meadow
// and the pond (so the grove path is locked) with five animals of every category, each with its
// own exploration experience. The device clock follows the frames.
#include "app/startup/StartupTestSupport.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "engine/core/Time.h"
#include "engine/platform/BootClock.h"
#include "engine/ui/Text.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/ExplorationAreaTableCell.h"
#include "screens/ExplorationDetailPanel.h"
#include "screens/ExplorationPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PlyfoldSelectList.h"
#include "screens/PopupView.h"
#include "support/PointerScript.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "world/ExplorationData.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldExplorationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace exploration_testing {

// The meadow and the pond owned (so the grove path stays locked), five animals of every
// category each with its own exploration experience, and `coupons` advert coupons.
inline const std::map<std::string, std::pair<std::string, int>> kExplorers{
    {"fox1", {"fox", 0}}, {"cat1", {"cat", 25}}, {"crane1", {"crane", 1200}}, {"duck1", {"duck", 0}}, {"tiger1", {"tiger", 40}}};

inline void FillExplorerSave(plyfold::GameSave& save, int coupons) {
    for (const char* id : {"habitat_meadow", "habitat_pond"}) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = id;
        record->incomeLevel.SetValue(1);
        save.habitatData.habitats.Set(id, record);
    }
    for (const auto& [id, animal] : kExplorers) {
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(animal.first);
        data->renderIds.push_back(id);
        const auto* config = plyfold::GameConfigManager::Instance().plyfoldAnimalConfig[animal.first];
        data->habitatId = config ? config->habitatId : std::string();
        save.plyfoldAnimalData.plyfoldAnimals.Set(animal.first, data);
        plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(id);
        auto instance = std::make_shared<plyfold::PlyfoldAnimalInstanceData>();
        instance->id = id;
        instance->configId = animal.first;
        instance->explorationExp = animal.second;
        save.plyfoldAnimalData.plyfoldAnimalInstanceData[id] = instance;
    }
    if (coupons > 0) {
        auto balance = std::make_shared<plyfold::GameSave::CurrencyBalance>();
        balance->SetValue(engine::BigInteger(coupons));
        save.currency["ADCOUPON"] = balance;
    }
}

// Long frames stand for minutes of play, and the boot clock the device time follows runs with the
// frames; `StopFollowing` gives the clock back.
// `BootClockSkipMs` moves it on at once, as the hours a phone spends in a pocket.
inline int64_t& BootClockSkipMs() {
    static int64_t skip = 0;
    return skip;
}
inline void FollowFramesWithBootClock() {
    engine::Time::set_maximumDeltaTime(10000);
    BootClockSkipMs() = 0;
    engine::BootClock::SetProvider(
        [] { return int64_t{1'000'000'000} + BootClockSkipMs() + static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1000); });
}
inline void StopFollowing() { engine::BootClock::SetProvider(nullptr); }

class ExplorationPagesTest : public startup_tests::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        FollowFramesWithBootClock();
    }
    void TearDown() override {
        StopFollowing();
        StartupTest::TearDown();
    }

    void Start(int coupons = 0) {
        WriteSave([coupons](plyfold::GameSave& save) {
            FinishTutorials(save);
            save.playerData.rated = true;
            FillExplorerSave(save, coupons);
        });
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        hud = plyfold::ViewManager::Instance()->GetMainViewController();
        ASSERT_TRUE(popups && hud && hud->GetMainPagePanel());
        RunFor(2);
    }

    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = Centre(object);
        testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2);
    }
    // The HUD's exploration button, tapped where it stands.
    plyfold::ExplorationPanel& OpenAreas() {
        auto& buttons = hud->GetMainPagePanel()->panelButtons;
        const auto index = static_cast<size_t>(plyfold::MainPagePanel::ButtonIndex::Exploration);
        EXPECT_LT(index, buttons.size());
        Tap(*buttons[index]->gameObject());
        EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::EXPLORATION_POPUP && areas()->IsShowing(); }, 5))
            << "the exploration button opens the areas";
        RunFor(0.5);
        return *areas();
    }
    // The first area's row, tapped: its page opens.
    plyfold::ExplorationDetailPanel& OpenFirstArea() {
        plyfold::ExplorationPanel& list = OpenAreas();
        plyfold::UIElementTableCell* row = list.verticalTableViewController->GetCellAt(0);
        EXPECT_NE(row, nullptr);
        if (row) Tap(*row->gameObject());
        EXPECT_TRUE(RunUntil([&] { return popups->CurrentPage() == plyfold::PopupView::EXPLORATION_DETAIL_POPUP && detail()->IsShowing(); }, 5))
            << "a tap on an open area opens its page";
        RunFor(0.5);
        return *detail();
    }
    // A panel button pressed, past the page's debounce.
    void Press(plyfold::ExplorationDetailPanel& page, plyfold::ExplorationDetailPanel::ButtonIndex button) {
        RunFor(0.25);
        EXPECT_TRUE(page.OnPanelButtonClick(static_cast<int>(button)));
        Frames(2);
    }
    // The picker's cells of these instances chosen in turn.
    void Choose(plyfold::ExplorationDetailPanel& page, std::initializer_list<const char*> ids) {
        auto& picker = *page.plyfoldSelectList;
        for (const char* id : ids) {
            const auto& shown = picker.displayAnimalDataList();
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i].second == id) picker.paintableCellContainer->Select(static_cast<int>(i));
        }
        Frames(1);
    }
    // Start with the page's option and as many animals as it has slots, fox first.
    void StartExploring(plyfold::ExplorationDetailPanel& page) {
        Press(page, plyfold::ExplorationDetailPanel::ButtonIndex::SelectPlyfold);
        const char* order[] = {"fox1", "cat1", "crane1", "tiger1"};
        for (int i = 0; i < page.SelectedOption()->slot; ++i) Choose(page, {order[i]});
        Press(page, plyfold::ExplorationDetailPanel::ButtonIndex::SelectionDone);
        Press(page, plyfold::ExplorationDetailPanel::ButtonIndex::Main);
    }
    // The game put away until the page's exploration is over and brought back: an option runs
    // for hours, more than frames play through in a test's time.
    void WaitOut(plyfold::ExplorationDetailPanel& page) {
        const plyfold::ExplorationData* record = page.currentData().get();
        ASSERT_NE(record, nullptr);
        const double left = (plyfold::PlyfoldExplorationManager::FinishTime(*record) - plyfold::PlyfoldExplorationManager::now()).TotalSeconds();
        engine().SendApplicationPause(true);
        Frames(1);
        BootClockSkipMs() += static_cast<int64_t>((left + 2) * 1000);
        engine().SendApplicationPause(false);
        ASSERT_TRUE(RunUntil([&] { return page.exploreFinished(); }, 60)) << "the countdown ends";
        Frames(2);
    }

    plyfold::ExplorationPanel* areas() const {
        return dynamic_cast<plyfold::ExplorationPanel*>(popups->genericView()->GetPanel(plyfold::PopupView::EXPLORATION_POPUP));
    }
    plyfold::ExplorationDetailPanel* detail() const {
        return dynamic_cast<plyfold::ExplorationDetailPanel*>(popups->genericView()->GetPanel(plyfold::PopupView::EXPLORATION_DETAIL_POPUP));
    }
    static int SwitchOf(plyfold::IUIElement& element, int slot) {
        plyfold::GraphicSwitch* s = element.GetSwitch(slot);
        return s ? s->CurrentIndex() : -1;
    }
    static std::string TextOf(plyfold::IUIElement& element, int slot) {
        engine::Text* text = element.GetText(slot);
        return text ? text->text() : "<no text>";
    }

    plyfold::PopupViewController* popups = nullptr;
    plyfold::MainViewController* hud = nullptr;
};

}  // namespace exploration_testing
