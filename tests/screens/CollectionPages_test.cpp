// The collection book in the real main scene, headless on the manual clock and on the shipped
// tables: the HUD's button opens the book with every collectable in the tab of its kind; a cell
// claims its reward once through the reward popup, the tab's button claims them all as one merged
// list; an unlocked animal, decoration or accessory opens the 3D page (stickers and papers do
// not), a locked cell does nothing unless the developer switch forces it; the 3D page turns an
// animal, spins a decoration and hides a detail text that was never written.
#include "app/startup/StartupTestSupport.h"

#include "animals/movers/Rotate.h"
#include "camera/PlyfoldDragPitchYaw.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/ui/Text.h"
#include "modes/PhotoStudioManager.h"
#include "modes/StudioPortrait.h"
#include "screens/CollectionDetailPopupPanel.h"
#include "screens/CollectionPanel.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/RewardPopupPanel.h"
#include "services/SorrelUtils.h"
#include "ui/GraphicSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/config/CollectableConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace startup_tests;
using plyfold::CollectableConfig;
using plyfold::CollectionDetailPopupPanel;
using plyfold::CollectionPanel;
using plyfold::CollectionType;
using plyfold::PopupView;

namespace {

// Drives the collection book mostly through its buttons and checks each result against the cells'
// switches, the currency balances and the logged analytics events. Every test starts with
// StartPlayedGame, which sets popups; OpenBook, DetailPage and CloseRewardPopup read that pointer
// and cannot run before it. A record's cell is found from its id: Record gives the config, TypeOf
// its tab and CellOf its place there. A claim puts the reward popup on top of the book, so the
// popup has to be closed before the book is the current page again.
class CollectionPages : public StartupTest {
protected:
    // Every animal with a home owned once (so their entries are collected), except the tiger.
    void StartPlayedGame() {
        // The played save is written first, then patched, and only then does the game start.
        // Removing the tiger gives the tests an animal whose entry stays locked.
        WritePlayedSave(1);
        WriteSave([](plyfold::GameSave& save) { save.plyfoldAnimalData.plyfoldAnimals.Remove("tiger"); });
        StartGame();
        // A fatal assertion leaves only this helper, not the test that called it, which is why the
        // callers check HasFatalFailure before they go on.
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(2);
        popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        ASSERT_NE(popups, nullptr);
    }
    // A wrong page is reported with EXPECT because the fatal assertions need a function that
    // returns void. The result is null when the panel is missing or of another type, so callers
    // assert on it.
    CollectionPanel* OpenBook() {
        plyfold::ViewManager::Instance()->GetMainViewController()->OnClickMainPanelButton(
            static_cast<int>(plyfold::MainPagePanel::ButtonIndex::Collections));
        RunFor(1);
        EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);
        return dynamic_cast<CollectionPanel*>(popups->genericView()->GetPanel(PopupView::COLLECTIONS));
    }
    // Fetches the page without opening it, which lets a test run Setup before the page is shown.
    CollectionDetailPopupPanel* DetailPage() const {
        return dynamic_cast<CollectionDetailPopupPanel*>(popups->genericView()->GetPanel(PopupView::COLLECTION_DETAIL));
    }
    static plyfold::PlyfoldCollectableManager& Collectables() { return *plyfold::PlyfoldCollectableManager::Instance(); }
    // Asks the unlock conditions directly, so a cell's switch is compared with the stored state
    // and not with what the page believes.
    static bool Unlocked(const CollectableConfig& config) {
        return plyfold::UnlockConditionManager::Instance()->CheckUnlockCondition(
            config.unlockId, plyfold::PlyfoldCollectableManager::recordKey, false);
    }
    // Returns -1 for a missing cell or switch. No expected state is negative, so the comparison
    // fails with a readable value instead of a null access.
    static int Switch(plyfold::UIElementCell* cell, int slot) {
        plyfold::GraphicSwitch* s = cell ? cell->GetSwitch(slot) : nullptr;
        return s ? s->CurrentIndex() : -1;
    }
    // The id must exist in the shipped table, as the result is dereferenced at once.
    static const CollectableConfig& Record(const std::string& id) {
        return *plyfold::GameConfigManager::Instance().collectableConfig[id];
    }
    // The position of a record in its tab.
    static int CellOf(CollectionPanel& page, const std::string& id) {
        const auto& items = page.Items(static_cast<int>(CollectionPanel::TypeOf(Record(id))));
        // The search compares addresses: Items has to hold pointers to the table's own records,
        // and a copy with the same id would not be found. A record missing from its tab gives -1.
        const auto found = std::find(items.begin(), items.end(), &Record(id));
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    static engine::BigInteger Balance(const std::string& key) {
        return plyfold::CurrencyManager::Instance()->GetCurrency(key)->Value();
    }
    // A missing parameter map and a missing key both give an empty string, so a comparison with an
    // expected value simply fails.
    static std::string Param(const plyfold::AnalyticsEvent& event, const std::string& key) {
        const std::string* value = event.parameters ? event.parameters->find(key) : nullptr;
        return value ? *value : std::string();
    }
    // Goes back only while the reward popup is the current page, so a call made when no popup came
    // up does not leave the book. The clock step runs either way.
    void CloseRewardPopup() {
        if (popups->CurrentPage() == PopupView::REWRAD_ITEM) popups->GoBack();
        RunFor(1);
    }

    plyfold::PopupViewController* popups = nullptr;
};

TEST_F(CollectionPages, TheHudButtonOpensTheBookWithEachCollectableInTheTabOfItsKind) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    CollectionPanel* page = OpenBook();
    ASSERT_NE(page, nullptr) << "the main scene places the book from its template";
    // One container for each tab; the loop below indexes both these and the expected kinds by tab
    // number.
    ASSERT_EQ(page->cellContainers.size(), 5u);

