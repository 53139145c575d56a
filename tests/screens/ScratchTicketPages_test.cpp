// The scratch-ticket pages on the popup layer: a play from its start to the reward page and back
// to the table, the grant of each picked reward, and what a ticket click does in each state.
#include "ScreensFixture.h"

#include "modes/ScratchTicketTestSupport.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "screens/GachaInfoPanel.h"
#include "screens/ScratchTicketCell.h"
#include "screens/ScratchTicketCellSource.h"
#include "screens/ScratchTicketGroupCell.h"
#include "screens/ScratchTicketPages.h"
#include "screens/ScratchTicketTablePanel.h"
#include "engine/platform/Platform.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "screens/ScratchTicketPanel.h"
#include "screens/ScratchTicketViewController.h"
#include "data/localization/LocalizeText.h"
#include "foundation/NumberUtil.h"
#include "services/AdButtonControl.h"
#include "services/SorrelUtils.h"
#include "ui/GraphicColorSwitch.h"
#include "ui/MultiItemCell.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

using namespace plyfold;
using screens_testing::ScreensTest;

namespace {

// Adds the play page and the ticket table to the popup layer of ScreensTest, with two ticket kinds
// over one small map. The tests drive the play through the mode singleton and read the results
// from the page, the saved balances, the HUD and the log.
class ScratchTicketPagesTest : public ScreensTest {
protected:
    // The base runs first because the content folder and the popup layer come from it. The tables
    // are written before the pages are made, and the HUD is synchronised last.
    void SetUp() override {
        ScreensTest::SetUp();
        // The "locked" ticket names this condition, which asks for a current balance of 1000 COIN.
        // Tests that expect the ticket to be locked depend on the starting balance being lower.
        WriteConditions({economy_testing::Condition("coin_1000", UnlockConditionType::CurrencyCurrentValue, "COIN", 1000)});
        content.WriteTable("GachaPullConfig", scratch_test::kPulls);
        content.WriteTable("GachaConfig", scratch_test::kGachas);
        // The map is 4 pixels wide and 2 high. Pixel() divides by the same two numbers, so a
        // change of size must be made in both places.
        scratch_test::WriteTicketMap(content.path(), "ScratchTicket/map_small", 4, 2, scratch_test::SmallMap());
        content.WriteTable("ScratchTicketConfig", R"({"data":[
          {"name":"daily","id":"daily","available":true,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,
           "videoPickCount":1,"videoTicketCount":1,"group":"daily","order":1,"map":"ScratchTicket/map_small"},
          {"name":"locked","id":"locked","available":true,"gachaId":"gacha_ticket","unlockConditionId":"coin_1000",
           "pickCount":1,"ticketCount":1,"group":"daily","order":2,"map":"ScratchTicket/map_small"}]})");
        auto* layer = popup->genericView()->gameObject();
        playPage = MakePanel<ScratchTicketPanel>("ScratchTicketPanel", layer);
        // One text for each slot the play page fills: title, message and advert button.
        for (int i = 0; i < 3; ++i) playPage->panelTexts.emplace_back(AddText(playPage->gameObject(), "Text" + std::to_string(i)));
        // The popup layer finds a page by its id in ViewPanels, so the page must be entered here
        // before a test asks for it.
        static_cast<PopupView*>(popup->genericView())->ViewPanels[PopupView::SCRATCHTICKET] = playPage;
        // The table the play returns to.
        static_cast<PopupView*>(popup->genericView())->ViewPanels[PopupView::SCRATCH_TICKET_TABLE] =
            MakePanel<ScratchTicketTablePanel>("ScratchTicketTablePanel", layer);
        Frame();
        // Brings the displayed balances level with the saved ones. The play test later compares
        // the HUD with the balance from before the pick, which would fail from an unsynchronised
        // start.
        SyncHud();
    }
    // Dereferences the singleton unchecked, so the mode must exist by the time a test calls this.
    static PlyfoldScratchTicketMode& mode() { return *PlyfoldScratchTicketMode::Instance(); }
    // The reference points into the loaded config. A test that rewrites the table clears the
    // config first and then asks again; a reference taken earlier must not be kept across that
    // Clear(). The id must exist, since the entry is dereferenced unchecked.
    static const ScratchTicketConfig& Ticket(const std::string& id) {
        return *GameConfigManager::Instance().scratchTicketConfig[id];
    }
    // Gives the centre of a map pixel as a fraction of the map: (0, 0) becomes (0.125, 0.25) and
    // (1, 0) becomes (0.375, 0.25). The half-pixel offset keeps rounding from landing the hit in a
    // neighbouring pixel.
    static glm::vec2 Pixel(int x, int y) { return {(x + 0.5f) / 4.0f, (y + 0.5f) / 2.0f}; }
    // The pull decides which currency a pick gives, so tests compare the sum of the three and need
    // not know the one drawn.
    static engine::BigInteger Total() { return Balance("COIN") + Balance("HEART") + Balance("GEM"); }

    ScratchTicketPanel* playPage = nullptr;
    AnalyticsRecorder analytics;
};

