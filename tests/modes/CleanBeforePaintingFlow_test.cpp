// "Clean now" on a dirty animal: the photo-mission pickup of that animal is the one collected,
// and the decoration pages come back as they were on every way out.
#include "ModesFixture.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "economy/config/PowerupType.h"
#include "modes/CleanBeforePaintingFlow.h"
#include "ui/TypedViewController.h"
#include "world/PlyfoldPowerupRewardEntity.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/PowerupRewardVisualData.h"

using namespace plyfold;

namespace {

// Page numbers within the five-page view below; they are also the order in which its panels are
// created.
constexpr int kSelect = 0, kAnimalSelected = 2, kCleaning = 4;

// The decoration layer's five pages, without their own classes.
class FivePageView : public View {};
class FivePageViewController : public TypedViewController<FivePageView> {};

// Brings up a decoration view with an animal selected, and offers helpers that create animals,
// hang pickups on them and start the flow.
class CleanBeforePaintingTest : public modes_testing::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        auto* view = MakeView<FivePageView>("DecorationView", 5);
        // The starting page and the tweens are switched off, so which pages show depends on the
        // calls below and not on start-up or animation.
        view->gotoInitViewOnStart = false;
        for (auto& page : view->ViewPanels) page->playPanelTweening = false;
        controller = registry->GetViewController<FivePageView, FivePageViewController>();
        // A fatal failure in SetUp also keeps the test body from running, so the tests may use the
        // controller without checking it.
        ASSERT_TRUE(controller);
        // Decoration mode with an animal selected: the sheet and the animal page above it.
        controller->Show(true, true);
        // The order matters: the sheet is opened first and stays showing, and the animal page
        // opened after it becomes the current page.
        controller->GoTo(kSelect, false);
        controller->GoTo(kAnimalSelected, false);
        Run(0.5);
        visuals = PlyfoldPowerupRewardVisualController::Instance();
    }

    static PlyfoldAnimalEntity* Animal(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<PlyfoldAnimalEntity>();
    }

    // A photo-mission pickup hanging on the animal, as the world places it on a dirty one.
    std::shared_ptr<PowerupRewardVisualData> Pickup(PlyfoldAnimalEntity* animal) {
        auto* entity = engine::GameObject::Create("Pickup")->AddComponent<PlyfoldPowerupRewardEntity>();
        entity->config.id = "photoMission";
        entity->config.powerupType = PowerupType::PhotoMission;
        // Gives each pickup its own number, though they all share one id and one type.
        entity->spawnToken = ++tokens;
        // The parent is the link between a pickup and its animal. Without it, two pickups made
        // here could not be matched to their owners.
        entity->parent = engine::Ref<engine::GameObject>(animal->gameObject());
        auto data = std::make_shared<PowerupRewardVisualData>();
        data->rewardId = "photoMission";
        data->targetEntity = engine::Ref<PlyfoldEntity>(entity);
        visuals->InGameItemVisualDatas.Add(data);
        return data;
    }

    // Starts the flow and lets go of it, so this returns before the cleaning is finished. A test
    // must call Run afterwards before it checks anything.
    void Clean(PlyfoldAnimalEntity* animal) {
        CleanBeforePaintingFlow::Run(*controller, animal, {}, [] { return 1.0f; }).Forget();
    }

    // The state each way out has to restore: both earlier pages showing, the cleaning page hidden,
    // the animal page current and the balance display coupled again.
    void ExpectPagesAsBeforeCleaning() {
        EXPECT_TRUE(controller->IsPanelShowing(kSelect));
        EXPECT_TRUE(controller->IsPanelShowing(kAnimalSelected));
        EXPECT_FALSE(controller->IsPanelShowing(kCleaning));
        EXPECT_EQ(controller->CurrentPage(), kAnimalSelected);
        EXPECT_TRUE(hud.coupled) << "the held balances are released";
    }

    FivePageViewController* controller = nullptr;
    PlyfoldPowerupRewardVisualController* visuals = nullptr;
    uint64_t tokens = 0;
};

TEST_F(CleanBeforePaintingTest, TheSelectedAnimalsPickupIsCollectedNotTheFirstOne) {
    PlyfoldAnimalEntity* other = Animal("OtherAnimal");
    PlyfoldAnimalEntity* chosen = Animal("ChosenAnimal");
    // The other animal's pickup is added first, so a lookup that simply took the first photo
    // mission would pick the wrong one.
    auto otherPickup = Pickup(other);
    auto chosenPickup = Pickup(chosen);
    EXPECT_EQ(CleanBeforePaintingFlow::FindPhotoMissionOf(chosen), chosenPickup);
    EXPECT_EQ(CleanBeforePaintingFlow::FindPhotoMissionOf(other), otherPickup);

    Clean(chosen);
    Run(3.0);
    // Collecting removes the entry from the list, so its absence shows which pickup was taken.
    EXPECT_FALSE(visuals->InGameItemVisualDatas.Contains(chosenPickup));
    EXPECT_TRUE(visuals->InGameItemVisualDatas.Contains(otherPickup));
    ExpectPagesAsBeforeCleaning();
}

TEST_F(CleanBeforePaintingTest, WithoutAPickupThePagesStillComeBack) {
    PlyfoldAnimalEntity* other = Animal("OtherAnimal");
    PlyfoldAnimalEntity* chosen = Animal("ChosenAnimal");
    auto otherPickup = Pickup(other);
    // Makes sure the flow really starts without a pickup for this animal, even though one for
    // another animal is in the list.
    ASSERT_EQ(CleanBeforePaintingFlow::FindPhotoMissionOf(chosen), nullptr);

    // Brings the counters level before the coins are granted, so the 5 coins are what the display
    // still has to catch up with.
    SyncHud();
    Grant("COIN", 5);  // earned while the flow holds the counters
    Clean(chosen);
    Run(1.0);
    EXPECT_TRUE(visuals->InGameItemVisualDatas.Contains(otherPickup)) << "another animal's pickup is left alone";
    // Compared with the live balance rather than a fixed number, so the check holds whatever the
    // player started with.
    EXPECT_EQ(hud.Shown("COIN"), Balance("COIN")) << "the held counters are synchronised again";
    ExpectPagesAsBeforeCleaning();
}

}  // namespace
