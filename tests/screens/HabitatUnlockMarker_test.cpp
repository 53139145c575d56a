// The unlock marker of the world HUD, built from its shipped page template: the offered habitat's
// cost and affordability, the marker over its island and the add-animal button over the animal
// point, the clicks it publishes, and the add-animal pulse behind the first animal's tutorial.
#include "MarkersFixture.h"

#include "economy/CurrencyManager.h"
#include "screens/HabitatUnlockPanel.h"
#include "tutorial/TutorialManager.h"
#include "world/config/HabitatConfig.h"
#include "support/TutorialsRegistered.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using markers_test::MarkersTest;
using plyfold::HabitatUnlockPanel;

namespace {

// Each test starts with the marker page already open, offering habitat_meadow at the island, with
// a second transform as the animal point. The tests then call Setup, the click handler or the
// pulse methods on the panel directly.
class UnlockMarker : public MarkersTest {
protected:
    void SetUp() override {
        MarkersTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the lines below would still run on a fixture that was never finished.
        if (IsSkipped()) return;
        unlock = gameView->GetHabitatUnlockPanel();
        ASSERT_NE(unlock, nullptr) << "page 0 comes from its template";
        animalPoint = engine::GameObject::Create("animal_point");
        animalPoint->transform().set_position({-4, 0, 0});
        // The table's own record is kept, because the tests compare pointers: the panel has to
        // hand back this very object, not an equal one.
        config = plyfold::GameConfigManager::Instance().habitatConfig["habitat_meadow"];
        ASSERT_NE(config, nullptr);
        unlock->Setup(*config, &island->transform(), &animalPoint->transform());
        game->ShowPanel(plyfold::GameView::HABITAT_UNLOCK, true);
        Frames(40);
    }
    // Gives the pixel position to compare with the anchors; the depth in z is dropped.
    glm::vec2 OnScreen(const engine::GameObject& object) const {
        glm::vec3 p = camera->WorldToScreenPoint(object.transform().position());
        return {p.x, p.y};
    }
    HabitatUnlockPanel* unlock = nullptr;
    engine::GameObject* animalPoint = nullptr;
    const plyfold::HabitatConfig* config = nullptr;
};

TEST_F(UnlockMarker, ShowsTheOfferedHabitatOverItsIslandAndFollowsTheCamera) {
    EXPECT_EQ(unlock->habitatConfig(), config);
    EXPECT_TRUE(unlock->unlockButtonShown());
    ASSERT_NE(unlock->GetText(0), nullptr);
    EXPECT_EQ(unlock->GetText(0)->text(), "0") << "habitat_meadow costs nothing";
    EXPECT_TRUE(unlock->panelButtons[0]->gameObject()->activeSelf());

    // The camera moves after Setup, so anchors placed only once would now be off. A single frame
    // has to be enough for them to catch up.
    camera->transform().set_position({6, 10, -30});
    Frames(1);
    const glm::vec3 marker = unlock->anchorTransform->transform().position();
    // From here on this name is a screen point and hides the fixture's object.
    const glm::vec2 island = OnScreen(*unlock->targetHabitat());
    EXPECT_NEAR(marker.x, island.x, 0.5f);
    EXPECT_NEAR(marker.y, island.y, 0.5f);
    const glm::vec3 animals = unlock->animalPointAnchorTransform->transform().position();
    const glm::vec2 point = OnScreen(*animalPoint);
    EXPECT_NEAR(animals.x, point.x, 0.5f);
    EXPECT_NEAR(animals.y, point.y, 0.5f);

    // Without a next habitat only the add-animal button stays.
    unlock->Setup(&animalPoint->transform());
    EXPECT_EQ(unlock->habitatConfig(), nullptr);
    EXPECT_FALSE(unlock->panelButtons[0]->gameObject()->activeSelf());
}

TEST_F(UnlockMarker, PublishesUnlockAndAnimalClicksOnceThroughTheDebounce) {
    std::vector<const plyfold::HabitatConfig*> unlocks;
    int animals = 0;
    unlock->onClickUnlockButton.Subscribe([&](const plyfold::HabitatConfig* c) { unlocks.push_back(c); });
    unlock->onClickAnimalButton.Subscribe([&](engine::rx::Unit) { ++animals; });
    EXPECT_TRUE(unlock->OnPanelButtonClick(0));
    // One gate covers the whole panel: button 2 is refused because button 0 was pressed just
    // before it.
    EXPECT_FALSE(unlock->OnPanelButtonClick(2)) << "the 200 ms gate is closed";
    // These frames have to outlast the 200 ms gate, or the next click would be refused as well.
    Frames(20);
    EXPECT_TRUE(unlock->OnPanelButtonClick(2));
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0], config);
    // Button 2 was pressed twice but counts once, so a refused click publishes nothing.
    EXPECT_EQ(animals, 1);
    std::vector<std::string> buttons;
    for (const auto& e : analytics.Events())
        if (e.name == "habitatunlockpanel_button_click" && e.parameters) buttons.push_back(*e.parameters->find("button"));
    // The refused click is not logged either; otherwise "animal" would appear twice.
    EXPECT_EQ(buttons, (std::vector<std::string>{"unlock", "animal"}));
}

TEST_F(UnlockMarker, TheAddAnimalPulseWaitsForTheFirstAnimalsTutorial) {
    testing_support::RegisterEveryTutorial();
    unlock->PlayAnimalButtonTween();
    EXPECT_FALSE(unlock->animalButtonPulsing()) << "before SpawnAnimal01 the button stands still";
    // Writing the id into the save stands in for playing the tutorial. The pulse is then requested
    // again, since the earlier request was turned down.
    save().tutorialData.finished.Add("SpawnAnimal01");
    unlock->PlayAnimalButtonTween();
    EXPECT_TRUE(unlock->animalButtonPulsing());
    unlock->StopAnimalButtonTween();
    EXPECT_FALSE(unlock->animalButtonPulsing());
    // Compared without tolerance: after a stop the button must be at exactly its normal size.
    EXPECT_EQ(unlock->panelButtons[2]->transform().localScale(), glm::vec3(1));
}

}  // namespace