TEST_F(ScratchTicketPagesTest, TheInfoButtonOpensTheOddsOfTheTicketBeingPlayed) {
    auto* odds = MakePanel<GachaInfoPanel>("GachaInfoPanel", popup->genericView()->gameObject());
    // The test reads text slot 3, so the odds page needs four texts.
    for (int i = 0; i < 4; ++i) odds->panelTexts.emplace_back(AddText(odds->gameObject(), "Text" + std::to_string(i)));
    static_cast<PopupView*>(popup->genericView())->ViewPanels[PopupView::GACHA_INFO_PANEL] = odds;
    popup->ShowScratchTicketPanel(Ticket("daily"));
    // Gives the page time to open and the play time to start, since the odds shown are those of
    // the ticket in play.
    Frames(60);
    playPage->OnPanelButtonClick(ScratchTicketPanel::Info);
    Frames(2);
    EXPECT_EQ(popup->CurrentPage(), PopupView::GACHA_INFO_PANEL);
    EXPECT_EQ(odds->GetText(0)->text(), "gacha_ticket_name");
    EXPECT_EQ(odds->GetText(3)->text(), "scratch_possible_reward");
    // The rows come from the pull tables behind "gacha_ticket", so an empty list would mean that
    // the ticket's gacha was not found.
    EXPECT_FALSE(odds->possibleRows().empty());
}

// Follows one play to its end. The saved balance rises at the pick, while the HUD keeps the old
// sum until the reward page is closed and the flights have landed. Both sums must then agree, and
// the play must have ended once.
TEST_F(ScratchTicketPagesTest, APlayGrantsEachPickOnceAndEndsWithFlightsBackAtTheTable) {
    popup->ShowScratchTicketPanel(Ticket("daily"));
    Frames(60);
    ASSERT_TRUE(mode().playing());
    EXPECT_EQ(popup->CurrentPage(), PopupView::SCRATCHTICKET);
    EXPECT_EQ(playPage->message(), "msg_scratch_one");
    EXPECT_EQ(playPage->TicketConfig(), &Ticket("daily"));

    // Read after the play has started, so the rise that follows belongs to the pick alone.
    const engine::BigInteger before = Total();
    ASSERT_TRUE(mode().ValidateRaycastHit(Pixel(0, 0)));
    const engine::BigInteger afterFirst = Total();
    EXPECT_GT(afterFirst, before) << "the picked reward is granted at once";
    // The index is that of the latest reward: it is -1 after Setup and becomes 0 with the first
    // pick.
    EXPECT_EQ(playPage->rewardIdx(), 0);
    // Rubbing on, and touching the picked region again, grant nothing more.
    for (int i = 0; i < 3; ++i) mode().ValidateRaycastHit(Pixel(1, 0));
    EXPECT_EQ(Total(), afterFirst);
    EXPECT_EQ(hud.Shown("COIN") + hud.Shown("HEART") + hud.Shown("GEM"), before) << "the HUD waits for the flights";

    // The allowed area is rubbed off: with a video pick left the page offers it.
    mode().OnChangeCounterUpdated(0, 8);
    mode().OnChangeCounterUpdated(2, 8);
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kVideoButton);

    // The video pick is an offer, not a duty: finishing without it goes straight on to the reward
    // page, which holds the one reward picked.
    playPage->OnPanelButtonClick(ScratchTicketPanel::Finish);
    Frames(2);
    EXPECT_EQ(popup->CurrentPage(), PopupView::REWRAD_ITEM);
    ASSERT_EQ(rewardPage->rewards.size(), 1u);
    // Raises the page's close event directly, which starts the flights and the return to the
    // table.
    rewardPage->onClickCloseButton.Raise();
    // The flights need time to land; 240 frames leave room for them and for the change of page.
    Frames(4 * 60);
    EXPECT_FALSE(log.Contains("Add currency anim error", engine::LogLevel::Error));
    EXPECT_EQ(hud.Shown("COIN") + hud.Shown("HEART") + hud.Shown("GEM"), afterFirst) << "the flights land the grant";
    EXPECT_FALSE(mode().playing());
    // Finishing, closing the reward page and returning to the table must together report a single
    // end of play.
    EXPECT_EQ(analytics.Count("End scratch ticket"), 1u);
    EXPECT_EQ(popup->CurrentPage(), PopupView::SCRATCH_TICKET_TABLE);
}

