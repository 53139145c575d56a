#pragma once

#include "animals/movement/MovementController.h"

namespace plyfold {

// Locomotion of flying animals: no path requests at all, a straight flight at the destination
// at the height it flies.
class FlyingMovementController : public MovementController {
public:
    int TrySearchPath() override;
    void SearchPath() override;
    glm::vec3 steeringTarget() const { return steering_; }

protected:
    void OnCreated() override;
    bool ShouldRecalculatePath() const override { return false; }
    void MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation) override;

private:
    glm::vec3 steering_{kNone};
};

}  // namespace plyfold
