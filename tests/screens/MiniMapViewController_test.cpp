// The minimap navigator: the area under the camera named and its arrows, the flights to the
// neighbouring areas by arrows, swipes and released pans, and the state shown for each camera mode.
#include "camera/CameraControl.h"
#include "camera/CanvasGesture.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/GameConfigManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "screens/MiniMapPanel.h"
#include "screens/MiniMapViewController.h"
#include "support/EngineFixture.h"
#include "ui/SceneObjectSwitch.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"

#include <string>
#include <vector>

using namespace plyfold;
using Mode = CameraControl::CameraMode;

namespace {

// Three areas in a row along x, 150 apart, each 30 in radius; the third is still locked. The
// first islands of the first two lie at (0, 0, 5) and (140, 0, 10).
class MiniMapTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The config instance outlives a single test, so it is dropped before new tables are
        // written. Otherwise rows read by an earlier test could still be in use.
        GameConfigManager::ResetInstanceForTests();
        // The rows are out of order on purpose of the index column: b1 must come out as area 0
        // although b2 is listed first.
        content.WriteTable("BoxConfig", R"({"data": [
            {"name": "b2", "id": "b2", "index": 2}, {"name": "b1", "id": "b1", "index": 1},
            {"name": "b3", "id": "b3", "index": 3}]})");
        // The third area has no island, which is enough here because it stays locked.
        content.WriteTable("IslandConfig", R"({"data": [
            {"name": "i1", "id": "i1", "index": 1, "boxId": "b1"},
            {"name": "i2", "id": "i2", "index": 1, "boxId": "b2"}]})");

        rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraControl>();
        // Wide enough that flights to the areas, which lie between x = 0 and 300, are not cut
        // short by the bounds.
        rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(2000.0f));
        for (int i = 0; i < 3; ++i) {
            auto* go = engine::GameObject::Create("b" + std::to_string(i + 1));
            go->transform().set_position({150.0f * i, 0, 0});
            auto* box = go->AddComponent<PlyfoldBox>();
            if (i == 2) box->SetLocked(true);
            // The key is the object's name, which has to equal an id in BoxConfig.
            PlyfoldBoxManager::Instance()->boxDict.Add(go->name(), box);
        }
        // The islands are set off from the centres of their areas, so a test can tell a flight to
        // the island from a flight to the area: b2 lies at x = 150, its island at 140.
        const std::vector<std::pair<std::string, glm::vec3>> islands = {{"i1", {0, 0, 5}}, {"i2", {140, 0, 10}}};
        for (const auto& [id, at] : islands) {
            auto* islandObject = engine::GameObject::Create(id);
            islandObject->SetActive(false);
            islandObject->transform().set_position(at);
            PlyfoldHabitatController::Instance()->islandObjects[id] = islandObject->AddComponent<PlyfoldIsland>();
        }

        auto* views = engine::GameObject::Create("Views");
        views->AddComponent<engine::RectTransform>();
        registry = views->AddComponent<ViewManager>();
        auto* viewObject = Canvased("MiniMapView", views);
        auto* view = viewObject->AddComponent<MiniMapView>();
        auto* pageObject = Canvased("MiniMapPanel", viewObject);
        // Position in the list gives the meaning: 0 is the left arrow, 1 the right arrow and 2 the
        // navigator state. Left, Right and State read the switches by these places.
        for (int s = 0; s < 3; ++s) {
            auto* switchObject = engine::GameObject::Create("switch");
            switchObject->transform().SetParent(&pageObject->transform(), false);
            auto* sw = switchObject->AddComponent<SceneObjectSwitch>();
            for (int k = 0; k < 3; ++k) sw->contents.emplace_back(engine::GameObject::Create("state"));
            switches.push_back(sw);
        }
        auto* labelObject = engine::GameObject::Create("label");
        labelObject->transform().SetParent(&pageObject->transform(), false);
        labelObject->AddComponent<engine::RectTransform>();
        label = labelObject->AddComponent<engine::Text>();
        panel = pageObject->AddComponent<MiniMapPanel>();
        // Added in the same order as in the switches list, so the panel's slots and the test's
        // helpers refer to the same objects.
        for (auto* sw : switches) panel->panelSwitches.emplace_back(sw);
        panel->panelTexts.emplace_back(label);
        view->ViewPanels.emplace_back(panel);
        // Asked for after the page is in the view, so the controller finds its panel with texts
        // and switches set.
        navigator = registry->GetMiniMapViewController();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // navigator without checking it.
        ASSERT_NE(navigator, nullptr);
        // Keeps the ids in the order they are announced, which lets a test check both which areas
        // were focused and how often.
        navigator->onBoxFocusChanged.Subscribe([this](const BoxConfig* box) { focused.push_back(box->id); });
    }
    void TearDown() override {
        // The base winds down first, while the config instance is still there, and the reset then
        // leaves nothing for the next test.
        EngineTest::TearDown();
        GameConfigManager::ResetInstanceForTests();
    }

    static engine::GameObject* Canvased(const std::string& name, engine::GameObject* parent) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasGroup>();
        go->AddComponent<engine::UiRaycaster>();
        return go;
    }
    // An arrow switch at index 1 means the arrow is on, at any other index that it is off.
    bool Left() const { return switches[0]->CurrentIndex() == 1; }
    bool Right() const { return switches[1]->CurrentIndex() == 1; }
    int State() const { return switches[2]->CurrentIndex(); }
    // Counts 60 frames to the second and adds 0.5 to round to the nearest: 0.6 s gives 36 frames,
    // even if the product falls a little below 36.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    config_test::ContentFolder content;
    CameraControl* rig = nullptr;
    ViewManager* registry = nullptr;
    MiniMapViewController* navigator = nullptr;
    MiniMapPanel* panel = nullptr;
    engine::Text* label = nullptr;
    std::vector<SceneObjectSwitch*> switches;
    std::vector<std::string> focused;
};