// The steps build on each other through the saved ticket record: locked, playable, spent with a
// video ticket left, and sold out. Their order can't be changed.
TEST_F(ScratchTicketPagesTest, ATicketClickPlaysOrSaysWhyNot) {
    ScratchTicketPages::OnTicketClicked(Ticket("locked"), popup);
    EXPECT_TRUE(log.Contains("[ScratchTicket] msg_scratch_ticket_locked"));
    EXPECT_FALSE(mode().playing());

    ScratchTicketPages::OnTicketClicked(Ticket("daily"), popup);
    Frames(2);
    ASSERT_TRUE(mode().playing());
    // Uses up the single pick, so that ending the play here leaves the daily ticket spent for the
    // clicks below.
    mode().ValidateRaycastHit(Pixel(0, 0));
    mode().EndScratchTicket();
    Frames(2);

    // Spent, with a video ticket left: a confirmation without a close button.
    ScratchTicketPages::OnTicketClicked(Ticket("daily"), popup);
    Frames(2);
    // The click on a spent ticket only asks; no play starts until the prompt is answered.
    EXPECT_FALSE(mode().playing());
    ASSERT_TRUE(popup->lastPrompt());
    EXPECT_EQ(popup->lastPrompt()->pageId, PopupView::MSG_POPUP);

    // Writes the count straight into the save instead of playing an advert. With videoTicketCount
    // 1 this uses the last video ticket, so the next click can only report that the stock is out.
    save().scratchTicketData.data.find("daily")->get()->watchedVideoTicketCount = 1;
    ScratchTicketPages::OnTicketClicked(Ticket("daily"), popup);
    EXPECT_TRUE(log.Contains("[ScratchTicket] msg_scratch_out_of_stock"));
}

// Drives the page alone, without a play in the mode, so these kinds need pick counts but neither a
// map nor a gacha.
TEST_F(ScratchTicketPagesTest, ThePlayPageCountsTargetsThenOffersAVideoRegionAndThenTheFinish) {
    content.WriteTable("ScratchTicketConfig", R"({"data":[
      {"name":"one_video","id":"one_video","available":true,"pickCount":1,"videoPickCount":1},
      {"name":"two_picks","id":"two_picks","available":true,"pickCount":2,"videoPickCount":0}]})");
    GameConfigManager::Instance().scratchTicketConfig.Clear();
    playPage->Setup(Ticket("one_video"));
    EXPECT_EQ(playPage->rewardIdx(), -1);
    // The first target uses the one regular pick. One video pick is still open, so the page offers
    // the video instead of the finish.
    playPage->SetReachedTarget({});
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kVideoButton);
    EXPECT_EQ(playPage->message(), "msg_scratch_target_reached");
    // Stands for a watched advert: the allowance rises from one pick to two, and the page goes
    // back to scratching.
    playPage->OnAddPickCount();
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kScratching);
    EXPECT_EQ(playPage->message(), "msg_scratch_another_one");
    playPage->OnAddPickCount();
    EXPECT_EQ(playPage->videoPickCount(), 1) << "beyond the kind's video picks";
    // The second target makes two of two picks with no video pick left, so nothing but the finish
    // remains.
    playPage->SetReachedTarget({});
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kFinishButton);

    // Setup on the same page starts the counts afresh. One target of two leaves the page
    // scratching.
    playPage->Setup(Ticket("two_picks"));
    playPage->SetReachedTarget({});
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kScratching);
    // With the call above this makes four targets for two picks. The surplus is ignored, so the
    // total stays at 2.
    for (int i = 0; i < 3; ++i) playPage->SetReachedTarget({});
    EXPECT_EQ(playPage->buttonState(), ScratchTicketPanel::kFinishButton);
    EXPECT_EQ(playPage->totalPicked(), 2);
}

