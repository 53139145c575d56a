// The exploration pages headless in the real main scene on the manual clock: the areas page shows
// each area's lock or state, an open area's page takes the player from choosing animals through the
// countdown (which an advert shortens) to the claim, the one-by-one reveal and the advert double
// reward, and back to the area.
#include "ExplorationPagesFixture.h"

#include "data/localization/LocalizationManager.h"
#include "economy/CurrencyManager.h"
#include "engine/ui/Image.h"
#include "foundation/NumberUtil.h"
#include "screens/PlyfoldSelectList.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"

#include <algorithm>
#include <vector>

using exploration_testing::ExplorationPagesTest;
using plyfold::ExplorationDetailPanel;
using plyfold::PlyfoldExplorationManager;
using Button = plyfold::ExplorationDetailPanel::ButtonIndex;
using Type = plyfold::ExplorationDetailPanel::PanelType;

namespace {

// Slot of the page's switch whose index equals the PanelType on show, so it can be compared with
// the enum's values.
constexpr int kTypeSwitch = 3;

// A page without the switch gives -1, which matches no expected type, so the check fails instead
// of crashing.
int TypeOf(ExplorationDetailPanel& page) {
    plyfold::GraphicSwitch* type = page.GetSwitch(kTypeSwitch);
    return type ? type->CurrentIndex() : -1;
}

// Null means the area has no record, which the tests read as never started. Otherwise the result
// shares the saved record, so later changes to its state or start time show through it.
std::shared_ptr<plyfold::ExplorationData> Record(const std::string& area) {
    auto* found = PlyfoldExplorationManager::explorationData().explorationData.find(area);
    return found ? *found : nullptr;
}

// A currency the wallet has no entry for gives a default BigInteger, so callers can compare
// balances without a null check.
engine::BigInteger Balance(const std::string& key) {
    auto balance = plyfold::CurrencyManager::Instance()->GetCurrency(key);
    return balance ? balance->Value() : engine::BigInteger();
}

TEST_F(ExplorationPagesTest, TheAreasShowTheirLockOrTheirStateAndALockedAreaSaysWhy) {
    Start();
    // A failed ASSERT inside Start only leaves Start, so the test has to stop itself here; going
    // on could use popups or hud while they are still null.
    if (HasFatalFailure()) return;
    plyfold::ExplorationPanel& list = OpenAreas();
    ASSERT_GE(list.AreaList().size(), 2u);
    auto* manager = PlyfoldExplorationManager::Instance();

    struct Row {
        int row;
        bool locked;
    };
    // Relies on the order of the areas in the list: with the fixture's save the first is open and
    // the second locked.
    for (const Row& expected : {Row{0, false}, Row{1, true}}) {
        SCOPED_TRACE(expected.row);
        const plyfold::ExplorationAreaConfig& area = *list.AreaList()[static_cast<size_t>(expected.row)];
        auto* row = dynamic_cast<plyfold::ExplorationAreaTableCell*>(list.verticalTableViewController->GetCellAt(expected.row));
        ASSERT_NE(row, nullptr);
        // In a row, text 0 is the name, text 1 the state and text 2 the lock's condition; switch 0
        // is the state and switch 2 the lock.
        EXPECT_EQ(TextOf(*row, 0), plyfold::LocalizationManager::Localize(area.displayName()));
        EXPECT_EQ(SwitchOf(*row, 2), expected.locked ? 1 : 0) << "the lock";
        if (expected.locked) {
            EXPECT_FALSE(TextOf(*row, 2).empty()) << "the condition's text";
            continue;
        }
        EXPECT_EQ(SwitchOf(*row, 0), 0) << "idle";
        EXPECT_EQ(TextOf(*row, 1), plyfold::LocalizationManager::Localize("explorationstate_idle"));
        const auto* highest = manager->GetHighestTierOptionForArea(area.id);
        ASSERT_NE(highest, nullptr);
        std::vector<int> slots;
        // The row has four slot cells whatever the area offers, and lights as many as its highest
        // tier uses. A tier with three slots gives 1, 1, 1, 0.
        row->itemContainer->ForeachCell([&](int, plyfold::UIElementCell* cell) { slots.push_back(SwitchOf(*cell, 0)); });
        ASSERT_EQ(slots.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)], i < highest->slot ? 1 : 0) << "slot " << i;
    }

    // The locked area: its event names it and its condition is shown; no page opens.
    analytics.Clear();
    // The recorded events were cleared just before, so only what this click logs can satisfy the
    // search below.
    list.ClickArea(1);
    Frames(2);
    const std::string lockedId = list.AreaList()[1]->id;
    bool logged = false;
    // Other events may arrive in the same frames, so one match anywhere is enough, and events
    // without parameters are passed over.
    for (const auto& event : analytics.Events())
        if (event.name == "explorationpanel_button_click" && event.parameters)
            if (const auto* button = event.parameters->find("button")) logged = logged || *button == "locked_" + lockedId;
    EXPECT_TRUE(logged) << "the locked area's click";
    EXPECT_EQ(popups->CurrentPage(), plyfold::PopupView::EXPLORATION_POPUP);
}

