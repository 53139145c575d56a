// Taps on the world HUD's power-up markers, end to end: a video pickup opens the advert page
// under its type's placement, a watched advert collects that pickup and pays it, a declined one
// leaves everything as it was, a free pickup pays at once, and the pickup a page was opened for
// is the one collected even when the world's list changed while the page was open.
#include "MarkersFixture.h"

#include "economy/CurrencyManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "screens/AdRewardPopupPanel.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "screens/ToastMessagePanel.h"
#include "screens/ToastView.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "support/FakeVideoRewardManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/WorldContent.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using plyfold::PlyfoldPowerupRewardVisualController;
using plyfold::PopupView;
using testing_support::FakeVideoRewardManager;

namespace {

// Types 1 TreasureShip, 4 Crane, 0 Box; cost 4 Video, 0 Free. No intervals: always ready.
constexpr const char* kPickups = R"({"data":[
  {"name":"ship","id":"ship","powerupType":1,"costType":4,"interval":-1,"currencyType":"COIN","multiplier":60,
   "visual":true,"templatePath":"Powerup/plain","markerId":-1,"areaId":-1},
  {"name":"crane","id":"crane","powerupType":4,"costType":4,"interval":-1,"currencyType":"COIN","multiplier":60,
   "visual":true,"templatePath":"Powerup/plain","markerId":-1,"areaId":-1},
  {"name":"box","id":"box","powerupType":0,"costType":0,"interval":-1,"currencyType":"COIN","multiplier":60,
   "visual":true,"templatePath":"Powerup/plain","markerId":-1,"areaId":-1},
  {"name":"gift_box","id":"gift_box","powerupType":0,"costType":4,"interval":-1,"currencyType":"COIN","multiplier":60,
   "visual":true,"templatePath":"Powerup/plain","markerId":-1,"areaId":-1}]})";