// These are static functions, so no scene is needed. An amount of 1 gives no text; larger amounts
// follow the reward cell's rule, with plain digits for gems and the friendly form for coins.
TEST(ScratchTicketFace, MarkersSayTheirAmountAndSitAtTheirRegionsCentre) {
    using plyfold::ScratchTicketViewController;
    EXPECT_EQ(ScratchTicketViewController::MarkerText(VirtualItem(VirtualItemType::Currency, "COIN", engine::BigInteger(1))), "");
    EXPECT_EQ(ScratchTicketViewController::MarkerText(VirtualItem(VirtualItemType::Currency, "GEM", engine::BigInteger(1500))), "1500");
    EXPECT_EQ(ScratchTicketViewController::MarkerText(VirtualItem(VirtualItemType::Currency, "COIN", engine::BigInteger(1500))),
              NumberUtil::ToFriendlyString(engine::BigInteger(1500)));
    // The same map serves any background size.
    EXPECT_EQ(ScratchTicketViewController::MarkerPosition({64, 16}, {128, 64}, {1024, 512}), glm::vec2(512, 128));
    EXPECT_EQ(ScratchTicketViewController::MarkerPosition({64, 16}, {128, 64}, {256, 128}), glm::vec2(128, 32));
}

// The play page's video button and a video-ticket cell's button show the advert of their own
// placement: one more region ("scratchTicketSlot"), one more ticket ("scratchTicketNew").
TEST_F(ScratchTicketPagesTest, TheVideoButtonsAreBoundToTheirPlacements) {
    // Builds a button object whose AdButtonControl already has its colour switch. Three equal
    // colours are enough, because the test checks the placement and not the look.
    auto advertButton = [this](engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = MakeObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        auto* look = go->AddComponent<GraphicColorSwitch>();
        look->colors.assign(3, engine::Color{1, 1, 1, 1});
        auto* control = go->AddComponent<AdButtonControl>();
        control->buttonTypeSwitch = look;
        return go;
    };
    // The names follow the order of the page's button slots. The Video button alone carries an
    // advert control, which the page has to find for itself.
    for (const char* name : {"Finish", "Video", "Info"}) {
        engine::GameObject* go = std::string(name) == "Video" ? advertButton(playPage->gameObject(), name)
                                                              : MakeObject(name, playPage->gameObject());
        playPage->panelButtons.emplace_back(go->AddComponent<engine::Button>());
    }
    // Must come after the buttons are in place, because Setup binds the placement to the control
    // it finds and starts preloading that advert.
    playPage->Setup(Ticket("daily"));
    ASSERT_NE(playPage->adButtonControl(), nullptr);
    EXPECT_EQ(playPage->adButtonControl()->placementID, "scratchTicketSlot");
    EXPECT_TRUE(log.Contains("[AdManager] PreloadAd scratchTicketSlot"));

    // The daily kind's ticket is spent and a video ticket is left.
    mode().RefreshScratchTicket();
    auto* record = save().scratchTicketData.data.find("daily");
    ASSERT_TRUE(record && *record);
    (*record)->scratchedTicketCount = (*record)->ticketCount;
    auto* source = MakeObject("Source", registryObject)->AddComponent<ScratchTicketCellSource>();
    engine::GameObject* cellObject = MakeObject("Cell", registryObject);
    cellObject->AddComponent<engine::RectTransform>();
    auto* cell = cellObject->AddComponent<ScratchTicketCell>();
    auto* cellControl = advertButton(cellObject, "VideoTicket")->GetComponent<AdButtonControl>();
    // This cell has no texts, switches or reward list, so SetupCell must cope with empty slots and
    // still bind the button. Index 0 is the daily kind.
    source->SetupCell(0, cell);
    EXPECT_EQ(cellControl->placementID, "scratchTicketNew");
}