// Follows one record from absent through Exploring to Idle again, while the page goes from Choose
// through Exploring, Finished and Rewards back to Choose. The steps build on each other: WaitOut
// needs the running record, and the claim needs the countdown to be over.
TEST_F(ExplorationPagesTest, AnExplorationRunsFromChoosingThroughTheCountdownToTheClaimAndTheRevealInOrder) {
    Start();
    if (HasFatalFailure()) return;
    ExplorationDetailPanel& page = OpenFirstArea();
    if (HasFatalFailure()) return;
    const std::string area = page.targetConfig()->id;
    EXPECT_EQ(TypeOf(page), static_cast<int>(Type::Choose));
    const auto* option = page.SelectedOption();
    ASSERT_NE(option, nullptr);
    // Compares addresses, so both must point at the same config entry and not merely at equal
    // ones.
    EXPECT_EQ(option, PlyfoldExplorationManager::Instance()->GetHighestTierOptionForArea(area))
        << "past the exploration tutorial an area opens on its highest open tier";
    EXPECT_EQ(SwitchOf(page, 0), 0) << "no start without animals";

    // Starting short of animals only says so.
    Press(page, Button::Main);
    // Still no record, so the press did not reach the manager.
    EXPECT_EQ(Record(area), nullptr);

    StartExploring(page);
    auto record = Record(area);
    ASSERT_NE(record, nullptr) << "the start reached the manager";
    EXPECT_EQ(record->state, plyfold::ExplorationState::Exploring);
    EXPECT_EQ(static_cast<int>(record->animalIds.size()), option->slot);
    // StartExploring chooses fox1 first, and the record must keep the order of choice.
    EXPECT_EQ(record->animalIds.front(), "fox1") << "the slots' order";
    EXPECT_EQ(TypeOf(page), static_cast<int>(Type::Exploring)) << "the page set up again with the record";
    EXPECT_FALSE(TextOf(page, 3).empty()) << "the countdown";

    // The areas page counts down too.
    auto* row = dynamic_cast<plyfold::ExplorationAreaTableCell*>(areas()->verticalTableViewController->GetCellAt(0));
    // The cell is kept past the wait, so the later check for the finished state reads this same
    // cell.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SwitchOf(*row, 0), 1) << "exploring";

    // Pauses the game, moves the boot clock on by the time left plus two seconds and resumes. With
    // 1800 seconds left the clock skips 1,802,000 ms.
    WaitOut(page);
    if (HasFatalFailure()) return;
    EXPECT_EQ(TypeOf(page), static_cast<int>(Type::Finished));
    EXPECT_EQ(SwitchOf(page, 0), 1) << "the claim can be pressed";
    EXPECT_EQ(SwitchOf(*row, 0), 2) << "the row turned to finished without a refresh";

    // The fixture saves fox1 with no experience, and fox1 stands in the first slot, so front()
    // below is that animal.
    const int foxExpBefore = 0;
    Press(page, Button::Main);
    EXPECT_EQ(TypeOf(page), static_cast<int>(Type::Rewards));
    // The claim sets the record to Idle at once, before the reveal has run, so here the page's
    // type and the record's state differ on purpose.
    EXPECT_EQ(Record(area)->state, plyfold::ExplorationState::Idle);
    const auto& rewards = page.lastExplorationReward();
    ASSERT_GE(rewards.size(), 2u) << "coins, hearts and the loot";
    EXPECT_GT(page.selectedAnimals().front()->explorationExp, foxExpBefore) << "the animals gained experience";

    // One by one, in order, at least 400 ms apart; the buttons wait for the last.
    auto* cells = page.rewardCellContainer.get();
    // -1 marks a reward not yet seen revealed; zero would not do, since it is a possible reveal
    // time.
    std::vector<double> revealedAt(rewards.size(), -1);
    const double from = engine::Time::time();
    // The condition also does the recording: each time it is polled it notes the time of any cell
    // newly switched to 1. The loop comes before the return, so a last cell revealed as the reveal
    // ends is still noted.
    ASSERT_TRUE(RunUntil([&] {
        for (size_t i = 0; i < rewards.size(); ++i)
            if (revealedAt[i] < 0 && SwitchOf(*cells->GetCell<plyfold::UIElementCell>(static_cast<int>(i)), 0) == 1)
                revealedAt[i] = engine::Time::time() - from;
        return !page.revealing();
    }, 30));
    for (size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_GE(revealedAt[i], 0) << "reward " << i << " revealed";
        if (i > 0) {
            // The bound leaves 10 ms under the 400 ms spacing: reveals at 0.400 and 0.795 seconds
            // pass, at 0.400 and 0.750 they fail.
            EXPECT_GE(revealedAt[i] - revealedAt[i - 1], 0.39) << "reward " << i << " after the one before";
        }
    }
    EXPECT_EQ(SwitchOf(page, 1), 1) << "the confirm button once all is shown";
    EXPECT_TRUE(page.panelButtons[static_cast<size_t>(Button::DoubleRewards)]->gameObject()->activeSelf());

    // Closing while the rewards show returns to the area, with the same animals ready again.
    RunFor(0.3);
    page.OnCloseButtonClick();
    Frames(2);
    EXPECT_EQ(popups->CurrentPage(), plyfold::PopupView::EXPLORATION_DETAIL_POPUP);
    EXPECT_EQ(TypeOf(page), static_cast<int>(Type::Choose));
    EXPECT_EQ(static_cast<int>(page.selectedAnimals().size()), option->slot);
    EXPECT_EQ(SwitchOf(page, 0), 1);
}

