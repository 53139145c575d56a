#include "engine/ui/UiFixture.h"
#include "support/PointerScript.h"

#include "engine/tasks/CancellationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "ui/ButtonHijack.h"

using testing_support::PointerScript;

namespace {

// A button at (500, 500) whose own action counts the taps that reach it.
class ButtonHijackTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject::Create("events")->AddComponent<engine::UiEventSystem>();
        auto* rt = MakeRect("button", {500, 500}, {200, 100});
        rt->gameObject()->AddComponent<engine::Image>();
        button = rt->gameObject()->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++own; });
    }
    void Tap() { PointerScript(engine()).Press(0, 1, {500, 500}).Release(0.05, 1, {500, 500}).Run(2); }

    engine::Button* button = nullptr;
    int own = 0;
};

// The swallowed tap reaches nobody but what listens meanwhile; afterwards the button's own action
// is back and what was added meanwhile stays.
TEST_F(ButtonHijackTest, TheNextTapIsSwallowedAndTheHandlersComeBack) {
    engine::Task<void> wait = plyfold::ButtonHijack::SwallowNextClick(button, {});
    int added = 0;
    button->onClick.Add([&] { ++added; });
    Tap();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(own, 0);
    EXPECT_EQ(added, 1);
    Tap();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(added, 2);
}

// A tutorial cancelled while it waits for the tap leaves a button that answers normally.
TEST_F(ButtonHijackTest, ACancelledWaitGivesTheHandlersBack) {
    engine::CancellationTokenSource source;
    engine::Task<void> wait = plyfold::ButtonHijack::SwallowNextClick(button, source.Token());
    source.Cancel();
    EXPECT_TRUE(wait.IsCanceled());
    Tap();
    EXPECT_EQ(own, 1);
}

}  // namespace