    // The kind switch of each tab's cells: models on the plain frame, papers and stickers on their own.
    const int kinds[] = {0, 0, 2, 1, 0};
    // Summed over all tabs and compared with the size of the whole table after the loop, so a
    // record that lands in no tab shows up as a shortfall.
    int records = 0;
    for (int tab = 0; tab < CollectionPanel::kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        // The tab cell's own button is raised, not Select, so the wiring from the tap to the page
        // is tested as well.
        page->tabs->GetCell<plyfold::UIElementCell>(tab)->GetButton(0)->onClick.Raise();
        EXPECT_EQ(page->currentTab(), tab);
        EXPECT_EQ(page->GetSwitch(CollectionPanel::TabLayoutSwitch)->CurrentIndex(), tab);
        const auto& items = page->Items(tab);
        EXPECT_FALSE(items.empty()) << "the shipped book has entries in every tab";
        records += static_cast<int>(items.size());
        ASSERT_EQ(static_cast<int>(page->cellContainers[static_cast<size_t>(tab)]->cells.size()), static_cast<int>(items.size()));
        // Becomes true as soon as one entry of the tab can be claimed, and the badges are expected
        // to match it. Three entries that give no, yes, no still light the badge.
        bool waiting = false;
        for (size_t i = 0; i < items.size(); ++i) {
            const CollectableConfig& config = *items[i];
            SCOPED_TRACE(config.id);
            EXPECT_EQ(static_cast<int>(CollectionPanel::TypeOf(config)), tab);
            if (i > 0) {
                // Equal neighbours are allowed, since two records may share an index; only a
                // falling index is an error.
                EXPECT_LE(items[i - 1]->index, config.index) << "a tab runs by index";
            }
            plyfold::UIElementCell* cell = page->CellAt(tab, static_cast<int>(i));
            EXPECT_EQ(Switch(cell, CollectionPanel::KindSwitch), kinds[tab]);
            EXPECT_EQ(Switch(cell, CollectionPanel::UnlockedSwitch), Unlocked(config) ? 1 : 0);
            const bool claimable = Collectables().CanCollectReward(config.id);
            EXPECT_EQ(Switch(cell, CollectionPanel::ClaimableSwitch), claimable ? 1 : 0);
            waiting = waiting || claimable;
        }
        EXPECT_EQ(Switch(page->tabs->GetCell<plyfold::UIElementCell>(tab), 1), waiting ? 1 : 0) << "the tab's badge";
        // This badge belongs to the page and not to a tab, so it has to change with each tab
        // selected.
        EXPECT_EQ(page->GetSwitch(CollectionPanel::ClaimAllBadgeSwitch)->CurrentIndex(), waiting ? 1 : 0);
    }
    EXPECT_EQ(records, static_cast<int>(plyfold::GameConfigManager::Instance().collectableConfig.GetDict()->size()));
    // Keeps the loop above from passing on an idle save: at least one entry took the claimable
    // path, and the tiger below took the locked one.
    EXPECT_TRUE(Collectables().CanCollectReward("collect_fox")) << "a played game has a reward waiting";
    EXPECT_FALSE(Unlocked(Record("collect_tiger")));
    EXPECT_EQ(Switch(page->CellAt(0, CellOf(*page, "collect_tiger")), CollectionPanel::UnlockedSwitch), 0);
}

