// The power-up pickup markers: camera mission pickups get none, a removal plays the collect
// animation on the cell of the removed record even when the world's list holds pickups the
// markers leave out, and the advert placement a video pickup is offered under.
#include "MarkersFixture.h"

#include "economy/config/PowerupRewardConfig.h"
#include "engine/core/Log.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "services/SorrelUtils.h"
#include "world/PowerupRewardVisualData.h"

#include <gtest/gtest.h>

using plyfold::GameViewController;
using plyfold::PowerupRewardCollectorCell;
using plyfold::PowerupRewardCollectorCellContainer;
using plyfold::PowerupRewardVisualData;

namespace {

std::shared_ptr<PowerupRewardVisualData> Pickup(const std::string& rewardId) {
    auto record = std::make_shared<PowerupRewardVisualData>();
    record->rewardId = rewardId;
    return record;
}

class PowerupMarkers : public markers_test::MarkersTest {
protected:
    void SetUp() override {
        MarkersTest::SetUp();
        auto* list = engine::GameObject::Create("PowerupMarkers");
        list->AddComponent<engine::RectTransform>();
        powerups = list->AddComponent<PowerupRewardCollectorCellContainer>();
        auto* cellObject = engine::GameObject::Create("PowerupMarker");
        cellObject->transform().SetParent(&list->transform(), false);
        cellObject->AddComponent<engine::RectTransform>();
        powerups->cellTemplate = cellObject->AddComponent<PowerupRewardCollectorCell>();
        cellObject->SetActive(false);
        Frames(2);
    }
    // The record each cell shows, in cell order.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (size_t i = 0; i < powerups->cells.size(); ++i) {
            auto* cell = powerups->GetCell<PowerupRewardCollectorCell>(static_cast<int>(i));
            auto record = cell ? std::dynamic_pointer_cast<PowerupRewardVisualData>(cell->itemVisualData) : nullptr;
            ids.push_back(record ? record->rewardId : "?");
        }
        return ids;
    }
    PowerupRewardCollectorCellContainer* powerups = nullptr;
};

TEST_F(PowerupMarkers, CameraMissionPickupsGetNoMarker) {
    powerups->UpdateList({Pickup("camera"), Pickup("box"), Pickup("crane")});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"box", "crane"}));
    powerups->UpdateList(Pickup("camera"), true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"box", "crane"}));
}

TEST_F(PowerupMarkers, RemovingAPickupCollectsTheCellThatShowedIt) {
    auto camera = Pickup("camera"), box = Pickup("box"), crane = Pickup("crane"), ship = Pickup("ship");
    // The world lists the camera mission first: in its list the box is at 1, the crane at 2.
    powerups->UpdateList({camera, box, crane, ship});
    auto* boxCell = powerups->GetCell<PowerupRewardCollectorCell>(0);
    ASSERT_NE(boxCell, nullptr);
    powerups->UpdateList(box, false);
    EXPECT_TRUE(boxCell->collected) << "the box's own cell plays the collect animation";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"crane", "ship"}));

    // A record that was never listed (or is already gone) changes nothing.
    engine::LogCapture log;
    powerups->UpdateList(box, false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"crane", "ship"}));
}

TEST_F(PowerupMarkers, TheControllerMatchesWorldEventsByRecord) {
    auto camera = Pickup("camera"), box = Pickup("box"), crane = Pickup("crane");
    powerups->UpdateList({camera, box, crane});
    auto* craneCell = powerups->GetCell<PowerupRewardCollectorCell>(1);
    ASSERT_NE(craneCell, nullptr);
    // The world's list removes the crane at its position 2, which is no cell of the markers.
    auto* items = engine::GameObject::Create("ItemCollectPage")->AddComponent<plyfold::InGameItemCollectPanel>();
    items->powerupCollectorList = powerups;
    gameView->ViewPanels[plyfold::GameView::ITEM_COLLECT] = items;
    game->RemovePowerupReward({2, crane});
    EXPECT_TRUE(craneCell->collected);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"box"}));
    // The camera mission's own removal is not the markers' concern.
    game->RemovePowerupReward({0, camera});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"box"}));
}

TEST_F(PowerupMarkers, AVideoPickupIsOfferedOnlyUnderItsTypesPlacement) {
    struct Case {
        const char* id;
        GameViewController::PowerupTap action;
        const char* placement;
    };
    const Case cases[] = {
        {"ship", GameViewController::PowerupTap::Advert, "seaMonsterBonus"},
        {"crane", GameViewController::PowerupTap::Advert, "paperCraneBonus"},
        {"offline", GameViewController::PowerupTap::OfflineRewards, ""},
        {"box", GameViewController::PowerupTap::Free, ""},
        // No placement exists for these types: the advert flow would run under "".
        {"video_box", GameViewController::PowerupTap::Ignore, ""},
        {"video_cat", GameViewController::PowerupTap::Ignore, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        const plyfold::PowerupRewardConfig* config = plyfold::GameConfigManager::Instance().powerupRewardConfig[c.id];
        ASSERT_NE(config, nullptr);
        GameViewController::PowerupTapPlan plan = GameViewController::PlanPowerupTap(*config);
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.placement, c.placement);
        bool refused = c.action == GameViewController::PowerupTap::Ignore;
        EXPECT_EQ(log.Contains("No advert placement for power-up"), refused);
    }
}

TEST_F(PowerupMarkers, AMarkerClickIsLoggedAndRaisedWithItsCell) {
    powerups->UpdateList({Pickup("camera"), Pickup("box")});
    auto* page = engine::GameObject::Create("ItemCollectPage")->AddComponent<plyfold::InGameItemCollectPanel>();
    page->powerupCollectorList = powerups;
    page->Initialize();
    std::vector<int> raised;
    auto token = page->onClickCollectPowerup.Subscribe([&](const plyfold::InGameItemCollectPanel::CollectClick& click) {
        raised.push_back(click.first);
    });
    plyfold::AnalyticsRecorder analytics;
    powerups->CellButtonClicked.OnNext({nullptr, 1, 0});
    EXPECT_EQ(raised, std::vector<int>{1});
    ASSERT_EQ(analytics.Count("itemcollectpage_button_click"), 1u);
    const auto events = analytics.Events();
    ASSERT_TRUE(events.back().parameters);
    const std::string* button = events.back().parameters->find("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(*button, "collect_powerup");
}

}  // namespace
