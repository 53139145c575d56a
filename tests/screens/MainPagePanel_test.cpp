/*
 * Checks the HUD's main page through the page object that the HudTest fixture builds: its slots,
 * badges, currency icons, counters and the press-and-hold upgrade button. Most tests call the page
 * directly and read back the widget state. The counter test goes through the balances and then
 * runs frames, because the shown number moves over time. HoldToUpgrade subscribes to the page's
 * upgrade stream before a test presses anything, then logs the time and interval of each trigger.
 * Its tests must store their PointerScript in the fixture before running it, since the logged
 * times are read from there.
 */
#include "HudFixture.h"

#include "support/PointerScript.h"
#include "ui/CurrencyTextBigInteger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plyfold::MainPagePanel;
using testing_support::PointerScript;

namespace {

using Hud = hud_test::HudTest;

TEST_F(Hud, TheShippedTemplateGivesThePageEverySlotTheControllerWrites) {
    // The two asserts stop the test here, because the next lines go through the controller and its
    // page.
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->GetMainPagePanel(), nullptr);
    EXPECT_EQ(page().name(), "MainPanel");
    EXPECT_EQ(page().panelButtons.size(), 15u);
    EXPECT_EQ(page().panelSwitches.size(), 17u);
    EXPECT_EQ(page().notificationSwitches.size(), 17u);
    for (int slot : {0, 2, 3, 4}) EXPECT_NE(page().CounterOf(page().GetText(slot)), nullptr) << "counter " << slot;
    for (size_t i = 0; i < page().notificationSwitches.size(); ++i)
        EXPECT_TRUE(page().notificationSwitches[i]) << "badge " << i;
    EXPECT_TRUE(page().upgradeHabitatElementCell);
    EXPECT_TRUE(page().buffCellContainer);
    EXPECT_TRUE(page().questProgress);
}

TEST_F(Hud, SpritesMissingFromTheContentAreDrawnPlainAndLookedUpOnce) {
    // The test content has no sprites: every named one was dropped once, with one report.
    std::vector<engine::Image*> images;
    page().gameObject()->GetComponentsInChildren(images, true);
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(images.empty());
    for (engine::Image* image : images) EXPECT_EQ(image->sprite(), "") << image->gameObject()->name();
    EXPECT_EQ(log.Count("Sprites not in the content"), 1u);
}

TEST_F(Hud, ABadgeShowsItsCountUpToItsMaximumAndHidesAtZero) {
    struct Case {
        int value;
        bool shown;
        const char* text;
    };
    // The shown cases run first, so the step from 100 to 0 has to switch a visible badge off. 99
    // is still written out, while 100 becomes "99+"; zero and negative counts hide the badge.
    const Case cases[] = {{1, true, "1"}, {99, true, "99"}, {100, true, "99+"}, {0, false, nullptr}, {-3, false, nullptr}};
    auto& badge = *page().notificationSwitches[static_cast<int>(MainPagePanel::NotiSwitchIndex::Shop)];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        page().SetNotification(static_cast<int>(MainPagePanel::NotiSwitchIndex::Shop), c.value);
        EXPECT_EQ(badge.targetImage->enabled(), c.shown);
        // A hidden badge is judged by its image alone, so whatever text it still holds does not
        // matter.
        if (c.text) {
            EXPECT_EQ(badge.targetText->text(), c.text);
        }
    }
}

TEST_F(Hud, TheCurrencyIconsAreTheLandingPointsOfTheFourCounters) {
    // Addresses are compared, so the result must be the icon's own transform and not one at an
    // equal position.
    EXPECT_EQ(page().GetCurrencyTransform("COIN"), &page().CoinValueIcon()->transform());
    EXPECT_EQ(page().GetCurrencyTransform("HEART"), &page().HeartValueIcon()->transform());
    EXPECT_EQ(page().GetCurrencyTransform("RESEARCHPOINT"), &page().ResearchPointValueIcon()->transform());
    EXPECT_EQ(page().GetCurrencyTransform("GEM"), &page().GemValueIcon()->transform());
    for (const char* other : {"ADCOUPON", "ticket_goldChest", ""}) EXPECT_EQ(page().GetCurrencyTransform(other), nullptr) << other;
}