// Each ticket cell shows its kind's number, colour and state, with the description that state
// asks for; the rewards are listed only for a kind that is offered at all.
TEST_F(ScratchTicketPagesTest, EachTicketCellShowsItsKindsStateNumberAndDescription) {
    content.WriteTable("ScratchTicketConfig", R"({"data":[
      {"name":"daily","id":"daily","available":true,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,
       "videoPickCount":1,"videoTicketCount":1,"group":"daily","order":1,"colorIndex":2,"map":"ScratchTicket/map_small"},
      {"name":"locked","id":"locked","available":true,"gachaId":"gacha_ticket","unlockConditionId":"coin_1000",
       "pickCount":1,"ticketCount":1,"group":"daily","order":2,"map":"ScratchTicket/map_small"},
      {"name":"gone","id":"gone","available":false,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,
       "group":"daily","order":3,"map":"ScratchTicket/map_small"}]})");
    // Without this, the two kinds written in SetUp could still be served from memory and the count
    // of 3 below would fail.
    GameConfigManager::Instance().scratchTicketConfig.Clear();
    mode().RefreshScratchTicket();
    auto* source = MakeObject("Source", registryObject)->AddComponent<ScratchTicketCellSource>();
    // The list includes the kind that is not available; it gets a cell too, in a state of its own.
    ASSERT_EQ(source->TicketList().size(), 3u);

    // A switch with as many states as it needs to show.
    auto states = [this](engine::GameObject* parent, const std::string& name, int count) {
        auto* sw = MakeObject(name, parent)->AddComponent<SceneObjectSwitch>();
        for (int i = 0; i < count; ++i) sw->contents.emplace_back(MakeObject(name + std::to_string(i), parent));
        return sw;
    };
    engine::GameObject* itemTemplate = MakeObject("Item", registryObject);
    itemTemplate->AddComponent<engine::RectTransform>();
    auto* itemCell = itemTemplate->AddComponent<UIElementCell>();
    // The template is switched off so that it does not count as an item itself; the container
    // makes its cells from it.
    itemTemplate->SetActive(false);
    // Holds copies of what a cell showed, so results can be compared after further cells have been
    // made.
    struct Shown {
        int pattern, color;
        std::string desc, index;
        int items;
    };
    // Makes a fresh cell for the kind at this position in the ticket list on each call. Nothing
    // carries over from an earlier cell, so a changed result comes from the config or the save.
    auto show = [&](int kind) {
        engine::GameObject* go = MakeObject("Cell" + std::to_string(kind), registryObject);
        go->AddComponent<engine::RectTransform>();
        auto* cell = go->AddComponent<ScratchTicketCell>();
        // The order is that of the cell's switch slots, with the pattern read back as 0 and the
        // colour as 1. Five patterns cover the five states checked below, and four colours make
        // the daily kind's colour index 2 valid.
        cell->graphicSwitchs = {states(go, "Pattern", 5), states(go, "Color", 4), states(go, "Ad", 3)};
        for (int i = 0; i < 3; ++i) cell->valueTexts.emplace_back(AddText(go, "Text" + std::to_string(i)));
        engine::GameObject* list = MakeObject("Items", go);
        list->AddComponent<engine::RectTransform>();
        auto* items = list->AddComponent<UIElementCellContainer>();
        // The list needs its transform and cell template before SetupCell runs, because that call
        // fills it.
        items->containerTransform = list->GetComponent<engine::RectTransform>();
        items->cellTemplate = itemCell;
        cell->itemContainer = items;
        source->SetupCell(kind, cell);
        return Shown{cell->GetSwitch(0)->CurrentIndex(), cell->GetSwitch(1)->CurrentIndex(), cell->GetText(0)->text(),
                     cell->GetText(1)->text(), items->numberOfCell};
    };

    Shown daily = show(0);
    EXPECT_EQ(daily.pattern, ScratchTicketCell::Playable);
    EXPECT_EQ(daily.color, 2);
    EXPECT_EQ(daily.desc, "scratch_available_desc");
    EXPECT_EQ(daily.index, "1");
    EXPECT_GT(daily.items, 0) << "the rewards the ticket can give";

    Shown locked = show(1);
    EXPECT_EQ(locked.pattern, ScratchTicketCell::Locked);
    // Compares with the condition's own description instead of a literal, so this test does not
    // depend on how conditions are worded.
    const auto* condition = PlyfoldScratchTicketMode::unlockCondition(Ticket("locked"));
    ASSERT_TRUE(condition);
    EXPECT_EQ(locked.desc, condition->desc()) << "a locked kind tells how to unlock it";
    EXPECT_EQ(locked.index, "2");

    Shown gone = show(2);
    EXPECT_EQ(gone.pattern, ScratchTicketCell::Unavailable);
    EXPECT_EQ(gone.items, 0) << "no rewards for a kind that is not offered";
    EXPECT_EQ(gone.desc, "");

    // The day's ticket spent: a video ticket; that spent too: sold out, without a description.
    auto* record = save().scratchTicketData.data.find("daily");
    ASSERT_TRUE(record && *record);
    (*record)->scratchedTicketCount = (*record)->ticketCount;
    // The cell takes its state from the save at the moment it is set up; no refresh of the mode is
    // needed after the record changes. One video ticket with none watched gives VideoTicket, and
    // one watched gives SoldOut.
    EXPECT_EQ(show(0).pattern, ScratchTicketCell::VideoTicket);
    (*record)->watchedVideoTicketCount = 1;
    Shown soldOut = show(0);
    EXPECT_EQ(soldOut.pattern, ScratchTicketCell::SoldOut);
    EXPECT_EQ(soldOut.desc, "");
}

}  // namespace

