// The photo mission in the real main scene: when its slot completes, a clod of dirt lands on the
// skeleton of one of the paper animals, the animal turns dirty, and the pickup's marker over it
// leads the player into the cleaning of that animal; finishing the cleaning pays the mission and
// takes the clod away. An animal that leaves the world takes its dirt with it.
#include "StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "data/GameSave.h"
#include "economy/CurrencyManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/Timer.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "support/PointerScript.h"
#include "tutorial/TutorialCheckpoint.h"
#include "ui/ViewManager.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldPowerupRewardEntity.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include <string>

using namespace startup_tests;
using testing_support::PointerScript;

namespace {

// The same id names the slot's timer, the rewardId of its pickup record and the readiness query,
// so all three lookups have to use it.
constexpr const char* kPhotoMission = "photoMission";

// Builds a played save, starts the real game and follows one mission from timer to payment. The
// lookups form a chain: the record is found by its reward id, and the record then leads to the
// clod in the world and to the marker on screen. Each lookup gives null when its link is missing,
// which the tests also use to see that a pickup is gone.
class DirtPickup : public StartupTest {
protected:
    // Every habitat owned with two animals of each kind that lives in one, the tutorials done.
    void StartPlayedGame() {
        // All of this is written before StartGame, so the animals come into the world by the
        // normal restore and not by being placed by the test.
        WriteSave([](plyfold::GameSave& save) {
            auto& config = plyfold::GameConfigManager::Instance();
            for (const auto& [id, habitat] : *config.habitatConfig.GetDict()) {
                auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                record->configId = id;
                save.habitatData.habitats.Set(id, record);
            }
            for (const auto& [id, animal] : *config.plyfoldAnimalConfig.GetDict()) {
                // Kinds without a habitat are left out, since they have no home to be restored to.
                if (!animal || animal->habitatId.empty()) continue;
                auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
                data->count.SetValue(2);
                // The count and the number of render ids have to agree: a count of 2 goes with two
                // fresh ids, and each id is registered with the render manager so that it has data
                // to be drawn from.
                for (int i = 0; i < 2; ++i) {
                    data->renderIds.push_back(engine::NewGuidText());
                    plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(data->renderIds.back());
                }
                save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
            }
            FinishTutorials(save);
        });
        StartGame();
        // A fatal assertion in a helper returns from the helper only, not from the test that
        // called it.
        ASSERT_TRUE(RunUntil(Playable));
        // The restored animals have unfolded.
        const double until = engine::Time::time() + 3;
        RunUntil([&] { return engine::Time::time() >= until; }, 10);
    }

    static plyfold::PlyfoldPowerupRewardVisualController& pickups() {
        return *plyfold::PlyfoldPowerupRewardVisualController::Instance();
    }
    // Returns the first record of the mission, or null when none is listed. The caller shares
    // ownership, so a record kept by a test can still be read after the controller has dropped it
    // from the list.
    static std::shared_ptr<plyfold::PowerupRewardVisualData> DirtRecord() {
        for (const auto& record : pickups().InGameItemVisualDatas)
            if (record && record->rewardId == kPhotoMission) return record;
        return nullptr;
    }
    // A null record, an empty target and an entity of another type all give null, so callers need
    // only one check.
    static plyfold::PlyfoldPowerupRewardEntity* EntityOf(const std::shared_ptr<plyfold::PowerupRewardVisualData>& record) {
        return record ? dynamic_cast<plyfold::PlyfoldPowerupRewardEntity*>(record->targetEntity.get()) : nullptr;
    }
    // The slot's timer runs out now, as after its whole interval.
    std::shared_ptr<plyfold::PowerupRewardVisualData> CompleteTheMission() {
        // Running the timer out is not enough by itself: the frame that follows lets the game
        // react before the record is looked up. The result is null if no pickup was made.
        plyfold::PowerupRewardManager::Instance()->DebugInstantCompleteTimer(kPhotoMission);
        Frame(1.0 / 30);
        return DirtRecord();
    }
    // The marker is found by the record's position in the list behind the cells, so record and
    // marker cannot be mixed up when several pickups are shown. A missing view, page or list
    // counts as index -1 and gives null.
    static plyfold::PowerupRewardCollectorCell* MarkerOf(const std::shared_ptr<plyfold::PowerupRewardVisualData>& record) {
        auto* view = engine::FindObjectOfType<plyfold::GameView>();
        auto* page = view ? view->GetInGameItemCollectPanel() : nullptr;
        auto* markers = page ? page->powerupCollectorList.get() : nullptr;
        const int index = markers ? markers->IndexOf(record) : -1;
        return index < 0 ? nullptr : markers->GetCell<plyfold::PowerupRewardCollectorCell>(index);
    }
};

TEST_F(DirtPickup, TheMissionsDirtRidesOnAnAnimalsSkeletonAndItsMarkerLeadsToTheCleaningThatPaysIt) {
    StartPlayedGame();
    ASSERT_FALSE(plyfold::PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList().empty());
    auto record = CompleteTheMission();
    ASSERT_TRUE(record) << "a dirt pickup is made when the slot completes";
    plyfold::PlyfoldPowerupRewardEntity* dirt = EntityOf(record);
    ASSERT_NE(dirt, nullptr);
    ASSERT_TRUE(dirt->parent);
    auto* animal = dirt->parent->GetComponent<plyfold::PlyfoldAnimalEntity>();
    ASSERT_NE(animal, nullptr) << "the dirt's carrier is a paper animal";
    // Two parents are checked: the entity's own parent field names the animal that carries the
    // dirt, while the transform's parent is the bone it hangs from and moves with.
    ASSERT_NE(dirt->transform().parent(), nullptr);
    EXPECT_EQ(dirt->transform().parent()->gameObject()->name(), "Bip001") << "on the skeleton's root bone";
    // The direct parent is the bone, so this looks further up the hierarchy and ties that skeleton
    // to the same animal.
    EXPECT_TRUE(dirt->transform().IsChildOf(&animal->transform()));
    EXPECT_TRUE(animal->dirt.Value());

    // Ready once its landing has played; its marker then offers the cleaning.
    ASSERT_TRUE(RunUntil([&] { return record->ready.Value(); }, 5));
    // One more frame after the record turns ready, so the marker can follow the change before it
    // is looked up.
    Frame(1.0 / 30);
    plyfold::PowerupRewardCollectorCell* marker = MarkerOf(record);
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->buttons.empty());
    ASSERT_TRUE(marker->buttons[0] && marker->buttons[0]->gameObject()->activeInHierarchy());

