// Pages: the animated show and hide on the manual clock, the shared click debounce, the close
// button, unlockable buttons, analytics names, slots, and timers that die with their page.
#include "ToolkitFixture.h"

#include "economy/CurrencyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "services/SorrelUtils.h"

#include <glm/vec3.hpp>

using namespace plyfold;
using economy_testing::Condition;
using Phase = ViewPanel::ViewTweenEventEnum;

namespace {

// Builds one page under a layer and records what it reports: tween phases in order, plus counts of
// completed shows and hides. The counters run through the whole test, so a test that shows the
// page twice expects 2, while phases can be cleared midway to look at one change alone.
class ViewPanelTest : public toolkit_testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Pages are nested canvases of their layer's canvas (a root canvas sets its own scale).
        auto* layer = engine::GameObject::Create("Layer");
        layer->transform().SetParent(&registryObject->transform(), false);
        AddCanvasParts(layer);
        panel = MakePanel("ShopPanel", layer);
        phases_ = panel->ViewTweenSubject.Subscribe([this](Phase p) { phases.push_back(p); });
        panel->ViewPanelShown.Add([this] { ++shown; });
        panel->ViewPanelHidden.Add([this] { ++hidden; });
    }
    void TearDown() override {
        // The subscribed lambda writes into this fixture's vector, so it is ended before the base
        // fixture tears down.
        phases_.Dispose();
        ToolkitTest::TearDown();
    }
    engine::Button* AddButton(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetParent(&panel->transform(), false);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Button>();
    }
    // Dereferences without a check, so the page must exist and have its canvas group.
    engine::CanvasGroup& group() { return *panel->CanvasGroup(); }

    // Not owning. A test that destroys the page must not read this pointer afterwards, so such
    // tests take the child objects they still need into locals first.
    ViewPanel* panel = nullptr;
    std::vector<Phase> phases;
    int shown = 0;
    int hidden = 0;

private:
    engine::rx::Disposable phases_;
};

// The clock is read at three points: before any time passes, at 0.25 s in the middle of the tween,
// and at 0.6 s, past its end. Input to the page and scrolling below it both come back only with
// the completion.
TEST_F(ViewPanelTest, AShowScalesAndFadesInOverHalfASecondWhileTheScrollViewsBelowWait) {
    auto* scrollObject = engine::GameObject::Create("list");
    scrollObject->transform().SetParent(&panel->transform(), false);
    scrollObject->AddComponent<engine::RectTransform>();
    auto* scroll = scrollObject->AddComponent<engine::ScrollView>();

    panel->Show(true, false);
    // The joined tweens show their start at once.
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(group().alpha(), 0.0f);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_TRUE(panel->IsShowing());

    Run(0.25);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::OnTweenShowStart}));
    EXPECT_FALSE(panel->IsTweenComplete());
    EXPECT_FALSE(group().interactable());
    EXPECT_GT(group().alpha(), 0.0f);
    EXPECT_EQ(shown, 0);

    Run(0.35);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::OnTweenShowStart, Phase::OnTweenShowComplete}));
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(group().alpha(), 1.0f);
    EXPECT_TRUE(group().interactable());
    EXPECT_TRUE(group().blocksRaycasts());
    EXPECT_NEAR(panel->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ViewPanelTest, AHideEndsTheShowingsSubscriptionsAtOnceAndLetsTouchesThroughWhenDone) {
    panel->Show(true, false);
    Run(0.6);
    bool ended = false;
    // Stands in for any subscription that should last as long as one showing. The checks right
    // after the hide call run without advancing the clock, so they prove the group is disposed
    // inside the call and not when the fade ends.
    panel->VisibilityDisposable().Add(engine::rx::Disposable([&] { ended = true; }));
    phases.clear();

    panel->Show(false, false);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(group().interactable());
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(panel->VisibilityDisposable().Count(), 0u);  // a fresh group for the next showing
    Run(0.6);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::OnTweenHideStart, Phase::OnTweenHideComplete}));
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(group().alpha(), 0.0f);
    EXPECT_FALSE(group().blocksRaycasts());
    // The canvas stays on: a hidden page is transparent, not switched off.
    EXPECT_TRUE(panel->Canvas()->enabled());
}

TEST_F(ViewPanelTest, ShowingAShowingPageBuildsNoTweensButCompletesAndTellsAgain) {
    panel->Show(true, false);
    Run(0.6);
    phases.clear();
    // A marker value: a tween built by the second call would move the scale away from 0.5, so
    // finding it unchanged shows that none ran.
    panel->transform().set_localScale(glm::vec3(0.5f));
    engine::Sequence again = panel->Show(true, false);
    EXPECT_DOUBLE_EQ(again.Duration(), 0.0);
    Run(0.1);
    EXPECT_TRUE(phases.empty());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0.5f);
    // The fixture's count includes the first show, so the repeated call added exactly one notice
    // although no phase was published.
    EXPECT_EQ(shown, 2);
}

