#pragma once

#include "animals/behaviour/PlyfoldStateAction.h"

namespace plyfold {

// A short rest between two wander legs: one rest clip and a random pause.
class PlyfoldWanderRestAction : public PlyfoldStateAction {
public:
    int wanderDistance() const;
    int tirednessEndurance() const;
    float restIntervalMin() const;
    float restIntervalMax() const;

    void StartAction() override;

private:
    engine::Task<void> Rest();
};

}  // namespace plyfold
