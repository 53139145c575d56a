#pragma once

// The world side of the tutorial step tests: the step frame of the tutorial tests and the world
// camera rig of the camera tests.

#include "tutorial/TutorialTestSupport.h"

#include "camera/CameraControl.h"
#include "camera/CameraRigFixture.h"
#include "tutorial/StepWaits.h"

#include <memory>

namespace tutorial_test {

class WorldStepsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        rig = camera_testing::CameraRig::Build().rig;
    }

    // Runs a copy of the step as the runner does, disposing the copy once it has answered.
    engine::Task<bool> RunCopy(const std::shared_ptr<plyfold::Step>& asset,
                               plyfold::CancellationSource source = nullptr) {
        std::shared_ptr<plyfold::Step> copy = asset->Clone();
        engine::Task<bool> run = plyfold::StepWaits::RunCopy(copy, std::move(source));
        run.OnCompleted([copy] { copy->Dispose(); });
        return run;
    }
    // Frames of 10 ms until the task ends; the seconds it took.
    double TimeToEnd(const engine::Task<bool>& task, double limit = 10) {
        const double start = engine::Time::time();
        while (!task.IsCompleted() && engine::Time::time() - start < limit) Frame(0.01);
        return engine::Time::time() - start;
    }

    plyfold::CameraControl* rig = nullptr;
};

}  // namespace tutorial_test