// The five coupons pay for the speed-up first, and the doubling is then tried on the rewards of
// that same exploration. GEM and RESEARCHPOINT are watched as well, to show that the doubling
// leaves them alone.
TEST_F(ExplorationPagesTest, ACouponSpeedsTheCountdownUpAndDoublesOnlyTheCoinsAndHearts) {
    Start(5);
    if (HasFatalFailure()) return;
    ExplorationDetailPanel& page = OpenFirstArea();
    if (HasFatalFailure()) return;
    const std::string area = page.targetConfig()->id;
    EXPECT_EQ(SwitchOf(page, 8), ExplorationDetailPanel::kAdCoupon) << "five coupons: the coupon look";
    EXPECT_EQ(SwitchOf(page, 9), ExplorationDetailPanel::kAdCoupon);
    StartExploring(page);
    auto record = Record(area);
    ASSERT_NE(record, nullptr);
    // Copied by value before the speed-up, because the shared record's own startTime is about to
    // change.
    const engine::DateTime started = record->startTime;

    Press(page, Button::SpeedUp);
    // The payment may take some frames after the press, so the balance is polled instead of read
    // once.
    ASSERT_TRUE(RunUntil([&] { return Balance("ADCOUPON") == engine::BigInteger(4); }, 5)) << "one coupon paid";
    Frames(2);
    // Moving the start back brings the finish forward: a start at 12:00 becomes 11:30, and the
    // exploration ends half an hour sooner.
    EXPECT_NEAR((started - record->startTime).TotalSeconds(), 1800, 1) << "the start moved back by the speed-up time";
    // A default DateTime stands for never sped up.
    EXPECT_NE(record->lastSpeedUpTime, engine::DateTime());

    // Has to follow the speed-up, since WaitOut works out the time left from the record's current
    // start.
    WaitOut(page);
    if (HasFatalFailure()) return;
    Press(page, Button::Main);
    ASSERT_TRUE(RunUntil([&] { return !page.revealing(); }, 30));
    // A copy, because the sums below need the amounts as claimed, whatever the page does with its
    // own list when doubling.
    const std::vector<plyfold::VirtualItem> rewards = page.lastExplorationReward();
    std::map<std::string, engine::BigInteger> before;
    // Read after the claim, so the first grant is already in these balances and is not counted as
    // part of the doubling.
    for (const char* key : {"COIN", "HEART", "GEM", "RESEARCHPOINT"}) before[key] = Balance(key);

    // Read as soon as the grant is made: the habitats keep paying hearts as frames go by.
    RunFor(0.25);
    // Clicked directly, since Press would run two more frames after the click, and the balances
    // have to be read close to the grant.
    EXPECT_TRUE(page.OnPanelButtonClick(static_cast<int>(Button::DoubleRewards)));
    ASSERT_TRUE(RunUntil([&] { return page.gotDoubleRewards(); }, 5));
    std::map<std::string, engine::BigInteger> after;
    for (const auto& [key, was] : before) after[key] = Balance(key);
    RunFor(2);
    EXPECT_EQ(SwitchOf(page, 9), ExplorationDetailPanel::kDoubled);
    EXPECT_FALSE(page.panelButtons[static_cast<size_t>(Button::DoubleRewards)]->gameObject()->activeSelf());
    std::map<std::string, engine::BigInteger> doubled;
    // Adds the rewards up by currency, as one currency may come in several items. COIN items of
    // 100 and 50 make 150, so a balance of 1000 must then read 1150.
    for (const auto& item : rewards)
        if (item.type == plyfold::VirtualItemType::Currency) doubled[item.metadataString] = doubled[item.metadataString] + item.quantity;
    for (const auto& [key, was] : before) {
        const bool again = key == "COIN" || key == "HEART";
        // Gems or research points among the rewards must not be paid a second time, so those
        // balances have to equal the earlier ones exactly.
        EXPECT_EQ(after[key], again ? was + doubled[key] : was) << key;
    }
    auto* cells = page.rewardCellContainer.get();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto& item = rewards[i];
        if (item.type != plyfold::VirtualItemType::Currency || (item.metadataString != "COIN" && item.metadataString != "HEART")) continue;
        // Cells and rewards share their index. A reward of 120 has to show the friendly form of
        // 240.
        EXPECT_EQ(TextOf(*cells->GetCell<plyfold::UIElementCell>(static_cast<int>(i)), 0),
                  plyfold::NumberUtil::ToFriendlyString(item.quantity + item.quantity))
            << "the cell shows twice the amount";
    }
}