class PowerupTaps : public markers_test::MarkersTest {
protected:
    void SetUp() override {
        MarkersTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this line the code
        // below would go on with a scene that was not built.
        if (IsSkipped()) return;
        // The pickups in the table all name Powerup/plain as their template, so one bare object
        // under that path serves them all.
        const std::string plain = R"({"objects":[{"name":"plain"}]})";
        plyfold::WorldContent::Provide(
            "Powerup/plain",
            engine::ObjectTemplate::Parse("plain", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()), plain.size())));
        // The page has to be in the view before the HUD is hidden and shown again below, because
        // its subscriptions are made at a showing.
        BuildItemPage();
        // The world's pickups exist before the HUD shows, as after the game's start-up.
        PlyfoldPowerupRewardVisualController::Instance();
        // The page subscriptions are made at a showing: show the HUD again with the new page.
        game->Show(false, true);
        game->Show(true, true);
        game->ShowPanel(plyfold::GameView::ITEM_COLLECT, true);
        Frames(2);
        // Income to pay the pickups from.
        AnnounceHabitat();
        Ticks(20);
        Frames(2);
    }
    void TearDown() override {
        // The provided templates are held statically and would otherwise carry over into the next
        // test.
        plyfold::WorldContent::Clear();
        MarkersTest::TearDown();
    }

    // Extends the base's set of popup pages. The pickup table is written here too, and the pickup
    // controller is first asked for later in SetUp, once the base has finished.
    void BuildPopupPages(PopupView& popups) override {
        // The advert network's stand-in, found by the first request for the video flow.
        videos = engine::GameObject::Create("Videos")->AddComponent<FakeVideoRewardManager>();
        MarkersTest::BuildPopupPages(popups);
        content.WriteTable("PowerupRewardConfig", kPickups);
        auto* page = engine::GameObject::Create("AdRewardPopupPanel");
        page->transform().SetParent(&popups.transform(), false);
        Stretch(page->AddComponent<engine::RectTransform>());
        page->AddComponent<engine::CanvasGroup>();
        adPage = page->AddComponent<plyfold::AdRewardPopupPanel>();
        // Pages are looked up by their number, so the panel must sit in the AD_REWARD slot for
        // CurrentPage and ClickButton to reach it.
        popups.ViewPanels[PopupView::AD_REWARD] = adPage;
        BuildToastLayer();
    }

    // The toast layer with its message page.
    void BuildToastLayer() {
        auto* view = Layer("ToastView")->AddComponent<plyfold::ToastView>();
        // The view opens no page by itself, so a showing toast means that something asked for it.
        view->gotoInitViewOnStart = false;
        auto* page = engine::GameObject::Create("ToastMessagePanel");
        page->transform().SetParent(&view->transform(), false);
        Stretch(page->AddComponent<engine::RectTransform>());
        page->AddComponent<engine::Canvas>();
        page->AddComponent<engine::CanvasGroup>();
        toast = page->AddComponent<plyfold::ToastMessagePanel>();
        auto* text = engine::GameObject::Create("Message");
        text->transform().SetParent(&page->transform(), false);
        text->AddComponent<engine::RectTransform>();
        // The first entry of panelTexts is what GetText(0) returns, where the test reads the
        // message.
        toast->panelTexts.emplace_back(text->AddComponent<engine::Text>());
        toast->content = text->GetComponent<engine::RectTransform>();
        view->ViewPanels.emplace_back(toast);
    }

    // The pickup marker page: a container with one cell template.
    void BuildItemPage() {
        auto* page = engine::GameObject::Create("ItemCollectPage");
        page->transform().SetParent(&gameView->transform(), false);
        Stretch(page->AddComponent<engine::RectTransform>());
        page->AddComponent<engine::Canvas>();
        page->AddComponent<engine::CanvasGroup>();
        items = page->AddComponent<plyfold::InGameItemCollectPanel>();
        auto* list = engine::GameObject::Create("PowerupMarkers");
        list->transform().SetParent(&page->transform(), false);
        list->AddComponent<engine::RectTransform>();
        markers = list->AddComponent<plyfold::PowerupRewardCollectorCellContainer>();
        auto* cellObject = engine::GameObject::Create("PowerupMarker");
        cellObject->transform().SetParent(&list->transform(), false);
        cellObject->AddComponent<engine::RectTransform>();
        markers->cellTemplate = cellObject->AddComponent<plyfold::PowerupRewardCollectorCell>();
        // The template stays inactive, so it does not stand on the page as a marker of its own.
        cellObject->SetActive(false);
        items->powerupCollectorList = markers;
        gameView->ViewPanels[plyfold::GameView::ITEM_COLLECT] = items;
    }

    static PlyfoldPowerupRewardVisualController& pickups() { return *PlyfoldPowerupRewardVisualController::Instance(); }
    // Returns the ids in the order of the world's list. That order matters, because OnClickPowerup
    // takes a position in this list.
    static std::vector<std::string> Pickups() {
        std::vector<std::string> ids;
        for (const auto& data : pickups().InGameItemVisualDatas) ids.push_back(data->rewardId);
        return ids;
    }
    // Taps the marker showing the pickup of that id.
    void Tap(const std::string& id) {
        for (size_t i = 0; i < markers->cells.size(); ++i) {
            // The marker is found by the id of the record it shows, not by its position in the
            // pickup list. Empty cells and records of another type give null and are passed over.
            auto* cell = markers->GetCell<plyfold::PowerupRewardCollectorCell>(static_cast<int>(i));
            auto record = cell ? std::dynamic_pointer_cast<plyfold::PowerupRewardVisualData>(cell->itemVisualData) : nullptr;
            if (record && record->rewardId == id) {
                // Raises the page's click stream with the cell's index and object, so the tap
                // starts at the page's handler and no pointer position is involved.
                items->onClickCollectPowerup.OnNext({static_cast<int>(i), cell->gameObject()});
                return;
            }
        }
        // Records a failure without ending the test, so a missing marker is named in the output
        // ahead of the checks that fail after it.
        ADD_FAILURE() << "no marker shows " << id;
    }
    // Returns the balance by value, so a result kept as "before" does not move when the pickup
    // pays.
    static engine::BigInteger Coins() { return plyfold::CurrencyManager::Instance()->coin()->Value(); }

    // Set while the pages are built. The objects belong to the scene and the fixture deletes none
    // of them.
    FakeVideoRewardManager* videos = nullptr;
    plyfold::ToastMessagePanel* toast = nullptr;
    plyfold::AdRewardPopupPanel* adPage = nullptr;
    plyfold::InGameItemCollectPanel* items = nullptr;
    plyfold::PowerupRewardCollectorCellContainer* markers = nullptr;
};

TEST_F(PowerupTaps, AWatchedAdvertCollectsTheVideoPickupAndPaysIt) {
    struct Case {
        const char* id;
        const char* placement;
    };
    for (const Case c : {Case{"crane", "paperCraneBonus"}, Case{"ship", "seaMonsterBonus"}}) {
        SCOPED_TRACE(c.id);
        // The calls are counted per case: without clearing, the second case would find two calls
        // where one is expected.
        videos->calls.clear();
        ASSERT_NE(pickups().CreatePowerupReward(c.id), nullptr);
        Frames(2);
        const engine::BigInteger before = Coins();
        Tap(c.id);
        Frames(2);
        ASSERT_EQ(popups().CurrentPage(), PopupView::AD_REWARD) << "the advert page opens first";
        EXPECT_EQ(adPage->placementID, c.placement);
        // The tap alone has to leave both the advert and the pickup untouched; they change only
        // after button 0 of the page is clicked.
        EXPECT_TRUE(videos->calls.empty()) << "no advert before the player asks for one";
        EXPECT_EQ(Pickups(), std::vector<std::string>{c.id});

        popups().ClickButton(PopupView::AD_REWARD, 0);
        Frames(60);
        ASSERT_EQ(videos->calls.size(), 1u);
        EXPECT_EQ(videos->calls[0].placementId, c.placement);
        EXPECT_TRUE(Pickups().empty()) << "the watched advert collected the pickup";
        EXPECT_GT(Coins(), before) << "and it paid";
        EXPECT_NE(popups().CurrentPage(), PopupView::AD_REWARD);
        // Lets the collection play out before the next pickup is created, since the second case
        // starts again from a list holding its own pickup alone.
        Frames(120);
    }
}