// The currency sprites carry their own colours; a tint on top would darken and shift them.
TEST_F(Hud, TheCounterIconsShowTheirSpritesInTheSpritesOwnColours) {
    for (engine::Image* icon :
         {page().CoinValueIcon(), page().HeartValueIcon(), page().ResearchPointValueIcon(), page().GemValueIcon()}) {
        // The icon is dereferenced on the next line, so a missing one must end the test here.
        ASSERT_NE(icon, nullptr);
        SCOPED_TRACE(icon->gameObject()->name());
        const engine::Color c = icon->color();
        EXPECT_FLOAT_EQ(c.r, 1.0f);
        EXPECT_FLOAT_EQ(c.g, 1.0f);
        EXPECT_FLOAT_EQ(c.b, 1.0f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

TEST_F(Hud, TheCountersShowTheDisplayedBalancesWithLetterSuffixes) {
    auto* coins = page().CoinValueText();
    EXPECT_EQ(coins->text(), "100");
    // 1,250,000 divided by 1,000 twice is 1.25, and the second step carries the suffix b; the
    // starting 100 is below the first step and has no suffix.
    SetBalance("COIN", 1250000);
    Frames(90);  // the counter counts for about half a second
    EXPECT_EQ(coins->text(), "1.25b");
    const std::string before = coins->text();
    // With coupling off, the displayed value stops following the wallet. The jump to 99,000,000 is
    // large enough that a counter still following it would show a different text.
    plyfold::DisplayValueManager::Instance()->SetAllValueCoupling(false);
    SetBalance("COIN", 99000000);
    Frames(90);
    EXPECT_EQ(coins->text(), before) << "a presentation holds the counter still";
    // The manager is a shared instance, so the coupling is put back before the test ends.
    plyfold::DisplayValueManager::Instance()->SetAllValueCoupling(true);
}

// Press-and-hold on the upgrade cell, by scripted pointers through the canvas's event system.
class HoldToUpgrade : public Hud {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it provides the page used below.
        Hud::SetUp();
        // The cell as it stands once a habitat is owned; the press and hold is the page's own.
        page().ShowUpgradeCell(true);
        token = page().TriggerUpgradeAsObservable().Subscribe([this](float interval) {
            times.push_back(elapsed());
            intervals.push_back(interval);
        });
    }
    // Reads 0 until a test has set the script. The pointer refers to a local of the test body, so
    // it is of use only while that body runs.
    double elapsed() const { return script ? script->elapsed() : 0; }
    std::vector<double> times;
    std::vector<float> intervals;
    engine::rx::Disposable token;
    PointerScript* script = nullptr;
};

TEST_F(HoldToUpgrade, HoldingRepeatsAtShrinkingIntervalsAndReleaseResetsThem) {
    PointerScript run(engine());
    script = &run;
    glm::vec2 at = Centre(*page().panelButtons[0]);
    run.Press(0.0, 1, at).Release(1.5, 1, at).Run(2);
    // The gaps shrink by 0.1 from 0.5: 0 + 0.5 = 0.5, + 0.4 = 0.9, + 0.3 = 1.2, + 0.2 = 1.4. One
    // more gap of 0.1 would end at 1.5, where the release falls, so five triggers are expected.
    const std::vector<double> expected = {0.0, 0.5, 0.9, 1.2, 1.4};
    // Equal sizes are required before the loops index both recorded vectors.
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05) << "trigger " << i;
    // Each trigger carries the interval in force when it fired; it becomes the feedback's length.
    const std::vector<float> lengths = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(intervals[i], lengths[i], 1e-4) << "trigger " << i;
    EXPECT_FALSE(page().repeating());
    EXPECT_FLOAT_EQ(page().triggerUpgradeInterval(), 0.5f);
}

TEST_F(HoldToUpgrade, AShortTapUpgradesOnceAndSendsBothButtonEvents) {
    PointerScript run(engine());
    script = &run;
    glm::vec2 at = Centre(*page().panelButtons[0]);
    // The release at 0.1 comes well before the first repeat, due at 0.5, so the press itself gives
    // the single trigger.
    run.Press(0.0, 1, at).Release(0.1, 1, at).Run(60);
    EXPECT_EQ(times.size(), 1u);
    std::vector<std::string> buttons;
    for (const auto& e : analytics.Events())
        if (e.name == "mainpanel_button_click" && e.parameters) buttons.push_back(*e.parameters->find("button"));
    EXPECT_EQ(buttons, (std::vector<std::string>{"quick_upgrade", "upgrade"}));
}

TEST_F(HoldToUpgrade, NotAffordableAnyMoreEndsTheChain) {
    PointerScript run(engine());
    script = &run;
    glm::vec2 at = Centre(*page().panelButtons[0]);
    // The finger stays down until 1.5, so the release cannot be what stops the repeats. The next
    // trigger was due at 0.9, after the upgrade was turned off at 0.7.
    run.Press(0.0, 1, at).At(0.7, [this] { page().SetUpgradeable(false); }).Release(1.5, 1, at).Run(2);
    EXPECT_EQ(times.size(), 2u);  // at 0 and 0.5
}

}  // namespace
