#pragma once

#include "engine/scene/Ref.h"
#include "tutorial/CameraControlStep.h"

#include <string>

namespace engine {
class GameObject;
}

namespace plyfold {

// Flies the camera to a scene object: `targetGO`, or with tempTarget the object an earlier step
// handed over under `tempTargetId` (taking it out of the hand-over table). No object: failure.
class CameraLookAtSceneObjectStep : public CameraControlStep {
public:
    bool tempTarget = false;
    std::string tempTargetId;
    engine::Ref<engine::GameObject> targetGO;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    glm::vec3 GetTargetPos() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        CameraControlStep::Fields(v);
        v.Field("tempTarget", tempTarget);
        v.Field("tempTargetId", tempTargetId);
    }
};

}  // namespace plyfold