TEST_F(CollectionPages, ACellClaimsItsRewardOnceThroughTheRewardPopupAndThenShowsTheAnimal) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    CollectionPanel* page = OpenBook();
    ASSERT_NE(page, nullptr);
    plyfold::AnalyticsRecorder analytics;
    const int fox = CellOf(*page, "collect_fox");
    const engine::BigInteger gems = Balance("GEM");

    page->CellAt(0, fox)->GetButton(0)->onClick.Raise();
    // No clock step lies between the tap and this check: the gems are credited within the tap
    // itself, not when the popup closes.
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(10));
    EXPECT_EQ(analytics.Count("collection_reward"), 1u);
    ASSERT_EQ(popups->CurrentPage(), PopupView::REWRAD_ITEM);
    auto* rewards = dynamic_cast<plyfold::RewardPopupPanel*>(popups->genericView()->GetPanel(PopupView::REWRAD_ITEM));
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->rewards.size(), 1u);
    EXPECT_EQ(rewards->rewards[0].metadataString, "GEM");
    // The popup is left with GoBack, so the book must still be in the history for the player to
    // land on it again.
    EXPECT_NE(std::find(popups->history().begin(), popups->history().end(), PopupView::COLLECTIONS), popups->history().end())
        << "the book stays below the reward popup";
    // The cell is already redrawn under the open popup: the claim mark is gone while the entry
    // stays unlocked, the state in which the next tap opens the 3D page.
    EXPECT_EQ(Switch(page->CellAt(0, fox), CollectionPanel::ClaimableSwitch), 0);
    EXPECT_EQ(Switch(page->CellAt(0, fox), CollectionPanel::UnlockedSwitch), 1);
    bool logged = false;
    for (const plyfold::AnalyticsEvent& event : analytics.Events())
        if (event.name == "collectionpanel_button_click" && Param(event, "button") == "collectable_collect_fox")
            logged = true;
    EXPECT_TRUE(logged) << "the tap is logged with the record's id";
    CloseRewardPopup();

    page->CellAt(0, fox)->GetButton(0)->onClick.Raise();
    RunFor(1);
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(10)) << "a reward pays once";
    EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTION_DETAIL) << "a collected animal shows in 3D";
    // The recorder has seen both taps, so a count of one also shows that the claiming tap logged
    // no detail view.
    EXPECT_EQ(analytics.Count("collection_detail"), 1u);
}

TEST_F(CollectionPages, ClaimAllPaysTheWholeTabAsOneMergedListAndClearsTheBadge) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    CollectionPanel* page = OpenBook();
    ASSERT_NE(page, nullptr);
    // Fox and crane (10 gems each) and cat (1000 coins) wait; the tiger is not collected.
    const engine::BigInteger gems = Balance("GEM");
    const engine::BigInteger coins = Balance("COIN");
    page->panelButtons[static_cast<size_t>(CollectionPanel::ButtonIndex::CollectAll)]->onClick.Raise();
    // Fox and crane add 10 + 10 = 20 gems, and the cat's coins go to their own balance in the same
    // click.
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(20));
    EXPECT_EQ(Balance("COIN"), coins + engine::BigInteger(1000));
    ASSERT_EQ(popups->CurrentPage(), PopupView::REWRAD_ITEM);
    auto* rewards = dynamic_cast<plyfold::RewardPopupPanel*>(popups->genericView()->GetPanel(PopupView::REWRAD_ITEM));
    // Three claims become two entries: the two gem rewards merge into one of 20, and the coins
    // follow as the second. The assertion also protects the two index reads below.
    ASSERT_EQ(rewards->rewards.size(), 2u) << "equal currencies are summed";
    EXPECT_EQ(rewards->rewards[0].metadataString, "GEM");
    EXPECT_EQ(rewards->rewards[0].quantity, engine::BigInteger(20));
    EXPECT_EQ(rewards->rewards[1].metadataString, "COIN");
    EXPECT_EQ(page->GetSwitch(CollectionPanel::ClaimAllBadgeSwitch)->CurrentIndex(), 0);
    EXPECT_EQ(Switch(page->tabs->GetCell<plyfold::UIElementCell>(0), 1), 0) << "the tab's badge follows the claims at once";
    CloseRewardPopup();
    ASSERT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);
    for (int i = 0; i < static_cast<int>(page->Items(0).size()); ++i)
        EXPECT_EQ(Switch(page->CellAt(0, i), CollectionPanel::ClaimableSwitch), 0) << "the cells follow on the next showing";

    // Nothing left: the popup comes with an empty list and nothing is paid.
    page->panelButtons[0]->onClick.Raise();
    EXPECT_EQ(Balance("GEM"), gems + engine::BigInteger(20));
    ASSERT_EQ(popups->CurrentPage(), PopupView::REWRAD_ITEM);
    // The panel fetched for the first claim is read again, so its list must have been replaced and
    // not kept from that showing.
    EXPECT_TRUE(rewards->rewards.empty());
}