namespace {

// The shipped pages, read from this tree's content.
class ScratchTicketPageTemplates : public testing_support::EngineTest {
protected:
    // The content path is shared by the whole process, so the old one is kept before it is
    // replaced.
    void SetUp() override {
        EngineTest::SetUp();
        previous_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
    }
    // Undoes SetUp in reverse order. Without the restored path, later tests in the same run would
    // read the shipped content instead of their own.
    void TearDown() override {
        engine::Platform::SetContentPath(previous_);
        EngineTest::TearDown();
    }

private:
    std::filesystem::path previous_;
};

// Loads the two page templates and checks the parts that code looks up by slot or by type. A part
// lost from a template would otherwise show up only when the page is used.
TEST_F(ScratchTicketPageTemplates, ThePagesComeWithTheirSlotsButtonsAndTableParts) {
    // The component types must be registered before a template is instantiated, or the
    // GetComponent calls below could not find them.
    plyfold::GameTypeRegistry::RegisterAll();
    auto play = engine::Resources::Load<engine::ObjectTemplate>("UI/ScratchTicket/ScratchTicketPanel");
    ASSERT_NE(play, nullptr);
    auto* panel = engine::Instantiate(*play)->GetComponent<ScratchTicketPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->refSize(), nullptr);
    for (int slot : {ScratchTicketPanel::kTitleText, ScratchTicketPanel::kMessageText, ScratchTicketPanel::kAdButtonText})
        EXPECT_NE(panel->GetText(slot), nullptr) << slot;
    EXPECT_NE(panel->GetImage(ScratchTicketPanel::kIconImage), nullptr);
    // One button each for finishing, the video and the odds.
    EXPECT_EQ(panel->panelButtons.size(), 3u);
    ASSERT_NE(panel->adButtonControl(), nullptr) << "the video button shows its advert's state";
    EXPECT_NE(panel->adButtonControl()->buttonTypeSwitch.get(), nullptr);