TEST_F(ExplorationPagesTest, ChoosingFollowsTheOptionsSlotsAndThePickersOrder) {
    Start();
    if (HasFatalFailure()) return;
    ExplorationDetailPanel& page = OpenFirstArea();
    if (HasFatalFailure()) return;
    auto& picker = *page.plyfoldSelectList;
    const int slots = page.SelectedOption()->slot;
    // With fewer than two slots cat1 could not be chosen beside fox1, and the renumbering below
    // would have nothing to show.
    ASSERT_GE(slots, 2);
    Press(page, Button::SelectPlyfold);
    EXPECT_EQ(SwitchOf(page, 6), 1) << "the picker shows";

    // The picker numbers the chosen animals in order and refuses more than the slots.
    Choose(page, {"fox1", "cat1", "crane1", "tiger1"});
    // Four animals were offered, so with three slots tiger1 is the one refused.
    EXPECT_EQ(static_cast<int>(picker.selectedAnimalInstanceIdList().size()), slots);
    EXPECT_EQ(static_cast<int>(page.selectedAnimals().size()), slots);
    // Finds the cell through the picker's shown list, which has the same order as its cells. An
    // empty text means shown but not chosen; an animal that the tab filters out gives its own
    // marker, so the two cannot be confused.
    auto position = [&](const std::string& id) {
        const auto& shown = picker.displayAnimalDataList();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].second == id) return TextOf(*picker.paintableCellContainer->GetCell<plyfold::UIElementCell>(static_cast<int>(i)), 3);
        return std::string("<not shown>");
    };
    EXPECT_EQ(position("fox1"), "1");
    EXPECT_EQ(position("cat1"), "2");
    EXPECT_EQ(SwitchOf(page, 0), 1) << "every slot filled: the start can be pressed";

    // Deselecting the first renumbers the rest.
    Choose(page, {"fox1"});
    EXPECT_EQ(position("fox1"), "");
    EXPECT_EQ(position("cat1"), "1");
    EXPECT_EQ(page.selectedAnimals().front()->id, "cat1");
    // One slot is empty again, so the start is blocked.
    EXPECT_EQ(SwitchOf(page, 0), 0);

    // A tapped filled slot gives its animal back; the later ones move up.
    Choose(page, {"fox1"});
    ASSERT_EQ(page.selectedAnimals().size(), static_cast<size_t>(slots));
    // Read from the page because it depends on the slot count. Choosing fox1 again put it at the
    // end: three slots hold cat1, crane1, fox1 and this is crane1, while two hold cat1, fox1 and
    // this is fox1.
    const std::string second = page.selectedAnimals()[1]->id;
    page.plyfoldContainer->Select(0);
    Frames(1);
    ASSERT_EQ(page.selectedAnimals().size(), static_cast<size_t>(slots - 1));
    EXPECT_EQ(page.selectedAnimals().front()->id, second);
    EXPECT_EQ(position("cat1"), "") << "the picker follows the slots";
    EXPECT_EQ(position(second), "1");

    // An option with fewer slots drops the animals beyond its count from the end.
    Choose(page, {"cat1"});
    const int first = 0;
    ASSERT_LT(page.SelectedOption()->slot, 4);
    page.timeOptionContainer->Select(first);
    Frames(1);
    ASSERT_EQ(page.lastSelectedOptions(), first);
    const int fewer = page.SelectedOption()->slot;
    // The first option must offer fewer slots than the one before, or nothing would be dropped and
    // the checks below would prove nothing.
    ASSERT_LT(fewer, slots);
    EXPECT_EQ(static_cast<int>(page.selectedAnimals().size()), fewer);
    EXPECT_EQ(page.selectedAnimals().front()->id, second) << "kept from the front";
    std::vector<int> states;
    page.plyfoldContainer->ForeachCell([&](int, plyfold::UIElementCell* cell) { states.push_back(SwitchOf(*cell, 0)); });
    ASSERT_EQ(states.size(), 4u) << "the fourth slot is always there";
    // 2 is a filled slot and 0 one beyond the option's count, so an option with one slot gives 2,
    // 0, 0, 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(states[static_cast<size_t>(i)], i < fewer ? 2 : 0) << "slot " << i;

    // A locked option snaps back and says why.
    int locked = -1;
    auto& options = *page.timeOptionContainer;
    // Takes the first option whose switch shows the lock. If all are open the index stays -1 and
    // the snap-back check is skipped.
    options.ForeachCell([&](int i, plyfold::UIElementCell* cell) {
        if (locked < 0 && SwitchOf(*cell, 0) == 1) locked = i;
    });
    if (locked >= 0) {
        options.Select(locked);
        Frames(1);
        EXPECT_EQ(page.lastSelectedOptions(), first) << "a locked option is not taken";
    }

    // The island tab shows only that island's normal and special animals.
    const auto& tabs = picker.paintableFilterList();
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs.front(), plyfold::PlyfoldSelectList::kAllTab);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), plyfold::PlyfoldSelectList::kEventTab), tabs.end());
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), plyfold::PlyfoldSelectList::kGachaTab), tabs.end());
    struct TabCase {
        std::string tab;
        std::vector<std::string> shown;
    };
    std::string island;
    // What is left after the three fixed tabs is an island. There is no break, so the last such
    // tab is the one used.
    for (const auto& key : tabs)
        if (key != "all" && key != "event" && key != "gacha") island = key;
    ASSERT_FALSE(island.empty());
    // In the fixture's save duck1 is the only event animal and tiger1 the only gacha one, so each
    // tab must list exactly that one.
    for (const TabCase& c : {TabCase{"event", {"duck1"}}, TabCase{"gacha", {"tiger1"}}}) {
        picker.ChangePaintableTypeTab(c.tab);
        std::vector<std::string> shown;
        for (const auto& [kind, id] : picker.displayAnimalDataList()) shown.push_back(id);
        EXPECT_EQ(shown, c.shown) << c.tab;
    }
    picker.ChangePaintableTypeTab(island);
    for (const auto& [kind, id] : picker.displayAnimalDataList()) EXPECT_TRUE(id != "duck1" && id != "tiger1") << id;
}