TEST_F(CollectionPages, OnlyUnlockedModelKindsOpenTheDetailPageAndTheDeveloperSwitchForcesLockedOnes) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    CollectionPanel* page = OpenBook();
    ASSERT_NE(page, nullptr);
    plyfold::AnalyticsRecorder analytics;
    const engine::BigInteger gems = Balance("GEM");
    // Selects the record's tab and hands the click to the page by tab and position, without going
    // through the cell's button. The clock step gives a page time to open before the caller looks
    // at it.
    auto tap = [&](const std::string& id) {
        const int tab = static_cast<int>(CollectionPanel::TypeOf(Record(id)));
        page->tabs->Select(tab);
        page->OnCellClicked(tab, CellOf(*page, id));
        RunFor(1);
    };

    // Locked and no switch: nothing at all.
    for (const char* id : {"collect_tiger", "collect_flowerpot", "collect_paper_checks"}) {
        SCOPED_TRACE(id);
        // A precondition: an entry that was already unlocked would open its page or pay, and the
        // tap would say nothing about locked ones.
        ASSERT_FALSE(Unlocked(Record(id)));
        tap(id);
        EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);
        EXPECT_FALSE(Unlocked(Record(id)));
    }

    // Turned on only after the loop above, which needs it off, and left on for the rest of the
    // test.
    Collectables().DebugUnlockCollectable = true;
    tap("collect_tiger");
    EXPECT_FALSE(Unlocked(Record("collect_tiger"))) << "an animal is never forced: it must stand in the world";

    struct Case {
        const char* id;
        bool shows3D;
    };
    // Two entries with a model and one paper, so both branches at the end of the loop are run.
    for (const Case c : {Case{"collect_flowerpot", true}, Case{"collect_paper_checks", false}, Case{"collect_crown", true}}) {
        SCOPED_TRACE(c.id);
        const int tab = static_cast<int>(CollectionPanel::TypeOf(Record(c.id)));
        // The first tap on a locked entry does no more than unlock it, and the book stays the
        // current page. The reward and the 3D page each need a further tap.
        tap(c.id);
        ASSERT_TRUE(Unlocked(Record(c.id))) << "the switch forces the condition";
        EXPECT_EQ(Switch(page->CellAt(tab, CellOf(*page, c.id)), CollectionPanel::UnlockedSwitch), 1);
        EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS);
        // A waiting reward takes the tap before the 3D page does, so it has to be claimed first or
        // the page check below would meet the reward popup.
        if (Collectables().CanCollectReward(c.id)) {
            tap(c.id);  // the forced entry's reward first
            CloseRewardPopup();
        }
        // Drops the events of the unlocking and claiming taps and of the earlier cases, so the
        // count below belongs to the next tap alone.
        analytics.Clear();
        tap(c.id);
        if (c.shows3D) {
            EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTION_DETAIL);
            ASSERT_EQ(analytics.Count("collection_detail"), 1u);
            for (const plyfold::AnalyticsEvent& event : analytics.Events())
                if (event.name == "collection_detail") {
                    EXPECT_EQ(Param(event, "id"), c.id);
                }
            // Returns to the book, where the next case expects to start.
            popups->GoBack();
            RunFor(1);
        } else {
            EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS) << "a paper has no model";
            EXPECT_EQ(analytics.Count("collection_detail"), 0u);
        }
    }
    // Not an equality, because the forced entries may have paid gems on the way; the taps must not
    // have cost any.
    EXPECT_GE(Balance("GEM"), gems);
}

