/*
 * Checks how the HUD controller turns game state into what the page shows: quest fill, menu
 * clicks, badges, the questionnaire button and the scratch ticket count. Tests call the controller
 * or push a value into a stream, then read the page, the popup layer, the save or the log. Two
 * fixtures override the popup hook of HudTest, one to add pages that the menu can open and one to
 * write a config table. The tests on hiding and destroying compare observer counts on wallet
 * streams, which live longer than the HUD.
 */
#include "HudFixture.h"

#include "engine/core/BigInteger.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "services/VxQuestionnaireBridge.h"

#include <gtest/gtest.h>

#include <string>

using engine::BigInteger;
using plyfold::MainPagePanel;
using plyfold::MainViewController;
using plyfold::PopupView;

namespace {

TEST(QuestBar, FillIsWholePercentOfProgressOverTargetAndAnEmptyTargetShowsAnEmptyBar) {
    struct Case {
        const char* progress;
        const char* target;
        float fill;
    };
    // The fill is cut to whole percents, so 1 of 3 gives 0.33 and not 0.333. A target of zero or
    // below gives 0 whatever the progress, and a negative progress gives 0 as well.
    const Case cases[] = {
        {"0", "0", 0.0f},       {"7", "0", 0.0f},       {"5", "-3", 0.0f},
        {"50", "100", 0.5f},    {"1", "3", 0.33f},      {"10", "10", 1.0f},
        {"-4", "10", 0.0f},
        // Far past the target and beyond 64 bits: clamped before it becomes a number.
        {"123456789012345678901234567890", "1", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.progress) + " / " + c.target);
        EXPECT_FLOAT_EQ(MainViewController::QuestFill(BigInteger::Parse(c.progress), BigInteger::Parse(c.target)), c.fill);
    }
}

using Hud = hud_test::HudTest;

// The HUD beside a popup layer that holds a plain page for every page the menu opens.
class HudWithMenuPages : public hud_test::HudTest {
protected:
    // Each page is stored at the index equal to its id, so ViewPanels must already be long enough
    // for the largest id used here.
    void BuildPopupPages(PopupView& popups) override {
        for (int id : {PopupView::HABITAT, PopupView::CREATURE_PAGE, PopupView::QUEST_PAGE, PopupView::EXPLORATION_POPUP,
                       PopupView::SHOP_POPUP, PopupView::ACHIEVEMENT_PAGE, PopupView::DAILY_REWARD, PopupView::COLLECTIONS,
                       PopupView::SETTING_POPUP, PopupView::SCRATCH_TICKET_TABLE}) {
            auto* go = engine::GameObject::Create("Page" + std::to_string(id));
            go->transform().SetParent(&popups.transform(), false);
            go->AddComponent<engine::RectTransform>();
            // The canvas is off and the alpha is 0, so a page starts hidden until the popup layer
            // opens it.
            go->AddComponent<engine::Canvas>()->set_enabled(false);
            go->AddComponent<engine::CanvasGroup>()->set_alpha(0);
            popups.ViewPanels[static_cast<size_t>(id)] = go->AddComponent<plyfold::ViewPanel>();
        }
    }
};

TEST_F(HudWithMenuPages, MenuButtonsOpenTheirPopupPages) {
    using B = MainPagePanel::ButtonIndex;
    const std::pair<B, int> cases[] = {
        {B::Habitat, PopupView::HABITAT},         {B::PlyfoldAnimal, PopupView::CREATURE_PAGE},
        {B::Quest, PopupView::QUEST_PAGE},        {B::Exploration, PopupView::EXPLORATION_POPUP},
        {B::Shop, PopupView::SHOP_POPUP},         {B::Achievement, PopupView::ACHIEVEMENT_PAGE},
        {B::DailyReward, PopupView::DAILY_REWARD}, {B::Collections, PopupView::COLLECTIONS},
        {B::Setting, PopupView::SETTING_POPUP},   {B::ScratchTicket, PopupView::SCRATCH_TICKET_TABLE},
    };
    // Nothing closes a page between the rounds, so each click after the first is made with the
    // previous page still current and must replace it. The tap flow is likewise overwritten with
    // the name of the latest button.
    for (const auto& [button, pageId] : cases) {
        SCOPED_TRACE(MainPagePanel::ButtonName(static_cast<int>(button)));
        controller->OnClickMainPanelButton(static_cast<int>(button));
        EXPECT_EQ(popups().CurrentPage(), pageId);
        EXPECT_EQ(plyfold::ViewManager::Instance()->UITapFlow, engine::Enum::GetName(button));
    }
}

