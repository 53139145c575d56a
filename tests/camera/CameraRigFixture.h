#pragma once

#include "camera/CameraControl.h"
#include "camera/CanvasGesture.h"
#include "camera/MinimapMode.h"
#include "engine/input/ScreenLayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/PointerScript.h"

#include <memory>

namespace camera_testing {

// A world camera as the main scene authors it: the gesture hub on a full-screen layer, and the rig
// at the origin with its zoom line from (0, 10, -10) to (0, 100, -100), its camera looking at the
// rig and the minimap handler, inside limits of 400 x 400 around the origin.
class CameraRigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1280, 720);

        hubObject = engine::GameObject::Create("Gestures");
        hubObject->SetActive(false);
        hubObject->AddComponent<engine::ScreenLayer>();
        hubObject->AddComponent<engine::TransformGesture>();
        hubObject->AddComponent<engine::TapGesture>();
        hubObject->AddComponent<engine::LongPressGesture>();
        hubObject->AddComponent<engine::PressGesture>();
        hubObject->AddComponent<engine::ReleaseGesture>();
        hub = hubObject->AddComponent<plyfold::CanvasGesture>();
        hubObject->SetActive(true);

        rigObject = engine::GameObject::Create("CameraRig");
        rigObject->SetActive(false);
        inLimit = Child("ZoomInLimit", {0, 10, -10});
        outLimit = Child("ZoomOutLimit", {0, 100, -100});
        zoomTarget = Child("ZoomTarget", {0, 0, 0});
        engine::GameObject* camObject = Child("Main Camera", {0, 55, -55});
        camObject->set_tag("MainCamera");
        camObject->transform().LookAt(glm::vec3(0.0f));
        cam = camObject->AddComponent<engine::Camera>();
        cam->set_nearClipPlane(60.0f);
        cam->set_farClipPlane(2000.0f);
        minimap = rigObject->AddComponent<plyfold::MinimapMode>();
        rig = rigObject->AddComponent<plyfold::CameraControl>();
        rig->ZoomInLimit = inLimit;
        rig->ZoomOutLimit = outLimit;
        rig->ZoomTarget = zoomTarget;
        rig->camera = cam;
        rig->minimapMode = minimap;
        rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(400.0f, 400.0f, 400.0f));
        rig->defaultBounds = rig->bounds;
        rigObject->SetActive(true);
    }

    engine::GameObject* Child(const char* name, glm::vec3 local) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&rigObject->transform(), false);
        go->transform().set_localPosition(local);
        return go;
    }

    testing_support::PointerScript Script() { return testing_support::PointerScript(engine()); }

    engine::GameObject* hubObject = nullptr;
    plyfold::CanvasGesture* hub = nullptr;
    engine::GameObject* rigObject = nullptr;
    engine::GameObject* inLimit = nullptr;
    engine::GameObject* outLimit = nullptr;
    engine::GameObject* zoomTarget = nullptr;
    engine::Camera* cam = nullptr;
    plyfold::MinimapMode* minimap = nullptr;
    plyfold::CameraControl* rig = nullptr;
};

}  // namespace camera_testing