// Hands records made here straight to the page's Setup, without opening the page by taps or
// storing them with the manager, so the result depends only on the record passed in.
TEST_F(ExplorationPagesTest, AnExplorationAlreadyOverOpensFinishedAndAnUnknownSavedOptionFallsBackToTheFirst) {
    Start();
    if (HasFatalFailure()) return;
    const std::string area = plyfold::GameConfigManager::Instance().explorationConfig.GetValues().front()->id;
    auto* detailPage = detail();
    ASSERT_NE(detailPage, nullptr);
    struct Case {
        std::string optionId;
        double startedAgo;
        int type;
        int option;
    };
    // Finds the area's first option in config order. The loop goes by reference, so the returned
    // pointer is to the config's own entry and outlives the lambda.
    const auto* first = [&]() -> const plyfold::ExplorationOptionConfig* {
        for (const auto& o : plyfold::GameConfigManager::Instance().explorationOptionConfig)
            if (o.areaId == area) return &o;
        return nullptr;
    }();
    ASSERT_NE(first, nullptr);
    // The first case started five seconds longer ago than its option lasts: a duration of 3600
    // puts the start 3605 seconds back, so the page must open as finished. In the second no option
    // has the saved id, and index 0 is expected as the fallback.
    for (const Case& c : {Case{first->id, first->duration + 5.0, static_cast<int>(Type::Finished), 0},
                          Case{"no_such_option", 0, static_cast<int>(Type::Choose), 0}}) {
        SCOPED_TRACE(c.optionId);
        auto record = std::make_shared<plyfold::ExplorationData>();
        record->id = area;
        // startedAgo also picks the state: above zero the record is exploring, at zero it is idle.
        record->state = c.startedAgo > 0 ? plyfold::ExplorationState::Exploring : plyfold::ExplorationState::Idle;
        record->optionId = c.optionId;
        record->startTime = PlyfoldExplorationManager::now() - engine::TimeSpan::FromSeconds(c.startedAgo);
        detailPage->Setup(*plyfold::GameConfigManager::Instance().explorationConfig[area], record);
        Frames(1);
        EXPECT_EQ(TypeOf(*detailPage), c.type);
        EXPECT_EQ(detailPage->lastSelectedOptions(), c.option);
    }
}

}  // namespace
