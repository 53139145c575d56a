#pragma once

#include "animals/behaviour/PlyfoldStateAction.h"

namespace plyfold {

// FindTarget: chooses, by the settings' weights, between using a facility, starting an
// interaction with idle animals and wandering.
class PlyfoldFindTargetAction : public PlyfoldStateAction {
public:
    enum class TargetType { InteractFacility = 0, InteractAnimal = 1, Wander = 2 };

    void OnEnter() override;

    // The weighted draw over the options present (weight 0 or less: absent), walked in the
    // order facility, animal, wander; InteractFacility when it picks none.
    static TargetType Choose(float facilityWeight, float animalWeight, float wanderWeight);
};

}  // namespace plyfold
