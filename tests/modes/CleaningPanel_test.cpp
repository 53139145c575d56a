// The cleaning page: its button analytics and what the fingers show on the tool-type switch.
#include "ui/ToolkitFixture.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "modes/CleaningPanel.h"
#include "services/SorrelUtils.h"

using namespace plyfold;

namespace {

// With two fingers the second argument picks the type: 1.2 gives 3 and 0 gives 2. Both zero and
// three fingers give -1, the answer for no change.
TEST(CleaningPanelGestures, OneFingerWipesTwoFingersZoomAndOtherCountsChangeNothing) {
    EXPECT_EQ(CleaningPanel::ToolTypeFor(1, 1.0f), 1);
    EXPECT_EQ(CleaningPanel::ToolTypeFor(2, 1.2f), 3);
    EXPECT_EQ(CleaningPanel::ToolTypeFor(2, 0.0f), 2);
    EXPECT_EQ(CleaningPanel::ToolTypeFor(0, 1.0f), -1);
    EXPECT_EQ(CleaningPanel::ToolTypeFor(3, 1.0f), -1);
}

class CleaningPanelTest : public toolkit_testing::ToolkitTest {};

TEST_F(CleaningPanelTest, AcceptedClicksSendTheLowerCaseButtonNameUnderThePanelsName) {
    auto* layer = engine::GameObject::Create("Layer");
    AddCanvasParts(layer);
    auto* panel = MakePanel<CleaningPanel>("CleaningPanel", layer);
    // The order of the names matters: a click is reported by its place in this list, so Finish is
    // 1 and Tools is 2 in the checks below.
    for (const char* name : {"Main", "Finish", "Tools", "Tutorial"}) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&panel->transform(), false);
        go->AddComponent<engine::RectTransform>();
        panel->panelButtons.emplace_back(go->AddComponent<engine::Button>());
    }
    panel->Initialize();
    // The recorder starts after Initialize, and the events are read by position below, so another
    // event recorded ahead of the clicks would shift the indexes.
    AnalyticsRecorder analytics;
    std::vector<int> clicks;
    panel->onClickButton.Add([&](int i) { clicks.push_back(i); });

    panel->panelButtons[1]->onClick.Raise();
    // Within the debounce the second click is dropped entirely.
    panel->panelButtons[2]->onClick.Raise();
    // Runs past the debounce, so the same button that was just ignored is accepted now. Three
    // raises therefore give two events and two clicks.
    Run(0.3);
    panel->panelButtons[2]->onClick.Raise();

    // Stops the test on a wrong count, because the next lines index into the events.
    ASSERT_EQ(analytics.Count("cleaningpanel_button_click"), 2u);
    EXPECT_EQ(*analytics.Events()[0].parameters->find("button"), "finish");
    EXPECT_EQ(*analytics.Events()[1].parameters->find("button"), "tools");
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

// The game's own content, not a test folder.
class CleaningPanelTemplateTest : public testing_support::EngineTest {};

TEST_F(CleaningPanelTemplateTest, ThePageTemplateGivesThePanelItsButtonsTouchAreaAndGestures) {
    // The types are registered first, so that the components named in the template can be created
    // when it is instantiated.
    GameTypeRegistry::RegisterAll();
    auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Customization/CleaningPanel");
    ASSERT_NE(page, nullptr);
    engine::GameObject* copy = engine::Instantiate(*page, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* panel = copy->GetComponent<CleaningPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelButtons.size(), 4u);
    ASSERT_NE(panel->TouchPadGO(), nullptr);
    EXPECT_EQ(panel->TouchPadGO()->name(), "TouchPad");
    EXPECT_NE(panel->ToolsType(), nullptr);
    EXPECT_NE(panel->FinishSwitch(), nullptr);
    EXPECT_TRUE(panel->PressGesture && panel->ReleaseGesture && panel->TransformGesture);
}

}  // namespace
