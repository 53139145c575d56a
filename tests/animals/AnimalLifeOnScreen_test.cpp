// The paper animals in the real game, from the start-up on, drawn through GL ES when EGL is there
// (the null device otherwise): a new game's first purchase and its presentation, animals sharing
// the two-slot drinking bowl in matched clips, and heart bubbles over free animals collected by a
// tap and by themselves. PLYFOLD_SHOTS_DIR=<folder> keeps a PNG of each moment.
#include "app/startup/StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableUser.h"
#include "camera/CameraControl.h"
#include "data/GameSave.h"
#include "economy/CurrencyManager.h"
#include "engine/anim/Animator.h"
#include "foundation/RandomUtil.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "screens/HeartGeneratorCellContainer.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/InGameItemCollectorCell.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/MainViewController.h"
#include "ui/ViewManager.h"
#include "support/PointerScript.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/HabitatConfig.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

using namespace startup_tests;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class AnimalLifeOnScreen : public StartupTest {
protected:
    // The screen size is set before the offscreen target is made with the same 540 by 960, so that
    // UI layout, tap positions and the pixels read back all use one scale. gl_ records whether a
    // drawing device was installed; the tests run either way, and only the pictures depend on it.
    void SetUp() override {
        StartupTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        std::string error;
        gl_ = engine::GraphicsBackend::InstallOffscreen({kWidth, kHeight}, error);
    }
    // The game goes down first, while its graphics device is still there. The pooled render
    // textures are released next, and the device is taken away last because the textures belong to
    // it. The last step puts the screen size back for tests that follow.
    void TearDown() override {
        StartupTest::TearDown();
        if (gl_) {
            engine::RenderTexturePool::Instance().Clear();
            engine::GraphicsDevice::Install(nullptr);
        }
        engine::Screen::Reset();
    }

    // Owns the habitats (all of them, or only the first island's meadow), `perKind` animals of
    // every kind with a home, the tutorial done.
    static void WriteSave(bool everyHabitat, int perKind) {
        // The base class name is needed here: this two-argument version hides the inherited one,
        // which takes a callback that fills the save.
        StartupTest::WriteSave([&](plyfold::GameSave& save) {
            auto& config = plyfold::GameConfigManager::Instance();
            for (const auto& [id, habitat] : *config.habitatConfig.GetDict()) {
                if (!everyHabitat && id != "habitat_meadow") continue;
                auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
                record->configId = id;
                record->incomeLevel.SetValue(5);
                save.habitatData.habitats.Set(id, record);
            }
            for (const auto& [id, animal] : *config.plyfoldAnimalConfig.GetDict()) {
                // With perKind 0 the loop adds nothing, which gives the save of a player who has
                // no animals. Kinds without a habitat are left out because they would have no
                // island to stand on.
                if (perKind == 0 || !animal || animal->habitatId.empty()) continue;
                auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
                data->count.SetValue(perKind);
                // Each animal gets a render id of its own, registered with the render manager as
                // it is made, so the number of ids equals the stored count: perKind 6 gives a
                // count of 6 and six ids.
                for (int i = 0; i < perKind; ++i) {
                    data->renderIds.push_back(engine::NewGuidText());
                    plyfold::PlyfoldRenderManager::Instance()->AddNewRenderData(data->renderIds.back());
                }
                save.plyfoldAnimalData.plyfoldAnimals.Set(id, data);
            }
            FinishTutorials(save);
        });
    }

    void RunFor(double seconds) {
        // The condition ends the wait as soon as the game clock reaches the target. The limit lies
        // one second beyond it, so it does not cut the wait short. The clock moves in whole
        // frames, so a wait can run over by up to one frame.
        const double until = engine::Time::time() + seconds;
        RunGame([&] { return engine::Time::time() >= until; }, seconds + 1);
    }
    // Frames of game time until the condition holds, however long drawing them takes.
    bool RunGame(const std::function<bool()>& done, double maxSeconds, double secondsPerFrame = 1.0 / 30) {
        // Both the limit and the condition are in game time, not wall time. The condition is
        // tested before the first frame, so one that already holds costs no frame, and it is
        // tested before the limit, so one that comes true on the last frame still counts. False
        // means that the time ran out.
        const double until = engine::Time::time() + maxSeconds;
        while (!done()) {
            if (engine::Time::time() >= until) return false;
            Frame(secondsPerFrame);
        }
        return true;
    }
    // The frame as a PNG in the shots folder, when there is one and GL draws.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("PLYFOLD_SHOTS_DIR");
        if (!gl_ || !dir) return;
        // Drawing commands may still be queued at this point, so the device finishes them before
        // the pixels are read.
        engine::GraphicsDevice::Current().Finish();
        std::vector<uint8_t> pixels = engine::Graphics::ReadPixels(nullptr);
        auto png = engine::ImageEncoding::EncodeToPNG(kWidth, kHeight, pixels);
        std::filesystem::create_directories(dir);
        std::ofstream(std::filesystem::path(dir) / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // A tap at a point of the screen (pixels from the bottom left), as a finger makes it.
    void Tap(glm::vec2 at) {
        // The finger stays down for 0.1 s, which is about three frames at 30 per second, so the
        // press and the release reach the game in different frames. Game time therefore passes
        // during a tap.
        testing_support::PointerScript tap(engine(), 1.0 / 30);
        tap.Press(0.0, 1, at).Release(0.1, 1, at);
        tap.Run(3);
    }
    // The centre is the mean of two opposite corners: (100, 200) and (140, 260) give (120, 230).
    // Callers hand the result to Tap, so the world corners are taken as screen pixels. An object
    // without a rectangle has no centre.
    static std::optional<glm::vec2> CentreOf(engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect) return std::nullopt;
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // The new animal's page closed by a tap on its close button; the HUD comes back.
    void CloseSpawnedPage() {
        // The asserts in this helper end only the helper, not the test that called it. The page
        // must already be the current one, so callers first wait for the presentation to end. The
        // second of game time after the tap lets the page close and the HUD return before both are
        // checked.
        auto* popups = plyfold::ViewManager::Instance()->GetPopupViewController();
        ASSERT_EQ(popups->CurrentPage(), plyfold::PopupView::ANIMAL_SPAWNED_PAGE) << "the new animal's page shows";
        plyfold::ViewPanel* page = popups->GetView()->GetPanel(plyfold::PopupView::ANIMAL_SPAWNED_PAGE);
        ASSERT_TRUE(page && page->closeButton);
        std::optional<glm::vec2> at = CentreOf(*page->closeButton->gameObject());
        ASSERT_TRUE(at);
        Tap(*at);
        RunFor(1.0);
        EXPECT_NE(popups->CurrentPage(), plyfold::PopupView::ANIMAL_SPAWNED_PAGE);
        EXPECT_TRUE(plyfold::ViewManager::Instance()->GetMainViewController()->IsShowing()) << "the HUD is back";
    }
    static plyfold::PlyfoldAnimalController& Animals() { return *plyfold::PlyfoldAnimalController::Instance(); }
    // Reads the opacity from the first material found under the animal and takes it to stand for
    // the whole model. The result is -1, which no real opacity has, when no renderer holds a
    // material.
    static float Alpha(plyfold::PlyfoldAnimalEntity& animal) {
        for (engine::Renderer* r : animal.gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& material : r->materials())
                if (material) return material->color().a;
        return -1;
    }
    // Goes from the animal's data to its habitat and from there to the island the habitat
    // controller holds. Null comes back when the data or the habitat is absent, so callers check
    // before use.
    static plyfold::PlyfoldIsland* HomeOf(plyfold::PlyfoldAnimalEntity& animal) {
        const plyfold::HabitatConfig* habitat = animal.Data() ? animal.Data()->habitatConfig() : nullptr;
        return habitat ? plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland(habitat->islandId()) : nullptr;
    }
    // Measures on the ground plane only, so an animal's height does not count. The limit is the
    // radius plus one metre, but at least ten: a radius of 12 allows 13 m, a radius of 6 still
    // allows 10 m. Returning an assertion result lets a failure print the position, the distance
    // and the radius.
    static testing::AssertionResult OnItsIsland(plyfold::PlyfoldAnimalEntity& animal) {
        plyfold::PlyfoldIsland* island = HomeOf(animal);
        if (!island) return testing::AssertionFailure() << animal.name() << " has no island";
        const glm::vec3 at = animal.transform().position();
        const glm::vec3 centre = island->transform().position();
        const float away = glm::distance(glm::vec2(at.x, at.z), glm::vec2(centre.x, centre.z));
        // Islands stand a hundred metres apart and are about twenty across.
        if (away <= std::max(island->radius + 1.0f, 10.0f)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << animal.name() << " at " << at.x << "," << at.y << "," << at.z << " is " << away
                                           << " from its island's centre " << centre.x << "," << centre.z << " (radius "
                                           << island->radius << ")";
    }

    bool gl_ = false;
};

// Follows two purchases through their whole presentation. The steps depend on game time counted
// from each purchase, so adding waits or extra frames between them shifts the moments that the
// camera and fade checks look at.
TEST_F(AnimalLifeOnScreen, ANewGamesFirstPurchaseIsPresentedAndTheAnimalLivesAtItsHabitat) {
    WriteSave(false, 0);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    plyfold::PlyfoldAnimalController& animals = Animals();
    ASSERT_TRUE(animals.GetPlyfoldAnimalEntityList().empty()) << "a new game has no animal yet";
    // One thousand million coins, so that the price cannot be what stops either purchase.
    plyfold::CurrencyManager::Instance()->coin()->SetValue(engine::BigInteger(1000000000LL));
    auto* rig = plyfold::CameraControl::Instance();
    ASSERT_TRUE(rig->enableControl);

    std::vector<std::string> added;
    // The add event is the test's sign that a presentation has ended. The entity itself exists
    // right after the purchase, well before this event, so the size of the entity list cannot be
    // used for that.
    auto addedWatch = animals.onAddPlyfoldAnimal.AsObservable().Subscribe(
        [&](const plyfold::PlyfoldAnimalConfig* c) { added.push_back(c ? c->id : "?"); });
    const auto* fox = plyfold::GameConfigManager::Instance().plyfoldAnimalConfig["fox"];
    ASSERT_NE(fox, nullptr);
    // Taken just before the purchase, since the camera's timing is measured from there.
    const double bought = engine::Time::time();
    plyfold::ViewManager::Instance()->GetPopupViewController()->PurchaseAnimal(*fox);
    ASSERT_EQ(animals.GetPlyfoldAnimalEntityList().size(), 1u);
    plyfold::PlyfoldAnimalEntity* first = animals.GetPlyfoldAnimalEntityList().front();
    EXPECT_FALSE(rig->enableControl) << "the player cannot move the camera during the presentation";

    // The camera flies to the habitat and zooms for 2.0 s, then captures its pose for the unfold.
    RunGame([&] { return engine::Time::time() >= bought + 1.9; }, 3);
    // The two checks stand on either side of the 2.0 s mark. A wait overshoots by at most one
    // frame of about 0.033 s, so the first check happens before 1.94 s, when nothing may be
    // captured yet, and the second one after 2.15 s, when the pose must be held.
    EXPECT_FALSE(rig->cameraStateCaptured());
    RunGame([&] { return engine::Time::time() >= bought + 2.15; }, 3);
    EXPECT_TRUE(rig->cameraStateCaptured());
    EXPECT_FALSE(rig->enableControl);
    RunFor(0.4);
    Shot("animals_first_unfolding");

    ASSERT_TRUE(RunGame([&] { return !added.empty(); }, 20)) << "the presentation ends";
    // Exactly one entry: the event fires once for a purchase and carries the config of the kind
    // bought.
    EXPECT_EQ(added, (std::vector<std::string>{"fox"}));
    EXPECT_TRUE(rig->enableControl);
    EXPECT_FALSE(rig->cameraStateCaptured()) << "restored and let go";
    // After the presentation the camera keeps following the new animal, although the player has
    // control again.
    EXPECT_EQ(rig->followTarget(), first->gameObject());
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_TRUE(OnItsIsland(*first));
    RunFor(1.0);
    Shot("animals_first_spawned_page");
    CloseSpawnedPage();
    Shot("animals_first_at_home");

    // A second animal of the island: the first fades out for its presentation and back in over 1.0 s.
    const auto* cat = plyfold::GameConfigManager::Instance().plyfoldAnimalConfig["cat"];
    ASSERT_NE(cat, nullptr);
    plyfold::ViewManager::Instance()->GetPopupViewController()->PurchaseAnimal(*cat);
    // At 1.2 s the camera is still on its 2.0 s flight, so the animals already there must be gone
    // from view before the new one starts to unfold.
    RunFor(1.2);
    EXPECT_LT(Alpha(*first), 0.05f) << "the others make room for the new animal";
    ASSERT_TRUE(RunGame([&] { return added.size() == 2; }, 20));
    // The fade in starts when the presentation ends. One frame and 0.45 s later about 0.48 s of
    // its second have passed. The bounds of 0.1 and 0.95 are wide, so the check asks only that the
    // fade is under way and does not depend on its curve.
    Frame(1.0 / 30);
    RunFor(0.45);
    const float halfway = Alpha(*first);
    EXPECT_GT(halfway, 0.1f) << "fading back in";
    EXPECT_LT(halfway, 0.95f) << "not yet back: the fade takes a second";
    // Together with the wait above this makes about 1.18 s, which is past the end of the one
    // second fade.
    RunFor(0.7);
    EXPECT_GT(Alpha(*first), 0.99f);
    CloseSpawnedPage();
    Shot("animals_second_at_home");
    EXPECT_EQ(animals.GetPlyfoldAnimalEntityList().size(), 2u);
    for (auto* animal : animals.GetPlyfoldAnimalEntityList()) EXPECT_TRUE(OnItsIsland(*animal)) << animal->name();
    // The callback writes to a local list of this test, so the subscription is ended before that
    // list goes away.
    addedWatch.Dispose();
}

TEST_F(AnimalLifeOnScreen, TwoAnimalsShareTheDrinkingBowlInMatchedClips) {
    // One island full of animals, and the same draws every run.
    WriteSave(false, 6);
    // The seed is set before the game starts, so draws made while it comes up follow it as well.
    // Setting it later would leave the animals' first choices different from run to run.
    plyfold::RandomUtil::SetSeed(7);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    std::vector<plyfold::PlyfoldInteractableFacility*> bowls;
    for (auto* facility : engine::FindObjectsOfType<plyfold::PlyfoldInteractableFacility>())
        if (facility->configId == "drink_bowl") bowls.push_back(facility);
    ASSERT_FALSE(bowls.empty());
    // The search below looks for exactly two drinkers at one bowl, so it relies on this capacity.
    for (auto* bowl : bowls) EXPECT_EQ(bowl->capacity, 2);

    // The state names the two users of one bowl play, when both play the bowl's clips.
    auto pairAt = [&]() -> std::pair<std::string, std::string> {
        // A user counts only while the current state of its animator starts with the bowl's
        // prefix; one that is registered at the bowl but plays something else, such as a walk, is
        // passed over. Both have to be at the same bowl. An empty pair means that no bowl has two
        // drinkers now, and callers test the first name for that.
        for (auto* bowl : bowls) {
            std::vector<std::string> playing;
            for (const auto& user : bowl->users) {
                auto* entity = user ? user->GetComponent<plyfold::PlyfoldAnimalEntity>() : nullptr;
                if (!entity || !entity->animator()) continue;
                const std::string state = entity->animator()->GetCurrentAnimatorStateInfo().name;
                if (state.starts_with("drink_bowl_a1_t")) playing.push_back(state);
            }
            if (playing.size() == 2) return {playing[0], playing[1]};
        }
        return {};
    };
    // Idle animals are kept about to be bored, so that the search for a pair takes game minutes,
    // not the quarter of an hour a natural meeting at one bowl may take.
    std::vector<plyfold::PlyfoldBehaviour*> behaviours = engine::FindObjectsOfType<plyfold::PlyfoldBehaviour>();
    auto bored = [&] {
        // Only idle animals are pushed, so one that walks or drinks is not disturbed. With an
        // endurance of 7 the boredness is raised to 6.9, which leaves the last step over the limit
        // to the game itself. Taking the larger value keeps an animal that is already past that
        // point from being set back.
        for (auto* b : behaviours)
            if (b->behaviourSettings && b->controller->state.Value() == "Idle")
                b->behaviourData.boredness = std::max<float>(b->behaviourData.boredness, b->behaviourSettings->borednessEndurance - 0.1f);
    };
    std::pair<std::string, std::string> pair;
    // Frames of a tenth of a second keep the long search cheap: three minutes take at most about
    // 1800 frames, where 30 per second would need 5400. The push towards boredom is repeated
    // before each frame, because animals keep returning to the idle state.
    ASSERT_TRUE(RunGame(
        [&] {
            bored();
            // Stored outside the lambda, so that after the search the names are those of the very
            // frame that ended it.
            pair = pairAt();
            return !pair.first.empty();
        },
        180, 1.0 / 10))
        << "no two animals drank together in three minutes";
    // Matched: both play the bowl's clips of one action, each from a trigger point of the bowl
    // (which point each takes is the draw of its clip).
    for (const std::string& state : {pair.first, pair.second}) {
        // The prefix has 15 characters and the digit of the trigger point is the sixteenth, so a
        // state name such as drink_bowl_a1_t2_loop is cut to drink_bowl_a1_t2. What follows the
        // digit is left open.
        const std::string slot = state.substr(0, 16);
        EXPECT_TRUE(slot == "drink_bowl_a1_t1" || slot == "drink_bowl_a1_t2") << state;
    }
    // The picture: the first time the two stand at the bowl's two points, within two minutes.
    RunGame(
        [&] {
            // The result of this second search is not asserted, since two animals may draw the
            // same point for as long as it runs. It only improves the picture, and it ends at once
            // when the pair already stands at different points.
            bored();
            pair = pairAt();
            return !pair.first.empty() && pair.first.substr(0, 16) != pair.second.substr(0, 16);
        },
        60, 1.0 / 10);
    auto* rig = plyfold::CameraControl::Instance();
    for (auto* bowl : bowls)
        if (bowl->users.size() == 2) {
            // Both camera moves take 0.3 s, so the half second that follows lets them finish
            // before the picture is taken.
            rig->GetMoveTween(bowl->transform().position(), 0.3, engine::Ease::InOutSine);
            rig->GetZoomTween(0.1f, 0.3, engine::Ease::InOutSine);
        }
    RunFor(0.5);
    Shot("animals_two_at_the_bowl");
}

// Checks the bubbles from both sides, the controller's list and the HUD's markers, and then both
// ways of collecting. In each case the heart balance must rise and the bubble must leave the list.
TEST_F(AnimalLifeOnScreen, HeartBubblesRideFreeAnimalsAndAreCollectedByATapAndByThemselves) {
    WriteSave(false, 2);
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    plyfold::PlyfoldAnimalController& animals = Animals();
    auto* hearts = plyfold::CurrencyManager::Instance()->heart().get();
    plyfold::GameView* view = plyfold::ViewManager::Instance()->GetGameViewController()->GetView();
    ASSERT_NE(view, nullptr);
    plyfold::InGameItemCollectPanel* items = view->GetInGameItemCollectPanel();
    ASSERT_NE(items, nullptr);
    plyfold::HeartGeneratorCellContainer* container = items->heartCollectorList.get();
    ASSERT_NE(container, nullptr) << "the world HUD has the heart markers";

    // A bubble rides an animal that carries no other one.
    ASSERT_TRUE(RunGame([&] { return animals.heartCollectVisualDatas.Count() > 0 && animals.heartCollectVisualDatas[0]->ready.Value(); }, 120));
    // Holds the animals seen so far. Inserting one a second time reports failure, which is how two
    // bubbles on one animal are found.
    std::set<const plyfold::PlyfoldEntity*> carriers;
    for (size_t i = 0; i < animals.heartCollectVisualDatas.Count(); ++i) {
        const auto& bubble = animals.heartCollectVisualDatas[i];
        // Bubbles that are not ready yet are passed over; the demand for a carrier applies to
        // ready ones only.
        if (!bubble->ready.Value()) continue;
        ASSERT_TRUE(bubble->targetEntity);
        EXPECT_TRUE(carriers.insert(bubble->targetEntity.get()).second) << "two bubbles on one animal";
    }
    // Gives the HUD a few frames to take over the controller's list before the two are compared.
    // The comparison counts the bubbles that are not ready too.
    RunFor(0.2);
    ASSERT_EQ(container->inGameItemVisualDatas.size(), animals.heartCollectVisualDatas.Count()) << "the HUD lists every bubble";
    ASSERT_FALSE(container->cells.empty()) << "a marker shows over the bubble's animal";
    Shot("animals_heart_bubbles");

    // A tap on a marker over its animal collects it.
    std::optional<glm::vec2> centre;
    for (const auto& cellObject : container->cells) {
        auto* cell = cellObject ? cellObject->GetComponent<plyfold::InGameItemCollectorCell>() : nullptr;
        // A cell can be tapped only when it shows a bubble, the bubble is ready and the marker has
        // an anchor. Cells that lack any of these are skipped, not failed.
        if (!cell || !cell->itemVisualData || !cell->itemVisualData->ready.Value() || !cell->anchorTransform) continue;
        // The tap has to hit what takes the click, so the button under the anchor is preferred and
        // the anchor's own rectangle is used only where there is no button.
        engine::Button* button = cell->anchorTransform->gameObject()->GetComponentInChildren<engine::Button>();
        auto* rect = button ? button->gameObject()->GetComponent<engine::RectTransform>() : cell->anchorTransform.get();
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        const glm::vec2 at = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        // Bubbles ride animals that may be outside the view. A marker centred at (-12, 300), for
        // example, cannot be tapped, so the search goes on to the next cell.
        if (at.x < 0 || at.y < 0 || at.x > kWidth || at.y > kHeight) continue;
        engine::Image* icon = cell->GetImage(0);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy() && icon->enabled()) << "the marker shows its heart";
        EXPECT_TRUE(icon->spriteAsset()) << "the heart's picture " << icon->sprite() << " is found";
        // Set only after all the checks, so an empty value after the loop means that no cell could
        // be tapped.
        centre = at;
        break;
    }
    ASSERT_TRUE(centre) << "no heart marker on screen";
    // Balance and bubble count are read right before the tap, because the frames since the first
    // check may have changed both.
    const engine::BigInteger before = hearts->Value();
    const size_t bubbles = animals.heartCollectVisualDatas.Count();
    Tap(*centre);
    EXPECT_GT(hearts->Value(), before) << "tapped at " << centre->x << "," << centre->y;
    EXPECT_LT(animals.heartCollectVisualDatas.Count(), bubbles);
    RunFor(0.5);
    Shot("animals_heart_bubble_tapped");

    // Left alone, a ready bubble collects itself after its auto-collect time.
    ASSERT_TRUE(RunGame([&] { return animals.heartCollectVisualDatas.Count() > 0 && animals.heartCollectVisualDatas[0]->ready.Value(); }, 120));
    // A copy of the list's entry, not a reference to its first place: once a bubble leaves the
    // list, another one may stand there.
    const auto waiting = animals.heartCollectVisualDatas[0];
    const engine::BigInteger beforeAuto = hearts->Value();
    // The waiting limit below is built from this time, so it must be a real, positive one.
    ASSERT_GT(waiting->autoCollectTime, 0.0f);
    // The limit is the bubble's own auto-collect time and five seconds more, so the wait follows
    // the config instead of a fixed number.
    ASSERT_TRUE(RunGame(
        [&] {
            // Looks for this very bubble. The length of the list would not do, since a new bubble
            // can appear while the old one is collected, and the count would stay the same.
            for (size_t i = 0; i < animals.heartCollectVisualDatas.Count(); ++i)
                if (animals.heartCollectVisualDatas[i] == waiting) return false;
            return true;
        },
        waiting->autoCollectTime + 5.0));
    EXPECT_GT(hearts->Value(), beforeAuto);
}

}  // namespace
