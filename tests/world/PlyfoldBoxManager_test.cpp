/*
 * Checks which areas stand in the world for a given set of owned habitats, and how one area
 * behaves once spawned: its lock, its landmark markers, its opening animation and its sea
 * material. Ownership and tables have to be set before StartWorld, which spawns the areas from
 * them. After that the tests fetch a box from the manager or spawn one by id, and look at its
 * parts directly.
 */
#include "WorldSceneTestSupport.h"

#include "app/GameQuantityLevel.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/assets/Texture2D.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldLandmark.h"

#include <gtest/gtest.h>

using plyfold::PlyfoldBox;
using plyfold::PlyfoldBoxManager;

namespace {

class BoxTest : public world_test::WorldSceneTest {
protected:
    static PlyfoldBoxManager& boxes() { return *PlyfoldBoxManager::Instance(); }
    // Lists the areas in the iteration order of boxDict as id:open or id:locked, so one comparison
    // covers presence, order and lock state.
    static std::vector<std::string> Spawned() {
        std::vector<std::string> ids;
        for (const auto& [id, box] : boxes().boxDict) ids.push_back(id + (box->locked ? ":locked" : ":open"));
        return ids;
    }
};

// Which areas exist for the owned habitats: every area up to the current one open, the next one
// locked, and area 1 never locked.
TEST_F(BoxTest, AreasExistUpToTheNextOneAfterTheLastHabitat) {
    struct Case {
        std::vector<std::string> owned;
        std::vector<std::string> expected;
    };
    // The first two habitats leave the first area current, with the dunes locked behind it. The
    // grove makes the dunes current, so they open and the peaks appear locked. With nothing owned,
    // the first area stands alone and open.
    const std::vector<Case> cases = {
        {{}, {"box_meadow:open"}},
        {{"habitat_meadow"}, {"box_meadow:open", "box_dunes:locked"}},
        {{"habitat_meadow", "habitat_pond"}, {"box_meadow:open", "box_dunes:locked"}},
        {{"habitat_meadow", "habitat_pond", "habitat_grove"}, {"box_meadow:open", "box_dunes:open", "box_peaks:locked"}},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh world, so the fixture is torn down and set up by hand. Beginning
        // with TearDown keeps the calls paired, as the framework has already run SetUp once and
        // will run TearDown after the last row.
        TearDown();
        SetUp();
        plyfold::GameSaveManager::Instance();
        for (const auto& id : c.owned) Own(id);
        StartWorld();
        EXPECT_EQ(Spawned(), c.expected) << c.owned.size() << " owned";
    }
}

TEST_F(BoxTest, TwoAreasOfOneIndexAreBothSpawned) {
    // The added row begins with a comma because it continues the list in kBoxes. It shares index 2
    // with the dunes, so the twin has to appear locked beside them instead of replacing them.
    Table("BoxConfig", std::string(world_test::kBoxes) +
                           R"(,{"name":"box_twin","id":"box_twin","templatePath":"box_peaks","index":2})");
    Own("habitat_meadow");
    StartWorld();
    EXPECT_EQ(Spawned(), (std::vector<std::string>{"box_meadow:open", "box_dunes:locked", "box_twin:locked"}));
}

TEST_F(BoxTest, AMissingTemplateSpawnsNothingAndSaysWhich) {
    Table("BoxConfig", R"({"name":"box_lost","id":"box_lost","templatePath":"nowhere","index":1})");
    engine::LogCapture logs;
    StartWorld();
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(logs.Contains("nowhere"));
    // Without a spawned area there is no default box, so callers must expect null.
    EXPECT_EQ(boxes().GetDefaultBox(), nullptr);
}

TEST_F(BoxTest, LockingHidesBaseAndLandmarkAndOpeningShowsThem) {
    StartWorld();
    // Spawned locked through the second argument; no habitat is needed for that.
    PlyfoldBox* box = boxes().SpawnNewBox("box_dunes", true);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->boxBase->activeSelf());
    EXPECT_FALSE(box->landmark->gameObject()->activeSelf());
    EXPECT_FALSE(box->boxAnim->activeSelf());
    box->SetLocked(false);
    EXPECT_TRUE(box->boxBase->activeSelf());
    EXPECT_TRUE(box->landmark->gameObject()->activeSelf());
    // The boundary is hidden once the area is open.
    EXPECT_FALSE(box->boxBoundary->activeSelf());
    EXPECT_EQ(boxes().GetBoxWithIslandId("island_summer"), box);
    EXPECT_EQ(boxes().GetBoxWithIslandId("no_such_island"), nullptr);
}