TEST_F(CollectionPages, TheDetailPageTurnsAnAnimalSpinsADecorationAndHidesAnUnwrittenDetail) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    // The book is opened first so that it lies below the 3D page in the history and the GoBack at
    // the end has somewhere to return to.
    ASSERT_NE(OpenBook(), nullptr);
    CollectionDetailPopupPanel* detail = DetailPage();
    ASSERT_NE(detail, nullptr) << "the main scene places the 3D page from its template";
    ASSERT_TRUE(detail->portrait && detail->dragPitchYaw && detail->animButtons && detail->rawImage);
    plyfold::PhotoStudioManager* studio = plyfold::PhotoStudioManager::Instance();

    // Setup is given the record before the page is shown. Once the page is open, a further Setup
    // swaps the subject in place, as the flowerpot does below.
    detail->Setup(Record("collect_fox"));
    popups->GoTo(PopupView::COLLECTION_DETAIL, false);
    RunFor(1);
    EXPECT_EQ(detail->GetSwitch(CollectionDetailPopupPanel::TargetKindSwitch)->CurrentIndex(), 1);
    ASSERT_NE(detail->portrait->model(), nullptr);
    EXPECT_TRUE(studio->camera()->enabled());
    EXPECT_TRUE(detail->dragPitchYaw->enabled()) << "an animal is turned by dragging";
    // Dragging and spinning exclude each other: the fox gets the first and no Rotate component,
    // the decoration further down gets the second and no drag.
    EXPECT_EQ(detail->portrait->model()->GetComponent<plyfold::Rotate>(), nullptr);
    const std::vector<std::string> clips = detail->portrait->PreviewClips();
    ASSERT_EQ(detail->animButtons->cells.size(), clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        // Clip names with an underscore must be filtered out before the buttons are made. The
        // remaining ones are numbered from 1, so clip 0 carries the label "1".
        EXPECT_EQ(clips[i].find('_'), std::string::npos);
        EXPECT_EQ(detail->animButtons->GetCell<plyfold::UIElementCell>(static_cast<int>(i))->GetText(0)->text(),
                  std::to_string(i + 1));
    }
    // The title comes from the animal's own table under "fox", not from the collectable record
    // "collect_fox", and is localized on the way.
    EXPECT_EQ(detail->GetText(0)->text(), plyfold::LocalizationManager::Localize(
                                                   plyfold::GameConfigManager::Instance().plyfoldAnimalConfig["fox"]->displayName()));
    EXPECT_TRUE(detail->GetText(1)->gameObject()->activeSelf()) << "the fox has a detail text";
    EXPECT_EQ(detail->GetSwitch(CollectionDetailPopupPanel::TabSwitch)->CurrentIndex(), 0) << "each showing starts on tab 0";

    // A decoration: spins by itself at 45 degrees a second, cannot be dragged, has no detail text.
    detail->Setup(Record("collect_flowerpot"));
    RunFor(1);
    EXPECT_EQ(detail->GetSwitch(CollectionDetailPopupPanel::TargetKindSwitch)->CurrentIndex(), 0);
    ASSERT_NE(detail->portrait->model(), nullptr);
    auto* spin = detail->portrait->model()->GetComponent<plyfold::Rotate>();
    // The fox's model had no such component, so finding one here also shows that the model was
    // replaced.
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->rotateSpeed, 45.0f);
    // The axis is the vertical one, so the model turns like a turntable, one full round in 360 /
    // 45 = 8 seconds.
    EXPECT_EQ(spin->rotateEuler, glm::vec3(0, 1, 0));
    EXPECT_FALSE(detail->dragPitchYaw->enabled());
    // Holds for a decoration with or without clips: either there are no buttons or there is one
    // for each clip.
    EXPECT_TRUE(detail->animButtons->cells.empty() || detail->portrait->PreviewClips().size() == detail->animButtons->cells.size());
    EXPECT_FALSE(detail->GetText(1)->gameObject()->activeSelf()) << "no text was written for the flowerpot";

    popups->GoBack();
    RunFor(1);
    EXPECT_EQ(popups->CurrentPage(), PopupView::COLLECTIONS) << "closing goes back to the book";
    // Closing has to release the studio too: the camera stops and the portrait lets go of its
    // model.
    EXPECT_FALSE(studio->camera()->enabled());
    EXPECT_EQ(detail->portrait->model(), nullptr);
}

TEST_F(CollectionPages, APlacementFallsBackFromItsIdleFormToThePlainOne) {
    StartPlayedGame();
    if (HasFatalFailure()) return;
    EXPECT_NE(CollectionDetailPopupPanel::LoadPlacement("fox"), nullptr) << "only the plain placement exists";
    // When neither form exists the result is null, so a caller has to check it before use.
    EXPECT_EQ(CollectionDetailPopupPanel::LoadPlacement("no_such_render"), nullptr);
}

}  // namespace
