#pragma once

#include "animals/behaviour/PlyfoldBehaviourCullMode.h"
#include "animals/behaviour/PlyfoldMovementType.h"

namespace plyfold {

// Tuning of an animal's behaviour; one authored record may serve many animals.
struct PlyfoldBehaviourSettings {
    PlyfoldBehaviourCullMode cullMode = PlyfoldBehaviourCullMode::Movement;
    float maxMovementSpeed = 1;  // world units per second
    float acceleration = 5;
    PlyfoldMovementType movementType = PlyfoldMovementType::Default;
    float borednessRate = 1;  // per second in Idle, before weather and the random factor
    int borednessEndurance = 5;
    float tirednessRate = 1;  // per world unit of a wander leg
    int tirednessEndurance = 100;
    int wanderDistance = 50;  // reach of a wander leg in world units of path cost
    float restIntervalMin = 3;
    float restIntervalMax = 5;
    float attractivenessFacility = 1;
    float attractivenessSocial = 1;
    float attractivenessWander = 0.5f;

    template <class V>
    void Fields(V& v) {
        v.Field("cullMode", cullMode);
        v.Field("maxMovementSpeed", maxMovementSpeed);
        v.Field("acceleration", acceleration);
        v.Field("movementType", movementType);
        v.Field("borednessRate", borednessRate);
        v.Field("borednessEndurance", borednessEndurance);
        v.Field("tirednessRate", tirednessRate);
        v.Field("tirednessEndurance", tirednessEndurance);
        v.Field("wanderDistance", wanderDistance);
        v.Field("restIntervalMin", restIntervalMin);
        v.Field("restIntervalMax", restIntervalMax);
        v.Field("attractivenessFacility", attractivenessFacility);
        v.Field("attractivenessSocial", attractivenessSocial);
        v.Field("attractivenessWander", attractivenessWander);
    }
};

}  // namespace plyfold
