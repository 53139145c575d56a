// The coin markers over the habitats: the bar or the collect button by the habitat's state, the
// bar's local clock between simulation steps, the marker following its collect point on screen,
// and a tap that credits the coins and flies them to the HUD.
#include "MarkersFixture.h"

#include "support/PointerScript.h"

#include <gtest/gtest.h>

using markers_test::MarkersTest;
using plyfold::CoinGeneratorCell;
using testing_support::PointerScript;

namespace {

TEST_F(MarkersTest, EveryAnnouncedHabitatGetsAMarkerOnItsCollectPoint) {
    EXPECT_EQ(container->cells.size(), 0u) << "no marker before the world hands over its habitats";
    AnnounceHabitat();
    ASSERT_EQ(container->cells.size(), 1u);
    CoinGeneratorCell* cell = Cell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->targetHabitat, generator);
    glm::vec3 anchor = cell->anchorTransform->transform().position();
    glm::vec2 expected = CollectPointOnScreen();
    EXPECT_NEAR(anchor.x, expected.x, 0.5f);
    EXPECT_NEAR(anchor.y, expected.y, 0.5f);

    // The camera moves: the marker follows in the same frame.
    camera->transform().set_position({6, 10, -30});
    Frames(1);
    anchor = cell->anchorTransform->transform().position();
    expected = CollectPointOnScreen();
    EXPECT_NEAR(anchor.x, expected.x, 0.5f);
    EXPECT_NEAR(anchor.y, expected.y, 0.5f);
}

TEST_F(MarkersTest, AHiddenLayerLeavesItsMarkersWhereTheyWere) {
    AnnounceHabitat();
    glm::vec3 before = Cell()->anchorTransform->transform().position();
    game->Show(false, true);
    camera->transform().set_position({6, 10, -30});
    Frames(2);
    EXPECT_EQ(Cell()->anchorTransform->transform().position(), before);
}

TEST_F(MarkersTest, TheBarAdvancesBetweenStepsAndOnlyFollowsRealJumps) {
    AnnounceHabitat();
    CoinGeneratorCell* cell = Cell();
    ASSERT_NE(cell, nullptr);
    // habitat_meadow: a 2 s interval, so a tenth of it is 0.2 s.
    struct Case {
        const char* what;
        double clockBefore;
        double stepTo;
        double clockAfter;
    };
    const Case cases[] = {
        {"a step slightly behind the clock leaves it", 0.50, 0.45, 0.50},
        {"a step ahead moves it forward", 0.50, 0.60, 0.60},
        {"a wrap to the next interval resets it", 1.95, 0.05, 0.05},
        {"a step far behind (a load) is followed", 1.00, 0.70, 0.70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set the clock through the generator, then let the bar run ahead by itself.
        generator->time.SetValue(c.clockBefore + 1.0);  // far: followed
        generator->time.SetValue(c.clockBefore);        // far again: followed
        ASSERT_DOUBLE_EQ(cell->barClock(), c.clockBefore);
        generator->time.SetValue(c.stepTo);
        EXPECT_DOUBLE_EQ(cell->barClock(), c.clockAfter);
    }
}

TEST_F(MarkersTest, AnAutomaticallyCreditingHabitatShowsAHalfTransparentBar) {
    struct Case {
        int evolutionLevel;
        float alpha;
    };
    for (const Case& c : {Case{0, 1.0f}, Case{1, 0.5f}}) {
        SCOPED_TRACE(c.evolutionLevel);
        record->incomeMultiplierLevel.SetValue(c.evolutionLevel);
        AnnounceHabitat();
        ASSERT_NE(Cell(), nullptr);
        EXPECT_FLOAT_EQ(Cell()->progressBarCanvasGroup->alpha(), c.alpha);
    }
}

TEST_F(MarkersTest, TappingTheCoinMarkerCreditsTheCoinsAndFliesThemToTheHud) {
    AnnounceHabitat();
    Ticks(10);  // one payout of 10 coins waits
    ASSERT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);
    const engine::BigInteger before = Balance("COIN");
    Frames(2);
    glm::vec2 at = CollectPointOnScreen();
    PointerScript(engine()).Press(0.0, 1, at).Release(0.05, 1, at).Run(6);
    EXPECT_EQ(Balance("COIN"), before + engine::BigInteger(10));
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 0u);
    EXPECT_GT(flights->flyingIcons(), 0) << "the coins fly";
    EXPECT_EQ(analytics.Count("habitatcoinpage_button_click"), 1u);
    // The HUD holds its number while the icons fly and rises as they land, to the real balance.
    auto shown = plyfold::DisplayValueManager::Instance()->GetDisplayValue("COIN");
    ASSERT_NE(shown, nullptr);
    EXPECT_LT(shown->Value(), Balance("COIN"));
    Frames(240);
    EXPECT_EQ(flights->flyingIcons(), 0) << "every icon lands";
    EXPECT_EQ(shown->Value(), Balance("COIN"));
}

TEST_F(MarkersTest, ATapBesideTheMarkerCollectsNothing) {
    AnnounceHabitat();
    Ticks(10);
    const engine::BigInteger before = Balance("COIN");
    glm::vec2 at = CollectPointOnScreen() + glm::vec2(200, 200);
    PointerScript(engine()).Press(0.0, 1, at).Release(0.05, 1, at).Run(6);
    EXPECT_EQ(Balance("COIN"), before);
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);
}

}  // namespace
