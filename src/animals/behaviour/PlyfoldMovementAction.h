#pragma once

#include "animals/behaviour/PlyfoldStateAction.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace plyfold {

class MovementController;

// The base of the actions that move the animal: one pass per leg asks for a destination, hands it
// to the movement controller and waits for arrival, a path failure, the end of the stay or a
// time-out, then lets the action decide what comes next.
class PlyfoldMovementAction : public PlyfoldStateAction {
public:
    engine::rx::Subject<engine::rx::Unit> actionStopped;  // publishes at every Cleanup

    MovementController* movementController() const;
    glm::vec3 position() const;
    // 15 s at the default speed of 1, shorter when faster; a standing animal (speed 0 or less)
    // gets the 15 s too instead of a division by zero.
    float timeoutInterval() const;
    // Within this ground-plane distance of its destination a reported arrival counts: never
    // tighter than the distance at which the controller itself reports arrival.
    float arrivalDistance() const;

    void StartAction() override;
    void Cleanup() override;
    virtual void OnPathCompleted(bool success) { (void)success; }
    virtual engine::Task<glm::vec3> GetDestination() = 0;
    virtual void SearchPath();

private:
    engine::Task<void> MovementLoop(engine::CancellationToken stay);
    engine::Task<bool> WaitForLeg(engine::CancellationToken stay);
};

}  // namespace plyfold