TEST_F(BoxTest, LandmarkGettersCountFromOneAndGiveNoneBeyond) {
    StartWorld();
    plyfold::PlyfoldLandmark* landmark = boxes().GetDefaultBox()->landmark;
    ASSERT_NE(landmark, nullptr);
    // Numbers start at 1 here, unlike the zero-based lists of markers.
    EXPECT_EQ(landmark->GetIslandModelMarker(1)->gameObject()->name(), "island1_marker");
    // Both names belong to island 1: the marker without a trailing digit places the model, the one
    // ending in 2 places the props.
    EXPECT_EQ(landmark->GetIslandPropsPositioningMarker(1)->gameObject()->name(), "island1_marker2");
    EXPECT_EQ(landmark->GetUIMarker(1)->gameObject()->name(), "landmark_ui_create_1");
    EXPECT_EQ(landmark->GetPowerupRewardMarker(1)->gameObject()->name(), "landmark_bonus_marker1");
    EXPECT_EQ(landmark->GetPowerupRewardMarker(2), nullptr);
    // No bonus areas at all: the list is absent, the getter gives none.
    EXPECT_FALSE(landmark->powerupRewardAreas.has_value());
    EXPECT_EQ(landmark->GetPowerupRewardArea(1), nullptr);
    engine::LogCapture logs;
    // The landmark has one island, so 2 is the first number beyond. This getter also logs the
    // number asked for.
    EXPECT_EQ(landmark->GetIslandModelMarker(2), nullptr);
    EXPECT_TRUE(logs.Contains("Island marker not found. island index: 2"));
}

TEST_F(BoxTest, TheOpeningDropShowsTheAreaAndFadesTheBoxModelOut) {
    StartWorld();
    PlyfoldBox* box = boxes().SpawnNewBox("box_dunes", true);
    bool done = false;
    // The lambda captures nothing and gets its data as parameters. Parameters are kept in the
    // coroutine's frame, whereas captures would die with the temporary lambda while the task is
    // still suspended. finished refers to a local that outlives the waiting below.
    [](PlyfoldBox* b, bool& finished) -> engine::Task<void> {
        co_await b->PlayBoxAnim(PlyfoldBox::BoxAnimType::Drop, 1.0f);
        finished = true;
    }(box, done)
        .Forget();
    Seconds(0.5);
    EXPECT_FALSE(box->boxAnim->activeSelf());  // still waiting out the delay
    // 1.2 s have passed, beyond the 1.0 s delay, so the drop is running and the area is already
    // shown.
    Seconds(0.7);
    EXPECT_TRUE(box->boxAnim->activeSelf());
    EXPECT_TRUE(box->boxBase->activeSelf());
    // At 2.7 s the task has completed and the box model is hidden again.
    Seconds(1.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(box->boxAnim->activeSelf());
    // The drop leaves the lock to its caller.
    EXPECT_TRUE(box->locked);
}

// Switching quality levels back and forth must not make a new sea material at every switch.
TEST_F(BoxTest, TheSeaTakesOneUnlitMaterialWithoutDepthAndItsOwnWithDepth) {
    auto unlit = std::make_shared<engine::Material>(engine::Shader::ErrorShader(), "Unlit");
    // Provided before the world starts, so the unlit material can be found under this path when
    // the sea needs it.
    plyfold::WorldContent::Provide("Materials/Unlit", unlit);
    StartWorld();
    PlyfoldBox* box = boxes().GetDefaultBox();
    ASSERT_TRUE(box->sea);
    // The argument true makes the search include inactive objects.
    auto* renderer = box->sea->GetComponentInChildren<engine::Renderer>(true);
    auto authored = std::make_shared<engine::Material>(engine::Shader::ErrorShader(), "Sea");
    // A single white pixel: 1 x 1 x 4 channels is the 4 bytes given.
    auto texture = std::make_shared<engine::Texture2D>("sea", 1, 1, std::vector<uint8_t>(4, 255));
    authored->SetTexture("_MainTex", texture);
    // Assigned before the first level change, so this is the material the box has to bring back at
    // High.
    renderer->set_sharedMaterial(authored);

    auto& level = save().commonSettingData.gameQualityLevel;
    // Setting the value is enough to make the box swap materials; no call on the box is needed.
    level.SetValue(static_cast<int32_t>(plyfold::GameQuantityLevel::High));
    EXPECT_EQ(renderer->sharedMaterial(), authored);
    level.SetValue(static_cast<int32_t>(plyfold::GameQuantityLevel::Low));
    auto first = renderer->sharedMaterial();
    EXPECT_NE(first, authored);
    // The texture moves from _MainTex of the sea's own material to _BaseMap of the unlit one, so
    // the sea keeps its picture.
    EXPECT_EQ(first->GetTexture("_BaseMap"), texture);
    level.SetValue(static_cast<int32_t>(plyfold::GameQuantityLevel::High));
    EXPECT_EQ(renderer->sharedMaterial(), authored);
    level.SetValue(static_cast<int32_t>(plyfold::GameQuantityLevel::Low));
    // The second Low must give the same object again, not an equal copy; a new one at each switch
    // would pile up.
    EXPECT_EQ(renderer->sharedMaterial(), first);
    EXPECT_EQ(box->unlitSeaMaterial(), first);
}

}  // namespace