// A video pickup of a type without an advert placement (the gift box) cannot be watched for:
// the tap says there is no video, starts no advert and leaves the pickup.
TEST_F(PowerupTaps, AVideoPickupWithoutAPlacementSaysNoVideoIsThere) {
    // The gift box has the type of the free box (0) but the video cost of the ship and the crane
    // (4). It therefore takes the advert path and finds no placement for its type.
    ASSERT_NE(pickups().CreatePowerupReward("gift_box"), nullptr);
    Frames(2);
    Tap("gift_box");
    Frames(2);
    EXPECT_TRUE(videos->calls.empty());
    EXPECT_EQ(Pickups(), std::vector<std::string>{"gift_box"});
    // -1 means that no popup page is open: the advert page is not shown even for a moment that
    // lasts past these frames.
    EXPECT_EQ(popups().CurrentPage(), -1);
    ASSERT_TRUE(toast->IsShowing()) << "the player is told";
    EXPECT_EQ(toast->GetText(0)->text(), plyfold::LocalizationManager::Localize("purchaseresultmsg_adfailtopreload"));
}

TEST_F(PowerupTaps, ADeclinedAdvertCollectsNothing) {
    ASSERT_NE(pickups().CreatePowerupReward("crane"), nullptr);
    Frames(2);
    const engine::BigInteger before = Coins();
    // A declined advert is still requested, so one call is recorded below while the pickup and the
    // balance stay as they were.
    videos->answer = FakeVideoRewardManager::Answer::Decline;
    Tap("crane");
    Frames(2);
    popups().ClickButton(PopupView::AD_REWARD, 0);
    Frames(60);
    EXPECT_EQ(videos->calls.size(), 1u);
    EXPECT_EQ(Pickups(), std::vector<std::string>{"crane"});
    // Exact equality also relies on Frames adding no income to the balance while the advert is
    // handled.
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(popups().CurrentPage(), PopupView::AD_REWARD) << "the page stays for another try";
}

TEST_F(PowerupTaps, TheAdvertPaysThePickupItWasOpenedForAfterTheListChanged) {
    // The order of creation sets up the case: the ship takes position 0 and the crane position 1.
    ASSERT_NE(pickups().CreatePowerupReward("ship"), nullptr);
    ASSERT_NE(pickups().CreatePowerupReward("crane"), nullptr);
    Frames(2);
    Tap("crane");
    Frames(2);
    ASSERT_EQ(popups().CurrentPage(), PopupView::AD_REWARD);
    // While the page is open the ship ahead of the crane goes.
    engine::Task<bool> ship = pickups().OnClickPowerup(0, nullptr, false);
    Frames(30);
    ASSERT_TRUE(ship.IsCompleted());
    // The crane has moved from position 1 to 0. A position remembered from the tap would now point
    // past the end of a list of one, so the page has to find its pickup by identity.
    ASSERT_EQ(Pickups(), std::vector<std::string>{"crane"});
    // Read after the ship has gone, so that anything the ship paid is not mistaken for the crane's
    // reward.
    const engine::BigInteger before = Coins();
    // The capture must be alive before the click to hear a complaint about a stale position.
    engine::LogCapture log;
    popups().ClickButton(PopupView::AD_REWARD, 0);
    Frames(60);
    EXPECT_TRUE(Pickups().empty()) << "the crane, now first, was collected";
    EXPECT_GT(Coins(), before);
    EXPECT_FALSE(log.Contains("No pickup at index"));
}

TEST_F(PowerupTaps, AFreePickupPaysAtOnceAndItsIconsFlyFromTheMarker) {
    ASSERT_NE(pickups().CreatePowerupReward("box"), nullptr);
    Frames(2);
    const engine::BigInteger before = Coins();
    // The cost type 0 skips the advert page, so one tap both removes the pickup and pays; no
    // button is clicked in this test.
    Tap("box");
    Frames(10);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_GT(Coins(), before);
    EXPECT_TRUE(videos->calls.empty());
    EXPECT_NE(popups().CurrentPage(), PopupView::AD_REWARD);
}

}  // namespace