    auto table = engine::Resources::Load<engine::ObjectTemplate>("UI/ScratchTicket/ScratchTicketTablePanel");
    ASSERT_NE(table, nullptr);
    auto* tablePanel = engine::Instantiate(*table)->GetComponent<ScratchTicketTablePanel>();
    ASSERT_NE(tablePanel, nullptr);
    ASSERT_NE(tablePanel->scratchTicketCellSource(), nullptr);
    EXPECT_NE(tablePanel->scratchTicketCellSource()->cellGroupContainer.get(), nullptr);
    EXPECT_EQ(tablePanel->scratchTicketCellSource()->cellTemplates.size(), 1u);
    // The list holds its templates as a more general cell type, so the cast is what proves that
    // the entry can show a ticket.
    EXPECT_NE(dynamic_cast<plyfold::ScratchTicketCell*>(tablePanel->scratchTicketCellSource()->cellTemplates.front().get()), nullptr)
        << "the ticket cells are ticket cells";

    // Every slot the source fills is there: a ticket cell's two buttons (play, video ticket) and
    // the video button's advert look, its state, colour and advert switches with their states, its
    // three texts and its reward list; a section header's title, countdown and countdown switch.
    auto* ticket = dynamic_cast<plyfold::ScratchTicketCell*>(tablePanel->scratchTicketCellSource()->cellTemplates.front().get());
    ASSERT_NE(ticket, nullptr);
    ASSERT_EQ(ticket->buttons.size(), 2u);
    ASSERT_NE(ticket->adButtonControl(), nullptr);
    // The control must sit on the video button's own object; one found elsewhere in the cell would
    // bind the advert to the wrong button.
    EXPECT_EQ(ticket->adButtonControl()->gameObject(), ticket->GetButton(plyfold::ScratchTicketCell::kVideoButton)->gameObject());
    ASSERT_EQ(ticket->graphicSwitchs.size(), 3u);
    // Exactly five, one for each state a ticket can show. The colour and advert switches may have
    // more options than the two asked for here.
    EXPECT_EQ(ticket->GetSwitch(plyfold::ScratchTicketCell::kPatternSwitch)->NumOfOptions(), 5);
    EXPECT_GE(ticket->GetSwitch(plyfold::ScratchTicketCell::kColorSwitch)->NumOfOptions(), 2);
    EXPECT_GE(ticket->GetSwitch(plyfold::ScratchTicketCell::kAdButtonSwitch)->NumOfOptions(), 2);
    for (int slot : {plyfold::ScratchTicketCell::kDescText, plyfold::ScratchTicketCell::kIndexText,
                     plyfold::ScratchTicketCell::kAdCouponText})
        EXPECT_NE(ticket->GetText(slot), nullptr) << slot;
    // The source sets keys such as "scratch_available_desc", which a plain text would show
    // untranslated.
    EXPECT_NE(dynamic_cast<plyfold::LocalizeText*>(ticket->GetText(plyfold::ScratchTicketCell::kDescText)), nullptr)
        << "the description is a key";
    ASSERT_NE(ticket->itemContainer.get(), nullptr);
    EXPECT_NE(ticket->itemContainer->cellTemplate.get(), nullptr);
    // The container keeps its template as a general cell, so it is cast before the header's texts
    // and switch can be read.
    auto* header = dynamic_cast<UIElementCell*>(tablePanel->scratchTicketCellSource()->cellGroupContainer->cellTemplate.get());
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->gameObject()->GetComponent<plyfold::ScratchTicketGroupCell>(), nullptr);
    EXPECT_NE(header->GetText(ScratchTicketCellSource::kGroupNameText), nullptr);
    EXPECT_NE(header->GetText(ScratchTicketCellSource::kCountdownText), nullptr);
    // The header has a single switch, for the countdown, and it needs exactly two states.
    ASSERT_EQ(header->graphicSwitchs.size(), 1u);
    EXPECT_EQ(header->GetSwitch(ScratchTicketCellSource::kCountdownSwitch)->NumOfOptions(), 2);
}

}  // namespace