TEST_F(MiniMapTest, TheAreaUnderTheCameraIsNamedAndOnlyUnlockedNeighboursGetArrows) {
    navigator->SetupNavigatorButton(false);
    EXPECT_EQ(navigator->currentBox, 0);
    // Three areas exist and b3 is locked, which leaves two.
    EXPECT_EQ(navigator->totalUnlocked, 2);
    EXPECT_EQ(focused, std::vector<std::string>{"b1"});
    EXPECT_EQ(label->text(), "b1_name");
    EXPECT_FALSE(Left());
    EXPECT_TRUE(Right());
    EXPECT_TRUE(log.Contains("b1 Distance 0"));

    // With one unlocked area both arrows stay off.
    PlyfoldBoxManager::Instance()->GetBox("b2")->SetLocked(true);
    // The call counts the areas again, now with b2 locked as well, so one remains.
    navigator->SetupNavigatorButton(false);
    EXPECT_EQ(navigator->totalUnlocked, 1);
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
}

TEST_F(MiniMapTest, TheRightArrowInTheWorldViewFliesToTheNextAreasFirstIsland) {
    navigator->SetupNavigatorButton(false);
    navigator->OnClickMiniMapPanelButton(static_cast<int>(MiniMapPanel::ButtonIndex::NavigatorRight));
    EXPECT_FALSE(Right());  // arrows off during the flight
    // The current area changes on arrival, not on the click, so it is still 0 while the camera is
    // under way.
    EXPECT_EQ(navigator->currentBox, 0);
    Run(0.6);
    // The target is the island i2 and not the centre of b2 at (150, 0, 0).
    EXPECT_NEAR(glm::distance(rig->GetCurrentPositon(), glm::vec3(140, 0, 10)), 0.0f, 1e-3f);
    EXPECT_EQ(navigator->currentBox, 1);
    EXPECT_EQ(focused, (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(label->text(), "b2_name");
    EXPECT_TRUE(Left());
    EXPECT_FALSE(Right());
    // The one area further right is b3, which is locked, so the call must leave the current area
    // as it is.
    navigator->MoveToRightBox();  // no unlocked area beyond
    Run(0.6);
    EXPECT_EQ(navigator->currentBox, 1);
}

TEST_F(MiniMapTest, InTheMinimapTheNameCrossFadesWhileTheCameraFliesAheadOfTheBox) {
    navigator->SetupNavigatorButton(false);
    rig->set_cameraMode(Mode::Minimap);
    // The stream carries the area's place counted from zero, so 1 stands for b2.
    rig->OnMoveToBox.OnNext(1);
    Run(0.1);
    // Six frames in, the fade is still running, which shows as an alpha below 1.
    EXPECT_LT(label->color().a, 1.0f);
    Run(0.6);
    // In minimap mode the camera aims at the area and not at its island: b2 at (150, 0, 0),
    // shifted by 100 along z.
    EXPECT_NEAR(glm::distance(rig->GetCurrentPositon(), glm::vec3(150, 0, 100)), 0.0f, 1e-3f);
    EXPECT_EQ(label->text(), "b2_name");
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    // A second name change completes the first at once.
    panel->PlayMinimapNameChangeTween("first", 0.5f);
    panel->PlayMinimapNameChangeTween("second", 0.5f);
    // The second call comes with no frame in between, so "first" can be on the label only because
    // its change was finished at once. "second" follows after its own half second.
    EXPECT_EQ(label->text(), "first");
    Run(0.6);
    EXPECT_EQ(label->text(), "second");
}

TEST_F(MiniMapTest, AReleasedPanFarFromTheCurrentAreaFliesToItsNeighbour) {
    navigator->SetupNavigatorButton(false);
    struct Case {
        float rigX;
        float drag;
        int expected;
    };
    const std::vector<Case> cases = {
        {40.0f, -40.0f, 0},   // within 50 of the area: nothing
        {60.0f, 60.0f, 1},    // the drag lowered the rig's x: the next area
    };
    // The cases share one navigator, so their order matters: the first must leave area 0 current
    // for the second to move on from it.
    for (const Case& c : cases) {
        rig->Move(glm::vec3(c.rigX, 0, 0));
        navigator->OnMoveToLand(c.drag, rig->GetCurrentPositon());
        Run(0.6);
        EXPECT_EQ(navigator->currentBox, c.expected) << c.rigX;
    }
    // Area 1 is current now and its centre is at x = 150, so the rig stands 60 away, beyond the 50
    // that is ignored. The negative drag then picks area 0.
    rig->Move(glm::vec3(90, 0, 0));
    navigator->OnMoveToLand(-60.0f, rig->GetCurrentPositon());  // raised: the previous one
    Run(0.6);
    EXPECT_EQ(navigator->currentBox, 0);
}

TEST_F(MiniMapTest, TheNavigatorStateFollowsTheCameraMode) {
    struct Case {
        Mode from;
        Mode to;
        int state;
    };
    // Entering the transit gives a state that depends on where it came from: 1 when coming from
    // the default view, 0 when coming back from the minimap.
    const std::vector<Case> cases = {
        {Mode::Default, Mode::MinimapTransiting, 1}, {Mode::MinimapTransiting, Mode::Minimap, 1},
        {Mode::Minimap, Mode::MinimapTransiting, 0}, {Mode::MinimapTransiting, Mode::Default, 0},
        {Mode::Default, Mode::EditDeco, 2},          {Mode::EditDeco, Mode::Spectate, 0},
    };
    for (const Case& c : cases) {
        // The handler is called directly with both modes, so the camera rig itself does not change
        // mode here.
        navigator->OnCameraModeChange(c.from, c.to);
        EXPECT_EQ(State(), c.state) << static_cast<int>(c.from) << ">" << static_cast<int>(c.to);
    }
    // The table ends in state 0, and a transit sets 0 or 1. Starting from 2 makes it visible that
    // this change of mode leaves the switch alone.
    switches[2]->Switch(2);
    navigator->OnCameraModeChange(Mode::Spectate, Mode::MinimapTransiting);  // unchanged
    EXPECT_EQ(State(), 2);
}

}  // namespace
