// The customisation page's analytics: the start of each showing, the elapsed minutes while it
// shows, and the lower-case button names under the page's own name.
#include "ui/ToolkitFixture.h"

#include "app/GameTypeRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "modes/PaintToolBox.h"
#include "modes/AnimalCustomizationPanel.h"
#include "services/SorrelUtils.h"

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Builds the page by hand with ten buttons and records the analytics events it sends while the
// test moves time forward with Run.
class AnimalCustomizationPanelTest : public toolkit_testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        auto* layer = engine::GameObject::Create("Layer");
        AddCanvasParts(layer);
        panel = MakePanel<AnimalCustomizationPanel>("AnimalCustomizationPanel", layer);
        // The position in this list is the button's slot in panelButtons. The click test picks
        // buttons by that number, so reordering the names breaks it.
        for (const char* name : {"Confirm", "Cancel", "Undo", "Redo", "Reset", "Mirror", "Occlusion", "Collapse", "ToolSwitch", "Tutorial"}) {
            auto* go = engine::GameObject::Create(name);
            go->transform().SetParent(&panel->transform(), false);
            go->AddComponent<engine::RectTransform>();
            panel->panelButtons.emplace_back(go->AddComponent<engine::Button>());
        }
        panel->Initialize();
    }
    // Gathers the elapsed texts in the order they were sent. It reads the parameter without
    // checking for it, so an elapsed event must carry one.
    std::vector<std::string> Elapsed() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.Events())
            if (e.name == "customization_elapsedtime") out.push_back(*e.parameters->find("elapsed"));
        return out;
    }

    AnimalCustomizationPanel* panel = nullptr;
    AnalyticsRecorder analytics;
};

TEST_F(AnimalCustomizationPanelTest, EachShowingStartsAndCountsWholeMinutesUntilItHides) {
    panel->Show(true, false);
    EXPECT_EQ(analytics.Count("customization_start"), 1u);
    // 150 seconds hold two whole minutes; the remaining 30 seconds report nothing.
    Run(150);
    EXPECT_EQ(Elapsed(), (std::vector<std::string>{"1 mins", "2 mins"}));

    panel->Show(false, false);
    // If the count went on while hidden, these 120 seconds would add two more entries.
    Run(120);
    EXPECT_EQ(Elapsed().size(), 2u);

    // A new showing counts from 0 again.
    panel->Show(true, false);
    EXPECT_EQ(analytics.Count("customization_start"), 2u);
    // Just past one minute. The 30 seconds left over from the first showing are not carried along,
    // and the text is "1 mins" again rather than "3 mins".
    Run(61);
    EXPECT_EQ(Elapsed(), (std::vector<std::string>{"1 mins", "2 mins", "1 mins"}));
}

TEST_F(AnimalCustomizationPanelTest, ButtonClicksSendTheirLowerCaseNames) {
    // Pairs a slot in panelButtons with the name its click must send.
    struct Case {
        int index;
        const char* name;
    };
    const Case cases[] = {{0, "confirm"}, {2, "undo"}, {5, "mirror"}, {7, "collapse"}, {8, "toolswitch"}, {9, "tutorial"}};
    for (const auto& c : cases) {
        // Events from the previous round are dropped, so the count of one belongs to this click.
        analytics.Clear();
        panel->panelButtons[static_cast<size_t>(c.index)]->onClick.Raise();
        ASSERT_EQ(analytics.Count("animalcustomizationpanel_button_click"), 1u) << c.name;
        EXPECT_EQ(*analytics.Events().back().parameters->find("button"), c.name);
        Run(0.3);  // past the click debounce
    }
    // A click the debounce drops sends nothing.
    analytics.Clear();
    // No time passes between the two clicks. They are on different buttons, so this also shows
    // that the debounce is shared by the page and not kept per button.
    panel->panelButtons[2]->onClick.Raise();
    panel->panelButtons[3]->onClick.Raise();
    EXPECT_EQ(analytics.Count("animalcustomizationpanel_button_click"), 1u);
}

// The game's own content, not a test folder.
class AnimalCustomizationTemplateTest : public testing_support::EngineTest {};

// Loads the real page template, makes a copy and checks the references a page needs. Each pointer
// is asserted before use, so a missing part ends the test with a message instead of a crash.
TEST_F(AnimalCustomizationTemplateTest, ThePageTemplateHoldsTheButtonsInSlotOrderAndTheToolBox) {
    GameTypeRegistry::RegisterAll();
    auto page = engine::Resources::Load<engine::ObjectTemplate>("UI/Customization/AnimalCustomizationPanel");
    ASSERT_NE(page, nullptr);
    engine::GameObject* copy = engine::Instantiate(*page, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* panel = copy->GetComponent<AnimalCustomizationPanel>();
    ASSERT_NE(panel, nullptr);
    // The size is asserted first because the next checks index slots 2 and 9.
    ASSERT_EQ(panel->panelButtons.size(), 10u);
    // One early slot and the last one are compared by object name, so a shift in the order that
    // reaches either of them shows up.
    EXPECT_EQ(panel->panelButtons[2]->gameObject()->name(), "UndoButton");
    EXPECT_EQ(panel->panelButtons[9]->gameObject()->name(), "TutorialButton");
    ASSERT_NE(panel->paintToolBox.get(), nullptr);
    EXPECT_NE(panel->paintToolBox->sizeSlider.get(), nullptr);
    EXPECT_NE(panel->GetText(0), nullptr);
    EXPECT_NE(panel->GetSwitch(static_cast<int>(AnimalCustomizationPanel::SwitchIndex::SaveButton)), nullptr);
}

}  // namespace