    // Read before the cleaning starts. The later check asks only for more hearts, not an exact
    // sum, so it holds whatever the mission is set to pay.
    const engine::BigInteger hearts = plyfold::CurrencyManager::Instance()->heart()->Value();
    const glm::vec3 at = marker->buttons[0]->transform().position();
    PointerScript(engine(), 1.0 / 30).Press(0.0, 1, {at.x, at.y}).Release(0.05, 1, {at.x, at.y}).Run(3);
    plyfold::PlyfoldCleaningMode* cleaning = plyfold::PlyfoldCleaningMode::Instance();
    // Compares the very object, not the kind: the save holds two animals of each kind, and the
    // clean twin would be the wrong target.
    EXPECT_EQ(cleaning->targetModel.get(), animal->gameObject()) << "the tap starts the cleaning of the dirty animal";
    auto* decoration = plyfold::ViewManager::Instance()->GetViewController<plyfold::DecorationView, plyfold::DecorationViewController>();
    ASSERT_NE(decoration, nullptr);
    EXPECT_TRUE(decoration->IsShowing());
    auto* view = decoration->GetView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetCleaningPanel(), nullptr);
    EXPECT_TRUE(view->GetCleaningPanel()->IsShowing()) << "the cleaning page stands";
    EXPECT_FALSE(plyfold::ViewManager::Instance()->GetGameViewController()->IsShowing()) << "the world markers make way";
    // The record's disappearance is the sign of completion further down, so it has to be shown
    // here that opening the page did not already remove it.
    EXPECT_TRUE(DirtRecord()) << "the pickup stays listed while the cleaning runs";

    // The player has wiped it all off and finishes.
    cleaning->progress.SetValue(1.0f);
    // Full progress is set directly in place of scripted wiping, and it has to stand before the
    // cleaning is ended.
    cleaning->EndCleaning();
    ASSERT_TRUE(RunUntil([&] { return !DirtRecord(); }, 5));
    EXPECT_GT(plyfold::CurrencyManager::Instance()->heart()->Value(), hearts) << "the mission pays its hearts";
    EXPECT_FALSE(animal->dirt.Value());
    EXPECT_FALSE(decoration->IsShowing());
    EXPECT_TRUE(plyfold::ViewManager::Instance()->GetGameViewController()->IsShowing());
    // The result of the wait is not used, because the next line checks the same condition and
    // reports it. The clod is switched off and not destroyed, which is why its pointer can still
    // be read.
    RunUntil([&] { return !dirt->gameObject()->activeSelf(); }, 5);
    EXPECT_FALSE(dirt->gameObject()->activeSelf()) << "the clod goes back to the pool";
}

TEST_F(DirtPickup, AnAnimalLeavingTheWorldTakesItsDirtAndStartsTheSlotAgain) {
    StartPlayedGame();
    auto record = CompleteTheMission();
    ASSERT_TRUE(record);
    plyfold::PlyfoldPowerupRewardEntity* dirt = EntityOf(record);
    ASSERT_TRUE(dirt && dirt->parent);
    auto* animal = dirt->parent->GetComponent<plyfold::PlyfoldAnimalEntity>();
    ASSERT_NE(animal, nullptr);
    ASSERT_TRUE(animal->dirt.Value());
    const engine::BigInteger hearts = plyfold::CurrencyManager::Instance()->heart()->Value();

    // Switching the object off stands for the animal leaving. The object itself lives on, so its
    // dirt flag can be read afterwards.
    animal->gameObject()->SetActive(false);
    Frame(1.0 / 30);
    EXPECT_FALSE(DirtRecord());
    EXPECT_FALSE(animal->dirt.Value());
    EXPECT_EQ(plyfold::CurrencyManager::Instance()->heart()->Value(), hearts) << "nothing is paid";
    // The timer had been run out to make the pickup. It must be counting again now, or the slot
    // would still be ready although its dirt has gone unpaid.
    EXPECT_FALSE(plyfold::PowerupRewardManager::Instance()->IsPowerupRewardReady(kPhotoMission)) << "a full interval again";
}

}  // namespace