TEST_F(Hud, TheMailBoxAndUpgradeClicksOnlyLeaveTheBreadcrumb) {
    for (auto button : {MainPagePanel::ButtonIndex::MailBox, MainPagePanel::ButtonIndex::Upgrade}) {
        controller->OnClickMainPanelButton(static_cast<int>(button));
        // -1 is the value for no page being open.
        EXPECT_EQ(popups().CurrentPage(), -1);
        EXPECT_EQ(plyfold::ViewManager::Instance()->UITapFlow, engine::Enum::GetName(button));
    }
}

TEST_F(Hud, TheQuestBadgeDrivesTheQuestButtonsLookAndTheAnimalBadgesTheAnimalButtons) {
    using N = MainPagePanel::NotiSwitchIndex;
    // A count of 2 selects look 1 and a count of 0 returns to look 0, so the switch depends on
    // whether there is a count and not on its size.
    controller->SetNotification(static_cast<int>(N::Quest), 2);
    EXPECT_EQ(page().GetSwitch(MainPagePanel::kQuestColorSwitch)->CurrentIndex(), 1);
    controller->SetNotification(static_cast<int>(N::Quest), 0);
    EXPECT_EQ(page().GetSwitch(MainPagePanel::kQuestColorSwitch)->CurrentIndex(), 0);

    controller->SetNotification(static_cast<int>(N::Animalgacha), 1);
    // The zero arrives after the other badge was set to 1. A controller that looked at the latest
    // call alone would clear the colour here.
    controller->SetNotification(static_cast<int>(N::Animal), 0);
    EXPECT_EQ(page().GetSwitch(MainPagePanel::kAnimalColorSwitch)->CurrentIndex(), 1) << "either badge colours it";
    controller->SetNotification(static_cast<int>(N::Animalgacha), 0);
    EXPECT_EQ(page().GetSwitch(MainPagePanel::kAnimalColorSwitch)->CurrentIndex(), 0);
}

TEST_F(Hud, WithNoHabitatOwnedTheUpgradeCellStaysEmptyAndOff) {
    EXPECT_EQ(controller->targetIncomeUpgrade(), nullptr);
    EXPECT_EQ(page().GetSwitch(0)->CurrentIndex(), 0);
}

TEST_F(Hud, TheQuestBarIsEmptyWhenNoQuestIsActive) {
    // Called directly, so the empty state is computed afresh instead of being left over from the
    // page's first values.
    controller->OnQuestChange();
    EXPECT_FLOAT_EQ(controller->questProgress(), 0.0f);
    EXPECT_FLOAT_EQ(page().questProgress->fillAmount(), 0.0f);
    EXPECT_EQ(page().NotificationValue(static_cast<int>(MainPagePanel::NotiSwitchIndex::Quest)), 0);
}

TEST_F(Hud, AFinishedQuestionnaireHidesItsButtonAndIsRewardedOnlyOnce) {
    auto& player = save().playerData;
    auto& bridge = *plyfold::VxQuestionnaireBridge::Instance();
    // The button is switched on first, so the 0 read further down shows a real change.
    page().SetSwitch(true, 12);
    // The first answer logs False although the finished flag is true afterwards, and the second
    // logs True. The logged word matches the flag as it stood before the answer.
    bridge.finishQuestionnaire.OnNext({});
    EXPECT_TRUE(player.questionnaireFinished);
    EXPECT_EQ(page().GetSwitch(12)->CurrentIndex(), 0);
    EXPECT_TRUE(log.Contains("VxQuestionnaireBridge finishQuestionnaire:False"));
    // Clearing the flag by hand makes a second grant visible, because a repeated reward would set
    // it again.
    player.questionnaireRewarded = false;
    bridge.finishQuestionnaire.OnNext({});
    EXPECT_TRUE(log.Contains("VxQuestionnaireBridge finishQuestionnaire:True"));
    EXPECT_FALSE(player.questionnaireRewarded) << "a second answer grants nothing";
}

