#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <string>

namespace engine {
class Animator;
}

namespace plyfold {

class ModelMarkerDataHolder;
class PlyfoldAnimPropsLoader;

// Plays the camera clips of a landmark model: the main camera is hung on the clip's Camera marker
// so the animated marker carries it, and given back to the rig when the closing clip ends.
class CameraMovementAnimHandler : public engine::Component {
public:
    // The name of a camera clip that has finished.
    engine::rx::Subject<std::string> onAnimFinished;
    ModelMarkerDataHolder* markerDataHolder = nullptr;
    engine::Animator* animator = nullptr;
    PlyfoldAnimPropsLoader* animPropsLoader = nullptr;

    // False when the model has no Camera marker named after the clip (the camera stays put).
    bool StartCameraMovementAnim(const std::string& animName);
    engine::Task<void> StopCameraMovement(const std::string& animName);
    void StopCameraMovementImmediately();

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    // The animator's next report that the clip `animName` ended.
    engine::Task<void> ClipFinished(const std::string& animName);
    void PlayFromStart(const std::string& animName);

    engine::rx::Disposable startWatch_;
    engine::rx::Disposable stopWatch_;
};

}  // namespace plyfold
