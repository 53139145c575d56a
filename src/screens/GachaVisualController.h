#pragma once

#include "engine/render/Camera.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "foundation/Singleton.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace plyfold {

class ModelMarkerDataHolder;
class PlaySFX;
class RoutineWrapper;

// The small stage a gacha pull is revealed on: the machine model with its animator, its own
// camera and sounds. While the stage is up the world camera is off; the gacha page lays its UI
// over it and drives the sequence (idle, the player's tap, the draw, the reveal, cleanup).
// The controller sits on an object that stays active; `sceneObject` is shown only with the stage.
class GachaVisualController : public Singleton<GachaVisualController> {
public:
    GachaVisualController();
    ~GachaVisualController() override;

    engine::Ref<engine::GameObject> sceneObject;
    engine::Ref<engine::GameObject> gachaModel;
    engine::Ref<engine::Camera> gachaCam;
    std::string spinAnimName = "spin";
    std::string idleAnimName = "idle";
    std::string skipAnimName = "skip";

    engine::Ref<engine::Animator> gachaAnimator;
    engine::Ref<ModelMarkerDataHolder> markerDataHolder;
    engine::Ref<engine::GameObject> gachaOutcomeMarker;
    engine::Ref<engine::GameObject> cameraMarker;
    engine::Ref<PlaySFX> playSFX;

    // Raised when the draw animation ends without a skip.
    engine::rx::Subject<engine::rx::Unit> OnAnimationFinished;

    void ShowGachaStage();
    // Restarts the draw from its beginning.
    void PlayGachaAnim();
    void SkipGachaAnim();
    void Cleanup();

    bool needCleanup() const { return needCleanup_; }
    bool skipped() const { return skipped_; }

    template <class V>
    void Fields(V& v) {
        v.Field("sceneObject", sceneObject);
        v.Field("gachaModel", gachaModel);
        v.Field("gachaCam", gachaCam);
        v.Field("spinAnimName", spinAnimName);
        v.Field("idleAnimName", idleAnimName);
        v.Field("skipAnimName", skipAnimName);
    }

protected:
    void Start() override;
    void OnDisabled() override;

private:
    // Finds the machine's animator, marker table and markers, and seats the camera on its marker.
    void BindModel();
    engine::Routine PlayGachaAnimSequence();
    float SpinLength() const;
    void PlaySound(const std::string& name);
    void SetWorldCameraEnabled(bool enabled);

    std::unique_ptr<RoutineWrapper> playGachaAnimRoutine_;
    bool needCleanup_ = false;
    bool skipped_ = false;
};

}  // namespace plyfold
