#pragma once

// The world side of the tutorial step tests: the step frame of the tutorial tests and a camera rig
// at the origin whose zoom line runs from (0, 10, -10) to (0, 100, -100).

#include "tutorial/TutorialTestSupport.h"

#include "camera/CameraControl.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tutorial/StepWaits.h"

#include <memory>

namespace tutorial_test {

class WorldStepsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        rigObject = engine::GameObject::Create("CameraRig");
        rigObject->SetActive(false);
        auto* in = Child("ZoomInLimit", {0, 10, -10});
        auto* out = Child("ZoomOutLimit", {0, 100, -100});
        engine::GameObject* camObject = Child("Main Camera", {0, 55, -55});
        camObject->transform().LookAt(glm::vec3(0.0f));
        auto* cam = camObject->AddComponent<engine::Camera>();
        rig = rigObject->AddComponent<plyfold::CameraControl>();
        rig->ZoomInLimit = in;
        rig->ZoomOutLimit = out;
        rig->camera = cam;
        rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(1000.0f));
        rig->defaultBounds = rig->bounds;
        rigObject->SetActive(true);
    }

    engine::GameObject* Child(const char* name, glm::vec3 local) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&rigObject->transform(), false);
        go->transform().set_localPosition(local);
        return go;
    }

    // Runs a copy of the step as the runner does, disposing the copy once it has answered.
    engine::Task<bool> RunCopy(const std::shared_ptr<plyfold::Step>& asset, plyfold::CancellationSource source = nullptr) {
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

    engine::GameObject* rigObject = nullptr;
    plyfold::CameraControl* rig = nullptr;
};

}  // namespace tutorial_test