TEST_F(ViewPanelTest, WithoutTweeningAChangeRunsBothPhasesAndCompletesAtOnce) {
    // No Run follows either call in this test, so both phases and the notices must have happened
    // before Show returned.
    panel->playPanelTweening = false;
    panel->Show(true, false);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::OnTweenShowStart, Phase::OnTweenShowComplete}));
    EXPECT_EQ(shown, 1);
    panel->Show(false, false);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(group().alpha(), 0.0f);
}

// Each case gives click times and the events that should get through. In "three spread clicks" the
// click at 0 s is raised and closes the gate, the one at 0.1 s is swallowed, and the one at 0.3 s
// passes, giving 2. Clicks on the close button and on the panel buttons share the gate, so either
// kind can swallow the other.
TEST_F(ViewPanelTest, OneClickGateOf200MsCoversTheCloseButtonAndEveryPanelButton) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> clicks;  // (seconds after the first, button; -1 = close)
        int raisedButtons;
        int raisedCloses;
    };
    const std::vector<Case> cases = {
        {"two buttons within 200 ms", {{0, 0}, {0.1, 1}}, 1, 0},
        {"the same button after 250 ms", {{0, 0}, {0.25, 0}}, 2, 0},
        {"close then a button", {{0, -1}, {0.05, 1}}, 0, 1},
        {"a button then close", {{0, 1}, {0.15, -1}}, 1, 0},
        {"three spread clicks", {{0, 0}, {0.1, 0}, {0.3, 1}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = MakePanel(std::string("Page") + c.name, registryObject);
        // Leaves the close button with its event alone, so a case counts clicks without a hide
        // starting in between.
        page->autoHideOnClickClose = false;
        auto* b0 = engine::GameObject::Create("b0");
        b0->transform().SetParent(&page->transform(), false);
        b0->AddComponent<engine::RectTransform>();
        auto* b1 = engine::GameObject::Create("b1");
        b1->transform().SetParent(&page->transform(), false);
        b1->AddComponent<engine::RectTransform>();
        auto* close = engine::GameObject::Create("close");
        close->transform().SetParent(&page->transform(), false);
        close->AddComponent<engine::RectTransform>();
        page->panelButtons = {b0->AddComponent<engine::Button>(), b1->AddComponent<engine::Button>()};
        page->closeButton = close->AddComponent<engine::Button>();
        // The button slots are filled before this call, as in the other tests that press buttons.
        page->Initialize();
        int buttons = 0, closes = 0;
        page->onClickButton.Add([&](int) { ++buttons; });
        page->onClickCloseButton.Add([&] { ++closes; });
        double at = 0;
        for (auto [time, index] : c.clicks) {
            // Case times count from the first click, while Run takes a duration. Times 0, 0.1 and
            // 0.3 therefore become waits of 0, 0.1 and 0.2 s.
            Run(time - at);
            at = time;
            (index < 0 ? page->closeButton.get() : page->panelButtons[static_cast<size_t>(index)].get())->Press();
        }
        EXPECT_EQ(buttons, c.raisedButtons);
        EXPECT_EQ(closes, c.raisedCloses);
        // Longer than the 200 ms gate, so the last click's gate has run out before the next case
        // begins.
        Run(0.3);
    }
}

// The gate holds back only the click event. With the gate closed by a panel button, the close
// press still raises switchOff with the page's id and completes a hide, while onClickCloseButton
// stays silent.
TEST_F(ViewPanelTest, TheCloseButtonHidesWithSwitchOffEvenWhileTheGateIsClosed) {
    panel->pageId = 7;
    panel->closeButton = AddButton("close");
    panel->panelButtons = {AddButton("b0")};
    panel->Initialize();
    panel->Show(true, false);
    Run(0.6);
    std::vector<int> switchedOff;
    panel->switchOff.Add([&](ViewPanel* sender, const ViewPanel::SwitchOffEventArgs& e) {
        EXPECT_EQ(sender, panel);
        switchedOff.push_back(e.pageId);
    });
    int closes = 0;
    panel->onClickCloseButton.Add([&] { ++closes; });
    panel->panelButtons[0]->Press();  // closes the gate
    panel->closeButton->Press();
    Run(0.6);
    EXPECT_EQ(switchedOff, std::vector<int>{7});
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(hidden, 1);
}

// Both names begin with the object's name in lower case, here "ShopPanel" becoming "shoppanel".
// The button index is padded to at least two digits and never cut: 3 gives "03", 12 stays "12" and
// 123 stays "123". Unlock records must use the same spelling to be found.
TEST_F(ViewPanelTest, ButtonEventsAndUnlockIdsAreNamedAfterThePageInLowerCase) {
    plyfold::AnalyticsRecorder analytics;
    panel->LogUIButtonEvent("collect_coin");
    ASSERT_EQ(analytics.Count("shoppanel_button_click"), 1u);

    // The using-declaration makes the method public in this subclass, so the test can call it
    // directly.
    struct Probe : ViewPanel {
        using ViewPanel::GetButtonUnlockConditionId;
    };
    auto* probe = MakePanel<Probe>("ShopPanel", registryObject);
    EXPECT_EQ(probe->GetButtonUnlockConditionId(0), "shoppanel_button_00");
    EXPECT_EQ(probe->GetButtonUnlockConditionId(3), "shoppanel_button_03");
    EXPECT_EQ(probe->GetButtonUnlockConditionId(12), "shoppanel_button_12");
    EXPECT_EQ(probe->GetButtonUnlockConditionId(123), "shoppanel_button_123");
}

// Only button 00 has a record, which asks for 1000 coins. With 10 coins both buttons are hidden,
// but for different reasons: the first fails its condition, the second has none to look up and
// logs that. Raising the coins to 5000 brings back the first alone.
TEST_F(ViewPanelTest, LockedButtonsHideUntilTheirConditionHoldsAndOnesWithoutARecordStayHidden) {
    WriteConditions({Condition("shoppanel_button_00", UnlockConditionType::CurrencyCurrentValue, "COIN", 1000)});
    SetCoins(10);
    panel->panelButtons = {AddButton("locked"), AddButton("unknown")};
    panel->shouldCheckButtonUnlock = true;
    panel->Initialize();
    EXPECT_FALSE(panel->panelButtons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->panelButtons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("CheckUnlockCondition config not found - shoppanel_button_01"));
    SetCoins(5000);
    // The watch set up by Initialize reacts to the new amount; neither Initialize nor Show is
    // called again.
    Frame();
    EXPECT_TRUE(panel->panelButtons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->panelButtons[1]->gameObject()->activeSelf());
}

// The unlock watch and the show's scroll-view timer belonged to nobody and called into destroyed
// pages after a reload of the main scene: they now go with their page.
TEST_F(ViewPanelTest, TheUnlockWatchAndTheScrollViewTimerDieWithTheirPage) {
    WriteConditions({Condition("shoppanel_button_00", UnlockConditionType::CurrencyCurrentValue, "COIN", 1000)});
    SetCoins(10);
    engine::Button* locked = AddButton("locked");
    panel->panelButtons = {locked};
    panel->shouldCheckButtonUnlock = true;
    panel->Initialize();
    auto* scrollObject = engine::GameObject::Create("list");
    scrollObject->transform().SetParent(&panel->transform(), false);
    scrollObject->AddComponent<engine::RectTransform>();
    auto* scroll = scrollObject->AddComponent<engine::ScrollView>();
    panel->Show(true, false);
    Run(0.2);
    // At 0.2 s the half-second show is still under way, so the timer that would switch the scroll
    // view back on must be pending. Without this check the test could pass with nothing left to
    // cancel.
    ASSERT_GE(panel->pendingTimers(), 1u);

    // Destroys the component only. Its game object and children live on, which is why the button
    // and the scroll view can still be examined below.
    engine::DestroyImmediate(panel);
    // Enough to meet the condition, so a surviving watch would activate the button. The second
    // that follows also outlasts the show, so a surviving timer would enable the scroll view.
    SetCoins(5000);
    Run(1.0);
    EXPECT_FALSE(locked->gameObject()->activeSelf());
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(log.Contains("CheckButtonUnlock ConditionUnlockAsObservable"));
}

TEST_F(ViewPanelTest, EmptyTextAndIconSlotsAreSwitchedOffAndUnknownSlotsIgnored) {
    auto* a = engine::GameObject::Create("a");
    a->transform().SetParent(&panel->transform(), false);
    a->AddComponent<engine::RectTransform>();
    auto* text = a->AddComponent<engine::Text>();
    panel->panelTexts = {text};
    // There is one text slot for two strings: the first fills slot 0 and the second, at index 1,
    // has nowhere to go and is dropped.
    const std::vector<std::string> texts{"12", "no slot"};
    panel->SetTexts(&texts);
    EXPECT_EQ(text->text(), "12");
    EXPECT_TRUE(text->enabled());
    panel->SetText("", 0);
    EXPECT_FALSE(text->enabled());
    panel->SetText("x", 5);
    EXPECT_EQ(panel->GetText(5), nullptr);
    panel->SetSwitch(true, 0);  // no switch slots: nothing
}

}  // namespace

namespace {

// What a reload of the main scene does to a page: its whole object goes while its click gate and
// show timer are pending; nothing of it may run afterwards.
TEST_F(ViewPanelTest, APageDestroyedWithPendingTimersLeavesNothingRunning) {
    panel->panelButtons = {AddButton("b0")};
    panel->Initialize();
    panel->Show(true, false);
    Run(0.6);
    int clicks = 0;
    panel->onClickButton.Add([&](int) { ++clicks; });
    // Raised at once, making the count 1, and it leaves the click gate's timer pending.
    panel->panelButtons[0]->Press();
    panel->Show(false, false);
    // Showing again straight after the hide leaves a new show in progress, whose timer joins that
    // of the gate; hence at least two below.
    panel->Show(true, false);
    ASSERT_GE(panel->pendingTimers(), 2u);
    engine::DestroyImmediate(panel->gameObject());
    Run(1.0);
    EXPECT_EQ(clicks, 1);
    // The missing first letter lets the search match both "Error" and "error".
    EXPECT_FALSE(log.Contains("rror"));
}

}  // namespace