TEST_F(Hud, HidingEndsTheBindingsOfTheShowing) {
    auto coin = wallet().GetCurrency("COIN");
    const auto shownObservers = coin->ObserverCount();
    controller->Show(false, true);
    EXPECT_LT(coin->ObserverCount(), shownObservers);
    controller->Show(true, true);
    // The count must match exactly: a smaller one would mean a binding was lost on showing again,
    // a larger one that a binding was made twice.
    EXPECT_EQ(coin->ObserverCount(), shownObservers);
}

TEST_F(Hud, ADestroyedControllerLeavesNoSubscriptionBehind) {
    auto coin = wallet().GetCurrency("COIN");
    // References into the save and the wallet are taken before the HUD goes, so they can be used
    // after it.
    auto& buffs = save().plyfoldWorldEffectData.buffs;
    auto& cardStream = wallet().updateCurrencySubject;
    const auto coinBefore = coin->ObserverCount();
    const auto cardsBefore = cardStream.ObserverCount();
    // With no observer at the start, the later check for a drop could never hold.
    ASSERT_GT(coinBefore, 0u);
    engine::DestroyImmediate(registry);
    Frame();
    // What the HUD watched outlives it in the save and the wallet; nothing of it stays subscribed.
    EXPECT_LT(coin->ObserverCount(), coinBefore);
    // A drop is required and not zero, which leaves room for observers that do not belong to the
    // HUD.
    EXPECT_LT(cardStream.ObserverCount(), cardsBefore);
    // These changes drive the streams once more. A subscription that had survived would now run
    // against destroyed objects.
    SetBalance("COIN", 5000);
    buffs.Clear();
    cardStream.OnNext("card_crane");
    Frames(3);
}

}  // namespace

namespace {

// Two daily kinds with one ticket each and one kind that is not offered, in place before the HUD.
class ScratchTicketBadge : public hud_test::HudTest {
protected:
    // The hook is used here for its place in the set-up: it writes the table and builds no pages.
    void BuildPopupPages(PopupView&) override {
        content.WriteTable("ScratchTicketConfig", R"({"data":[
          {"name":"daily","id":"daily","available":true,"pickCount":1,"ticketCount":1,"group":"daily","order":1},
          {"name":"weekly","id":"weekly","available":true,"pickCount":1,"ticketCount":1,"group":"daily","order":2},
          {"name":"off","id":"off","available":false,"pickCount":1,"ticketCount":1,"group":"special","order":3}]})");
    }
    int Badge() { return page().NotificationValue(static_cast<int>(MainPagePanel::NotiSwitchIndex::ScratchTicket)); }
};

TEST_F(ScratchTicketBadge, CountsTheKindsWithATicketLeftAndFollowsTheRefreshes) {
    EXPECT_EQ(Badge(), 2) << "the kind that is not offered does not count";
    auto* record = save().scratchTicketData.data.find("daily");
    // The lookup gives a pointer to a holder, so both the entry and the record inside it are
    // checked before use.
    ASSERT_TRUE(record && *record) << "the refresh at the start made the day's record";
    plyfold::ScratchTicketData* daily = record->get();
    // Uses up the one daily ticket. The field is written directly and nothing is published, so the
    // badge stays at 2 until the refresh stream fires; then weekly alone counts and it drops to 1.
    daily->scratchedTicketCount = daily->ticketCount;
    EXPECT_EQ(Badge(), 2) << "recomputed only on the mode's refresh stream";
    plyfold::PlyfoldScratchTicketMode::Instance()->OnRefreshScratchTicket.OnNext(true);
    EXPECT_EQ(Badge(), 1);
}

}  // namespace
