// The scene object steps: switching objects on and off by path, and waiting for an object to
// appear or to change state.
#include "tutorial/WorldStepsFixture.h"

#include "tutorial/ActivateSceneObjectStep.h"
#include "tutorial/WaitSceneObjectActiveStep.h"

using namespace tutorial_test;

namespace {

class SceneObjectStepsTest : public WorldStepsTest {
protected:
    void SetUp() override {
        WorldStepsTest::SetUp();
        ui = engine::GameObject::Create("UI");
        panel = engine::GameObject::Create("Panel");
        panel->transform().SetParent(&ui->transform(), false);
        button = engine::GameObject::Create("Button");
        button->transform().SetParent(&panel->transform(), false);
    }
    static std::shared_ptr<plyfold::ActivateSceneObjectStep> Switch(const char* path, bool active) {
        auto step = std::make_shared<plyfold::ActivateSceneObjectStep>();
        step->Path = path;
        step->Active = active;
        return step;
    }
    engine::GameObject* ui = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* button = nullptr;
};

// Off hides the object with its children; on finds a hidden object too and shows it again; a path
// to nothing fails.
TEST_F(SceneObjectStepsTest, AnObjectIsSwitchedOffAndOnByItsPath) {
    auto off = RunCopy(Switch("/UI/Panel", false));
    ASSERT_TRUE(off.IsCompleted());
    EXPECT_TRUE(off.GetResult());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(button->activeInHierarchy());

    auto on = RunCopy(Switch("/UI/Panel", true));
    ASSERT_TRUE(on.IsCompleted());
    EXPECT_TRUE(on.GetResult()) << "a switched-off object can be switched on again";
    EXPECT_TRUE(button->activeInHierarchy());

    auto missing = RunCopy(Switch("/UI/Nothing", true));
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.GetResult());
}

// With WaitForCreate the path is looked up again every interval: an object made 2.5 s after the
// start is found by the fourth look-up, at about 3 s.
TEST_F(SceneObjectStepsTest, AWaitForAnObjectLooksForItEveryInterval) {
    auto step = std::make_shared<plyfold::WaitSceneObjectActiveStep>();
    step->TargetPath = "/UI/Panel/Later";
    step->WaitForCreate = true;
    auto run = RunCopy(step);
    Seconds(2.5);
    engine::GameObject::Create("Later")->transform().SetParent(&panel->transform(), false);
    const double rest = TimeToEnd(run);
    EXPECT_NEAR(2.5 + rest, 3.0, 0.06);
    EXPECT_TRUE(run.GetResult());

    // Without WaitForCreate a missing object is an error line and a failure.
    step->WaitForCreate = false;
    step->TargetPath = "/UI/Nowhere";
    step->name = "wait nowhere";
    auto missing = RunCopy(step);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.GetResult());
    EXPECT_TRUE(log.Contains("wait nowhere(Clone) WaitSceneObjectActiveStep : target not found /UI/Nowhere"));
}

// Waiting for an object to go: by its state in the hierarchy a parent switched off ends it; by its
// own flag only the object's own switch does. A cancel ends the wait.
TEST_F(SceneObjectStepsTest, AWaitForAnObjectToGoWatchesTheChosenFlag) {
    auto step = std::make_shared<plyfold::WaitSceneObjectActiveStep>();
    step->TargetPath = "/UI/Panel/Button";
    step->checkActive = false;
    auto hierarchy = RunCopy(step);
    step->checkActiveSelf = true;
    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto own = RunCopy(step, source);
    Seconds(0.5);
    EXPECT_FALSE(hierarchy.IsCompleted());
    panel->SetActive(false);
    Frame();
    ASSERT_TRUE(hierarchy.IsCompleted());
    EXPECT_TRUE(hierarchy.GetResult());
    Seconds(0.5);
    EXPECT_FALSE(own.IsCompleted()) << "the button's own flag is still on";
    source->Cancel();
    Frame();
    ASSERT_TRUE(own.IsCompleted());
    EXPECT_TRUE(own.IsCanceled());
}

}  // namespace
