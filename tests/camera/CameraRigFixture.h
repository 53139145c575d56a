/*
 * Builds a complete camera rig in code and sets a gesture hub beside it, so that tests can drive
 * the camera through scripted touches or direct calls. The rig builder returns a bundle of plain
 * pointers, and the fixture inherits that bundle, so test bodies use its members directly. Setup
 * starts the engine, fixes the screen size, then makes the hub and after it the rig. Both objects
 * are put together while inactive and switched on once complete. The pointers don't own anything:
 * the objects belong to the scene.
 */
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

// The world camera rig as the main scene authors it: at the origin with its zoom line from
// (0, 10, -10) to (0, 100, -100), its camera looking at the rig and the minimap handler, inside
// limits of 400 x 400 around the origin.
struct CameraRig {
    engine::GameObject* rigObject = nullptr;
    engine::GameObject* inLimit = nullptr;
    engine::GameObject* outLimit = nullptr;
    engine::GameObject* zoomTarget = nullptr;
    engine::Camera* cam = nullptr;
    plyfold::MinimapMode* minimap = nullptr;
    plyfold::CameraControl* rig = nullptr;

    static CameraRig Build() {
        CameraRig r;
        r.rigObject = engine::GameObject::Create("CameraRig");
        // Stays inactive until the references below are set, so the rig does not start without its
        // limits and camera.
        r.rigObject->SetActive(false);
        auto child = [&r](const char* name, glm::vec3 local) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform().SetParent(&r.rigObject->transform(), false);
            go->transform().set_localPosition(local);
            return go;
        };
        r.inLimit = child("ZoomInLimit", {0, 10, -10});
        r.outLimit = child("ZoomOutLimit", {0, 100, -100});
        r.zoomTarget = child("ZoomTarget", {0, 0, 0});
        engine::GameObject* camObject = child("Main Camera", {0, 55, -55});
        camObject->set_tag("MainCamera");
        // Must follow the placement, as the direction is computed from the current position: from
        // (0, 55, -55) the camera looks down at 45 degrees, along its own zoom line.
        camObject->transform().LookAt(glm::vec3(0.0f));
        r.cam = camObject->AddComponent<engine::Camera>();
        r.cam->set_nearClipPlane(60.0f);
        r.cam->set_farClipPlane(2000.0f);
        r.minimap = r.rigObject->AddComponent<plyfold::MinimapMode>();
        r.rig = r.rigObject->AddComponent<plyfold::CameraControl>();
        r.rig->ZoomInLimit = r.inLimit;
        r.rig->ZoomOutLimit = r.outLimit;
        r.rig->ZoomTarget = r.zoomTarget;
        r.rig->camera = r.cam;
        r.rig->minimapMode = r.minimap;
        // The second argument is the full size, so the limits are 200 to each side.
        r.rig->bounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(400.0f, 400.0f, 400.0f));
        r.rig->defaultBounds = r.rig->bounds;
        r.rigObject->SetActive(true);
        return r;
    }
};

// A world camera as the main scene authors it: the gesture hub on a full-screen layer, and the rig
// of CameraRig.
class CameraRigTest : public testing_support::EngineTest, protected CameraRig {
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
        // Added last, because the hub looks for its recognisers on its own object.
        hub = hubObject->AddComponent<plyfold::CanvasGesture>();
        hubObject->SetActive(true);

        // Assigns just the inherited bundle and leaves the rest of the fixture untouched.
        static_cast<CameraRig&>(*this) = CameraRig::Build();
    }

    testing_support::PointerScript Script() { return testing_support::PointerScript(engine()); }

    engine::GameObject* hubObject = nullptr;
    plyfold::CanvasGesture* hub = nullptr;
};

}  // namespace camera_testing
