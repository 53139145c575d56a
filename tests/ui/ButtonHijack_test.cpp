#include "ui/TappableButtonTest.h"

#include "engine/tasks/CancellationToken.h"
#include "ui/ButtonHijack.h"

namespace {

class ButtonHijackTest : public ui_testing::TappableButtonTest {};

// The swallowed tap reaches nobody but what listens meanwhile; afterwards the button's own action
// is back and what was added meanwhile stays.
TEST_F(ButtonHijackTest, TheNextTapIsSwallowedAndTheHandlersComeBack) {
    engine::Task<void> wait = plyfold::ButtonHijack::SwallowNextClick(button, {});
    int added = 0;
    button->onClick.Add([&] { ++added; });
    Tap();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(added, 1);
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(added, 2);
}

// A tutorial cancelled while it waits for the tap leaves a button that answers normally.
TEST_F(ButtonHijackTest, ACancelledWaitGivesTheHandlersBack) {
    engine::CancellationTokenSource source;
    engine::Task<void> wait = plyfold::ButtonHijack::SwallowNextClick(button, source.Token());
    source.Cancel();
    EXPECT_TRUE(wait.IsCanceled());
    Tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
