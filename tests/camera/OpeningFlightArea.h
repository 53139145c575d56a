/*
 * Builds one map area as a small object tree for the flight tests: the box at the root, then the
 * landmark, its model and the camera marker. Slide makes the translation channels for the two
 * clips, and Build puts those clips into a controller on the model's animator. The tree is
 * assembled while inactive, switched on once it is wired, and then registered with the box
 * manager.
 */
#pragma once

#include "camera/CameraMovementAnimHandler.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"

#include <memory>
#include <string>

namespace camera_testing {

// A map area "box_1" at the origin whose landmark model has a camera marker "opening_camera" that
// the opening clip carries from the origin to (20, 30, 0) in a second and the closing clip on to
// (8, 40, -30).
struct OpeningFlightArea {
    // These pointers own nothing: the struct destroys no object, and a copy refers to the same
    // scene.
    engine::GameObject* model = nullptr;
    engine::GameObject* marker = nullptr;
    engine::Animator* animator = nullptr;
    plyfold::CameraMovementAnimHandler* handler = nullptr;
    plyfold::PlyfoldBox* box = nullptr;

    static engine::AnimationChannel Slide(const std::string& target, glm::vec3 from, glm::vec3 to) {
        engine::AnimationChannel c;
        c.target = target;
        c.path = engine::AnimationPath::Translation;
        c.times = {0, 1};
        c.values = {glm::vec4(from, 0), glm::vec4(to, 0)};
        return c;
    }

    static OpeningFlightArea Build() {
        OpeningFlightArea area;
        engine::GameObject* boxObject = engine::GameObject::Create("box_1");
        // An inactive root keeps the components added below it inactive too, so they first become
        // active together at the end, with the controller and the marker record in place.
        boxObject->SetActive(false);
        engine::GameObject* landmarkObject = engine::GameObject::Create("landmark");
        landmarkObject->transform().SetParent(&boxObject->transform(), false);
        landmarkObject->AddComponent<plyfold::PlyfoldLandmark>();
        area.model = engine::GameObject::Create("landmark_model");
        area.model->transform().SetParent(&landmarkObject->transform(), false);
        area.marker = engine::GameObject::Create("opening_camera");
        area.marker->transform().SetParent(&area.model->transform(), false);

        auto opening = std::make_shared<engine::AnimationClip>("opening_camera");
        // The channel's target is the marker object's name, which the clip happens to share.
        // Renaming the marker alone would leave the channel without its object.
        opening->AddChannel(Slide("opening_camera", {0, 0, 0}, {20, 30, 0}));
        auto closing = std::make_shared<engine::AnimationClip>("opening_camera_end");
        // It starts where the opening clip ends, so the marker does not jump between the two.
        closing->AddChannel(Slide("opening_camera", {20, 30, 0}, {8, 40, -30}));
        auto controller = std::make_shared<engine::AnimatorController>("landmark");
        controller->AddClip(opening);
        controller->AddClip(closing);
        controller->AddMissingClipStates();
        auto* markers = area.model->AddComponent<plyfold::ModelMarkerDataHolder>();
        plyfold::ModelMarkerData record;
        record.parent = area.marker;
        record.type = plyfold::ModelMarkerType::Camera;
        markers->Add(record);
        area.animator = area.model->AddComponent<engine::Animator>();
        area.animator->set_controller(controller);
        // The animator starts disabled, the state the flight test also expects after the closing
        // clip.
        area.animator->set_enabled(false);
        area.handler = area.model->AddComponent<plyfold::CameraMovementAnimHandler>();
        area.box = boxObject->AddComponent<plyfold::PlyfoldBox>();
        boxObject->SetActive(true);
        // This key is the name the tests pass to PlayBoxCameraMovement.
        plyfold::PlyfoldBoxManager::Instance()->boxDict.Add("box_1", area.box);
        return area;
    }
};

}  // namespace camera_testing
